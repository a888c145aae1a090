// The question, activity and remediation insertions without a window: which screen each makes,
// with which feedback, and when the author is asked first.
#include "editor/presenters/PresenterFixture.h"

#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "editor/presenters/QuestionPresenter.h"
#include "objects/ComponentTypes.h"
#include "questions/quiz/ComponentMatchPairs.h"

using kv::editor::QuestionKind;
using kv::editor::QuestionPresenter;

namespace {
// Runs QuestionPresenter against a scripted view that hands back preset answers and records each
// call made to it. The presenter is built anew for each command, so what carries over between
// commands lives in the shared doc and view. A successful insertion moves view.current to the new
// screen, and the next command works from there. Tests that need a fixed starting point therefore
// set current back to first and clear the recorded lists before each command.
class QuestionAnswers : public kvtest::RecordedInsertion<kv::editor::QuestionView> {
public:
    bool AskYesNo(const CString& text) override {
        questions.push_back(text);
        return yes;
    }
    bool IsInLastAssessmentTopic(CMetaMPage* screen) override {
        askedTopicOf.push_back(screen);
        return inAssessment;
    }
    void ScrollCanvasToOrigin() override { ++scrolls; }
    // The answer is filled in even when the result is false, so a presenter that ignored the
    // result would still find usable values and make a screen.
    bool AskRemediation(kv::editor::RemediationAnswer& answer) override {
        ++remediationDialogs;
        answer.questionScreens = {3, 4};
        answer.passMark = 60;
        return yes;
    }
    void ShowRemediationScreen(CMetaMPage* screen) override { remediations.push_back(screen); }

    // One flag answers both AskYesNo and AskRemediation.
    bool yes = true;
    bool inAssessment = false;
    int scrolls = 0;
    int remediationDialogs = 0;
    std::vector<CString> questions;
    std::vector<CMetaMPage*> askedTopicOf;
    std::vector<CMetaMPage*> remediations;
};

// The four feedback texts all differ, so a swap of right with wrong, or of course with assessment,
// shows up in a comparison.
class QuestionTest : public kvtest::BuilderTest {
protected:
    QuestionTest() : first(ShowNewScreen()) {
        view.current = first;
        doc.FeedBackCorrect = u"Well done";
        doc.FeedBackWrong = u"Try again";
        doc.AssmntFeedBackCorrect = u"Correct";
        doc.AssmntFeedBackWrong = u"Incorrect";
    }
    CMetaMPage* first;
    QuestionAnswers view;
};
} // namespace

TEST_F(QuestionTest, EachKindBuildsItsScreenAfterTheCurrentOneAndAsksAboutAccessibilityWhenItLacksIt) {
    struct Case {
        QuestionKind kind;
        // Serves both as the expected screen name and as the label of a failed check.
        const char* name;
        // Expected second half of the recorded insertion: a component type for two of the kinds,
        // -1 for the others.
        int selected;
        bool asks;
    } cases[] = {
        {QuestionKind::CompleteParagraph, "Complete Paragraph", kv::kCompleteParagraph, true},
        {QuestionKind::FillBlanks, "Fill in Blanks", -1, true},
        {QuestionKind::MatchPairs, "Match Pairs", -1, false},
        {QuestionKind::MultipleChoice, "Multiple Choice", -1, false},
        {QuestionKind::TrueFalse, "True False", -1, false},
        {QuestionKind::PartsIdentification, "Parts Identification", -1, true},
        {QuestionKind::Likert, "Likert question", -1, false},
        {QuestionKind::Dropdown, "Dropdown", kv::kDropdown, true},
        {QuestionKind::Branching, "Branching Question - 1", -1, false},
    };
    doc.Accessibility = TRUE;
    for (const Case& c : cases) {
        for (bool yes : {false, true}) {
            // Skipping also keeps Branching at a single insertion. A second one would be numbered
            // 2, as the call after the loop shows, and would miss the name in the table.
            if (!c.asks && !yes) {
                continue; // nothing to decline
            }
            view.yes = yes;
            view.inserted.clear();
            view.questions.clear();
            // The previous insertion left current on its own screen; without this the screens
            // would line up one behind another instead of each landing at index 1.
            view.current = first;
            QuestionPresenter(doc, view).AddQuestion(c.kind);
            // The question is counted before the answer matters: one is asked whether it is then
            // accepted or declined.
            EXPECT_EQ(view.questions.size(), c.asks ? 1u : 0u) << c.name;
            if (c.asks && !yes) {
                EXPECT_TRUE(view.inserted.empty()) << c.name;
                continue;
            }
            ASSERT_EQ(view.inserted.size(), 1u) << c.name;
            EXPECT_EQ(view.inserted[0].first->GetName().ToUtf8(), c.name);
            EXPECT_EQ(view.inserted[0].second, c.selected) << c.name;
        }
    }
    // Branching is the last row, so it must stand at index 1 with the eight screens added before
    // it pushed further down.
    EXPECT_EQ(kvtest::MainScreenNames(doc)[1], "Branching Question - 1")
        << "each goes right after the current one";
    QuestionPresenter(doc, view).AddQuestion(QuestionKind::Branching);
    EXPECT_EQ(view.inserted.back().first->GetName().ToUtf8(), "Branching Question - 2");

    // Without accessibility nobody is asked.
    doc.Accessibility = FALSE;
    view.questions.clear();
    QuestionPresenter(doc, view).AddQuestion(QuestionKind::CompleteParagraph);
    EXPECT_TRUE(view.questions.empty());
}

