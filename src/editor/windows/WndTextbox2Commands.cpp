// The second text box window's commands: menu 213 as this kind shows it, character and paragraph
// formats, lists, the clipboard, links, tables, pictures, the speech bubble shape and the format
// dialog, and the content entry points of the object, the builders and the importer.
#include "editor/windows/TextEffectsDialog.h"
#include "editor/windows/TextboxFrameEdit.h"
#include "editor/windows/TextboxMenu.h"
#include "editor/windows/WndTextbox2.h"

#include "dialogs/graphics/DlgGraphicFromFile.h"
#include "dialogs/graphics/DlgGraphicFromLibrary.h"
#include "dialogs/graphics/DlgSpeechBubbleShape.h"
#include "dialogs/links/DlgAddLink.h"
#include "dialogs/textbox/DlgInsertTableTX.h"
#include "document/MetaMPage.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/ComponentTypes.h"
#include "objects/text/ComponentTextbox2.h"
#include "objects/text/CopiedLinkCodes.h"
#include "objects/text/TextboxLinkCodes.h"
#include "objects/text/URLLink.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/desktop/Clipboard.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/window/WindowStyles.h"
#include "richtext/core/TextboxPictures.h"
#include "shell/CoursePage.h"
#include "shell/ImageFiles.h"
#include "shell/LibraryPaths.h"
#include "shell/Scaling.h"

namespace ed = kv::editor;
namespace rt = kv::richtext;
using Control = kv::rtf::RichTextControl;

namespace {
// Registering the same name again yields the same id, so calling this for each copy and paste is
// fine.
UINT Textbox2RichTextFormat() {
    return RegisterClipboardFormat(u"Rich Text Format");
}

// The numbering format of each format command.
struct Textbox2Numbering {
    UINT id;
    int format;
};
// Used in both directions: PrepareMenu ticks the row whose format equals m_numberingFormat, and
// OnCommand turns a chosen id into its format. Upper letter is 5 and lower letter 4, so the
// formats do not follow the order of the ids.
constexpr Textbox2Numbering kTextbox2Numberings[] = {
    {ed::ID_TB_NUMBER_ARABIC, 3},      {ed::ID_TB_NUMBER_UPPER_LETTER, 5}, {ed::ID_TB_NUMBER_LOWER_LETTER, 4},
    {ed::ID_TB_NUMBER_UPPER_ROMAN, 6}, {ed::ID_TB_NUMBER_LOWER_ROMAN, 7},
};
// These commands need the caret in a table: PrepareMenu greys them elsewhere and OnCommand sends
// them to OnTableCommand. An id added here also needs a case there, or it does nothing. Inserting
// a table is left out because it must work outside one.
constexpr UINT kTextbox2TableItems[] = {ed::ID_TB_TABLE_SPLIT_BEFORE,  ed::ID_TB_TABLE_SPLIT_AFTER,
                                        ed::ID_TB_TABLE_PROPERTIES,    ed::ID_TB_TABLE_DELETE,
                                        ed::ID_TB_TABLE_DELETE_ROWS,   ed::ID_TB_TABLE_ROW_BEFORE,
                                        ed::ID_TB_TABLE_ROW_AFTER,     ed::ID_TB_TABLE_DELETE_COLUMN,
                                        ed::ID_TB_TABLE_COLUMN_BEFORE, ed::ID_TB_TABLE_COLUMN_AFTER};

// Gathers the dialog's or the importer's values into one record. The script takes the address slot
// when scriptOption is set, and largest overrides the given size: 400 by 300 on a 1024 by 768 page
// becomes 1024 by 768. There is no title parameter, so InsertLink sets Title afterwards.
CURLLink Textbox2LinkValues(const CString& text, BOOL screenOption, int screenId, const CString& address,
                            BOOL newWindow, BOOL scriptOption, BOOL largest, int height, int width,
                            const CString& script) {
    int w = width;
    int h = height;
    if (largest) {
        w = kv::GetCoursePageWidth();
        h = kv::GetCoursePageHeight();
    }
    // MakeLinkCode escapes the script itself.
    return CURLLink(text, -1, -1, screenOption ? 1 : 0, screenId, scriptOption ? script : address, newWindow,
                    scriptOption, FALSE, h, w, CString());
}
} // namespace

// ---- content ----

void CWndTextbox2::SetText(const CString& text) {
    m_host.SetText(text);
}

void CWndTextbox2::AppendText(const CString& text, const CString& face, int points) {
    Control& c = m_host.Control();
    // A start of -1 stands for the end of the text, here and in the other methods that append.
    c.SetSelStart(-1);
    c.SetFormatSelection(true);
    // Face and size at the end are remembered so that text added later does not inherit the
    // inserted text's font. Bold and paragraph spacing are not remembered; they end at 0 whatever
    // they were.
    const CString oldFace = c.GetFontName();
    const int oldSize = c.GetFontSize();
    c.SetFontName(face);
    c.SetFontSize(points);
    c.SetBold(1);
    c.SetParagraphSpacing(200);
    c.SetSelectedText(text);
    // The caret goes to the new end before the old font is set, so that the reset applies there
    // and not to the text just added.
    c.SetSelStart(-1);
    c.SetFontName(oldFace);
    c.SetFontSize(oldSize);
    c.SetBold(0);
    c.SetParagraphSpacing(0);
}

