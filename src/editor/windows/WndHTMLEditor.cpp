/*
 * Edits a box of HTML on the canvas in one of two views: a web page in a native window when the
 * web view can start, otherwise an edit control showing the markup below a strip that gives the
 * reason. CreateObjectWindow makes the choice, and whether m_web is set steers the later methods.
 * m_html keeps the latest markup: SetHtml sends it to the view, while MarkupChanged and
 * OnEditChange bring the user's edits back and pass them to the object. Menu commands enter
 * through OnCommand, which offers them to WebCommand first when there is a page.
 */
#include "editor/windows/WndHTMLEditor.h"

#include "dialogs/links/DlgAddLink.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/FormatTargets.h"
#include "editor/view/ScrollViewEx.h"
#include "editor/windows/TextboxMenu.h"
#include "objects/text/ComponentHTMLEditor.h"
#include "platform/base/strings/CodePage.h"
#include "platform/gfx/CDC.h"
#include "platform/rtf/RichEditModel.h"
#include "platform/ui/canvas/CanvasView.h"
#include "platform/ui/desktop/Clipboard.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/Paint.h"

#include <algorithm>
#include <array>

namespace ed = kv::editor;

namespace {
// A second paste id, handled exactly like ID_TB_PASTE_TEXT in both views.
constexpr UINT kHtmlPasteTextAlso = 32849;

// Only the commands set here are left to CEditWindow; the fields not set keep their defaults. The
// text commands of the same menu are carried out by OnCommand and WebCommand.
CEditWindow::Kind HtmlEditorKind() {
    CEditWindow::Kind kind;
    kind.forwarded = CEditWindow::kForwardAll;
    kind.rightButton = CEditWindow::RightButton::Menu;
    kind.menu = ed::kTextboxMenu;
    kind.commands.cut = ed::ID_TB_CUT_TEXTBOX;
    kind.commands.copy = ed::ID_TB_COPY_TEXTBOX;
    kind.commands.bringToTop = ed::ID_TB_BRING_TO_TOP;
    kind.commands.sendToBack = ed::ID_TB_SEND_TO_BACK;
    return kind;
}

// The menu items each view carries out; every other item is greyed.
constexpr std::array<UINT, 9> kMarkupCommands{
    ed::ID_TB_CUT_TEXTBOX, ed::ID_TB_COPY_TEXTBOX, ed::ID_TB_COPY_TEXT,
    ed::ID_TB_PASTE_TEXT,  kHtmlPasteTextAlso,     ed::ID_TB_BULLETED,
    ed::ID_TB_NUMBERS,     ed::ID_TB_BRING_TO_TOP, ed::ID_TB_SEND_TO_BACK};
// An id listed here stays clickable, so it needs a case in WebCommand or, like the cut, copy and
// two layer commands of the whole box, a field in HtmlEditorKind. The array size is written out
// and has to grow with the list.
constexpr std::array<UINT, 24> kWebCommands{ed::ID_TB_CUT_TEXTBOX,
                                            ed::ID_TB_COPY_TEXTBOX,
                                            ed::ID_TB_CUT_TEXT,
                                            ed::ID_TB_COPY_TEXT,
                                            ed::ID_TB_PASTE_TEXT,
                                            kHtmlPasteTextAlso,
                                            ed::ID_TB_BOLD,
                                            ed::ID_TB_ITALIC,
                                            ed::ID_TB_UNDERLINE,
                                            ed::ID_TB_STRIKEOUT,
                                            ed::ID_TB_BULLETED,
                                            ed::ID_TB_NUMBERED,
                                            ed::ID_TB_NUMBERS,
                                            ed::ID_TB_NUMBERS_TOOLBAR,
                                            ed::ID_TB_ALIGN_LEFT,
                                            ed::ID_TB_ALIGN_CENTRE,
                                            ed::ID_TB_ALIGN_RIGHT,
                                            ed::ID_TB_ALIGN_JUSTIFY,
                                            ed::ID_TB_INDENT_DECREASE,
                                            ed::ID_TB_INDENT_INCREASE,
                                            ed::ID_TB_INSERT_LINK,
                                            ed::ID_TB_DELETE_LINK,
                                            ed::ID_TB_BRING_TO_TOP,
                                            ed::ID_TB_SEND_TO_BACK};

// Walks the menu and its submenus and greys each command missing from the list. It never enables
// anything, so an item greyed earlier stays grey.
template <size_t N> void GreyOtherItems(CMenu& menu, const std::array<UINT, N>& carried) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        // Submenus come first because GetMenuItemID gives -1 for them; without this step they
        // would be skipped below with their contents untouched.
        if (CMenu* sub = menu.GetSubMenu(i)) {
            GreyOtherItems(*sub, carried);
            continue;
        }
        const UINT id = menu.GetMenuItemID(i);
        if (id == 0 || id == static_cast<UINT>(-1)) {
            continue; // separators
        }
        if (std::find(carried.begin(), carried.end(), id) == carried.end()) {
            // Greyed by position, since i is an index and not a command id.
            menu.EnableMenuItem(static_cast<UINT>(i), MF_BYPOSITION | MF_GRAYED);
        }
    }
}

