// The text box window's commands: its popup menu, the formatting the Edit view and the builders
// call, links, layers and the format, font, properties and Ken Burns dialogs.
#include "editor/windows/TextEffectsDialog.h"
#include "editor/windows/TextboxMenu.h"
#include "editor/windows/WndTextbox.h"

#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "editor/windows/LinkInsertion.h"
#include "editor/windows/TextboxFrameEdit.h"
#include "objects/ComponentTypes.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/URLLink.h"
#include "platform/ui/desktop/FontDialog.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/WindowStyles.h"
#include "richtext/core/TextboxCommandRules.h"
#include "shell/CoursePage.h"

#include <algorithm>
#include <cstdlib>

namespace rt = kv::richtext;
namespace ed = kv::editor;

namespace {
// Copies at most size - 1 characters and then writes the terminator, so a longer name is cut short
// instead of overrunning the array. With LF_FACESIZE, which is 32, up to 31 characters survive.
// The size must be at least 1, because size - 1 is unsigned and would wrap at 0.
void CopyFace(const CString& face, char16_t* out, size_t size) {
    const std::u16string f(face.GetString());
    const size_t n = std::min(f.size(), size - 1);
    std::copy(f.begin(), f.begin() + static_cast<std::ptrdiff_t>(n), out);
    out[n] = 0;
}
} // namespace

// With no object attached the menu is pruned as for an ordinary text box, not as for a topic
// label.
void CWndTextbox::PrepareMenu(CMenu& popup) {
    ed::PruneTextboxMenu(popup, m_pObject != nullptr && m_pObject->GetType() == kv::kTopicLabel);
}

// Tries the topic label block, then the numbering styles, then the handler table; an id none of
// them takes goes to CEditWindow. Menu and accelerator commands arrive with lParam 0, while
// control notifications carry a window handle there and go straight to the base class.
BOOL CWndTextbox::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(static_cast<DWORD>(wParam));
    if (lParam == 0) {
        const bool topicLabel = m_pObject != nullptr && m_pObject->GetType() == kv::kTopicLabel;
        // Returning TRUE here keeps the command from the base class. The table has no entry for
        // these two ids, so for other objects they fall through to CEditWindow.
        if (topicLabel && (id == ed::ID_TB_CUT_TEXTBOX || id == ed::ID_TB_COPY_TEXTBOX)) {
            return TRUE; // greyed for topic labels
        }
        // Zero means the id is not a numbering command. A style found here stays in
        // m_numberingStyle, so the plain numbering commands in the table reuse the last one
        // picked.
        if (const int style = rt::NumberingStyleOfCommand(id)) {
            m_numberingStyle = style;
            OnNumbers();
            return TRUE;
        }
        struct Entry {
            UINT id;
            void (CWndTextbox::*run)();
        };
        static const Entry kEntries[] = {
            {ed::ID_TB_FORMAT_TEXTBOX, &CWndTextbox::OnFormatTextbox},
            {ed::ID_TB_CUT_TEXT, &CWndTextbox::OnCutText},
            {ed::ID_TB_COPY_TEXT, &CWndTextbox::OnCopyText},
            {ed::ID_TB_PASTE_TEXT, &CWndTextbox::OnPasteText},
            {ed::ID_TB_FONT, &CWndTextbox::OnFont},
            {ed::ID_TB_BOLD, &CWndTextbox::OnBold},
            {ed::ID_TB_ITALIC, &CWndTextbox::OnItalic},
            {ed::ID_TB_UNDERLINE, &CWndTextbox::OnUnderline},
            {ed::ID_TB_STRIKEOUT, &CWndTextbox::OnStrikeout},
            {ed::ID_TB_BULLETED, &CWndTextbox::OnBulleted},
            {ed::ID_TB_NUMBERED, &CWndTextbox::OnNumbers},
            {ed::ID_TB_NUMBERS, &CWndTextbox::OnNumbers},
            {ed::ID_TB_NUMBERS_TOOLBAR, &CWndTextbox::OnNumbers},
            {ed::ID_TB_ALIGN_LEFT, &CWndTextbox::OnAlignLeft},
            {ed::ID_TB_ALIGN_CENTRE, &CWndTextbox::OnAlignCentre},
            {ed::ID_TB_ALIGN_RIGHT, &CWndTextbox::OnAlignRight},
            {ed::ID_TB_ALIGN_JUSTIFY, &CWndTextbox::OnAlignJustify},
            {ed::ID_TB_INDENT_DECREASE, &CWndTextbox::OnIndentDecrease},
            {ed::ID_TB_INDENT_INCREASE, &CWndTextbox::OnIndentIncrease},
            {ed::ID_TB_INSERT_LINK, &CWndTextbox::OnInsertLink},
            {ed::ID_TB_DELETE_LINK, &CWndTextbox::OnDeleteLink},
            {ed::ID_TB_LEFT_TO_RIGHT, &CWndTextbox::OnLeftToRight},
            {ed::ID_TB_RIGHT_TO_LEFT, &CWndTextbox::OnRightToLeft},
            {ed::ID_TB_KEN_BURNS, &CWndTextbox::OnKenBurnsEffect},
        };
        for (const Entry& e : kEntries) {
            // The handlers return nothing, so a matched id counts as handled even when its handler
            // had nothing to do, such as OnInsertLink without a selection.
            if (e.id == id) {
                (this->*e.run)();
                return TRUE;
            }
        }
    }
    return CEditWindow::OnCommand(wParam, lParam);
}

