/*
 * Connects the rich-text window to its text model, its owning component and, inside a table, the
 * table window. Most edits call a function of kv::richtext on Model() and then ContentChanged(),
 * so they do not depend on messages. Copying and pasting also carry the link records of a text
 * box. Mouse clicks are routed by the kind of owner, and commands that concern the whole table are
 * sent on to the table window.
 */
#include "richtext/RichEditCtrlEx.h"

#include "objects/ComponentBase.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/CopiedLinkCodes.h"
#include "platform/gfx/CDC.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/ui/desktop/Clipboard.h"
#include "platform/ui/desktop/Cursors.h"
#include "platform/ui/desktop/FontDialog.h"
#include "platform/ui/menus/Menu.h"
#include "richtext/RichTextMessages.h"
#include "richtext/core/Overflow.h"
#include "richtext/core/RichEditCommands.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CRichEditCtrlEx, CRichEditCtrl)

namespace kv::richtext {
namespace {
// A static inside a function is built on first use, so the query can be set from other static
// initialisers whatever their order.
std::function<bool()>& RightToLeftQuery() {
    static std::function<bool()> query;
    return query;
}
} // namespace

void SetCourseRightToLeftQuery(std::function<bool()> query) {
    RightToLeftQuery() = std::move(query);
}
// Until a query is set the course counts as left to right; the first test also keeps an empty
// std::function from being called, which would throw.
bool CourseRightToLeft() {
    return RightToLeftQuery() && RightToLeftQuery()();
}
} // namespace kv::richtext

namespace rt = kv::richtext;

// The cell popup is tracked with this window as its owner, so its choices arrive here as
// WM_COMMAND. Underline is mapped under ID_CELL_UNDERLINE, the id that MapCellMenuCommands puts
// into the popup.
BEGIN_MESSAGE_MAP(CRichEditCtrlEx, CRichEditCtrl)
ON_WM_LBUTTONDOWN()
ON_WM_RBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_COMMAND(rt::ID_CELL_CUT_TABLE, &CRichEditCtrlEx::OnCutTable)
ON_COMMAND(rt::ID_CELL_COPY_TABLE, &CRichEditCtrlEx::OnCopyTable)
ON_COMMAND(rt::ID_CELL_CUT_TEXT, &CRichEditCtrlEx::OnCutText)
ON_COMMAND(rt::ID_CELL_COPY_TEXT, &CRichEditCtrlEx::OnCopyText)
ON_COMMAND(rt::ID_CELL_PASTE_TEXT, &CRichEditCtrlEx::OnPasteText)
ON_COMMAND(rt::ID_CELL_FONT, &CRichEditCtrlEx::OnFont)
ON_COMMAND(rt::ID_CELL_BOLD, &CRichEditCtrlEx::OnBold)
ON_COMMAND(rt::ID_CELL_ITALIC, &CRichEditCtrlEx::OnItalic)
ON_COMMAND(rt::ID_CELL_UNDERLINE, &CRichEditCtrlEx::OnUnderline)
ON_COMMAND(rt::ID_CELL_STRIKEOUT, &CRichEditCtrlEx::OnStrikeout)
ON_COMMAND(rt::ID_CELL_BULLET, &CRichEditCtrlEx::ToggleBullets)
ON_COMMAND(rt::ID_CELL_ALIGN_LEFT, &CRichEditCtrlEx::AlignLeft)
ON_COMMAND(rt::ID_CELL_ALIGN_CENTRE, &CRichEditCtrlEx::AlignCenter)
ON_COMMAND(rt::ID_CELL_ALIGN_RIGHT, &CRichEditCtrlEx::AlignRight)
ON_COMMAND(rt::ID_CELL_UPDATE_TABLE, &CRichEditCtrlEx::OnUpdateTable)
ON_COMMAND(rt::ID_CELL_DELETE_LINK, &CRichEditCtrlEx::OnDeleteLinkCommand)
ON_COMMAND(rt::ID_CELL_BRING_TO_TOP, &CRichEditCtrlEx::OnBringToTop)
ON_COMMAND(rt::ID_CELL_SEND_TO_BACK, &CRichEditCtrlEx::OnSendToBack)
ON_COMMAND(rt::ID_CELL_BRING_FORWARD, &CRichEditCtrlEx::OnBringForward)
ON_COMMAND(rt::ID_CELL_SEND_BACKWARD, &CRichEditCtrlEx::OnSendBackward)
END_MESSAGE_MAP()