// The page's editing command of a formatting.
const char* PageCommand(kv::HtmlEditCommand command) {
    // The names are those of the browser's document.execCommand. Font name, text colour and link
    // need a value with them; the others work without one. A command outside the list yields
    // nullptr, which ApplyEditCommand reports as not carried out.
    switch (command) {
    case kv::HtmlEditCommand::Bold:
        return "bold";
    case kv::HtmlEditCommand::Italic:
        return "italic";
    case kv::HtmlEditCommand::Underline:
        return "underline";
    case kv::HtmlEditCommand::Strikeout:
        return "strikeThrough";
    case kv::HtmlEditCommand::BulletList:
        return "insertUnorderedList";
    case kv::HtmlEditCommand::NumberedList:
        return "insertOrderedList";
    case kv::HtmlEditCommand::AlignLeft:
        return "justifyLeft";
    case kv::HtmlEditCommand::AlignCenter:
        return "justifyCenter";
    case kv::HtmlEditCommand::AlignRight:
        return "justifyRight";
    case kv::HtmlEditCommand::Justify:
        return "justifyFull";
    case kv::HtmlEditCommand::Indent:
        return "indent";
    case kv::HtmlEditCommand::Outdent:
        return "outdent";
    case kv::HtmlEditCommand::FontName:
        return "fontName";
    case kv::HtmlEditCommand::TextColour:
        return "foreColor";
    case kv::HtmlEditCommand::Link:
        return "createLink";
    case kv::HtmlEditCommand::Unlink:
        return "unlink";
    }
    return nullptr;
}

// The clipboard's HTML ("text/html", UTF-8, or UTF-16 behind its byte-order mark).
bool ClipboardHtml(CString& html) {
    std::string bytes;
    if (!kv::ui::GetClipboardBytes(RegisterClipboardFormat(u"text/html"), bytes) || bytes.empty()) {
        return false;
    }
    // The casts matter because char may be signed: 0xFF would then compare as -1 and the mark
    // would never be found.
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE) {
        std::u16string units;
        // Starts after the two mark bytes and joins low byte and high byte: FF FE 41 00 gives the
        // single unit 0x0041, "A". A lone byte at the end is dropped by the i + 1 test.
        for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
            units.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                                  (static_cast<unsigned char>(bytes[i + 1]) << 8)));
        }
        html = CString(units);
    } else {
        html = CString::FromUtf8(bytes);
    }
    return !html.IsEmpty();
}

// Clones each selected range into a detached element and returns its inner HTML, so the page
// itself is not altered. With nothing selected the result is an empty string.
constexpr const char16_t* kSelectionHtml =
    u"(function(){var s=getSelection(),d=document.createElement('div');"
    u"for(var i=0;i<s.rangeCount;i++)d.appendChild(s.getRangeAt(i).cloneContents());return d.innerHTML;})()";
constexpr const char16_t* kSelectionText = u"getSelection().toString()";
} // namespace