void CWndTextbox2::InsertTextAtEnd(const CString& text, int) {
    // The text takes whatever format holds at the end; the second parameter is ignored.
    Control& c = m_host.Control();
    c.SetSelStart(-1);
    c.SetFormatSelection(true);
    c.SetSelectedText(text);
}

void CWndTextbox2::GetContent(CString& out, int format, bool selectionOnly) {
    std::string bytes;
    m_host.SaveToBytes(bytes, format, selectionOnly);
    out = CString();
    // Each byte becomes one character from 0 to 255, and SetContent turns it back. The loop
    // variable must be unsigned: a signed 0xE9 would widen to 0xFFE9.
    for (unsigned char b : bytes) {
        out += static_cast<char16_t>(b);
    }
}

void CWndTextbox2::SetContent(const CString& content, bool selectionOnly) {
    // Content counts as RTF only when it starts with "{\rtf", in either case, and has more than
    // those five characters; everything else is loaded in the control's native format.
    const bool rtf = content.GetLength() > 5 && content.Left(5).CompareNoCase(u"{\\rtf") == 0;
    std::string bytes;
    bytes.reserve(static_cast<size_t>(content.GetLength()));
    for (int i = 0; i < content.GetLength(); ++i) {
        // Only the low byte is kept, so content must hold one byte per character, as GetContent
        // makes it. A character such as U+20AC would come out as 0xAC.
        bytes += static_cast<char>(content[i] & 0xFF);
    }
    m_host.LoadFromBytes(bytes.data(), bytes.size(), rtf ? Control::kFormatRtf : Control::kFormatNative,
                         selectionOnly);
}

void CWndTextbox2::SelectAll() {
    m_host.Control().SetSelStart(0);
    // A length of -1 extends the selection to the end of the text.
    m_host.Control().SetSelLength(-1);
}

void CWndTextbox2::SetBulletLevel(int level) {
    Control& c = m_host.Control();
    c.SetSelStart(-1);
    c.SetFormatSelection(true);
    c.SetListType(Control::kListBullets);
    // Levels count from 1 in steps of 360 twips, a quarter inch: level 1 sets 0 and 360, level 3
    // sets 720 and 1080. Level 0 would give a negative indent.
    c.SetBulletAttribute(3, (level - 1) * 360);
    c.SetBulletAttribute(1, 32);
    c.SetBulletAttribute(5, level * 360);
    c.SetListType(Control::kListBullets);
}

void CWndTextbox2::SetParagraphFormat(int level) {
    Control& c = m_host.Control();
    // Works on the current selection, where SetBulletLevel first moves to the end. The format
    // comes from m_numberingFormat, so a caller picks it with SetNumberingFormat beforehand. Level
    // 2 sets attributes 4 and 9 to 360 and 720.
    c.SetListType(Control::kListNumbers);
    c.SetNumberingAttribute(1, m_numberingFormat);
    c.SetNumberingAttribute(4, (level - 1) * 360);
    c.SetNumberingAttribute(0, 0);
    c.SetNumberingAttribute(2, 32);
    c.SetNumberingAttribute(9, level * 360);
    c.SetListType(Control::kListNumbers);
}

int CWndTextbox2::AddTable(int rows, int columns) {
    // An id is used up only when the insertion succeeds, and 0 reports failure. The counter starts
    // at 10 and travels through KeptState and TakeKeptState, so a window made anew goes on
    // counting instead of reusing the ids of tables already in the object.
    const int id = m_nextTableId;
    if (!m_host.Control().InsertTable(rows, columns, -1, id)) {
        return 0;
    }
    ++m_nextTableId;
    return id;
}

void CWndTextbox2::SetCellText(int table, int row, int column, const CString& text) {
    m_host.Control().SetCellText(table, row, column, text);
}

void CWndTextbox2::SetCellAttribute(int table, int row, int column, int value, int attribute) {
    // The control wants the attribute before the value, the reverse of this method's parameters.
    // The value is cut to a short, so it must lie between -32768 and 32767; colours go through
    // SetCellBackColor.
    m_host.Control().SetCellAttribute(table, row, column, attribute, static_cast<short>(value));
}

void CWndTextbox2::SetCellBackColor(int table, int row, int column, COLORREF colour) {
    // Passed as a full int because a COLORREF uses 24 bits and would not fit the short of
    // SetCellAttribute.
    m_host.Control().SetCellAttribute(table, row, column, 4, static_cast<int>(colour));
}

BOOL CWndTextbox2::IsInTable() {
    return m_host.Control().IsInTable() ? TRUE : FALSE;
}

void CWndTextbox2::AfterTextChange() {
    // Commands that change the text or its format finish here: OnTextChanged refits the scroll
    // bar, then the text window is repainted if it exists.
    OnTextChanged();
    if (m_host.TextWindow().m_hWnd) {
        m_host.TextWindow().Invalidate();
    }
}