CRichEditCtrlEx::CRichEditCtrlEx() {
    // The cell menu has to be registered before OnRButtonDown loads it; repeated calls from
    // further controls do nothing.
    rt::RegisterCellMenu();
}

CRichEditCtrlEx::~CRichEditCtrlEx() = default;

BOOL CRichEditCtrlEx::CreateEx(const RECT& rect, CWnd* pParentWnd, UINT nID, CComponentBase* owner) {
    // Owner and direction are set before the window exists, so messages sent during creation
    // already find them.
    m_owner = owner;
    m_rightToLeft = rt::CourseRightToLeft() ? TRUE : FALSE;
    return CRichEditCtrl::Create(kStyle, rect, pParentWnd, nID);
}

BOOL CRichEditCtrlEx::PreTranslateMessage(MSG* pMsg) {
    // A negative GetKeyState means the key is down. The letters are virtual key codes, so Shift
    // and Caps Lock make no difference to the cases below.
    if (pMsg->message == WM_KEYDOWN && GetKeyState(VK_CONTROL) < 0) {
        switch (pMsg->wParam) {
        case 'Z':
            SendOrCall(EM_UNDO);
            return TRUE;
        case 'X':
        case 'C':
        case 'V': {
            long start = 0, end = 0;
            GetSel(start, end);
            // A start of -1 leaves the keystroke to the base class; otherwise it is used up here,
            // so the control does not carry out the same command a second time.
            if (start != -1) {
                pMsg->wParam == 'X' ? OnCutText() : pMsg->wParam == 'C' ? OnCopyText() : OnPasteText();
                return TRUE;
            }
            break;
        }
        default:
            break;
        }
    }
    return CRichEditCtrl::PreTranslateMessage(pMsg);
}

// With a window the command travels as a message and passes through the window's handlers. Without
// one the matching method is called directly, for the four messages listed; others are dropped.
void CRichEditCtrlEx::SendOrCall(UINT message) {
    if (IsWindow(m_hWnd)) {
        SendMessage(message);
        return;
    }
    switch (message) {
    case WM_CUT:
        Cut();
        break;
    case WM_COPY:
        Copy();
        break;
    case WM_PASTE:
        Paste();
        break;
    case EM_UNDO:
        Undo();
        break;
    default:
        break;
    }
}

// ---- links on the clipboard ----

kv::TextLinkRecords CRichEditCtrlEx::LinkRecords() {
    // The records are handed out only if the owner is a text box and its edit is this very model.
    // Otherwise the result is empty, and the copy and paste code takes its null records pointer as
    // "no links here".
    auto* box = dynamic_cast<CComponentTextbox*>(m_owner);
    return box != nullptr && &box->GetEdit() == &Model() ? box->LinkRecords() : kv::TextLinkRecords{};
}

void CRichEditCtrlEx::AddCopiedFormats(kv::ui::ClipboardContent& content, long start, long end) {
    const kv::TextLinkRecords links = LinkRecords();
    if (links.records == nullptr) {
        return;
    }
    // The selection is widened so that no link is cut through. Only if that moved an end is the
    // rich text written again, since what content already holds then covers too little. If 5 to 8
    // grows to 3 to 10, both the rich text and the records below are taken from 3 to 10.
    const CHARRANGE whole = kv::WithWholeLinks(Model(), start, end);
    if (whole.cpMin != start || whole.cpMax != end) {
        kv::rtf::RtfWriteOptions range;
        range.from = static_cast<int>(whole.cpMin);
        range.to = static_cast<int>(whole.cpMax);
        content.rtf = kv::rtf::WriteRtf(Model().GetStory(), range);
    }
    std::string records = kv::CopyLinkRecords(Model(), whole.cpMin, whole.cpMax, *links.records);
    // The private format is added only when the range has link records, so its presence on the
    // clipboard tells RichTextPasted which way to go.
    if (!records.empty()) {
        content.custom[CString(kv::kLinkRecordsFormatName)] = std::move(records);
    }
}

