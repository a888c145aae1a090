// The Edit view's alignment and centring of the canvas's selected objects.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/gfx/GdiTypes.h"

class CEditFrmVw;

namespace kv::editor {
class ArrangeCommands {
public:
    explicit ArrangeCommands(CEditFrmVw& view) : m_view(view) {}

    void OnAlignLefts();
    void OnAlignRights();
    void OnAlignTops();
    void OnAlignBottoms();
    void OnAlignCenters();
    void OnAlignMiddles();
    void OnCenterVertical();
    void OnCenterHorizontal();
    void OnCenterBoth();

private:
    void AlignOnCanvas(int mode);

    CEditFrmVw& m_view;
};
} // namespace kv::editor