// ---- menu ----

void CWndTextbox2::PrepareMenu(CMenu& popup) {
    popup.EnableMenuItem(ed::ID_TB_SHOW_RULER, MF_BYCOMMAND | MF_ENABLED);
    // The id is given twice because ModifyMenu replaces the item's id as well as its caption. The
    // caption names what a click will do, not the present state.
    popup.ModifyMenu(ed::ID_TB_SHOW_RULER, MF_BYCOMMAND | MF_STRING, ed::ID_TB_SHOW_RULER,
                     m_rulerShown ? u"Hide ruler" : u"Show ruler");
    popup.DeleteMenu(ed::ID_TB_LEFT_TO_RIGHT, MF_BYCOMMAND);
    popup.DeleteMenu(ed::ID_TB_RIGHT_TO_LEFT, MF_BYCOMMAND);
    popup.DeleteMenu(ed::ID_TB_NUMBERED, MF_BYCOMMAND);
    // The "Text direction" submenu (position 18 of the resource's layout).
    for (int i = 0; i < popup.GetMenuItemCount(); ++i) {
        CString text;
        popup.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        // A submenu has no command id to delete it by, so it is found by caption and removed by
        // position. The loop stops there because the positions after it have shifted.
        if (text == u"Text direction") {
            popup.DeleteMenu(static_cast<UINT>(i), MF_BYPOSITION);
            break;
        }
    }
    for (const Textbox2Numbering& n : kTextbox2Numberings) {
        popup.CheckMenuItem(n.id, MF_BYCOMMAND | (n.format == m_numberingFormat ? MF_CHECKED : MF_UNCHECKED));
    }
    // Items are only greyed here, never enabled again, so the popup has to arrive with them
    // enabled each time.
    if (!IsInTable()) {
        for (UINT id : kTextbox2TableItems) {
            popup.EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED);
        }
    }
    // Insert and edit exclude each other: on a link only editing is offered, elsewhere only
    // inserting.
    const bool onLink = m_host.Control().FieldAtCaret() != 0;
    popup.EnableMenuItem(onLink ? ed::ID_TB_INSERT_LINK : ed::ID_TB_EDIT_LINK, MF_BYCOMMAND | MF_GRAYED);
    if (m_pObject != nullptr && m_pObject->GetType() == kv::kTopicLabel) {
        popup.EnableMenuItem(ed::ID_TB_CUT_TEXTBOX, MF_BYCOMMAND | MF_GRAYED);
        popup.EnableMenuItem(ed::ID_TB_COPY_TEXTBOX, MF_BYCOMMAND | MF_GRAYED);
    }
}

BOOL CWndTextbox2::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    for (const Textbox2Numbering& n : kTextbox2Numberings) {
        if (n.id == id) {
            // The choice is stored before OnNumbers, which reads it. Choosing the format that the
            // list already has therefore turns the numbering off.
            m_numberingFormat = n.format;
            OnNumbers();
            return TRUE;
        }
    }
    for (UINT table : kTextbox2TableItems) {
        if (table == id) {
            OnTableCommand(id);
            return TRUE;
        }
    }
    switch (id) {
    case ed::ID_TB_FORMAT_TEXTBOX:
        OnFormatTextbox();
        return TRUE;
    case ed::ID_TB_CUT_TEXT:
        OnCutText();
        return TRUE;
    case ed::ID_TB_COPY_TEXT:
        OnCopyText();
        return TRUE;
    case ed::ID_TB_PASTE_TEXT:
        OnPasteText();
        return TRUE;
    case ed::ID_TB_FONT:
        OnFont();
        return TRUE;
    case ed::ID_TB_BOLD:
        OnBold();
        return TRUE;
    case ed::ID_TB_ITALIC:
        OnItalic();
        return TRUE;
    case ed::ID_TB_UNDERLINE:
        OnUnderline();
        return TRUE;
    case ed::ID_TB_STRIKEOUT:
        OnStrikeout();
        return TRUE;
    case ed::ID_TB_CHANGE_BUBBLE:
        OnChangeBubbleShape();
        return TRUE;
    case ed::ID_TB_BULLETED:
        OnBulleted();
        return TRUE;
    case ed::ID_TB_NUMBERS:
    case ed::ID_TB_NUMBERS_TOOLBAR:
        OnNumbers();
        return TRUE;
    case ed::ID_TB_LIST_ADVANCED:
        m_host.ListAttributesDialog();
        AfterTextChange();
        return TRUE;
    case ed::ID_TB_RESTART_NUMBERING:
        OnRestartNumbering();
        return TRUE;
    case ed::ID_TB_CONTINUE_NUMBERING:
        OnContinueNumbering();
        return TRUE;
    case ed::ID_TB_ALIGN_LEFT:
        // The control counts alignments as 0 left, 1 right, 2 centre and 3 justified, which is not
        // the order of the menu.
        OnAlign(0);
        return TRUE;
    case ed::ID_TB_ALIGN_CENTRE:
        OnAlign(2);
        return TRUE;
    case ed::ID_TB_ALIGN_RIGHT:
        OnAlign(1);
        return TRUE;
    case ed::ID_TB_ALIGN_JUSTIFY:
        OnAlign(3);
        return TRUE;
    case ed::ID_TB_INDENT_INCREASE:
        // Indents are in twips, so 360 is a quarter inch or 18 points.
        OnIndent(360);
        return TRUE;
    case ed::ID_TB_INDENT_DECREASE:
        OnIndent(-360);
        return TRUE;
    case ed::ID_TB_TABLE_INSERT:
        OnInsertNewTable();
        return TRUE;
    case ed::ID_TB_GRAPHIC_FROM_FILE:
        OnInsertGraphicFromFile();
        return TRUE;
    case ed::ID_TB_GRAPHIC_FROM_LIBRARY:
        OnInsertGraphicFromLibrary();
        return TRUE;
    case ed::ID_TB_INSERT_LINK:
        OnInsertLink();
        return TRUE;
    case ed::ID_TB_EDIT_LINK:
        OnEditLink();
        return TRUE;
    case ed::ID_TB_DELETE_LINK:
        OnDeleteLink();
        return TRUE;
    case ed::ID_TB_SHOW_RULER:
        OnShowRuler();
        return TRUE;
    case ed::ID_TB_KEN_BURNS:
        OnKenBurnsEffect();
        return TRUE;
    // PrepareMenu removes these two items, but if such a command still arrives it is taken here
    // without effect and does not reach the base class.
    case ed::ID_TB_LEFT_TO_RIGHT:
    case ed::ID_TB_RIGHT_TO_LEFT:
        return TRUE;
    default:
        break;
    }
    return CEditWindow::OnCommand(wParam, lParam);
}