void CRichEditCtrlEx::RichTextPasted(long start, long end) {
    const kv::TextLinkRecords links = LinkRecords();
    if (links.records == nullptr) {
        return;
    }
    std::string records;
    // The private records come first and end the search. Reading the rich text's link fields as
    // well would treat the same links twice.
    if (kv::ui::GetClipboardBytes(RegisterClipboardFormat(kv::kLinkRecordsFormatName), records)) {
        kv::PasteLinkRecords(Model(), start, end, records, links);
        return;
    }
    // Text of the rich-text control brings its links as fields of the rich text.
    std::string rtf;
    if (kv::ui::GetClipboardBytes(RegisterClipboardFormat(kv::ui::kRichTextFormatName), rtf)) {
        kv::PasteCodedLinks(Model(), start, end, rtf, links);
    }
}

// ---- content ----

CString CRichEditCtrlEx::GetRTF() {
    m_rtf = Model().GetRTF();
    return m_rtf;
}

void CRichEditCtrlEx::SetRTF(CString rtf) {
    // Empty input leaves the present content alone; use ClearAll to empty the control.
    if (rtf.IsEmpty()) {
        return;
    }
    Model().SetRTF(rtf);
    // The old anchor belonged to the replaced text and might lie beyond the end of the new one.
    Anchor() = 0;
    ContentChanged();
}

void CRichEditCtrlEx::SetAllText(const CString& text) {
    rt::SetAllText(Model(), text);
    ContentChanged();
}

void CRichEditCtrlEx::AppendText(const CString& text, int flag) {
    rt::AppendText(Model(), text, flag);
    ContentChanged();
}

void CRichEditCtrlEx::AppendFormattedText(const CString& text, const CString& face, int points) {
    rt::AppendFormattedText(Model(), text, face, points);
    ContentChanged();
}

void CRichEditCtrlEx::AppendBulletParagraph() {
    rt::AppendBulletParagraph(Model());
    ContentChanged();
}

void CRichEditCtrlEx::GetAllText(CString& text) {
    text = rt::GetAllText(Model());
    ContentChanged();
}

void CRichEditCtrlEx::ClearAll() {
    rt::ClearAll(Model());
    ContentChanged();
}

// The range 0 to -1 selects everything. Unlike ClearAll, this goes through Cut, so the text
// replaces what the clipboard held.
void CRichEditCtrlEx::CutAll() {
    SetSel(0, -1);
    Cut();
}

// The run is handed back twice, in the reference parameter and as the return value.
CString CRichEditCtrlEx::GetTrailingRun(CString& text, const CString& face, int points) {
    text = rt::GetTrailingRun(Model(), face, points);
    ContentChanged();
    return text;
}

void CRichEditCtrlEx::DrawPlainText(CDC* pDC, const CRect& rect) {
    if (!pDC) {
        return;
    }
    const CString text = rt::LinesAsPlainText(Model());
    // The previous font goes back into the device context afterwards, so the caller's context does
    // not keep the control's font selected.
    CFont* old = pDC->SelectObject(GetFont());
    CRect r = rect;
    pDC->DrawText(text, &r, 0);
    if (old) {
        pDC->SelectObject(old);
    }
}

// ---- overflow ----

int CRichEditCtrlEx::CountOverflowLines() {
    const int n = rt::CountOverflowLines(Model());
    ContentChanged();
    return n;
}

BOOL CRichEditCtrlEx::HasOverflow() {
    return CountOverflowLines() > 0;
}

void CRichEditCtrlEx::ScrollToTop() {
    rt::ScrollToTop(Model());
    ContentChanged();
}

void CRichEditCtrlEx::GetOverflowText(CString& text) {
    text = rt::GetOverflowText(Model());
    ContentChanged();
}

