// The Edit view's Format toolbar commands on the selected object's text.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/gfx/GdiTypes.h"

class CEditFrmVw;

namespace kv::editor {
class TextFormatCommands {
public:
    explicit TextFormatCommands(CEditFrmVw& view) : m_view(view) {}

    // Whether the selected page object takes the numbering styles of the Numbering button (the
    // second text box kind).
    bool SelectionTakesNumbering() const;
    void OnBold();
    void OnItalic();
    void OnUnderline();
    void OnStrikeout();
    void OnBulleting();
    void OnNumbering();
    void OnNumberingArabic();
    void OnNumberingLowerRoman();
    void OnNumberingUpperRoman();
    void OnNumberingLowerLetter();
    void OnNumberingUpperLetter();
    void OnAlignLeft();
    void OnCentre();
    void OnAlignRight();
    void OnJustify();
    void OnIncreaseIndent();
    void OnDecreaseIndent();
    void ApplyTextColour(COLORREF colour);
    void SetFontName(const CString& face);
    void SetFontSize(int points);

private:
    CEditFrmVw& m_view;
};
} // namespace kv::editor
