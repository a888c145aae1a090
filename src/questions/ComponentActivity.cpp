/*
 * Carries the behaviour shared by activity objects: their panel, frame, validity and the filling
 * of their publish snippet. The panel object is asked for at construction, but its window comes
 * only with the first Show; until then the members alone hold the values. UpdateData(TRUE) brings
 * the panel's values into the members and UpdateData(FALSE) sends them back, so storing,
 * publishing and giving up the window start with TRUE, while loading and window making end with
 * FALSE. Painting goes through the registered painter unless a live window can render itself.
 */
#include "questions/ComponentActivity.h"

#include "objects/ComponentScreen.h"
#include "objects/ComponentTypes.h"
#include "objects/EditorServices.h"
#include "objects/SnippetTemplate.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/FileBytes.h"
#include "shell/CoursePage.h"

namespace kv {
// The order matters: '&' goes first because the quote replacements bring in ampersands of their
// own, which would otherwise turn into "and". For example, R&D "x" becomes RandD%20&#34;x&#34;.
CString EncodeInstruction(const CString& text) {
    CString out = text;
    if (!out.IsEmpty()) {
        out.Replace(u"&", u"and");
        out.Replace(u"'", u"&#39;");
        out.Replace(u"\"", u"&#34;");
        out.Replace(u" ", u"%20");
    }
    return out;
}

const char16_t* OnOff(BOOL flag) {
    return flag ? u"on" : u"off";
}

// Empty text leaves the byte string empty, so the file is written without even the byte-order
// mark.
BOOL WriteActivityDataFile(const CString& path, const CString& text) {
    std::string bytes;
    if (!text.IsEmpty()) {
        bytes = "\xEF\xBB\xBF" + text.ToUtf8();
    }
    return WriteFileAtomic(path, bytes);
}

UINT ActivityPanelResource(int typeCode) {
    switch (typeCode) {
    case kCrossword:
        return 435;
    case kHangman:
        return 447;
    case kWordsearch:
        return 442;
    case kTicTacKnow:
        return 443;
    case kMemory:
        return 458;
    case kJigsaw:
        return 444;
    case kSlider:
        return 445;
    case kFlashQuestion:
        return 430;
    default:
        return 0;
    }
}
} // namespace kv

IMPLEMENT_DYNAMIC(CComponentActivity, CComponentBase)

CComponentActivity::CComponentActivity(int typeCode, CScrollViewEx* parentView)
    : CComponentBase(typeCode), m_pParentView(parentView), m_pPanel(kv::MakeComponentPanel(typeCode, this)) {
    // The panel's window is made when the object is first shown; until then its members alone
    // carry its values and its validity.
    m_rect = PageRect();
}

bool CComponentActivity::HasPanelWindow() const {
    return m_pPanel && m_pPanel->HasPanelWindow();
}

// A failed attempt keeps the panel object, so the next Show tries again.
bool CComponentActivity::MakePanelWindow() {
    if (!m_pPanel) {
        return false;
    }
    if (m_pPanel->HasPanelWindow()) {
        return true;
    }
    // The panel's maker knows its parent window: the view's canvas, or the Edit view's.
    if (!m_pPanel->CreatePanel(m_pParentView, kv::ActivityPanelResource(m_nType)) ||
        !m_pPanel->HasPanelWindow()) {
        return false;
    }
    // The window exists only from here on, so the rectangle set by earlier SetPosition calls and
    // the members' values have to be applied now.
    m_pPanel->MovePanel(m_rect);
    UpdateData(FALSE);
    return true;
}

CComponentActivity::~CComponentActivity() = default;

CRect CComponentActivity::PageRect() {
    return CRect(0, 0, kv::GetCoursePageWidth(), kv::GetCoursePageHeight());
}

// Without a window the rectangle is only remembered; MakePanelWindow applies it later.
void CComponentActivity::SetPosition(const RECT& rect, BOOL /*repaint*/) {
    m_rect = rect;
    if (HasPanelWindow()) {
        m_pPanel->MovePanel(m_rect);
    }
}

void CComponentActivity::Show() {
    if (m_pPage != nullptr && m_pPage->IsCompositionMode()) {
        return;
    }
    if (MakePanelWindow()) {
        m_pPanel->ShowPanel(TRUE);
    }
}