// The 1 in the change entry is the control id that CreateObjectWindow gives m_edit; the two must
// agree or edits to the markup are no longer noticed.
BEGIN_MESSAGE_MAP(CWndHTMLEditor, CEditWindow)
ON_WM_PAINT()
ON_WM_SIZE()
ON_EN_CHANGE(1, &CWndHTMLEditor::OnEditChange)
ON_MESSAGE(0x13A2, &CWndHTMLEditor::OnSelectFromEdit)
END_MESSAGE_MAP()

CWndHTMLEditor::CWndHTMLEditor(CComponentBase* object)
    : CObjectEditWindow<kv::HtmlTextWindow>(object, HtmlEditorKind()) {
    ed::RegisterTextboxMenu();
}

CWndHTMLEditor::~CWndHTMLEditor() {
    if (m_edit.m_hWnd) {
        m_edit.DestroyWindow();
    }
}

// Gives nullptr when the object is of another type, so callers test the result before using it.
CComponentHTMLEditor* CWndHTMLEditor::Box() const {
    return dynamic_cast<CComponentHTMLEditor*>(m_pObject);
}

void CWndHTMLEditor::PrepareToShow() {
    kv::ui::WebEditor::Preload();
}

// On success either m_web or m_edit is there, never both. A web view that cannot start leads to a
// window on the canvas; one that fails after the native window exists keeps that window and puts
// the markup control inside it.
BOOL CWndHTMLEditor::CreateObjectWindow(CScrollViewEx* parent, const RECT& rect, bool topmost) {
    if (kv::ui::WebEditor::CanStart(m_whyMarkup)) {
        // The web view needs a native window of its own on the canvas.
        m_pCanvas = parent;
        // A native child cannot be made without a parent that has a window handle, so this is
        // checked before CreateEx.
        if (parent == nullptr || parent->m_hWnd == nullptr ||
            !CreateEx(topmost ? WS_EX_TOPMOST : 0, kv::ui::kNativeChildClass, u"", WS_CHILD, rect, parent,
                      1)) {
            return FALSE;
        }
        // Editing starts when the box is selected. The page lies inside the frame, as EditorRect
        // gives it once the page is there.
        CRect page = EditorRect();
        // m_web is still null here, so with no reason recorded EditorRect gives the whole client
        // area and the frame has to be taken off by hand: 200 by 100 becomes (1, 1, 199, 99).
        // Later calls get the same rectangle from EditorRect itself.
        page.DeflateRect(1, 1);
        m_web = kv::ui::WebEditor::Create(*this, page, m_html, false, this, m_whyMarkup);
        if (m_web) {
            return TRUE;
        }
    } else if (!CreateOnCanvas(parent, rect, topmost)) {
        return FALSE;
    }
    CRect below = EditorRect();
    // Leaves room for the reason strip; the minimum keeps the top from passing the bottom when the
    // box is lower than the strip.
    below.top = std::min(below.bottom, below.top + kReasonHeight);
    if (!m_edit.CreateEx(below, this, 1, m_pObject)) {
        return FALSE;
    }
    // A rich edit control sends its change notification only when the event mask asks for it. The
    // existing bits are kept.
    m_edit.SetEventMask(m_edit.GetEventMask() | ENM_CHANGE);
    ShowText(m_html);
    return TRUE;
}

// Replaces the whole content of the markup control and leaves the caret at the start with the
// modified flag cleared. m_showing is set meanwhile so that OnEditChange does not take the
// program's own text for an edit by the user.
void CWndHTMLEditor::ShowText(const CString& html) {
    if (!m_edit.m_hWnd) {
        return;
    }
    m_showing = true;
    CString text = html;
    // One paragraph mark per line break.
    text.Replace(u"\r\n", u"\r");
    text.Replace(u"\n", u"\r");
    kv::rtf::RichEditModel& model = m_edit.Model();
    model.SetSel(0, -1);
    model.ReplaceSel(text, FALSE);
    model.SetSel(0, 0);
    model.SetModify(FALSE);
    m_edit.ContentChanged();
    m_showing = false;
}

// The area for the page or markup control, one pixel in from each side once there is a page or a
// reason to show. The reason strip is not subtracted; callers that place the markup control do
// that.
CRect CWndHTMLEditor::EditorRect() const {
    CRect client;
    GetClientRect(&client);
    if (m_web || !m_whyMarkup.IsEmpty()) {
        client.DeflateRect(1, 1); // inside the frame
    }
    return client;
}