// ---- formatting ----

void CWndTextbox::SetFontName(const CString& face) {
    m_edit.SetSelFontName(face);
}
void CWndTextbox::SetFontSize(int points) {
    m_edit.SetSelFontSize(points);
}
void CWndTextbox::OnBold() {
    m_edit.OnBold();
}
void CWndTextbox::OnItalic() {
    m_edit.OnItalic();
}
void CWndTextbox::OnUnderline() {
    m_edit.OnUnderline();
}
void CWndTextbox::OnStrikeout() {
    m_edit.OnStrikeout();
}

// A wNumbering of 0 means the paragraph has no bullets or numbers yet. Focus moves to the edit
// control only in that case, and only if its window exists; the toggle runs either way.
void CWndTextbox::OnBulleted() {
    PARAFORMAT2 pf;
    m_edit.GetParaFormat(pf);
    if (pf.wNumbering == 0 && m_edit.m_hWnd) {
        m_edit.SetFocus();
    }
    m_edit.ToggleBullets();
}

// Applies whatever style m_numberingStyle holds, so a caller wanting a particular style must set
// that field first.
void CWndTextbox::OnNumbers() {
    PARAFORMAT2 pf;
    m_edit.GetParaFormat(pf);
    if (pf.wNumbering == 0 && m_edit.m_hWnd) {
        m_edit.SetFocus();
    }
    m_edit.ToggleNumbering(m_numberingStyle);
}

// This and the four methods after it take their style from the same lookup as OnCommand, so a
// direct call and the matching menu command give the same numbering.
void CWndTextbox::OnNumberingArabic() {
    m_numberingStyle = rt::NumberingStyleOfCommand(rt::kNumberingArabicCommand);
    OnNumbers();
}
void CWndTextbox::OnNumberingUpperLetter() {
    m_numberingStyle = rt::NumberingStyleOfCommand(rt::kNumberingUpperLetterCommand);
    OnNumbers();
}
void CWndTextbox::OnNumberingLowerLetter() {
    m_numberingStyle = rt::NumberingStyleOfCommand(rt::kNumberingLowerLetterCommand);
    OnNumbers();
}
void CWndTextbox::OnNumberingUpperRoman() {
    m_numberingStyle = rt::NumberingStyleOfCommand(rt::kNumberingUpperRomanCommand);
    OnNumbers();
}
void CWndTextbox::OnNumberingLowerRoman() {
    m_numberingStyle = rt::NumberingStyleOfCommand(rt::kNumberingLowerRomanCommand);
    OnNumbers();
}

void CWndTextbox::OnAlignLeft() {
    m_edit.AlignLeft();
}
void CWndTextbox::OnAlignCentre() {
    m_edit.AlignCenter();
}
void CWndTextbox::OnAlignRight() {
    m_edit.AlignRight();
}
void CWndTextbox::OnAlignJustify() {
    m_edit.AlignJustify();
}
void CWndTextbox::OnIndentIncrease() {
    m_edit.IncreaseIndent();
}
void CWndTextbox::OnIndentDecrease() {
    m_edit.DecreaseIndent();
}

// The change is made through the component, not through an m_edit command, so m_edit is told
// afterwards with ContentChanged.
void CWndTextbox::ToggleLink() {
    if (CComponentTextbox* box = Box()) {
        box->ToggleLinkOnSelection();
        m_edit.ContentChanged();
    }
}

void CWndTextbox::OnCutText() {
    if (m_edit.m_hWnd) {
        m_edit.OnCutText();
    }
}
void CWndTextbox::OnCopyText() {
    if (m_edit.m_hWnd) {
        m_edit.OnCopyText();
    }
}
void CWndTextbox::OnPasteText() {
    if (m_edit.m_hWnd) {
        m_edit.OnPasteText();
    }
}

// The result says whether the paste was passed to an existing edit window, not whether any text
// was inserted.
bool CWndTextbox::PasteText() {
    if (!m_edit.m_hWnd) {
        return false;
    }
    m_edit.OnPasteText();
    return true;
}

// Returns false when there is no edit window or nothing to undo. The handle is tested first, so
// CanUndo is asked only when the window exists.
bool CWndTextbox::UndoText() {
    if (!m_edit.m_hWnd || !m_edit.CanUndo()) {
        return false;
    }
    m_edit.Undo();
    return true;
}

// ModifyStyleEx takes the bits to remove first and the bits to add second. The window's mirrored
// layout and the direction of the text are separate settings, so both are changed.
void CWndTextbox::OnLeftToRight() {
    ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
    UpdateWindow();
    m_edit.SetRightToLeft(FALSE);
}

