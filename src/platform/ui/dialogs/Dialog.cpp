/*
 * Builds windows and their controls from dialog tables and runs them as modal, modeless or child
 * dialogs. Registrations fill one map at start-up; DoModal and Create look a table up there unless
 * it was handed over directly. BuildDialogWindow turns dialog units into pixels with the font's
 * base units, creates the window, then its controls, and sends WM_INITDIALOG last. DoModal wraps
 * this in a nested wx event loop with the owner disabled, until EndDialog or a FALSE from
 * ContinueModal stops it. Fonts and their measured units sit in static caches that the dialogs
 * share.
 */
#include "platform/ui/dialogs/Dialog.h"

#include "platform/ui/commands/CmdUI.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/framework/WinApp.h"
#include "platform/ui/window/NativePeer.h"

#include <wx/evtloop.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

IMPLEMENT_DYNAMIC(CDialog, CWnd)
IMPLEMENT_DYNAMIC(CDialogEx, CDialog)
IMPLEMENT_DYNAMIC(CCmdUIDialog, CDialog)

namespace kv::ui {
namespace {
// A function-local static, because registrations run from static objects in other source files,
// whose order is not fixed: the map is built by whichever call comes first.
std::map<UINT, DlgTemplate>& Templates() {
    static std::map<UINT, DlgTemplate> m;
    return m;
}

// Maps Windows face names, compared without ASCII case, to the Liberation fonts with matching
// metrics, so that text fits the rectangles of the templates. Null and empty become the sans face.
// An unknown name comes back as the caller's own pointer, never as one into the local copy.
const char* MapFace(const char* face) {
    CString f(face ? face : "");
    f.MakeLowerAscii();
    if (f.IsEmpty() || f == "ms sans serif" || f == "ms shell dlg" || f == "ms shell dlg 2" ||
        f == "microsoft sans serif" || f == "tahoma" || f == "segoe ui" || f == "arial" || f == "verdana" ||
        f == "system") {
        return "Liberation Sans";
    }
    if (f == "times new roman" || f == "times") {
        return "Liberation Serif";
    }
    if (f == "courier new" || f == "courier" || f == "fixedsys") {
        return "Liberation Mono";
    }
    return face;
}
} // namespace

// Two templates under one id would show one dialog's controls in the other: stop at start-up.
void RegisterDialogTemplate(UINT id, const DlgTemplate& dialogTemplate) {
    if (!Templates().emplace(id, dialogTemplate).second) {
        std::fprintf(stderr, "Two dialog templates are registered under the id %u\n", id);
        std::abort();
    }
}

// The pointer stays valid as templates are added, since map nodes do not move. The stored copy is
// shallow: its strings and item array must live as long as the registration.
const DlgTemplate* FindDialogTemplate(UINT id) {
    auto it = Templates().find(id);
    return it == Templates().end() ? nullptr : &it->second;
}

CString DlgItemClass(const DlgItem& item) {
    switch (item.kind) {
    case DlgItemKind::LText:
    case DlgItemKind::CText:
    case DlgItemKind::RText:
    case DlgItemKind::Icon:
        return CString("STATIC");
    case DlgItemKind::PushButton:
    case DlgItemKind::DefPushButton:
    case DlgItemKind::CheckBox:
    case DlgItemKind::AutoCheckBox:
    case DlgItemKind::State3:
    case DlgItemKind::Auto3State:
    case DlgItemKind::RadioButton:
    case DlgItemKind::AutoRadioButton:
    case DlgItemKind::GroupBox:
        return CString("BUTTON");
    case DlgItemKind::EditText:
        return CString("EDIT");
    case DlgItemKind::ComboBox:
        return CString("COMBOBOX");
    case DlgItemKind::ListBox:
        return CString("LISTBOX");
    case DlgItemKind::ScrollBar:
        return CString("SCROLLBAR");
    case DlgItemKind::Control:
    default:
        return CString(item.className ? item.className : "STATIC");
    }
}

// Joins the kind's defaults with the item's own style. The type bits hold a number, not flags, so
// they are replaced rather than OR-ed. A type of zero cannot override: a CText item given SS_LEFT
// (0) stays centred.
DWORD DlgItemStyle(const DlgItem& item) {
    DWORD base = WS_CHILD | WS_VISIBLE;
    DWORD style = item.style;
    auto withType = [&](DWORD defaults, DWORD typeMask, DWORD type) {
        // A type given in the item's style replaces the kind's.
        DWORD t = (style & typeMask) ? (style & typeMask) : type;
        return base | defaults | (style & ~typeMask) | t;
    };
    DWORD result = 0;
    switch (item.kind) {
    case DlgItemKind::LText:
        result = withType(WS_GROUP, SS_TYPEMASK, SS_LEFT);
        break;
    case DlgItemKind::CText:
        result = withType(WS_GROUP, SS_TYPEMASK, SS_CENTER);
        break;
    case DlgItemKind::RText:
        result = withType(WS_GROUP, SS_TYPEMASK, SS_RIGHT);
        break;
    case DlgItemKind::Icon:
        result = withType(0, SS_TYPEMASK, SS_ICON);
        break;
    case DlgItemKind::PushButton:
        result = withType(WS_TABSTOP, BS_TYPEMASK, BS_PUSHBUTTON);
        break;
    case DlgItemKind::DefPushButton:
        result = withType(WS_TABSTOP, BS_TYPEMASK, BS_DEFPUSHBUTTON);
        break;
    case DlgItemKind::CheckBox:
        result = withType(WS_TABSTOP, BS_TYPEMASK, BS_CHECKBOX);
        break;
    case DlgItemKind::AutoCheckBox:
        result = withType(WS_TABSTOP, BS_TYPEMASK, BS_AUTOCHECKBOX);
        break;
    case DlgItemKind::State3:
        result = withType(WS_TABSTOP, BS_TYPEMASK, BS_3STATE);
        break;
    case DlgItemKind::Auto3State:
        result = withType(WS_TABSTOP, BS_TYPEMASK, BS_AUTO3STATE);
        break;
    case DlgItemKind::RadioButton:
        result = withType(0, BS_TYPEMASK, BS_RADIOBUTTON);
        break;
    case DlgItemKind::AutoRadioButton:
        result = withType(0, BS_TYPEMASK, BS_AUTORADIOBUTTON);
        break;
    case DlgItemKind::GroupBox:
        result = withType(0, BS_TYPEMASK, BS_GROUPBOX);
        break;
    case DlgItemKind::EditText:
        // An edit's style has no type number, so the item's bits are simply added.
        result = base | WS_BORDER | WS_TABSTOP | style;
        break;
    case DlgItemKind::ComboBox:
        // The low two bits hold the combo type. OR-ing CBS_SIMPLE (1) with an item's CBS_DROPDOWN
        // (2) would give 3, a CBS_DROPDOWNLIST; the mask keeps it 2.
        result = withType(WS_TABSTOP, 0x3, CBS_SIMPLE);
        break;
    case DlgItemKind::ListBox:
        result = base | LBS_NOTIFY | WS_BORDER | style;
        break;
    case DlgItemKind::ScrollBar:
        result = base | style;
        break;
    case DlgItemKind::Control:
    default:
        result = base | style;
        break;
    }
    // Taken out last, so removeStyle wins over the defaults and over the item's own style alike.
    return result & ~item.removeStyle;
}

wxFont MakeDialogFont(const char* face, int points) {
    // One font object for each face and size: the toolkit takes a font it is given again at once,
    // but compares a fresh copy of an equal one by measuring both (most of a panel's making).
    static std::map<std::pair<std::string, int>, wxFont> made;
    // The key holds the face as asked for, before MapFace, with null as an empty string; two names
    // for one Liberation font get an entry each.
    const std::pair<std::string, int> key(face != nullptr ? face : "", points);
    if (auto it = made.find(key); it != made.end()) {
        return it->second;
    }
    wxFont font(wxFontInfo(static_cast<double>(points > 0 ? points : 8)).FaceName(MapFace(face)));
    // The fallback is cached as well, so a face that failed once is not tried again.
    if (!font.IsOk()) {
        font = *wxNORMAL_FONT;
    }
    made.emplace(key, font);
    return font;
}

wxSize DialogBaseUnits(const wxFont& font) {
    // Measured once per font: every dialog, page and panel of one font shares them.
    static std::unordered_map<std::string, wxSize> measured;
    // The native description covers face, size, weight and the rest, so fonts that differ in any
    // of these are measured separately.
    const std::string key = font.GetNativeFontInfoDesc().utf8_string();
    if (auto it = measured.find(key); it != measured.end()) {
        return it->second;
    }
    // A memory DC needs a bitmap selected before it can measure; its size does not matter.
    wxBitmap bitmap(8, 8);
    wxMemoryDC dc(bitmap);
    dc.SetFont(font);
    wxCoord w = 0;
    wxCoord hgt = 0;
    dc.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", &w, &hgt);
    // Average width of the 52 letters, rounded: dividing by 26 gives twice the average, and adding
    // 1 before halving rounds it. A width of 364 gives 14, then 15 / 2 = 7. The lower bound of 1
    // below keeps conversions from collapsing to zero.
    int avg = (static_cast<int>(w) / 26 + 1) / 2;
    const wxSize base(std::max(avg, 1), std::max(static_cast<int>(dc.GetCharHeight()), 1));
    measured.emplace(key, base);
    return base;
}

CRect DlgItemPixelRect(const DlgTemplate& t, const DlgItem& item) {
    if (!EnsureToolkit()) {
        return CRect();
    }
    // Likenesses of panels place every item through here: the units of a template's font are
    // looked up without making the font again.
    static std::map<std::pair<std::string, int>, wxSize> units;
    const std::pair<std::string, int> font(t.fontFace != nullptr ? t.fontFace : "", t.fontSize);
    auto known = units.find(font);
    if (known == units.end()) {
        known = units.emplace(font, DialogBaseUnits(MakeDialogFont(t.fontFace, t.fontSize))).first;
    }
    const wxSize base = known->second;
    // MulDiv rounds to the nearest pixel: with a base width of 7, x = 7 gives 49 / 4, so 12. Width
    // and height are converted on their own and then added, as BuildDialogWindow does, so both
    // give an item the same size.
    const int x = MulDiv(item.x, base.x, 4);
    const int y = MulDiv(item.y, base.y, 8);
    return CRect(x, y, x + MulDiv(item.cx, base.x, 4), y + MulDiv(item.cy, base.y, 8));
}

// Climbs from h to the nearest window with a dialog font. The climb ends at the first window
// without WS_CHILD, so a dialog never takes its owner's font. wxNullFont means none was found.
wxFont InheritedDialogFont(HWND h) {
    for (; IsWindow(h); h = (h->style & WS_CHILD) ? h->parent : nullptr) {
        if (h->dialogFont.IsOk()) {
            return h->dialogFont;
        }
    }
    return wxNullFont;
}
} // namespace kv::ui

