/*
 * Brings files dropped from the desktop to a window in one of two ways: through its registered
 * COleDropTarget, or as WM_DROPFILES if it accepts files. Static tables hold the targets and the
 * accepting windows; a DesktopDrop on the widget consults them during the drag, and a target comes
 * before plain acceptance. The file names travel in a COleDataObject or behind an HDROP, which is
 * good only while it is listed in LiveDrops. DeliverFileDrop takes the same two ways without a wx
 * drag.
 */
#include "platform/ui/desktop/DragDrop.h"

#include "platform/ui/desktop/Clipboard.h"
#include "platform/ui/window/NativePeer.h"

#include <wx/dataobj.h>
#include <wx/dnd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

struct HDROP__ {
    std::vector<CString> files;
    CPoint point;
    BOOL inClient = TRUE;
};

namespace {

// The handles made by NewDrop and not yet finished. IsDrop looks the pointer up here without
// dereferencing it, so a null or unknown handle is turned away before its memory is read.
std::set<HDROP>& LiveDrops() {
    static std::set<HDROP> s;
    return s;
}

HDROP NewDrop(const std::vector<CString>& files, CPoint point, BOOL inClient) {
    auto* d = new HDROP__{files, point, inClient};
    LiveDrops().insert(d);
    return d;
}

bool IsDrop(HDROP h) {
    return h && LiveDrops().count(h) != 0;
}

// Does not own the targets; the destructor of COleDropTarget revokes its registration, so the
// table keeps no pointer to a destroyed one.
std::map<HWND, COleDropTarget*>& Targets() {
    static std::map<HWND, COleDropTarget*> m;
    return m;
}

std::set<HWND>& FileAcceptors() {
    static std::set<HWND> s;
    return s;
}

DWORD CurrentKeyState() {
    // The left button is reported as down without being asked for. 0x8000 is the bit that
    // GetKeyState sets for a key held down.
    DWORD k = MK_LBUTTON;
    if (GetKeyState(VK_CONTROL) & 0x8000) {
        k |= MK_CONTROL;
    }
    if (GetKeyState(VK_SHIFT) & 0x8000) {
        k |= MK_SHIFT;
    }
    return k;
}

// Several effects at once give one result, copy before move before link: DROPEFFECT_COPY |
// DROPEFFECT_MOVE is 3 and gives wxDragCopy. The scroll bit alone gives wxDragNone.
wxDragResult ToWx(DROPEFFECT e) {
    e &= ~DROPEFFECT_SCROLL;
    if (e & DROPEFFECT_COPY) {
        return wxDragCopy;
    }
    if (e & DROPEFFECT_MOVE) {
        return wxDragMove;
    }
    if (e & DROPEFFECT_LINK) {
        return wxDragLink;
    }
    return wxDragNone;
}

DROPEFFECT FromWx(wxDragResult r) {
    switch (r) {
    case wxDragCopy:
        return DROPEFFECT_COPY;
    case wxDragMove:
        return DROPEFFECT_MOVE;
    case wxDragLink:
        return DROPEFFECT_LINK;
    default:
        return DROPEFFECT_NONE;
    }
}

BOOL SendDropFiles(HWND h, const std::vector<CString>& files, CPoint point) {
    HDROP drop = NewDrop(files, point, TRUE);
    kv::ui::Send(h, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    DragFinish(drop); // the handle is good only while the message is handled
    return TRUE;
}

// The desktop's drags over a window with a drop target or that accepts files.
class DesktopDrop : public wxDropTarget {
public:
    // The base class takes ownership of the data object. The window's serial is noted beside the
    // handle because IsLive needs both.
    explicit DesktopDrop(HWND h) : wxDropTarget(new wxFileDataObject), m_h(h), m_serial(h->serial) {}

    wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult def) override { return Judge(x, y, def, true); }
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult def) override {
        return Judge(x, y, def, false);
    }
    void OnLeave() override {
        if (COleDropTarget* t = Target()) {
            t->OnDragLeave(CWnd::FromHandle(m_h));
        }
    }
    // True only lets wx go on to OnData, where the files are fetched and the drop is decided.
    bool OnDrop(wxCoord, wxCoord) override { return kv::ui::IsLive(m_h, m_serial); }
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult def) override {
        // GetData fills the wxFileDataObject; the names can be read from it only after that.
        if (!kv::ui::IsLive(m_h, m_serial) || !GetData()) {
            return wxDragNone;
        }
        std::vector<CString> files;
        for (const wxString& f : static_cast<wxFileDataObject*>(GetDataObject())->GetFilenames()) {
            files.push_back(kv::ui::FromWx(f));
        }
        const CPoint p(x, y);
        if (COleDropTarget* t = Target()) {
            COleDataObject data;
            data.SetFiles(files, p);
            // The target answers only yes or no: yes reports the effect wx proposed, no reports
            // none.
            return t->OnDrop(CWnd::FromHandle(m_h), &data, FromWx(def), p) ? def : wxDragNone;
        }
        if (FileAcceptors().count(m_h)) {
            SendDropFiles(m_h, files, p);
            return def;
        }
        return wxDragNone;
    }