// ---- character and paragraph formats ----

namespace {
// Takes the getter and setter as member pointers so that the four character formats share one
// rule: a value below 1 counts as off and becomes 1, anything else becomes 0.
void Textbox2Toggle(Control& c, int (Control::*get)() const, void (Control::*set)(int)) {
    c.SetFormatSelection(true);
    (c.*set)((c.*get)() < 1 ? 1 : 0);
}
} // namespace

void CWndTextbox2::OnBold() {
    Textbox2Toggle(m_host.Control(), &Control::GetBold, &Control::SetBold);
    AfterTextChange();
}
void CWndTextbox2::OnItalic() {
    Textbox2Toggle(m_host.Control(), &Control::GetItalic, &Control::SetItalic);
    AfterTextChange();
}
void CWndTextbox2::OnUnderline() {
    Textbox2Toggle(m_host.Control(), &Control::GetUnderline, &Control::SetUnderline);
    AfterTextChange();
}
void CWndTextbox2::OnStrikeout() {
    Textbox2Toggle(m_host.Control(), &Control::GetStrikeout, &Control::SetStrikeout);
    AfterTextChange();
}

void CWndTextbox2::OnBulleted() {
    Control& c = m_host.Control();
    // Read before SetListType alters it, since the last step decides by the earlier state.
    const bool bulleted = c.GetListType() == Control::kListBullets;
    if (!bulleted) {
        // Keeps the paragraph where it was and puts attribute 5 a further 360 twips in: an indent
        // of 200 sets 200 and 560.
        const int indent = c.GetLeftIndent();
        c.SetListType(Control::kListBullets);
        c.SetBulletAttribute(3, indent);
        c.SetBulletAttribute(1, 32);
        c.SetBulletAttribute(5, indent + 360);
    }
    c.SetListType(bulleted ? Control::kListNone : Control::kListBullets);
    AfterTextChange();
}

void CWndTextbox2::OnNumbers() {
    Control& c = m_host.Control();
    const bool numbered = c.GetListType() == Control::kListNumbers;
    // Three cases follow from here. A list already in the chosen format loses its numbering, a
    // list in another format is renumbered in place, and plain or bulleted text becomes a numbered
    // list.
    if (numbered && c.GetNumberingAttribute(1) == m_numberingFormat) {
        c.SetListType(Control::kListNone);
        AfterTextChange();
        return;
    }
    const int i = c.GetLeftIndent();
    // Text not yet numbered moves in by 400 when its indent is below 400: 0 gives n = 400 and
    // attribute 9 = 760, while 500 stays at 500 and gives 860. For a numbered list the 360 added
    // below is taken off first, so an indent of 760 gives 400 and 760 again and the list does not
    // creep to the right with each change of format.
    int n = i;
    if (!numbered && i < 400) {
        n = i + 400;
    } else if (numbered) {
        n = i - 360;
    }
    c.SetListType(Control::kListNumbers);
    c.SetNumberingAttribute(1, m_numberingFormat);
    c.SetNumberingAttribute(4, n);
    c.SetNumberingAttribute(0, 0);
    c.SetNumberingAttribute(2, 32);
    c.SetNumberingAttribute(9, n + 360);
    c.SetListType(Control::kListNumbers);
    AfterTextChange();
}