// Returns 1 or 0 for whether something was cut, not a number of lines. When nothing overflows Cut
// is not reached, so the clipboard keeps its content.
int CRichEditCtrlEx::CutOverflowText() {
    if (!rt::SelectOverflowToCut(Model())) {
        return 0;
    }
    Cut();
    return 1;
}

void CRichEditCtrlEx::DeleteOverflowText() {
    rt::DeleteOverflowText(Model());
    ContentChanged();
}

// ---- character formats ----

void CRichEditCtrlEx::OnBold() {
    // The comma operator evaluates left to right, so the model has changed before ContentChanged
    // runs. The one-line format methods below rely on the same order.
    rt::ToggleEffect(Model(), CFE_BOLD), ContentChanged();
}
void CRichEditCtrlEx::OnItalic() {
    rt::ToggleEffect(Model(), CFE_ITALIC), ContentChanged();
}
void CRichEditCtrlEx::OnUnderline() {
    rt::ToggleEffect(Model(), CFE_UNDERLINE), ContentChanged();
}
void CRichEditCtrlEx::OnStrikeout() {
    rt::ToggleEffect(Model(), CFE_STRIKEOUT), ContentChanged();
}
void CRichEditCtrlEx::SetSelColor(COLORREF colour) {
    rt::SetSelColor(Model(), colour), ContentChanged();
}
void CRichEditCtrlEx::SetSelFontName(const CString& face) {
    rt::SetSelFontName(Model(), face), ContentChanged();
}
void CRichEditCtrlEx::SetSelFontSize(int points) {
    rt::SetSelFontSize(Model(), points), ContentChanged();
}
void CRichEditCtrlEx::ResetSelFormat() {
    rt::ResetSelFormat(Model()), ContentChanged();
}
void CRichEditCtrlEx::HideRange(long start, long end) {
    rt::HideRange(Model(), start, end), ContentChanged();
}
void CRichEditCtrlEx::UnlinkRange(long start, long end) {
    rt::UnlinkRange(Model(), start, end), ContentChanged();
}

void CRichEditCtrlEx::OnFont() {
    CHARFORMAT2 cf;
    GetSelectionCharFormat(cf);
    constexpr int kLogPixelsY = 96;
    LOGFONT lf;
    const std::u16string face(cf.szFaceName);
    std::copy(face.begin(), face.begin() + std::min<size_t>(face.size(), LF_FACESIZE - 1), lf.lfFaceName);
    // Twips to points to pixels at 96 per inch: 240 twips are 12 points, then 16 pixels. The minus
    // sign makes it a character height rather than a cell height.
    lf.lfHeight = -((cf.yHeight / 20) * kLogPixelsY / 72);
    CFontDialog dlg(&lf, 0x101, nullptr, this);
    dlg.m_cf.rgbColors = cf.crTextColor;
    if (dlg.DoModal() != IDOK) {
        return;
    }
    LOGFONT chosen;
    dlg.GetCurrentFont(&chosen);
    CHARFORMAT2 out;
    // The mask names only size, colour and face, so bold, italic and the other effects of the
    // selection stay as they are. Zero effects under CFM_COLOR mean the given colour applies, not
    // the automatic one.
    out.dwMask = CFM_SIZE | CFM_COLOR | CFM_FACE;
    out.dwEffects = 0;
    out.yHeight = std::abs(chosen.lfHeight * 72 / kLogPixelsY) * 20;
    // The size the dialog reports is preferred, because pixels round: 11 points become 14 pixels,
    // which convert back to 10 points. A reported 110 gives 11 points, or 220 twips.
    if (dlg.GetSize() > 0) {
        out.yHeight = dlg.GetSize() / 10 * 20; // the dialog's size in tenths of a point
    }
    out.crTextColor = dlg.GetColor();
    const std::u16string f(chosen.lfFaceName);
    std::copy(f.begin(), f.begin() + std::min<size_t>(f.size(), LF_FACESIZE - 1), out.szFaceName);
    SetSelectionCharFormat(out);
}

// ---- paragraph formats ----