private:
    COleDropTarget* Target() const {
        if (!kv::ui::IsLive(m_h, m_serial)) {
            return nullptr;
        }
        auto it = Targets().find(m_h);
        return it == Targets().end() ? nullptr : it->second;
    }
    wxDragResult Judge(wxCoord x, wxCoord y, wxDragResult def, bool enter) {
        if (COleDropTarget* t = Target()) {
            COleDataObject data;
            data.SetFilesOnOffer();
            CWnd* w = CWnd::FromHandle(m_h);
            const DROPEFFECT e = enter ? t->OnDragEnter(w, &data, CurrentKeyState(), CPoint(x, y))
                                       : t->OnDragOver(w, &data, CurrentKeyState(), CPoint(x, y));
            return ToWx(e);
        }
        // A window that only accepts files keeps the proposed effect, so a move stays a move; none
        // becomes copy, so that the drop can still take place.
        return FileAcceptors().count(m_h) ? (def == wxDragNone ? wxDragCopy : def) : wxDragNone;
    }

    HWND m_h;
    std::uint64_t m_serial;
};

// One DesktopDrop serves both a target and plain acceptance, so one already there is kept. The
// widget owns it from here on.
void Attach(HWND h) {
    if (IsWindow(h) && h->native && h->native->GetHandle() && !h->native->GetDropTarget()) {
        h->native->SetDropTarget(new DesktopDrop(h));
    }
}

// Callers take the window out of their own table first: the widget loses its DesktopDrop only when
// neither table names the window.
void DetachIfUnused(HWND h) {
    if (IsWindow(h) && h->native && h->native->GetHandle() && !Targets().count(h) &&
        !FileAcceptors().count(h)) {
        h->native->SetDropTarget(nullptr);
    }
}

} // namespace

void DragAcceptFiles(HWND hWnd, BOOL fAccept) {
    if (!IsWindow(hWnd)) {
        return;
    }
    if (fAccept) {
        FileAcceptors().insert(hWnd);
        Attach(hWnd);
    } else {
        FileAcceptors().erase(hWnd);
        DetachIfUnused(hWnd);
    }
}

UINT DragQueryFile(HDROP hDrop, UINT iFile, LPTSTR lpszFile, UINT cch) {
    if (!IsDrop(hDrop)) {
        return 0;
    }
    // Must come before the range check, which would answer 0 for this value.
    if (iFile == 0xFFFFFFFF) {
        return static_cast<UINT>(hDrop->files.size());
    }
    if (iFile >= hDrop->files.size()) {
        return 0;
    }
    const CString& name = hDrop->files[iFile];
    if (!lpszFile) {
        return static_cast<UINT>(name.GetLength());
    }
    if (cch == 0) {
        return 0;
    }
    // Leaves room for the zero: a name of 10 characters with cch = 5 copies 4, puts the zero at
    // index 4 and returns 4. The check for cch == 0 above keeps cch - 1 from wrapping round.
    const UINT n = std::min<UINT>(static_cast<UINT>(name.GetLength()), cch - 1);
    std::memcpy(lpszFile, name.GetString(), n * sizeof(char16_t));
    lpszFile[n] = 0;
    return n;
}

BOOL DragQueryPoint(HDROP hDrop, LPPOINT lppt) {
    if (!IsDrop(hDrop) || !lppt) {
        return FALSE;
    }
    *lppt = hDrop->point;
    return hDrop->inClient;
}

// Handles not in the table, null among them, are ignored; the destructor of Impl relies on this
// when no handle was made.
void DragFinish(HDROP hDrop) {
    if (IsDrop(hDrop)) {
        LiveDrops().erase(hDrop);
        delete hDrop;
    }
}

// What a data object reads from: the clipboard, or a file list filled in by the layer. Its
// destructor finishes the drop handle, so a handle from GetGlobalData lasts no longer than this
// Impl.
struct COleDataObject::Impl {
    bool clipboard = false;
    bool offered = false; // a file list is on offer, names not known yet
    std::vector<CString> files;
    HDROP drop = nullptr;
    ~Impl() { DragFinish(drop); }
};

COleDataObject::COleDataObject() : m_impl(std::make_unique<Impl>()) {}

COleDataObject::~COleDataObject() = default;

BOOL COleDataObject::AttachClipboard() {
    Release();
    m_impl->clipboard = true;
    return TRUE;
}