void CWndTextbox::OnRightToLeft() {
    ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    UpdateWindow();
    m_edit.SetRightToLeft(TRUE);
}

// This id has no entry in the table, so OnCommand passes it on to CEditWindow.
void CWndTextbox::OnBringToTop() {
    OnCommand(ed::ID_TB_BRING_TO_TOP, 0);
}

// ---- links ----

void CWndTextbox::OnInsertLink() {
    CComponentTextbox* box = Box();
    if (box == nullptr || !m_edit.m_hWnd) {
        return;
    }
    long start = 0;
    long end = 0;
    // The range is read before the dialog opens, and these same positions are used after it
    // closes.
    m_edit.GetSel(start, end);
    // A bare caret gives equal positions, such as 7 and 7, and leaves nothing to turn into a link.
    if (end <= start) {
        return;
    }
    ed::LinkValues link;
    if (!ed::AskForLink(m_pCanvas, m_edit.GetSelText(), link)) {
        return;
    }
    // The markup goes around exactly the selected characters, whatever the link text's length.
    if (!rt::ReplaceSelectionWithLinkText(box->GetEdit(), start, end, link.text)) {
        return;
    }
    // The text is replaced first, so the link is recorded over characters already in place. If
    // characters 4 to 9 were selected and the new text is 8 long, the link still begins at 4.
    box->InsertLink(link.text, static_cast<int>(start), link.kind, link.targetScreen, link.address,
                    link.popup, link.script, link.maximumSize, link.height, link.width, link.title);
    m_edit.ContentChanged();
}

void CWndTextbox::OnDeleteLink() {
    if (CComponentTextbox* box = Box()) {
        box->DeleteLinkAtSelection();
        m_edit.ContentChanged();
    }
}

// ---- dialogs ----

void CWndTextbox::OnFormatTextbox() {
    CComponentTextbox* box = Box();
    if (box == nullptr) {
        return;
    }
    // A false result leaves before the refresh, the selection and the repaint.
    if (!kv::editor::EditTextboxFrame(box->Frame(), box->Corners())) {
        return;
    }
    RefreshFrame();
    SelectOwnObject();
    if (m_pCanvas != nullptr) {
        m_pCanvas->Invalidate(TRUE);
    }
}

// Turns the selection's format into a LOGFONT for the dialog, then writes the choice back as a
// CHARFORMAT2. Cancelling leaves the text alone.
void CWndTextbox::OnFont() {
    CHARFORMAT2 cf;
    m_edit.GetSelectionCharFormat(cf);
    constexpr int kLogPixelsY = 96;
    LOGFONT lf;
    CopyFace(CString(cf.szFaceName), lf.lfFaceName, LF_FACESIZE);
    // yHeight is in twips, 20 to a point, and the division keeps whole points. 240 twips is 12
    // points, and 12 * 96 / 72 gives 16 pixels. The minus sign asks for character height, not cell
    // height.
    lf.lfHeight = -((static_cast<int>(cf.yHeight) / 20) * kLogPixelsY / 72);
    lf.lfUnderline = (cf.dwEffects & CFE_UNDERLINE) ? 1 : 0;
    lf.lfStrikeOut = (cf.dwEffects & CFE_STRIKEOUT) ? 1 : 0;
    CFontDialog dlg(&lf, CF_EFFECTS | CF_SCREENFONTS, nullptr, this);
    // LOGFONT has no colour field, so the colour goes in separately, before the dialog is shown.
    dlg.m_cf.rgbColors = cf.crTextColor;
    if (dlg.DoModal() != IDOK) {
        return;
    }
    LOGFONT chosen;
    dlg.GetCurrentFont(&chosen);
    CHARFORMAT2 out;
    // The mask names the attributes being set. Bold and italic are not among them.
    out.dwMask = CFM_SIZE | CFM_COLOR | CFM_FACE | CFM_UNDERLINE | CFM_STRIKEOUT;
    out.dwEffects = (dlg.IsUnderline() ? CFE_UNDERLINE : 0) | (dlg.IsStrikeOut() ? CFE_STRIKEOUT : 0);
    // Converts pixels back to twips: -16 * 72 / 96 is -12, and abs makes that 12 points, or 240
    // twips.
    out.yHeight = std::abs(chosen.lfHeight * 72 / kLogPixelsY) * 20;
    // The dialog's own size is preferred because the pixel route rounds: 10 points becomes 13
    // pixels, which converts back to 9. A size of 100 here gives 200 twips.
    if (dlg.GetSize() > 0) {
        out.yHeight = dlg.GetSize() / 10 * 20; // tenths of a point
    }
    out.crTextColor = dlg.GetColor();
    CopyFace(CString(chosen.lfFaceName), out.szFaceName, LF_FACESIZE);
    m_edit.SetSelectionCharFormat(out);
}

void CWndTextbox::OnKenBurnsEffect() {
    CComponentTextbox* box = Box();
    // The null test comes first, so Effects is never called without a box. The fade is applied
    // only when the dialog call returns true.
    if (box != nullptr && kv::EditTextEffects(box->Effects())) {
        ApplyFade();
    }
}