using kv::ui::DlgItem;
using kv::ui::DlgTemplate;

// OnOK and OnCancel are virtual, and a call through a pointer to a virtual member reaches the
// override, so derived dialogs need no map entries of their own for these two ids.
BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
ON_MESSAGE(WM_KICKIDLE, &CDialog::OnKickIdle)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDHelp(nIDTemplate), m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() {
    // Only a window that still points back to this object is destroyed. The derived part is
    // already gone here, so virtual calls made during the teardown stop at CDialog.
    if (IsWindow(m_hWnd) && m_hWnd->wnd == this) {
        DestroyWindow();
    }
}

BOOL CDialog::InitModalIndirect(const DlgTemplate& dialogTemplate, CWnd* pParentWnd) {
    // Only the address is kept: the template must outlive DoModal, which prefers it to the
    // template id. A null parent leaves the one given earlier in place.
    m_pIndirect = &dialogTemplate;
    if (pParentWnd) {
        m_pParentWnd = pParentWnd;
    }
    return TRUE;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    m_nIDTemplate = nIDTemplate;
    if (pParentWnd) {
        m_pParentWnd = pParentWnd;
    }
    const DlgTemplate* t = kv::ui::FindDialogTemplate(nIDTemplate);
    if (!t) {
        return FALSE;
    }
    return CreateFromTemplate(*t, m_pParentWnd, false);
}