void CWndTextbox2::OnRestartNumbering() {
    Control& c = m_host.Control();
    if (c.GetListType() != Control::kListNumbers) {
        return;
    }
    // The list is switched off while its attributes change and on again to take them up. 400 and
    // 760 are the indents OnNumbers gives a paragraph that began at 0.
    c.SetListType(Control::kListNone);
    c.SetNumberingAttribute(7, 1);
    c.SetNumberingAttribute(4, 400);
    c.SetNumberingAttribute(9, 760);
    c.SetListType(Control::kListNumbers);
    AfterTextChange();
}

void CWndTextbox2::OnContinueNumbering() {
    Control& c = m_host.Control();
    if (c.GetListType() != Control::kListNumbers) {
        return;
    }
    // Must be read before the list is switched off. The next start is one more: a value of 4 sets
    // attribute 0 to 5, where OnNumbers and SetParagraphFormat set 0.
    const int v = c.GetNumberingAttribute(8);
    c.SetListType(Control::kListNone);
    c.SetNumberingAttribute(0, v + 1);
    c.SetNumberingAttribute(4, 400);
    c.SetNumberingAttribute(9, 760);
    c.SetListType(Control::kListNumbers);
    AfterTextChange();
}

void CWndTextbox2::OnAlign(int alignment) {
    m_host.Control().SetFormatSelection(true);
    m_host.Control().SetAlignment(alignment);
    AfterTextChange();
}

void CWndTextbox2::OnIndent(int twips) {
    Control& c = m_host.Control();
    c.SetFormatSelection(true);
    // Decreasing stops at the margin: 200 less 360 gives 0, not -160.
    c.SetLeftIndent(std::max(0, c.GetLeftIndent() + twips));
    AfterTextChange();
}

void CWndTextbox2::OnShowRuler() {
    // The new state moves the text down or up by kRulerTextOffset in LayOut, and KeptState hands
    // it on to a later window.
    m_rulerShown = !m_rulerShown;
    CRect client;
    GetClientRect(&client);
    LayOut(client.Width(), client.Height());
    Invalidate();
}

void CWndTextbox2::OnFont() {
    m_host.FontDialog();
    AfterTextChange();
}

// ---- clipboard ----

void CWndTextbox2::OnCopyText() {
    if (!m_created) {
        return;
    }
    // Both forms are gathered before the clipboard is opened, so it is not held during the save.
    std::string rtf;
    m_host.SaveToBytes(rtf, Control::kFormatRtf, true);
    const CString text = m_host.Control().GetSelectedText();
    OpenClipboard(m_hWnd);
    // Must precede both writes, as it clears the clipboard and makes this window its owner. Rich
    // and plain text then lie side by side, and a program that cannot read RTF takes the plain
    // one.
    EmptyClipboard();
    kv::ui::SetClipboardBytes(Textbox2RichTextFormat(), rtf);
    kv::ui::SetClipboardText(text + u"\r\n");
    CloseClipboard();
}

bool CWndTextbox2::UndoText() {
    // False tells the caller that nothing was undone, either because the control was never created
    // or because there are no steps left.
    if (!m_created || m_host.UndoCount() <= 0) {
        return false;
    }
    m_host.Undo();
    AfterTextChange();
    return true;
}

void CWndTextbox2::OnCutText() {
    if (!m_created) {
        return;
    }
    // The copy has to come first, since the next step replaces the selection with nothing.
    OnCopyText();
    m_host.Control().SetSelectedText(CString());
    AfterTextChange();
}

void CWndTextbox2::OnPasteText() {
    if (!m_created) {
        return;
    }
    std::string rtf;
    std::string records;
    CString text;
    OpenClipboard(m_hWnd);
    // Rich text wins; plain text is read only when there is none.
    const bool hasRtf = kv::ui::GetClipboardBytes(Textbox2RichTextFormat(), rtf) != FALSE;
    const bool hasText = !hasRtf && kv::ui::GetClipboardText(text) != FALSE;
    // Text of a classic text box or table cell brings its link records beside it.
    const bool hasRecords =
        hasRtf &&
        kv::ui::GetClipboardBytes(RegisterClipboardFormat(kv::kLinkRecordsFormatName), records) != FALSE;
    CloseClipboard();
    if (hasRecords) {
        // Links are kept in this control as codes in fields, so the marked links are rewritten
        // with their records before the RTF is loaded.
        rtf = kv::MarkedLinksAsCodes(rtf, records);
    }
    if (hasRtf) {
        // Tested before loading, so a refused paste leaves the text and the selection as they
        // were. One picture anywhere refuses the whole paste.
        if (rtf.find("\\pict") != std::string::npos) {
            AfxMessageBox(kPictureNotPasted);
            return;
        }
        // The last argument limits the load to the selection; without it the paste would replace
        // the whole text.
        m_host.LoadFromBytes(rtf.data(), rtf.size(), Control::kFormatRtf, true);
    } else if (hasText) {
        m_host.Control().SetSelectedText(text);
    } else {
        return;
    }
    AfterTextChange();
}

// ---- links ----