void CComponentActivity::Hide() {
    if (HasPanelWindow()) {
        m_pPanel->ShowPanel(FALSE);
    }
}

// Swaps the panel for a fresh one without a window. The panel is asked first whether it can go,
// since a field the exchange refuses would lose its text.
void CComponentActivity::ReleaseWindow() {
    if (!HasPanelWindow() || !m_pPanel->CanGiveUpWindow()) {
        return;
    }
    UpdateData(TRUE);
    // Taken after the exchange, because the memo holds only what the members still lack, and
    // before the assignment below destroys the old panel.
    std::unique_ptr<kv::PanelMemo> memo = m_pPanel->TakeMemo();
    m_pPanel = kv::MakeComponentPanel(m_nType, this);
    if (m_pPanel) {
        m_pPanel->KeepMemo(std::move(memo));
    }
}

CWnd* CComponentActivity::GetWnd() {
    return HasPanelWindow() ? m_pPanel->GetPanelWindow() : nullptr;
}

// Only the top left comes from the object; the area runs on to the page's right and bottom edges.
void CComponentActivity::Draw(CDC* dc) {
    const RECT area{m_rect.left, m_rect.top, kv::GetCoursePageWidth(), kv::GetCoursePageHeight()};
    if (!kv::PaintPanelLikeness(dc, area, *this, true)) {
        kv::PaintQuestionPlaceholder(dc, *this);
    }
}

void CComponentActivity::DrawPreview(CDC* dc) {
    if (HasPanelWindow()) {
        m_pPanel->RenderPreview(dc, m_rect);
        return;
    }
    kv::PaintPanelLikeness(dc, m_rect, *this, false);
}

void CComponentActivity::SetValid(BOOL valid, BOOL notify) {
    if (notify) {
        if (kv::EditorServices* editor = kv::GetEditorServices()) {
            editor->UpdateScreenTreeItem(m_pPage, valid);
            editor->UpdateThumb(m_pPage);
        }
    }
    m_bValid = valid;
}

int CComponentActivity::GetHeadingStyle() const {
    return m_nType == kv::kMemory ? 29 : 28;
}

// The panel's values are taken first so that the snippet shows the latest edits. If the template
// cannot be read, no placeholder is replaced.
void CComponentActivity::GenerateHTML(CString& out) {
    UpdateData(TRUE);
    const CString path = kv::SnippetTemplatePath(GetTemplatePath());
    if (!kv::ReadSnippetTemplate(path, kv::ComponentClassName(m_nType), out)) {
        return;
    }
    ReplacePlaceholders(out);
}

void CComponentActivity::ReplaceAreaPlaceholders(CString& text) const {
    CRect area;
    CComponentBase* heading = m_pPage ? m_pPage->FindComposeImage(GetHeadingStyle()) : nullptr;
    if (heading != nullptr) {
        area = heading->GetRect();
    } else {
        // The right and bottom edges stay those of the object, as the offsets cancel out. An
        // object at (0, 0, 1000, 600) gives (-218, 5, 1000, 600), which is 1218 wide and 595 high
        // before it is brought inside the page frame.
        area = CRect(m_rect.left - 218, m_rect.top + 5, m_rect.left - 218 + m_rect.Width() + 218,
                     m_rect.top + 5 + m_rect.Height() - 5);
    }
    // A heading dragged across the page's frame, or one saved before headings kept inside it,
    // publishes a box inside the frame.
    kv::ReplaceRectPlaceholders(text, kv::InsidePageFrame(area));
}

void CComponentActivity::StoreActivityFrame(CArchive& ar) {
    UpdateData(TRUE);
    StoreFrame(ar);
}

void CComponentActivity::LoadActivityFrame(CArchive& ar) {
    // The stored rectangle must still be read to move the archive on to the next field, although
    // the page's rectangle then replaces it.
    LoadRect(ar, false);
    m_rect = PageRect();
}

// A false result tells the caller that nothing was exchanged and the members stand as they are.
bool CComponentActivity::ExchangeWithPanel(BOOL fromPanel) {
    if (!HasPanelWindow()) {
        return false;
    }
    m_pPanel->ExchangeData(fromPanel);
    return true;
}

void CComponentActivity::EndLoad() {
    UpdateData(FALSE);
}