BOOL CDialog::CreateIndirect(const DlgTemplate& dialogTemplate, CWnd* pParentWnd) {
    if (pParentWnd) {
        m_pParentWnd = pParentWnd;
    }
    return CreateFromTemplate(dialogTemplate, m_pParentWnd, false);
}

namespace kv::ui {
// Shared by CDialog and other window classes that are laid out from a template. Returns FALSE when
// obj already has a window, when a child has no parent, when creation fails, or when the window is
// destroyed while it is being set up.
BOOL BuildDialogWindow(CWnd* obj, const DlgTemplate& t, CWnd* pParentWnd, const DialogBuild& build) {
    if (!EnsureToolkit() || obj->m_hWnd) {
        return FALSE;
    }
    DWORD style = t.style;
    bool child = build.child || ((style & WS_CHILD) && !build.modal);
    // A modal dialog is a top-level popup even if its template says WS_CHILD.
    if (build.modal) {
        style &= ~WS_CHILD;
        style |= WS_POPUP;
    }
    if (child) {
        style = (style & ~WS_POPUP) | WS_CHILD | build.addStyle;
    }
    if (!child && !pParentWnd) {
        pParentWnd = AfxGetMainWnd();
    }
    if (child && !pParentWnd) {
        return FALSE;
    }
    wxFont font = MakeDialogFont(t.fontFace, t.fontSize);
    wxSize base = DialogBaseUnits(font);
    auto dx = [&](int v) { return MulDiv(v, base.x, 4); };
    auto dy = [&](int v) { return MulDiv(v, base.y, 8); };
    CString caption(t.caption ? t.caption : "");
    CREATESTRUCT cs;
    cs.lpszClass = kDialogClass;
    cs.lpszName = caption.GetString();
    // Created hidden whatever the template says, so the controls appear together: modeless windows
    // are shown at the end of this function, modal ones by DoModal.
    cs.style = static_cast<LONG>(style & ~WS_VISIBLE);
    cs.dwExStyle = t.exStyle;
    // Only a child is placed now. A top-level window gets its position below, once its real size
    // is known.
    cs.x = child ? dx(t.x) : 0;
    cs.y = child ? dy(t.y) : 0;
    cs.cx = dx(t.cx);
    cs.cy = dy(t.cy);
    if (build.rect) {
        cs.x = build.rect->left;
        cs.y = build.rect->top;
        // A rectangle without width gives just the position; the size then stays the template's.
        if (build.rect->right > build.rect->left) {
            cs.cx = build.rect->right - build.rect->left;
            cs.cy = build.rect->bottom - build.rect->top;
        }
    }
    cs.hwndParent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
    cs.hMenu = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(build.id));
    cs.lpCreateParams = build.createParams;
    if (!CreateWindowFor(obj, cs)) {
        return FALSE;
    }
    HWND h = obj->m_hWnd;
    // The serial tells this window from a later one at the same handle. Handlers run during the
    // steps below and may destroy the window, so IsLive is asked with both before h is used again.
    std::uint64_t serial = h->serial;
    // Set before any control is made, so that InheritedDialogFont already finds it from a child.
    h->dialogFont = font;
    h->dlgUnitX = base.x;
    h->dlgUnitY = base.y;
    h->native->SetFont(font);
    if (!child) {
        // The template's size is that of the client area, without title and border. The size
        // limits are lifted first so that they cannot hold it back, and the size is fixed only
        // afterwards.
        h->native->SetSizeHints(wxDefaultSize, wxDefaultSize);
        h->native->SetClientSize(dx(t.cx), dy(t.cy));
        ApplyFixedSize(h);
    }
    if (auto* dialog = dynamic_cast<CDialog*>(obj)) {
        dialog->PreInitDialogHook();
    }
    HWND firstTab = nullptr;
    bool defFound = false;
    for (size_t i = 0; i < t.count && IsWindow(h); ++i) {
        const DlgItem& item = t.items[i];
        CString cls = DlgItemClass(item);
        CString text(item.text ? item.text : "");
        CREATESTRUCT ics;
        ics.lpszClass = cls.GetString();
        ics.lpszName = text.GetString();
        ics.style = static_cast<LONG>(DlgItemStyle(item));
        ics.dwExStyle = item.exStyle;
        ics.x = dx(item.x);
        ics.y = dy(item.y);
        ics.cx = dx(item.cx);
        ics.cy = dy(item.cy);
        ics.hwndParent = h;
        // Control ids are 16 bits wide here: the default id -1 becomes 0xFFFF.
        ics.hMenu = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(static_cast<UINT>(item.id) & 0xFFFF));
        HWND c = CreateWindowFor(nullptr, ics);
        // A control that cannot be made is left out and the rest of the dialog still comes up.
        if (!c) {
            continue;
        }
        // Remembers the first enabled tab stop, in template order, as the candidate for the
        // initial focus.
        if (!firstTab && (ics.style & WS_TABSTOP) && !(ics.style & WS_DISABLED)) {
            firstTab = c;
        }
        if (!defFound && cls.CompareNoCaseAscii(CString("BUTTON")) == 0 &&
            (ics.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
            // The first default push button in the template is the one recorded; later ones do not
            // change defId.
            h->defId = static_cast<UINT>(item.id);
            defFound = true;
        }
    }
    if (!IsLive(h, serial)) {
        return FALSE;
    }
    if (!child) {
        CWnd* owner = CWnd::FromHandle(h->owner);
        // A template position counts from the client corner of the owner. Position 0,0 is read as
        // "not given" and centres the dialog, as DS_CENTER or a missing owner does.
        if ((t.style & DS_CENTER) || (t.x == 0 && t.y == 0) || !owner) {
            obj->CenterWindow(owner);
        } else {
            CPoint p(dx(t.x), dy(t.y));
            owner->ClientToScreen(&p);
            obj->SetWindowPos(nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        }
    }
    // Sent when all controls exist and the window has its place, so OnInitDialog can use both. A
    // zero answer means the handler has set the focus itself and the step below leaves it alone.
    LRESULT focusDefault = obj->SendMessage(WM_INITDIALOG, reinterpret_cast<WPARAM>(firstTab), 0);
    if (!IsLive(h, serial)) {
        return FALSE;
    }
    if (focusDefault && IsWindow(firstTab) && !build.noFocus) {
        CWnd* first = CWnd::FromHandle(firstTab);
        first->SetFocus();
        // Controls that report DLGC_HASSETSEL, such as edits, get their whole text selected, so
        // typing replaces it.
        if (first->SendMessage(WM_GETDLGCODE) & DLGC_HASSETSEL) {
            first->SendMessage(EM_SETSEL, 0, -1);
        }
    }
    if (((t.style | build.addStyle) & WS_VISIBLE) && !build.modal) {
        obj->ShowWindow(SW_SHOW);
    }
    return TRUE;
}
} // namespace kv::ui