// m_html is stored even when no view exists yet, because CreateObjectWindow fills the new view
// from it.
void CWndHTMLEditor::SetHtml(const CString& html) {
    m_html = html;
    if (m_web) {
        m_web->SetHtml(html);
        return;
    }
    ShowText(html);
}

// Reads from the live view rather than from m_html, and fails with E_NOINTERFACE while neither
// view exists. The markup control's plain text is itself the HTML.
HRESULT CWndHTMLEditor::GetHtml(CString& html) {
    if (m_web) {
        html = m_web->GetHtml();
        return S_OK;
    }
    if (!m_edit.m_hWnd) {
        return E_NOINTERFACE;
    }
    const kv::rtf::RichEditModel& model = m_edit.Model();
    html = kv::rtf::PlainText(model.GetStory(), 0, static_cast<int>(model.GetTextLength()), false);
    return S_OK;
}

// Does nothing before a view exists. The page is created with editing off, so this call is what
// makes it editable.
void CWndHTMLEditor::EnableEditing() {
    if (m_web) {
        m_web->SetEditable(true);
    } else if (m_edit.m_hWnd) {
        m_edit.EnableWindow(TRUE);
    }
}

void CWndHTMLEditor::DisableEditing() {
    if (m_web) {
        m_web->SetEditable(false);
    } else if (m_edit.m_hWnd) {
        m_edit.EnableWindow(FALSE);
    }
}

// Works on the page only. False tells the caller that nothing was done, either because the markup
// is being shown or because the command has no page name.
bool CWndHTMLEditor::ApplyEditCommand(kv::HtmlEditCommand command, const CString& value) {
    const char* name = PageCommand(command);
    if (!m_web || name == nullptr) {
        return false;
    }
    m_web->Command(name, value);
    return true;
}

// The page's counterpart of OnEditChange: the new markup is kept here and handed to the object.
void CWndHTMLEditor::MarkupChanged(const CString& html) {
    m_html = html;
    if (CComponentHTMLEditor* box = Box()) {
        box->TakeEditedHtml(html);
    }
}

void CWndHTMLEditor::PagePressed() {
    OnSelectFromEdit(0, 0);
}

// The point is relative to the page, while the message needs window coordinates. With the page at
// (1, 1), a click at (10, 5) is sent as (11, 6). Sending it as a right-button press lets the
// window's usual menu handling take over.
void CWndHTMLEditor::PageMenu(CPoint point) {
    const CRect page = EditorRect();
    SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(point.x + page.left, point.y + page.top));
}

// Both forms of the selection are fetched before the clipboard is opened, so an empty selection or
// a failed script leaves its present contents alone.
void CWndHTMLEditor::CopySelection() {
    CString html;
    CString text;
    if (!m_web || !m_web->Evaluate(kSelectionHtml, html) || !m_web->Evaluate(kSelectionText, text) ||
        html.IsEmpty()) {
        return;
    }
    if (!OpenClipboard(m_hWnd)) {
        return;
    }
    EmptyClipboard();
    kv::ui::SetClipboardText(text);
    // Written as UTF-8 without a byte-order mark under the name ClipboardHtml reads, so text
    // copied here keeps its formatting when pasted back.
    kv::ui::SetClipboardBytes(RegisterClipboardFormat(u"text/html"), html.ToUtf8());
    CloseClipboard();
}

// HTML is preferred over plain text, which goes in through insertText so that characters such as
// "<" are not read as tags. True means that a view was there to take the command, even if the
// clipboard held nothing usable.
bool CWndHTMLEditor::PasteText() {
    if (m_web) {
        CString pasted;
        if (ClipboardHtml(pasted)) {
            m_web->Command("insertHTML", pasted);
        } else if (kv::ui::GetClipboardText(pasted)) {
            m_web->Command("insertText", pasted);
        }
        return true;
    }
    if (!m_edit.m_hWnd) {
        return false;
    }
    m_edit.OnPasteText();
    return true;
}