void COleDataObject::Release() {
    // The new Impl forgets the files and the clipboard mode, and destroying the old one ends the
    // drop handle it gave out.
    m_impl = std::make_unique<Impl>();
}

BOOL COleDataObject::IsDataAvailable(UINT cfFormat) const {
    if (m_impl->clipboard) {
        return IsClipboardFormatAvailable(cfFormat);
    }
    // A list on offer counts as available before its names are known, so TRUE here does not mean
    // that GetFileList will succeed.
    return cfFormat == CF_HDROP && (m_impl->offered || !m_impl->files.empty());
}

BOOL COleDataObject::GetFileList(std::vector<CString>& files) const {
    if (m_impl->clipboard) {
        return kv::ui::GetClipboardFiles(files);
    }
    if (m_impl->files.empty()) {
        return FALSE;
    }
    files = m_impl->files;
    return TRUE;
}

void* COleDataObject::GetGlobalData(UINT cfFormat) {
    if (cfFormat != CF_HDROP) {
        return nullptr;
    }
    std::vector<CString> files;
    if (!GetFileList(files)) {
        return nullptr;
    }
    // Made on the first request and then reused, so repeated calls return the same handle. Its
    // point is a default CPoint, not the place of the drop.
    if (!m_impl->drop) {
        m_impl->drop = NewDrop(files, CPoint(), TRUE);
    }
    return m_impl->drop;
}

// The point is not kept. With offered set, even an empty list counts as available CF_HDROP data,
// though GetFileList fails for it.
void COleDataObject::SetFiles(std::vector<CString> files, CPoint) {
    m_impl->files = std::move(files);
    m_impl->offered = true;
}

void COleDataObject::SetFilesOnOffer() {
    m_impl->offered = true;
}

COleDropTarget::COleDropTarget() = default;

COleDropTarget::~COleDropTarget() {
    Revoke();
}

BOOL COleDropTarget::Register(CWnd* pWnd) {
    HWND h = pWnd ? pWnd->m_hWnd : nullptr;
    if (!IsWindow(h) || !h->native || !h->native->GetHandle()) {
        return FALSE;
    }
    // A target serves one window at a time, so its former registration ends first. Another target
    // registered for h loses its entry to this one.
    Revoke();
    m_hWnd = h;
    Targets()[h] = this;
    Attach(h);
    return TRUE;
}

void COleDropTarget::Revoke() {
    if (!m_hWnd) {
        return;
    }
    auto it = Targets().find(m_hWnd);
    // Removes only its own entry: if another target has since registered for the window, that one
    // stays, and DetachIfUnused then leaves the widget's drop target in place.
    if (it != Targets().end() && it->second == this) {
        Targets().erase(it);
    }
    DetachIfUnused(m_hWnd);
    m_hWnd = nullptr;
}

CWnd* COleDropTarget::GetWindow() const {
    return IsWindow(m_hWnd) ? CWnd::FromHandle(m_hWnd) : nullptr;
}

// The base class refuses each drag and drop; a derived class overrides these to take files.
DROPEFFECT COleDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint) {
    return DROPEFFECT_NONE;
}
DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint) {
    return DROPEFFECT_NONE;
}
void COleDropTarget::OnDragLeave(CWnd*) {}
BOOL COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint) {
    return FALSE;
}

namespace kv::ui {

BOOL DeliverFileDrop(CWnd* pWnd, const std::vector<CString>& files, CPoint point, DWORD keyState) {
    HWND h = pWnd ? pWnd->m_hWnd : nullptr;
    if (!IsWindow(h)) {
        return FALSE;
    }
    auto it = Targets().find(h);
    if (it != Targets().end()) {
        COleDropTarget* t = it->second;
        COleDataObject offer;
        offer.SetFilesOnOffer();
        DROPEFFECT e = t->OnDragEnter(pWnd, &offer, keyState, point);
        // Replaces the answer from OnDragEnter, so this one alone decides whether the drop goes
        // on.
        e = t->OnDragOver(pWnd, &offer, keyState, point);
        // An answer of DROPEFFECT_SCROLL alone is a refusal: with that bit masked nothing is left,
        // and the target gets OnDragLeave instead of OnDrop.
        if ((e & ~DROPEFFECT_SCROLL) == DROPEFFECT_NONE) {
            t->OnDragLeave(pWnd);
            return FALSE;
        }
        // A second object, because the one on offer carried no names.
        COleDataObject data;
        data.SetFiles(files, point);
        return t->OnDrop(pWnd, &data, e & ~DROPEFFECT_SCROLL, point);
    }
    if (FileAcceptors().count(h)) {
        return SendDropFiles(h, files, point);
    }
    return FALSE;
}

} // namespace kv::ui