void CRichEditCtrlEx::ToggleBullets() {
    rt::ToggleBullets(Model()), ContentChanged();
}
void CRichEditCtrlEx::ToggleNumbering(int style) {
    rt::ToggleNumbering(Model(), static_cast<WORD>(style)), ContentChanged();
}
void CRichEditCtrlEx::AlignLeft() {
    rt::SetAlignment(Model(), PFA_LEFT), ContentChanged();
}
void CRichEditCtrlEx::AlignCenter() {
    rt::SetAlignment(Model(), PFA_CENTER), ContentChanged();
}
void CRichEditCtrlEx::AlignRight() {
    rt::SetAlignment(Model(), PFA_RIGHT), ContentChanged();
}
void CRichEditCtrlEx::AlignJustify() {
    rt::SetAlignment(Model(), PFA_JUSTIFY), ContentChanged();
}
void CRichEditCtrlEx::IncreaseIndent() {
    // Indents are in twips: 360 are 18 points, a quarter of an inch. DecreaseIndent takes back the
    // same step.
    rt::ChangeIndent(Model(), 360), ContentChanged();
}
void CRichEditCtrlEx::DecreaseIndent() {
    rt::ChangeIndent(Model(), -360), ContentChanged();
}
void CRichEditCtrlEx::ResetIndent() {
    rt::ResetIndent(Model()), ContentChanged();
}

void CRichEditCtrlEx::SetRightToLeft(BOOL on) {
    // The window style can change only once there is a window; the alignment of the text and the
    // remembered direction are set either way.
    if (IsWindow(m_hWnd)) {
        ModifyStyleEx(on ? 0 : WS_EX_RIGHT, on ? WS_EX_RIGHT : 0);
    }
    rt::AlignWholeText(Model(), on != FALSE);
    m_rightToLeft = on ? TRUE : FALSE;
    ContentChanged();
}

BOOL CRichEditCtrlEx::IsNumbered() const {
    return rt::IsNumbered(Model()) ? TRUE : FALSE;
}
BOOL CRichEditCtrlEx::IsLastLineBulleted() {
    return rt::IsLastLineBulleted(Model()) ? TRUE : FALSE;
}

// ---- mouse ----

CWnd* CRichEditCtrlEx::TableWindow() const {
    // A table window set explicitly wins over the owner's window. The result may be null, so
    // callers test it before sending.
    if (m_tableWindow) {
        return m_tableWindow;
    }
    return m_owner ? m_owner->GetWnd() : nullptr;
}

// Does nothing unless the owner is a table, so the table commands have no effect in a text box.
void CRichEditCtrlEx::SendToTable(UINT message) {
    if (rt::KindOfOwner(m_owner) != rt::OwnerKind::Table) {
        return;
    }
    if (CWnd* table = TableWindow()) {
        table->SendMessage(message, 0, 0);
    }
}

void CRichEditCtrlEx::OnLButtonDown(UINT nFlags, CPoint point) {
    CRect client;
    GetClientRect(&client);
    // The route depends on the owner's kind and on where in the client area the click fell.
    // Selection messages go out before the default handling, so the object is selected by the time
    // the control places its caret.
    const rt::LeftClickRoute route = rt::RouteLeftClick(rt::KindOfOwner(m_owner), point, client);
    if (route.selectThroughParent && GetParent()) {
        GetParent()->SendMessage(rt::kSelectObjectMessage, 0, 0);
    }
    if (route.selectThroughTable) {
        if (CWnd* table = TableWindow()) {
            table->SendMessage(rt::kSelectObjectMessage, 0, 0);
            if (route.dragTable) {
                CPoint p = point;
                // The point is in this window's coordinates and the table expects its own, so it
                // is converted before the click is passed on to start the drag.
                MapWindowPoints(table, &p, 1);
                table->SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(p.x, p.y));
            }
        }
    }
    Default();
}