BOOL CDialog::CreateFromTemplate(const DlgTemplate& t, CWnd* pParentWnd, bool modal) {
    kv::ui::DialogBuild build;
    build.modal = modal;
    return kv::ui::BuildDialogWindow(this, t, pParentWnd, build);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
    // The answer travels back to BuildDialogWindow, which gives the first tab stop the focus only
    // when it is not zero.
    return OnInitDialog();
}

BOOL CDialog::OnInitDialog() {
    // Carries the members' values into the controls. An override that calls this first finds them
    // filled.
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // A failed exchange or validation leaves the dialog open with its result unchanged.
    if (!UpdateData(TRUE)) {
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

BOOL CDialog::ContinueModal() {
    return m_bContinueModal;
}

LRESULT CDialog::OnKickIdle(WPARAM, LPARAM) {
    return 0;
}

// Stores the result and asks for the end; the window is not destroyed here. In modal use DoModal
// does that after its loop. Called from OnInitDialog there is no loop yet, and the cleared flag
// alone makes DoModal skip showing the dialog. A modeless dialog is only hidden, and whoever
// created it still has to destroy it.
void CDialog::EndDialog(int nResult) {
    m_nModalResult = nResult;
    if (m_bInModal) {
        m_bContinueModal = FALSE;
        if (m_loop) {
            static_cast<wxGUIEventLoop*>(m_loop)->Exit(nResult);
        }
    } else if (IsWindow(m_hWnd)) {
        ShowWindow(SW_HIDE);
    }
}

// Disables the owner, builds the dialog, runs a loop until it ends, then undoes these steps. The
// result lives in a member and so outlasts the window.
INT_PTR CDialog::DoModal() {
    const DlgTemplate* t = m_pIndirect ? m_pIndirect : kv::ui::FindDialogTemplate(m_nIDTemplate);
    if (!t || m_hWnd || !kv::ui::EnsureToolkit()) {
        return -1;
    }
    CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    CWnd* owner = parent ? parent->GetTopLevelParent() : nullptr;
    // An owner that was already disabled, say by an outer modal dialog, must stay so afterwards;
    // only what was switched off here is switched on again.
    bool reenable = owner && owner->IsWindowEnabled();
    if (reenable) {
        owner->EnableWindow(FALSE);
    }
    // The focus goes back where it was when the dialog closes, or to the owner (a frame hands it
    // to its view): the keys and shortcuts must reach the program after a dialog.
    HWND focusBefore = GetFocusHandle();
    const std::uint64_t focusSerial = IsWindow(focusBefore) ? focusBefore->serial : 0;
    // Set before the window is made, because OnInitDialog runs inside CreateFromTemplate and an
    // EndDialog from there must find the modal state.
    m_bInModal = TRUE;
    m_bContinueModal = TRUE;
    // Stays -1 if ContinueModal ends the loop without anyone calling EndDialog.
    m_nModalResult = -1;
    if (!CreateFromTemplate(*t, owner, true)) {
        if (reenable) {
            owner->EnableWindow(TRUE);
        }
        m_bInModal = FALSE;
        return -1;
    }
    HWND h = m_hWnd;
    std::uint64_t serial = h->serial;
    if (m_bContinueModal) {
        CString caption;
        GetWindowText(caption);
        kv::ui::NoteShownDialog(caption);
        ShowWindow(SW_SHOW);
        kv::ui::DialogHandler handler;
        bool driven = kv::ui::TakeDialogHandler(handler);
        // With no queued handler and nobody at the screen the loop would wait for ever, so the
        // dialog is noted and cancelled.
        if (!driven && kv::ui::IsUnattended()) {
            kv::ui::NoteUnansweredDialog();
            EndDialog(IDCANCEL);
        } else {
            wxGUIEventLoop loop;
            m_loop = &loop;
            // When wx is set to send idle events only to windows that ask for them, this style
            // does the asking.
            h->native->SetExtraStyle(h->native->GetExtraStyle() | wxWS_EX_PROCESS_IDLE);
            h->native->Bind(wxEVT_IDLE, [this, h, serial, &loop](wxIdleEvent& ev) {
                ev.Skip();
                // Liveness is tested before any member is read, and the flag before the loop is
                // touched: idle events can still arrive once the dialog has ended.
                if (!kv::ui::IsLive(h, serial) || !m_bContinueModal) {
                    return;
                }
                SendMessage(WM_KICKIDLE, 0, 0);
                if (!ContinueModal()) {
                    m_bContinueModal = FALSE;
                    loop.Exit(m_nModalResult);
                }
            });
            if (driven) {
                // Queued rather than called, so that it runs inside loop.Run, where the handler's
                // EndDialog has a running loop to stop. The handler is captured by value.
                wxTheApp->CallAfter([this, h, serial, handler]() {
                    if (!kv::ui::IsLive(h, serial) || !m_bContinueModal) {
                        return;
                    }
                    // The loop's first pass runs before the user (here the handler) acts.
                    SendMessage(WM_KICKIDLE, 0, 0);
                    if (!kv::ui::IsLive(h, serial) || !ContinueModal()) {
                        return;
                    }
                    handler(*this);
                    // A handler that leaves the dialog open would hang the program, so the dialog
                    // is closed with IDABORT and noted.
                    if (kv::ui::IsLive(h, serial) && m_bContinueModal) {
                        kv::ui::NoteUnansweredDialog();
                        EndDialog(IDABORT);
                    }
                });
            }
            if (m_bContinueModal) {
                loop.Run();
            }
            m_loop = nullptr;
        }
    }
    // The owner is enabled before the dialog goes away, so that it can be activated in the
    // dialog's place.
    if (reenable && IsWindow(owner->m_hWnd)) {
        owner->EnableWindow(TRUE);
    }
    if (kv::ui::IsLive(h, serial)) {
        ShowWindow(SW_HIDE);
        DestroyWindow();
    }
    m_bInModal = FALSE;
    // Focus is restored only if no window has it, so one that a handler chose on purpose is kept.
    // The earlier window must be the same one, by serial, and still visible and enabled; failing
    // that the owner gets it.
    if (!IsWindow(GetFocusHandle())) {
        CWnd* before = kv::ui::IsLive(focusBefore, focusSerial) ? CWnd::FromHandle(focusBefore) : nullptr;
        if (before != nullptr && before->IsWindowVisible() && before->IsWindowEnabled()) {
            before->SetFocus();
        } else if (owner != nullptr && IsWindow(owner->m_hWnd) && owner->IsWindowVisible()) {
            owner->SetFocus();
        }
    }
    return m_nModalResult;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    if (CWnd::PreTranslateMessage(pMsg)) {
        return TRUE;
    }
    // Escape in a multi-line edit still cancels the dialog.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && IsWindow(pMsg->hwnd) &&
        (pMsg->hwnd->style & ES_MULTILINE) && IsChild(FromHandle(pMsg->hwnd))) {
        CWnd* cancel = GetDlgItem(IDCANCEL);
        // A disabled Cancel button blocks this path; a dialog without a Cancel button can still be
        // cancelled.
        if (!cancel || cancel->IsWindowEnabled()) {
            SendMessage(WM_COMMAND, IDCANCEL, 0);
            return TRUE;
        }
    }
    return IsDialogMessage(pMsg);
}

void CDialog::NextDlgCtrl() const {
    CWnd* next = GetNextDlgTabItem(GetFocus(), FALSE);
    if (next) {
        // The cast is needed because moving the focus is not const, while this method is.
        const_cast<CDialog*>(this)->GotoDlgCtrl(next);
    }
}

void CDialog::PrevDlgCtrl() const {
    CWnd* prev = GetNextDlgTabItem(GetFocus(), TRUE);
    if (prev) {
        const_cast<CDialog*>(this)->GotoDlgCtrl(prev);
    }
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    if (!pWndCtrl || !IsWindow(pWndCtrl->m_hWnd)) {
        return;
    }
    pWndCtrl->SetFocus();
    if (pWndCtrl->SendMessage(WM_GETDLGCODE) & DLGC_HASSETSEL) {
        pWndCtrl->SendMessage(EM_SETSEL, 0, -1);
    }
}

// Records the id and moves the default look from the old button to the new one. Only push buttons
// are restyled, so a check box with that id keeps its type. Giving the current id again first
// demotes the button and then promotes it, which leaves it the default.
void CDialog::SetDefID(UINT nID) {
    if (!IsWindow(m_hWnd)) {
        return;
    }
    UINT old = m_hWnd->defId;
    m_hWnd->defId = nID;
    if (CWnd* oldButton = GetDlgItem(static_cast<int>(old))) {
        if ((oldButton->GetStyle() & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
            oldButton->SendMessage(BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        }
    }
    if (CWnd* button = GetDlgItem(static_cast<int>(nID))) {
        if ((button->GetStyle() & BS_TYPEMASK) == BS_PUSHBUTTON) {
            button->SendMessage(BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        }
    }
}

DWORD CDialog::GetDefID() const {
    constexpr WORD DC_HASDEFID = 0x534B;
    // The id is in the low word and the marker in the high word, as in the answer to DM_GETDEFID:
    // id 1 gives 0x534B0001. Zero means there is no window.
    return IsWindow(m_hWnd) ? MAKELONG(static_cast<WORD>(m_hWnd->defId), DC_HASDEFID) : 0;
}

CSize CDialog::GetBaseUnits() const {
    if (!IsWindow(m_hWnd)) {
        return CSize(0, 0);
    }
    return CSize(m_hWnd->dlgUnitX, m_hWnd->dlgUnitY);
}

void CDialog::MapDialogRect(LPRECT lpRect) const {
    // Without a window the base units are 0,0 and the whole rectangle becomes zero, so call this
    // only once the dialog exists. Each edge is rounded on its own: with a base width of 7, edges
    // 1 and 3 become 2 and 5, a width of 3, while a control 2 units wide is made 4 pixels wide.
    CSize base = GetBaseUnits();
    lpRect->left = MulDiv(lpRect->left, base.cx, 4);
    lpRect->right = MulDiv(lpRect->right, base.cx, 4);
    lpRect->top = MulDiv(lpRect->top, base.cy, 8);
    lpRect->bottom = MulDiv(lpRect->bottom, base.cy, 8);
}

// CDialogEx.
BOOL CDialogEx::OnInitDialog() {
    // 0xFFFFFFFF is the member's initial value and stands for "no colour set". A colour chosen
    // before the window existed was only remembered, and is handed to the window here; no repaint
    // is asked for, as the dialog is still being set up.
    if (m_background != 0xFFFFFFFF) {
        SetBackgroundColor(m_background, FALSE);
    }
    return CDialog::OnInitDialog();
}

void CDialogEx::SetBackgroundColor(COLORREF color, BOOL bRepaint) {
    m_background = color;
    if (IsWindow(m_hWnd)) {
        m_hWnd->background = color;
        if (bRepaint) {
            Invalidate(TRUE);
        }
    }
}

// CCmdUIDialog.
void CCmdUIDialog::UpdateControlStates() {
    if (!IsWindow(m_hWnd)) {
        return;
    }
    UINT index = 0;
    for (HWND child : kv::ui::ChildrenOf(m_hWnd)) {
        CCmdUI state;
        state.m_nID = static_cast<UINT>(child->id);
        // The index counts every child, including those for which no update is sent.
        state.m_nIndex = index++;
        state.m_pOther = CWnd::FromHandle(child);
        if (state.m_pOther) {
            state.DoUpdate(this, FALSE);
        }
    }
}

BOOL CCmdUIDialog::ContinueModal() {
    // The states are refreshed before the base decides, so the update handlers also run on the
    // pass that ends the loop.
    UpdateControlStates();
    return CDialog::ContinueModal();
}