void CWndTextbox2::WriteLink(const CURLLink& values) {
    Control& c = m_host.Control();
    const CString code = kv::MakeLinkCode(values);
    if (code.IsEmpty()) {
        return; // a plain field without code or link look
    }
    // Works on the control's current field, so the caller must have just inserted the field or
    // made it current.
    const int field = c.GetCurrentFieldId();
    // Kind 2 marks a field that carries a link code. OnEditLink relies on this: it decodes data 2
    // for kind 2, but takes data 1 as a bare address for kind 1.
    c.SetFieldKind(field, 2);
    c.SetFieldData(field, 1, code);
    c.SetFieldData(field, 2, code);
    const long start = c.GetFieldStart();
    const long end = c.GetFieldEnd();
    // Field positions count from 1 and selection starts from 0: a field from 5 to 9 is selected
    // with start 4 and length 5. Setting the start to 9 afterwards leaves the caret just behind
    // it.
    c.SetSelStart(start - 1);
    c.SetSelLength(end - start + 1);
    c.SetFormatSelection(true);
    c.SetTextColor(kv::kLinkCodeColour);
    c.SetUnderline(1);
    c.SetSelStart(end);
}

void CWndTextbox2::InsertLink(const CString& text, BOOL screenOption, int screenId, const CString& address,
                              BOOL newWindow, BOOL scriptOption, BOOL largest, int height, int width,
                              const CString& script, const CString& title) {
    CURLLink values = Textbox2LinkValues(text, screenOption, screenId, address, newWindow, scriptOption,
                                         largest, height, width, script);
    values.Title = title;
    // The field must exist before WriteLink, which fills in the current one. It takes the place of
    // the selection, so callers set start and length first.
    m_host.Control().InsertField(text);
    WriteLink(values);
    AfterTextChange();
}

namespace {
void Textbox2FillDialog(CDlgAddLink& dlg, CScrollViewEx* canvas) {
    dlg.m_pDoc =
        canvas != nullptr && canvas->GetEditView() != nullptr ? canvas->GetEditView()->GetCourse() : nullptr;
}
} // namespace

void CWndTextbox2::OnInsertLink() {
    Control& c = m_host.Control();
    // Remembered because the selection may change while the dialog is open; both values are set
    // again before the link is made.
    const long start = c.GetSelStart();
    const long length = c.GetSelLength();
    if (length <= 0) {
        return;
    }
    CDlgAddLink dlg;
    Textbox2FillDialog(dlg, m_pCanvas);
    dlg.m_strLinkText = c.GetSelectedText();
    if (dlg.DoModal() != IDOK) {
        return;
    }
    c.SetSelStart(start);
    c.SetSelLength(length);
    InsertLink(dlg.m_strLinkText, dlg.m_bLinkToScreen, dlg.m_nTargetScreenId, dlg.m_strUrl, dlg.m_bPopup,
               dlg.m_bLinkToScript, dlg.m_bMaximumSize, dlg.m_nHeight, dlg.m_nWidth, dlg.m_strScript,
               dlg.m_strTitle);
}

void CWndTextbox2::OnEditLink() {
    Control& c = m_host.Control();
    const int field = c.FieldAtCaret();
    if (field == 0) {
        return;
    }
    c.SetCurrentFieldId(field);
    const int kind = c.GetFieldKind(field);
    // Other kinds of field are not links this dialog can show, so they are left alone.
    if (kind != 1 && kind != 2) {
        return;
    }
    CDlgAddLink dlg;
    Textbox2FillDialog(dlg, m_pCanvas);
    dlg.m_strCaption = u"Edit link";
    dlg.m_strLinkText = c.GetFieldText();
    dlg.m_bLinkToScreen = 0;
    dlg.m_bLinkToScript = 0;
    dlg.m_bPopup = 0;
    if (kind == 1) {
        dlg.m_strUrl = c.GetFieldData(field, 1);
    } else {
        const kv::LinkCodeValues v = kv::ReadLinkCode(c.GetFieldData(field, 2));
        switch (v.kind) {
        case kv::LinkCodeValues::kScreen: {
            const int pageW = kv::GetCoursePageWidth();
            const int pageH = kv::GetCoursePageHeight();
            dlg.m_bLinkToScreen = 1;
            dlg.m_bPopup = v.newWindow;
            // The size shown is capped to the page, but the maximum option is decided from the
            // stored one. On a 1024 by 768 page, a stored 2000 by 768 shows as 1024 by 768 with
            // the option off.
            dlg.m_nWidth = std::min(v.width, pageW);
            dlg.m_nHeight = std::min(v.height, pageH);
            // A stored custom size stays custom.
            dlg.m_bMaximumSize = v.width == pageW && v.height == pageH ? 1 : 0;
            dlg.m_nTargetScreenId = v.screenId;
            dlg.m_strTitle = v.title;
            break;
        }
        case kv::LinkCodeValues::kScript:
            dlg.m_bLinkToScript = 1;
            dlg.m_strScript = v.address;
            dlg.m_strTitle = v.title;
            break;
        case kv::LinkCodeValues::kWeb:
            dlg.m_strUrl = v.address;
            dlg.m_strTitle = v.title;
            break;
        // A code that is none of the three kinds opens as a screen link, with no target filled in
        // from it.
        case kv::LinkCodeValues::kNone:
            dlg.m_bLinkToScreen = 1;
            break;
        }
    }
    if (dlg.DoModal() != IDOK) {
        return;
    }
    // Editing replaces the link: the field is made current again after the dialog, its start is
    // read while it still exists, and TRUE removes its text too. The caret then goes to start - 1,
    // the same place counted from 0, and InsertLink builds the new link there.
    c.SetCurrentFieldId(field);
    const long start = c.GetFieldStart();
    c.DeleteField(true);
    c.SetSelStart(start - 1);
    InsertLink(dlg.m_strLinkText, dlg.m_bLinkToScreen, dlg.m_nTargetScreenId, dlg.m_strUrl, dlg.m_bPopup,
               dlg.m_bLinkToScript, dlg.m_bMaximumSize, dlg.m_nHeight, dlg.m_nWidth, dlg.m_strScript,
               dlg.m_strTitle);
}

