/*
 * Carries the behaviour shared by question objects: panel, font, feedback sounds, validity and
 * cloning. Here a panel exists only while the question is shown: Show makes and fills it, Hide
 * takes its values back and destroys it, so a null panel means that the members are the sole
 * holders of the values. Thumbnails are painted from the members without making a window. Storing
 * reduces sound paths to file names, and loading joins them to the media root again.
 */
#include "questions/ComponentQuestion.h"

#include "objects/ComponentScreen.h"
#include "objects/ComponentTypes.h"
#include "objects/CourseContext.h"
#include "objects/EditorServices.h"
#include "objects/MediaNames.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/Path.h"
#include "questions/QuestionAudio.h"
#include "shell/CoursePage.h"

namespace kv {
// The text must be longer than the five-character mark itself: "{\rtf" alone is not RTF, while
// "{\RTF1" is, as case is ignored.
bool IsRtfText(const CString& text) {
    return text.GetLength() > 5 && text.Left(5).CompareNoCaseAscii(u"{\\rtf") == 0;
}

UINT QuestionPanelResource(int typeCode) {
    switch (typeCode) {
    case kCompleteParagraph:
        return 422;
    case kFillBlanks:
        return 423;
    case kMatchPairs:
        return 426;
    case kMultipleChoice:
        return 424;
    case kPartIdentification:
        return 428;
    case kFreeFormText:
        return 433;
    case kLikert:
        return 355;
    case kTrueFalse:
        return 425;
    case kDropdown:
        return 536;
    case kMCBranching:
        return 591;
    default:
        return 0;
    }
}
} // namespace kv

IMPLEMENT_DYNAMIC(CComponentQuestion, CComponentBase)

CComponentQuestion::CComponentQuestion(int typeCode, CScrollViewEx* parentView)
    : CComponentBase(typeCode), m_pParentView(parentView) {
    m_rect = kv::kQuestionRect;
    // Without a course context the sound fields keep their initial values.
    if (kv::CourseContext* course = kv::GetCourseContext()) {
        if (course->PlaysCorrectAnswerSound()) {
            m_bCorrectSoundOn = TRUE;
            m_bCorrectUseDefault = TRUE;
        }
        if (course->PlaysWrongAnswerSound()) {
            m_bWrongSoundOn = TRUE;
            m_bWrongUseDefault = TRUE;
        }
    }
}

CComponentQuestion::~CComponentQuestion() = default;

void CComponentQuestion::SetPosition(const RECT& rect, BOOL /*repaint*/) {
    m_rect = rect;
    if (m_pPanel) {
        m_pPanel->MovePanel(m_rect);
    }
}

void CComponentQuestion::Show() {
    if (m_pPage != nullptr && m_pPage->IsCompositionMode()) {
        return;
    }
    if (CreateWnd()) {
        m_pPanel->ShowPanel(TRUE);
    }
}

void CComponentQuestion::Hide() {
    if (!m_pPanel) {
        return;
    }
    // The values must be taken before DestroyWnd, which only writes towards the panel and then
    // drops it; edits not taken here would be lost.
    UpdateData(TRUE);
    m_pPanel->ShowPanel(FALSE);
    DestroyWnd();
}

CWnd* CComponentQuestion::GetWnd() {
    return m_pPanel ? m_pPanel->GetPanelWindow() : nullptr;
}

namespace {
long g_panelWindowsMade = 0;
} // namespace

// Does nothing when a panel exists, so repeated Show calls neither rebuild it nor overwrite its
// contents.
BOOL CComponentQuestion::CreateWnd() {
    if (m_pPanel) {
        return TRUE;
    }
    // The panel is the object's while its window is made. A panel filled from the object changes
    // nothing the tree or the thumbnail show: only a change of validity is reported meanwhile.
    m_bMakingPanel = true;
    m_pPanel = kv::MakeComponentPanel(m_nType, this);
    if (!m_pPanel || !m_pPanel->CreatePanel(m_pParentView, kv::QuestionPanelResource(m_nType))) {
        // Dropping the panel keeps the rule that a non-null panel has its window, on which the
        // other methods rely. The flag is cleared on this way out too, or SetValid would go on
        // holding back unchanged reports.
        m_pPanel.reset();
        m_bMakingPanel = false;
        return FALSE;
    }
    ++g_panelWindowsMade;
    m_pPanel->MovePanel(m_rect);
    // The default font is set before the exchange below puts the texts into the controls.
    SetQuestionFont(m_strFontFace, m_nFontSize);
    UpdateData(FALSE);
    m_bMakingPanel = false;
    return TRUE;
}

long CComponentQuestion::PanelWindowsMade() {
    // Counts the successful creations over all questions; destroying a panel does not lower it.
    return g_panelWindowsMade;
}