// Needs m_web, which holds because only WebCommand calls it and OnCommand calls that only with a
// page. The course is passed as nullptr when the canvas or its edit view is missing.
void CWndHTMLEditor::InsertLink() {
    CDlgAddLink dialog;
    dialog.m_pDoc = m_pCanvas != nullptr && m_pCanvas->GetEditView() != nullptr
                        ? m_pCanvas->GetEditView()->GetCourse()
                        : nullptr;
    CString selected;
    m_web->Evaluate(kSelectionText, selected);
    dialog.m_strLinkText = selected;
    if (dialog.DoModal() != IDOK) {
        return;
    }
    // A link to a screen is stored as a fragment, so screen 12 gives "#12"; otherwise the typed
    // address is used. An empty address creates no link.
    const CString address =
        dialog.m_bLinkToScreen ? CString::Formatted(u"#%d", dialog.m_nTargetScreenId) : dialog.m_strUrl;
    if (!address.IsEmpty()) {
        m_web->Command("createLink", address);
    }
}

// TRUE ends the handling in OnCommand; FALSE lets ids that concern the whole box, such as bring to
// top, go on to CEditWindow.
BOOL CWndHTMLEditor::WebCommand(UINT id) {
    using kv::HtmlEditCommand;
    switch (id) {
    case ed::ID_TB_COPY_TEXT:
        CopySelection();
        return TRUE;
    case ed::ID_TB_CUT_TEXT:
        // The copy must come first, since the delete removes the selection it reads.
        CopySelection();
        m_web->Command("delete");
        return TRUE;
    case ed::ID_TB_PASTE_TEXT:
    case kHtmlPasteTextAlso:
        PasteText();
        return TRUE;
    case ed::ID_TB_BOLD:
        ApplyEditCommand(HtmlEditCommand::Bold, CString());
        return TRUE;
    case ed::ID_TB_ITALIC:
        ApplyEditCommand(HtmlEditCommand::Italic, CString());
        return TRUE;
    case ed::ID_TB_UNDERLINE:
        ApplyEditCommand(HtmlEditCommand::Underline, CString());
        return TRUE;
    case ed::ID_TB_STRIKEOUT:
        ApplyEditCommand(HtmlEditCommand::Strikeout, CString());
        return TRUE;
    case ed::ID_TB_BULLETED:
        ApplyEditCommand(HtmlEditCommand::BulletList, CString());
        return TRUE;
    case ed::ID_TB_NUMBERED:
    case ed::ID_TB_NUMBERS:
    case ed::ID_TB_NUMBERS_TOOLBAR:
        ApplyEditCommand(HtmlEditCommand::NumberedList, CString());
        return TRUE;
    case ed::ID_TB_ALIGN_LEFT:
        ApplyEditCommand(HtmlEditCommand::AlignLeft, CString());
        return TRUE;
    case ed::ID_TB_ALIGN_CENTRE:
        ApplyEditCommand(HtmlEditCommand::AlignCenter, CString());
        return TRUE;
    case ed::ID_TB_ALIGN_RIGHT:
        ApplyEditCommand(HtmlEditCommand::AlignRight, CString());
        return TRUE;
    case ed::ID_TB_ALIGN_JUSTIFY:
        ApplyEditCommand(HtmlEditCommand::Justify, CString());
        return TRUE;
    case ed::ID_TB_INDENT_INCREASE:
        ApplyEditCommand(HtmlEditCommand::Indent, CString());
        return TRUE;
    case ed::ID_TB_INDENT_DECREASE:
        ApplyEditCommand(HtmlEditCommand::Outdent, CString());
        return TRUE;
    case ed::ID_TB_INSERT_LINK:
        InsertLink();
        return TRUE;
    case ed::ID_TB_DELETE_LINK:
        ApplyEditCommand(HtmlEditCommand::Unlink, CString());
        return TRUE;
    case ed::ID_TB_FONT:
    case ed::ID_TB_EDIT_LINK:
        return TRUE; // greyed
    default:
        return FALSE;
    }
}

void CWndHTMLEditor::OnEditChange() {
    // The change came from ShowText, not from the user; passing it on would report the object's
    // own text back to it as an edit.
    if (m_showing) {
        return;
    }
    CString html;
    if (GetHtml(html) == S_OK) {
        m_html = html;
        if (CComponentHTMLEditor* box = Box()) {
            box->TakeEditedHtml(html);
        }
    }
}

