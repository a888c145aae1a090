/*
 * Adds question, activity and remediation screens after the current one. Each command first gets
 * the answers it needs and an outline id from the view and returns at the first refusal, so no
 * builder has run when the user backs out. Only then does a document builder make the screen, and
 * a non-null result goes back to the view to be shown. For questions, BuildQuestion maps the kind
 * to its builder and to the texts a new screen starts with.
 */
#include "editor/presenters/QuestionPresenter.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/builders/ActivityScreens.h"
#include "document/builders/FolderScreens.h"
#include "document/builders/QuestionScreens.h"
#include "objects/ComponentTypes.h"

namespace kv::editor {
// A const array at namespace scope is local to its source file by default; the extern declaration
// in the header is what makes this one visible to others.
const char16_t kAccessibilityQuestion[] = u"Accessibility is turned on in this project( see Settings > "
                                          u"Accessibility).  It is recommended that you do "
                                          u"not add this kind of question as it does not support "
                                          u"accessibility.\n\nDo you want to continue and add this "
                                          u"question? ";

namespace {
bool IsTabletOrPhone(const CString& device) {
    // Matching is done on a lower-case copy and only at the start of the name: "iPad Mini" counts,
    // "My iPad" does not.
    CString lower = device;
    lower.MakeLower();
    return lower.Find(u"ipad") == 0 || lower.Find(u"iphone") == 0;
}

int CountScreensOfType(const CKestrovaDoc& doc, int type) {
    int n = 0;
    // GetNext returns the current element and also advances pos, so it must be called exactly once
    // per pass. Popup and glossary screens are in other lists and are not counted.
    for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
        n += doc.Screens.GetNext(pos)->GetType() == type ? 1 : 0;
    }
    return n;
}

// A kind that is not listed is added without asking, so a new kind that lacks accessibility
// support has to be entered here.
bool AsksAccessibility(QuestionKind kind) {
    switch (kind) {
    case QuestionKind::CompleteParagraph:
    case QuestionKind::FillBlanks:
    case QuestionKind::PartsIdentification:
    case QuestionKind::Dropdown:
        return true;
    default:
        return false;
    }
}

int SelectedType(QuestionKind kind) {
    // The result goes to ShowInsertedScreen, where -1 means that no object is selected.
    if (kind == QuestionKind::CompleteParagraph) {
        return kv::kCompleteParagraph;
    }
    return kind == QuestionKind::Dropdown ? kv::kDropdown : -1;
}

// The feedback texts ok and no reach only the builders that take them: free-form text, Flash and
// branching questions ignore them, and Likert receives them through its settings. There is no
// default case, so a kind without a case ends in the null return, which AddQuestion treats as
// nothing to show.
CMetaMPage* BuildQuestion(CKestrovaDoc& course, QuestionKind kind, const CString& id, CMetaMPage* after,
                          const CString& ok, const CString& no) {
    switch (kind) {
    case QuestionKind::CompleteParagraph:
        return kv::AddCompleteParagraphScreen(
            course, u"Complete Paragraph", id, after,
            u"Click and drag these words to the correct location to complete the paragraph below.", CString(),
            kv::TenTexts{}, ok, no);
    case QuestionKind::FillBlanks:
        return kv::AddFillBlanksScreen(course, u"Fill in Blanks", id, after,
                                       u"Type the missing words in the paragraph below.", CString(),
                                       kv::TenTexts{}, ok, no);
    case QuestionKind::MatchPairs:
        return kv::AddMatchPairsScreen(course, u"Match Pairs", id, after,
                                       u"Click on each item and then on the match in the next column.",
                                       kv::FiveTexts{}, kv::FiveTexts{}, kv::FiveTexts{}, kv::FiveTexts{}, ok,
                                       no, TRUE);
    case QuestionKind::MultipleChoice:
        return kv::AddMultipleChoiceScreen(course, u"Multiple Choice", id, after, CString(), kv::FiveTexts{},
                                           kv::FiveFlags{}, ok, no, FALSE);
    case QuestionKind::TrueFalse: {
        const kv::FiveTexts options{u"TRUE", u"FALSE", CString(), CString(), CString()};
        const kv::FiveFlags flags{FALSE, TRUE, FALSE, FALSE, FALSE};
        return kv::AddTrueFalseScreen(course, u"True False", id, after, CString(), options, flags, ok, no,
                                      TRUE, u"Mark the following statement as True or False.");
    }
    case QuestionKind::PartsIdentification:
        return kv::AddPartIdentificationScreen(course, u"Parts Identification", id, after, CString(),
                                               CString(), {}, ok, no, 1, 1, 1, RGB(0, 255, 0));
    case QuestionKind::FreeFormText:
        return kv::AddFreeFormTextScreen(course, after, id);
    case QuestionKind::Flash:
        return kv::AddFlashQuestionScreen(course, u"Flash question", id, after, CString(), 8, u"window",
                                          RGB(255, 255, 255), CString());
    case QuestionKind::Likert: {
        kv::LikertSettings s;
        s.Start = 0.0f;
        s.End = 10.0f;
        s.StartLabel = u"Start";
        s.EndLabel = u"End";
        s.CorrectValue = 5.0f;
        s.Decimals = 10;
        s.CorrectFeedback = ok;
        s.WrongFeedback = no;
        s.Tolerance = 0.0f;
        s.Markers = 10;
        return kv::AddLikertScreen(course, u"Likert question", id, after, s);
    }
    case QuestionKind::Dropdown:
        return kv::AddDropdownScreen(
            course, u"Dropdown", id, after,
            u"Select the correct words from the drop downs to complete the paragraph below.", CString(),
            kv::TenTexts{}, ok, no);
    case QuestionKind::Branching: {
        // The count is taken before the new screen exists, hence the + 1: with two branching
        // questions in the main list the name becomes "Branching Question - 3".
        const CString name = CString::Formatted(u"Branching Question - %d",
                                                CountScreensOfType(course, kv::pt_branching_question) + 1);
        return kv::AddBranchingQuestionScreen(course, name, id, after, CString(), kv::FiveTexts{},
                                              kv::FiveTexts{}, u"Thank you.");
    }
    }
    return nullptr;
}
} // namespace