void CComponentQuestion::DestroyWnd() {
    if (!m_pPanel) {
        return;
    }
    UpdateData(FALSE);
    m_pPanel.reset();
}

RECT CComponentQuestion::PanelArea() const {
    // The right and bottom edges are the page's, whatever the size of the object's own rectangle.
    return RECT{m_rect.left, m_rect.top, kv::GetCoursePageWidth(), kv::GetCoursePageHeight()};
}

void CComponentQuestion::Draw(CDC* dc) {
    // Drawn from the object alone: a thumbnail makes no panel window.
    if (!kv::PaintPanelLikeness(dc, PanelArea(), *this, true)) {
        kv::PaintQuestionPlaceholder(dc, *this);
    }
}

void CComponentQuestion::DrawPreview(CDC* dc) {
    // The shown panel draws its live controls; any other question its stored texts.
    if (m_pPanel) {
        m_pPanel->RenderPreview(dc, PanelArea());
        return;
    }
    kv::PaintPanelLikeness(dc, PanelArea(), *this, false);
}

void CComponentQuestion::SetValid(BOOL valid, BOOL notify) {
    // Stored first: the tree and the thumbnail read the screen's state when they refresh.
    const bool changed = (valid != FALSE) != (m_bValid != FALSE);
    m_bValid = valid;
    if (notify && (changed || !m_bMakingPanel)) {
        if (kv::EditorServices* editor = kv::GetEditorServices()) {
            editor->UpdateScreenTreeItem(m_pPage, valid);
            editor->UpdateThumb(m_pPage);
        }
    }
}

// The members are set even without a panel; CreateWnd hands them to the next one.
void CComponentQuestion::SetQuestionFont(const CString& face, int pointSize) {
    m_strFontFace = face;
    m_nFontSize = pointSize;
    if (m_pPanel) {
        m_pPanel->SetQuestionFont(face, pointSize);
    }
}

void CComponentQuestion::StoreFeedbackSound(CArchive& ar, CString& soundPath) {
    // "Browse/record..." is the panel's text, not a path: it is stored as it is.
    CString name = soundPath == kv::kBrowseRecord ? soundPath : kv::FileNameOf(soundPath);
    if (!m_bKeepPaths) {
        kv::CopyQuestionAudioToProject(GetMediaRoot(ar), soundPath, name);
    }
    ar << name;
}

void CComponentQuestion::LoadFeedbackSound(CArchive& ar, CString& soundPath) {
    CString name;
    // Read before any test, so that the archive moves on even when the name is not used. An empty
    // name, the browse text or a join without result leaves the caller's path as it was.
    ar >> name;
    if (name.IsEmpty() || name == kv::kBrowseRecord) {
        return;
    }
    const CString path = kv::JoinBareName(GetMediaRoot(ar), u"Questions/Audio", name);
    if (!path.IsEmpty()) {
        soundPath = path;
    }
}

void CComponentQuestion::EndStore() {
    if (!m_bKeepPaths) {
        UpdateData(FALSE);
    }
}

void CComponentQuestion::EndLoad() {
    // The fixed question rectangle replaces whatever position the object had before, and the
    // panel, if there is one, is refreshed last.
    m_rect = kv::kQuestionRect;
    UpdateData(FALSE);
}

// Position and validity are not copied here; FinishClone sets the position. The font goes through
// SetQuestionFont so that a panel of the copy would get it too.
void CComponentQuestion::CopyBaseTo(CComponentQuestion* copy) const {
    copy->SetQuestionFont(m_strFontFace, m_nFontSize);
    copy->m_bNonAssessable = m_bNonAssessable;
    copy->m_bCorrectUseDefault = m_bCorrectUseDefault;
    copy->m_bCorrectSoundOn = m_bCorrectSoundOn;
    copy->m_strCorrectSound = m_strCorrectSound;
    copy->m_bWrongUseDefault = m_bWrongUseDefault;
    copy->m_bWrongSoundOn = m_bWrongSoundOn;
    copy->m_strWrongSound = m_strWrongSound;
}

// Belongs at the end of a clone, once the copy's fields are filled, because the exchange sends to
// the panel whatever the copy holds by then. It returns the same object and makes no new one.
CComponentBase* CComponentQuestion::FinishClone(CComponentQuestion* copy) const {
    copy->SetPosition(m_rect, TRUE);
    copy->UpdateData(FALSE);
    return copy;
}

// Without a panel the command is dropped; nothing is kept for a later one.
void CComponentQuestion::Format(kv::ParagraphCommand command) {
    if (m_pPanel) {
        m_pPanel->FormatParagraph(command);
    }
}