void CWndTextbox2::OnDeleteLink() {
    Control& c = m_host.Control();
    const int field = c.FieldAtCaret();
    if (field == 0) {
        return;
    }
    c.SetCurrentFieldId(field);
    // The bounds are read first because they belong to the field about to go. DeleteField(false)
    // keeps the text, which is then selected to take off the link look.
    const long s = c.GetFieldStart();
    const long e = c.GetFieldEnd();
    c.DeleteField(false);
    c.SetSelStart(s - 1);
    c.SetSelLength(e - s + 1);
    c.SetFormatSelection(true);
    // Sets plain black on white without underline; the colours the text had before it became a
    // link are not stored anywhere here.
    c.SetTextBackColor(RGB(255, 255, 255));
    c.SetTextColor(RGB(0, 0, 0));
    c.SetUnderline(0);
    AfterTextChange();
}

int CWndTextbox2::LoadLinks(const CURLLink& record, int mode) {
    Control& c = m_host.Control();
    const CString& t = record.Text;
    long p = record.TextPosition;
    // The record has one Address for both uses, so it is passed as address and as script, and
    // Textbox2LinkValues picks one by IsScript.
    auto make = [&] {
        InsertLink(t, record.Kind, record.TargetScreenId, record.Address, record.Popup, record.IsScript,
                   record.UseDefaultSize, record.PopupHeight, record.PopupWidth, record.Address,
                   record.Title);
    };
    if (mode != 0) {
        // In this mode a stored position is taken as exact, and only -1 leads to a search for the
        // text.
        if (p == -1) {
            p = c.Find(t, -1, 24);
            if (p < 0) {
                return -1;
            }
        }
        c.SetSelStart(p);
        c.SetSelLength(t.GetLength());
        // If the text at that position differs, the link would land on the wrong words, so nothing
        // is changed and -1 is returned.
        if (c.GetSelectedText() != t) {
            return -1;
        }
        make();
        return -2;
    }
    // Mode 0 hands the stored position to the search and links the match wherever it is found, so
    // text that has shifted can still get its link.
    const long found = c.Find(t, p, 24);
    if (found < 0) {
        return -1;
    }
    c.SetSelStart(found);
    c.SetSelLength(t.GetLength());
    make();
    return 0;
}

// ---- tables ----

void CWndTextbox2::OnInsertNewTable() {
    CDlgInsertTableTX dlg(this);
    dlg.m_nRows = 2;
    dlg.m_nColumns = 2;
    // Only OK inserts a table.
    if (dlg.DoModal() != IDOK) {
        return;
    }
    // As in AddTable, the id advances only after a successful insertion, so no two tables share
    // one.
    if (m_host.Control().InsertTable(dlg.m_nRows, dlg.m_nColumns, -1, m_nextTableId)) {
        ++m_nextTableId;
    }
    AfterTextChange();
}

void CWndTextbox2::OnTableCommand(UINT id) {
    Control& c = m_host.Control();
    switch (id) {
    case ed::ID_TB_TABLE_PROPERTIES:
        m_host.TablePropertiesDialog();
        break;
    case ed::ID_TB_TABLE_DELETE:
        // A table is deleted by selecting it whole and deleting the selected rows. If it cannot be
        // selected nothing is deleted, as otherwise only the rows selected by the user would go.
        if (c.SelectTable(c.GetCurrentTableId())) {
            c.DeleteSelectedRows();
        }
        break;
    case ed::ID_TB_TABLE_SPLIT_BEFORE:
        // For splitting and for inserting rows and columns, 1 means before the caret's place and 2
        // after it.
        c.SplitTable(1);
        break;
    case ed::ID_TB_TABLE_SPLIT_AFTER:
        c.SplitTable(2);
        break;
    case ed::ID_TB_TABLE_DELETE_ROWS:
        c.DeleteSelectedRows();
        break;
    case ed::ID_TB_TABLE_ROW_BEFORE:
        c.InsertRow(1, 1);
        break;
    case ed::ID_TB_TABLE_ROW_AFTER:
        c.InsertRow(2, 1);
        break;
    case ed::ID_TB_TABLE_DELETE_COLUMN:
        c.DeleteColumn();
        break;
    case ed::ID_TB_TABLE_COLUMN_BEFORE:
        c.InsertColumn(1);
        break;
    case ed::ID_TB_TABLE_COLUMN_AFTER:
        c.InsertColumn(2);
        break;
    default:
        // An unknown id changed nothing, so the refit and repaint are skipped.
        return;
    }
    AfterTextChange();
}