void QuestionPresenter::AddQuestion(QuestionKind kind) {
    if (kind == QuestionKind::Flash && IsTabletOrPhone(m_course.DeviceName)) {
        return;
    }
    // The operands are evaluated left to right, so the dialog opens only for a listed kind in a
    // course with accessibility on. Answering No leaves before an id is requested.
    if (AsksAccessibility(kind) && m_course.Accessibility && !m_view.AskYesNo(kAccessibilityQuestion)) {
        return;
    }
    // The new screen does not exist yet, so the place of the current one decides which pair of
    // feedback texts applies.
    const bool assessment = m_view.IsInLastAssessmentTopic(m_view.CurrentScreen());
    const CString correct = assessment ? m_course.AssmntFeedBackCorrect : m_course.FeedBackCorrect;
    const CString wrong = assessment ? m_course.AssmntFeedBackWrong : m_course.FeedBackWrong;
    CString id;
    if (!m_view.NewScreenId(id)) {
        return;
    }
    if (CMetaMPage* screen = BuildQuestion(m_course, kind, id, m_view.CurrentScreen(), correct, wrong)) {
        m_view.ShowInsertedScreen(screen, SelectedType(kind));
    }
}

void QuestionPresenter::AddActivity(int typeCode, const CString& name) {
    CString id;
    if (!m_view.NewScreenId(id)) {
        return;
    }
    // The scroll waits until an id has been granted, so a refused crossword leaves the canvas
    // where it was, and it comes before the builder runs.
    if (typeCode == kv::kCrossword) {
        m_view.ScrollCanvasToOrigin();
    }
    if (CMetaMPage* screen = kv::AddActivityScreen(m_course, typeCode, name, id, m_view.CurrentScreen())) {
        m_view.ShowInsertedScreen(screen, -1);
    }
}

void QuestionPresenter::AddRemediation() {
    CMetaMPage* current = m_view.CurrentScreen();
    if (current == nullptr) {
        return;
    }
    // Starts with -1 for both screens and a pass mark of 80; these values go on to the builder
    // wherever the dialog leaves them alone.
    RemediationAnswer answer;
    if (!m_view.AskRemediation(answer)) {
        return;
    }
    CString id;
    if (!m_view.NewScreenId(id)) {
        return;
    }
    // The builder takes a CList, so the dialog's vector is copied over in the same order.
    CList<int, int> questions;
    for (int q : answer.questionScreens) {
        questions.AddTail(q);
    }
    const CString name = CString::Formatted(u"Remediation - %d", m_course.CountRemediationScreens() + 1);
    if (CMetaMPage* screen =
            kv::AddRemediationScreen(m_course, name, id, current, questions, answer.screenAfter,
                                     answer.screenReverse, answer.passMark)) {
        m_view.ShowRemediationScreen(screen);
    }
}
} // namespace kv::editor