// Tells the parent which object was pressed by sending the message on with the object pointer in
// lParam. PagePressed calls it directly, so a press in the page selects the box in the same way.
LRESULT CWndHTMLEditor::OnSelectFromEdit(WPARAM, LPARAM) {
    if (CWnd* parent = GetParent()) {
        parent->SendMessage(0x13A2, 0, reinterpret_cast<LPARAM>(m_pObject));
    }
    return 0;
}

void CWndHTMLEditor::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // The null brush makes Rectangle draw only the outline and leave the inside unfilled. The old
    // brush is put back before the device context goes away.
    CBrush* old = static_cast<CBrush*>(dc.SelectStockObject(NULL_BRUSH));
    dc.Rectangle(&client);
    dc.SelectObject(old);
    // The strip uses the same height that CreateObjectWindow and OnSize keep free above the markup
    // control.
    if (!m_web && !m_whyMarkup.IsEmpty()) {
        CRect line = EditorRect();
        line.bottom = std::min(line.bottom, line.top + kReasonHeight);
        dc.FillSolidRect(&line, RGB(255, 255, 225));
        line.left += 3;
        const int mode = dc.SetBkMode(TRANSPARENT);
        dc.DrawText(u"HTML shown as markup: " + m_whyMarkup, &line,
                    DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        dc.SetBkMode(mode);
    }
}

void CWndHTMLEditor::OnSize(UINT, int, int) {
    Default();
    CRect rect = EditorRect();
    if (m_web) {
        m_web->Place(rect);
    } else if (m_edit.m_hWnd) {
        // Room for the strip is kept only when there is a reason to show, and the minimum again
        // prevents a negative height in a very low box.
        rect.top = std::min(rect.bottom, rect.top + (m_whyMarkup.IsEmpty() ? 0 : kReasonHeight));
        m_edit.MoveWindow(&rect, TRUE);
    }
    Invalidate(TRUE);
}

// The greyed set has to match what OnCommand can do in the current view, so the list is chosen by
// m_web each time the menu opens.
void CWndHTMLEditor::PrepareMenu(CMenu& popup) {
    if (m_web) {
        GreyOtherItems(popup, kWebCommands);
    } else {
        GreyOtherItems(popup, kMarkupCommands);
    }
}

BOOL CWndHTMLEditor::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(static_cast<DWORD>(wParam));
    // lParam is 0 for menu commands and holds the window handle for notifications from a control,
    // which must go on to the base class.
    if (lParam == 0 && m_web && WebCommand(id)) {
        return TRUE;
    }
    if (lParam == 0) {
        CComponentHTMLEditor* box = Box();
        // Reached with these ids only when the markup is shown, because WebCommand answers every
        // one of them when there is a page.
        switch (id) {
        case ed::ID_TB_COPY_TEXT:
            m_edit.OnCopyText();
            return TRUE;
        case ed::ID_TB_PASTE_TEXT:
        case kHtmlPasteTextAlso:
            m_edit.OnPasteText();
            return TRUE;
        case ed::ID_TB_BULLETED:
            if (box != nullptr) {
                // List commands rewrite the object's entire HTML here, not just the selected part.
                box->SetHtml(ed::ToggleHtmlBulletList(box->GetHtml()));
            }
            return TRUE;
        case ed::ID_TB_NUMBERS:
            if (box != nullptr) {
                box->SetHtml(ed::ToggleHtmlNumberedList(box->GetHtml()));
            }
            return TRUE;
        case ed::ID_TB_CUT_TEXT:
        case ed::ID_TB_FONT:
        case ed::ID_TB_BOLD:
        case ed::ID_TB_ITALIC:
        case ed::ID_TB_UNDERLINE:
        case ed::ID_TB_DELETE_LINK:
            return TRUE; // not for HTML text
        default:
            break;
        }
    }
    // Takes the commands named in HtmlEditorKind and the notifications from the markup control.
    return CEditWindow::OnCommand(wParam, lParam);
}
