// The Edit view's picture commands: add, replace, texts, keywords, flip card, Ken Burns effect
// and the screenshot of the current screen.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/gfx/GdiTypes.h"

class CEditFrmVw;

namespace kv::editor {
class GraphicCommands {
public:
    explicit GraphicCommands(CEditFrmVw& view) : m_view(view) {}

    void OnAddGraphicFromFile();
    void OnAddGraphicFromLibrary();
    void OnReplaceGraphicFromFile();
    void OnReplaceGraphicFromLibrary();
    void OnReplaceAltTitleText();
    void OnKenBurnsEffect();
    void OnFlipcard();
    void OnEditGraphic();
    void OnKeywords();
    void OnCaptureScreenshot();

private:
    CEditFrmVw& m_view;
};
} // namespace kv::editor