// Outside a table there is no table to show or delete.
bool CWndTextbox2::FormatTable() {
    // False reports that the command was not handled here.
    if (!m_created || !IsInTable()) {
        return false;
    }
    OnTableCommand(ed::ID_TB_TABLE_PROPERTIES);
    return true;
}

bool CWndTextbox2::DeleteTableAtCaret() {
    if (!m_created || !IsInTable()) {
        return false;
    }
    OnTableCommand(ed::ID_TB_TABLE_DELETE);
    return true;
}

// ---- pictures ----

BOOL CWndTextbox2::InsertPictureFile(const CString& path, int sizeClass) {
    const CSize picture = kv::GetImageFileSize(path);
    const CSize defaults(kv::GetScaledDefaultWidth(sizeClass), kv::GetScaledDefaultHeight(sizeClass));
    // One scale serves both directions, so the picture keeps its proportions.
    const int s = rt::TextboxPictureScale(picture, defaults);
    Control& c = m_host.Control();
    const int id = c.InsertPicture(path, c.GetSelStart(), 1, 0, 0, s, s, 3, 40, 40, 40, 40);
    if (id == 0) {
        return FALSE;
    }
    // SetObjectPlacement works on the current object, so the new picture must be made current
    // before its placement is set.
    c.SetCurrentObjectId(id);
    c.SetObjectPlacement(1, 3);
    c.SetObjectPlacement(4, 2);
    c.SetObjectPlacement(2, 0);
    AfterTextChange();
    return TRUE;
}

void CWndTextbox2::OnInsertGraphicFromFile() {
    CDlgInsertImage dlg(this);
    if (dlg.DoModal() != IDOK || dlg.m_strPath.IsEmpty()) {
        return;
    }
    InsertPictureFile(dlg.m_strPath, dlg.m_nSize);
}

void CWndTextbox2::OnInsertGraphicFromLibrary() {
    CDlgInsertGraphicFromLib dlg(this);
    dlg.m_bShowBorderOptions = FALSE;
    if (dlg.DoModal() != IDOK) {
        return;
    }
    // A copy, because FindLibraryImage is given the variable itself and InsertPictureFile then
    // uses it.
    CString path = dlg.m_strFile;
    if (!kv::FindLibraryImage(path)) {
        return;
    }
    InsertPictureFile(path, dlg.m_nSize);
}

// ---- the bubble and the frame ----

void CWndTextbox2::OnChangeBubbleShape() {
    CComponentTextbox2* box = Box();
    if (box == nullptr) {
        return;
    }
    CDlgSpeechBubbleShape dlg(this);
    dlg.m_nShape = box->GetBubbleShape();
    if (dlg.DoModal() != IDOK) {
        return;
    }
    // Choosing kNoBubbleShape turns the bubble off and leaves a plain framed box.
    const BOOL bubble = dlg.m_nShape == kv::textframe::kNoBubbleShape ? FALSE : TRUE;
    CRect client;
    GetClientRect(&client);
    // The object has to hold the new shape before LayOut, which reads it to reserve room for the
    // tail.
    ApplyBorder(bubble, dlg.m_nShape, client);
    const CRect r = box->GetRect();
    LayOut(r.Width(), r.Height());
    box->SetPosition(r, TRUE);
    Invalidate();
    // Hiding the window uncovers the canvas behind it and showing it paints it afresh, so no trace
    // of the former tail remains.
    ShowWindow(SW_HIDE);
    ShowWindow(SW_SHOW);
    // A box may belong to no screen; otherwise the screen's thumbnail is marked out of date.
    if (kv::ComponentScreen* screen = box->GetPage()) {
        screen->SetThumbDirty(TRUE);
    }
}

void CWndTextbox2::OnFormatTextbox() {
    CComponentTextbox2* box = Box();
    if (box == nullptr) {
        return;
    }
    // The dialog works directly on the object's frame and corners; false ends the command with no
    // refresh.
    if (!kv::editor::EditTextboxFrame(box->Frame(), box->Corners())) {
        return;
    }
    ApplyBackColor();
    CRect client;
    GetClientRect(&client);
    // Borders, margins and corners all shift the text area, so the text is placed again before the
    // repaint.
    LayOut(client.Width(), client.Height());
    Invalidate();
    SelectOwnObject();
    if (kv::ComponentScreen* screen = box->GetPage()) {
        screen->SetThumbDirty(TRUE);
    }
}

void CWndTextbox2::OnKenBurnsEffect() {
    CComponentTextbox2* box = Box();
    // The effects are edited in place, and the tooltip that names the fades is what this window
    // has to renew.
    if (box != nullptr && kv::EditTextEffects(box->Effects())) {
        ApplyFade();
    }
}