TEST_F(QuestionTest, TheFeedbackIsTheAssessmentsInTheLastAssessmentTopic) {
    for (bool assessment : {false, true}) {
        view.inAssessment = assessment;
        view.current = first;
        // Emptied so that the comparison with exactly {first} also fails on a second query or on a
        // query about the new screen.
        view.askedTopicOf.clear();
        QuestionPresenter(doc, view).AddQuestion(QuestionKind::MatchPairs);
        EXPECT_EQ(view.askedTopicOf, std::vector<CMetaMPage*>{first});
        // The insertion has made the new screen current, so the question is looked up there and
        // not on first.
        const auto pairs = view.current->ComponentsOfType(kv::kMatchPairs);
        ASSERT_EQ(pairs.size(), 1u);
        auto* q = dynamic_cast<CComponentMatchPairs*>(pairs.front());
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->GetCorrectFeedback(), assessment ? u"Correct" : u"Well done");
        EXPECT_EQ(q->GetWrongFeedback(), assessment ? u"Incorrect" : u"Try again");
    }
}

TEST_F(QuestionTest, NoScreenIsMadeWithoutAnIdNorAFlashQuestionForATabletOrPhone) {
    doc.DeviceName = u"iPad 2";
    QuestionPresenter(doc, view).AddQuestion(QuestionKind::Flash);
    EXPECT_TRUE(view.inserted.empty());
    // The refusal comes before the feedback is chosen: the view is not even asked about the topic.
    EXPECT_TRUE(view.askedTopicOf.empty());
    doc.DeviceName = u"Desktop";
    QuestionPresenter(doc, view).AddQuestion(QuestionKind::Flash);
    EXPECT_EQ(view.inserted.size(), 1u);

    // With no id left to hand out, both commands must give up. The count of 1 checked below is
    // still the Flash screen added for the desktop.
    view.idsLeft = 0;
    QuestionPresenter(doc, view).AddQuestion(QuestionKind::TrueFalse);
    QuestionPresenter(doc, view).AddActivity(kv::kMemory, u"Memory game");
    EXPECT_EQ(view.inserted.size(), 1u);
    EXPECT_EQ(view.scrolls, 0);
}

TEST_F(QuestionTest, ActivitiesAndRemediationGoAfterTheCurrentScreen) {
    QuestionPresenter(doc, view).AddActivity(kv::kMemory, u"Memory game");
    EXPECT_EQ(view.scrolls, 0);
    QuestionPresenter(doc, view).AddActivity(kv::kCrossword, u"Crossword puzzle");
    EXPECT_EQ(view.scrolls, 1) << "a crossword is laid out from the page's origin";
    ASSERT_EQ(view.inserted.size(), 2u);
    EXPECT_EQ(view.inserted[1].first->GetName(), u"Crossword puzzle");
    EXPECT_EQ(view.inserted[1].second, -1);

    // A declined dialog still counts in remediationDialogs, which matters for the total at the
    // end.
    view.yes = false;
    QuestionPresenter(doc, view).AddRemediation();
    EXPECT_TRUE(view.remediations.empty());
    view.yes = true;
    QuestionPresenter(doc, view).AddRemediation();
    ASSERT_EQ(view.remediations.size(), 1u);
    EXPECT_EQ(view.remediations[0]->GetName(), u"Remediation - 1");
    EXPECT_EQ(view.remediations[0]->GetType(), kv::pt_remediation);
    EXPECT_EQ(view.inserted.size(), 2u) << "the remediation screen takes the plain path";

    view.current = nullptr;
    QuestionPresenter(doc, view).AddRemediation();
    // The two dialogs are the declined and the accepted one above; with no current screen the
    // command stops before opening a third.
    EXPECT_EQ(view.remediationDialogs, 2);
}