void CRichEditCtrlEx::OnRButtonDown(UINT, CPoint point) {
    // The selection shows while the menu is up, and is as it was afterwards.
    const bool wasHidden = Model().IsSelectionHidden();
    HideSelection(FALSE, TRUE);
    const rt::RightClickRoute route = rt::RouteRightClick(rt::KindOfOwner(m_owner));
    // The handler ignores its flags parameter and takes the key flags from the message being
    // handled. Called outside a message there is none, and the flags are 0.
    const MSG* msg = GetCurrentMessage();
    const WPARAM flags = msg ? msg->wParam : 0;
    if (route.selectThroughParent && GetParent()) {
        CWnd* parent = GetParent();
        parent->SendMessage(rt::kSelectObjectMessage, 0, 0);
        CPoint p = point;
        MapWindowPoints(parent, &p, 1);
        // The parent gets the click in its own coordinates after it has been told to select, so it
        // handles the click with the object already selected.
        parent->SendMessage(WM_RBUTTONDOWN, flags, MAKELPARAM(p.x, p.y));
    } else if (route.selectThroughTable) {
        if (CWnd* table = TableWindow()) {
            table->SendMessage(rt::kSelectObjectMessage, 0, 0);
        }
        CMenu menu;
        if (menu.LoadMenu(rt::kCellMenuId)) {
            if (CMenu* popup = menu.GetSubMenu(0)) {
                // Must come before the popup is shown; otherwise Underline would send its resource
                // id, which the message map does not list.
                rt::MapCellMenuCommands(*popup);
                // No table is ever on a clipboard to paste.
                popup->EnableMenuItem(rt::ID_CELL_PASTE_TABLE, MF_BYCOMMAND | MF_GRAYED);
                SetCursor(kv::ui::LoadStandardCursor(IDC_ARROW));
                CRect wr;
                GetWindowRect(&wr);
                popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, wr.left + point.x, wr.top + point.y,
                                      this);
            }
        }
    }
    // Default processing waits until the popup has closed, since TrackPopupMenu returns only then.
    if (route.defaultProcessing) {
        Default();
    }
    HideSelection(wasHidden ? TRUE : FALSE, TRUE);
}

void CRichEditCtrlEx::OnMouseMove(UINT, CPoint point) {
    CRect client;
    GetClientRect(&client);
    // The arrow marks the border band of the cell and the I-beam the text inside it. It is set on
    // every move, since the pointer may cross the band without leaving the window.
    SetCursor(kv::ui::LoadStandardCursor(rt::InCellBorderBand(point, client) ? IDC_ARROW : IDC_IBEAM));
    Default();
}

void CRichEditCtrlEx::OnCutTable() {
    SendToTable(rt::kCutTableMessage);
}
void CRichEditCtrlEx::OnCopyTable() {
    SendToTable(rt::kCopyTableMessage);
}
void CRichEditCtrlEx::OnUpdateTable() {
    SendToTable(rt::kUpdateTableMessage);
}
void CRichEditCtrlEx::OnBringToTop() {
    SendToTable(rt::kBringTableToTopMessage);
}
void CRichEditCtrlEx::OnSendToBack() {
    SendToTable(rt::kSendTableToBackMessage);
}

// One layer up or down is the table window's own command.
void CRichEditCtrlEx::OnBringForward() {
    SendCommandToTable(rt::ID_CELL_BRING_FORWARD);
}
void CRichEditCtrlEx::OnSendBackward() {
    SendCommandToTable(rt::ID_CELL_SEND_BACKWARD);
}

// Sends the command id as an ordinary WM_COMMAND, so the table window handles it through its own
// command handling; SendToTable sends a message number of its own for each request instead.
void CRichEditCtrlEx::SendCommandToTable(UINT command) {
    if (rt::KindOfOwner(m_owner) != rt::OwnerKind::Table) {
        return;
    }
    if (CWnd* table = TableWindow()) {
        table->SendMessage(WM_COMMAND, command, 0);
    }
}

void CRichEditCtrlEx::OnDeleteLinkCommand() {
    if (rt::KindOfOwner(m_owner) != rt::OwnerKind::Table) {
        return;
    }
    // The cell is made current first, because the delete message carries no cell or position and
    // its parameters are both 0.
    BecomeCurrentCell();
    SendToTable(rt::kDeleteLinkMessage);
}
