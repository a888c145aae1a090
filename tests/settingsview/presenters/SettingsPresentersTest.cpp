// The rules of the Settings view's pages, without a window: what each control shows and what a
// change stores in the course and whether it marks it modified.
#include "document/KestrovaDoc.h"
#include "platform/base/system/Clock.h"
#include "settingsview/presenters/AccessibilityPresenter.h"
#include "settingsview/presenters/AssessmentPresenter.h"
#include "settingsview/presenters/ConstructionPresenter.h"
#include "settingsview/presenters/GraphicsPresenter.h"
#include "settingsview/presenters/InteractivityPresenter.h"
#include "settingsview/presenters/TemplatesPresenter.h"

#include <gtest/gtest.h>

using namespace kv::settings;

namespace {
// Clears the modified flag before a test, so that a mark found later comes from what the test did.
class PresenterTest : public ::testing::Test {
protected:
    void SetUp() override { doc.SetModifiedFlag(FALSE); }
    CKestrovaDoc doc;
};

// Copies an MFC list into a vector, which GoogleTest can compare with an expected one. GetNext
// returns the current entry and moves the position on, and the loop ends when the position becomes
// null; an empty list gives an empty vector.
std::vector<CString> Items(const CStringList& list) {
    std::vector<CString> out;
    for (POSITION p = list.GetHeadPosition(); p;) {
        out.push_back(list.GetNext(p));
    }
    return out;
}
} // namespace

// The layouts 0 and 15 load unchanged. A number outside the list, such as 16 or -1, is replaced by
// 10 in the document itself, and this does not mark the course.
TEST_F(PresenterTest, TemplatesShowTheStoredLayoutAndTakeRandomOneToTenForAnyOther) {
    struct Case {
        int stored;
        int shown;
        int held;
        const char16_t* name;
    } cases[] = {
        {16, 10, 10, u"Random from 1 to 10"},
        {-1, 10, 10, u"Random from 1 to 10"},
        {15, 15, 15, u"Text only  - Ctrl+F11"},
        {0, 0, 0, u"Graphic top left  - Ctrl+F1"},
    };
    TemplatesPresenter page(doc);
    for (const Case& c : cases) {
        doc.TemplateType = c.stored;
        page.LoadFromDocument();
        EXPECT_EQ(page.Layout(), c.shown) << c.stored;
        EXPECT_EQ(doc.TemplateType, c.held) << c.stored;
        EXPECT_EQ(TemplatesPresenter::ListText(page.Layout()), CString(c.name)) << c.stored;
        EXPECT_FALSE(doc.IsModified()) << "loading is no change of the author's";
    }
    // Find returning 0 means that the description begins with this sentence, whatever follows it.
    EXPECT_TRUE(TemplatesPresenter::Description(15).Find(u"No images are displayed.") == 0);
    page.Choose(7);
    EXPECT_EQ(doc.TemplateType, 7);
    EXPECT_TRUE(doc.IsModified());
}

// Row and value differ by one: row 2 stands for an interval of 3, and choosing row 11 stores 12.
TEST_F(PresenterTest, GraphicsKenBurnsIntervalTakesTheChosenRowOrTheTypedLeadingDigits) {
    GraphicsPresenter page(doc);
    page.SetDefaults();
    EXPECT_EQ(doc.KenBurnsEvery, 3);
    EXPECT_EQ(page.View(GraphicsPresenter::kKenBurnsInterval).selection, 2);
    struct Case {
        const char16_t* typed;
        int stored;
    } cases[] = {{u"0", 1}, {u"x", 1}, {u"", 1}, {u"15", 15}, {u"7 graphics", 7}};
    // Digits at the start count and the rest is dropped, so "7 graphics" gives 7. The interval
    // never goes below 1: "0", "x" and an empty text all store 1.
    for (const Case& c : cases) {
        page.TypeInterval(CString(c.typed));
        EXPECT_EQ(doc.KenBurnsEvery, c.stored) << CString(c.typed).ToUtf8();
    }
    page.ChooseInterval(11);
    EXPECT_EQ(doc.KenBurnsEvery, 12);
    EXPECT_TRUE(doc.IsModified());
}

// Enabling is layered. The library box governs the page's graphics controls, and the border,
// prioritise and Ken Burns boxes each govern their own dependents below it.
TEST_F(PresenterTest, GraphicsEnableRulesFollowTheLibraryBorderPrioritiseAndKenBurnsBoxes) {
    GraphicsPresenter page(doc);
    page.SetDefaults();
    using G = GraphicsPresenter;
    EXPECT_TRUE(page.View(G::kAutoGenerate).checked);
    EXPECT_FALSE(page.View(G::kBorderBlack).enabled) << "no border: its radios are off";
    EXPECT_FALSE(page.View(G::kSetPriorities).enabled);
    EXPECT_FALSE(page.View(G::kZoomIn).enabled);

    page.Click(G::kKenBurns, true);
    page.Click(G::kPrioritise, true);
    EXPECT_TRUE(doc.KenBurnsRandom);
    EXPECT_TRUE(page.View(G::kZoomIn).enabled);
    EXPECT_TRUE(page.View(G::kSetPriorities).enabled);

    // Clearing the library box switches Ken Burns off in the course too.
    page.Click(G::kAutoGenerate, false);
    // The click writes two settings, the library flag and KenBurnsRandom. The prioritise box is
    // not cleared, and this difference shows when the library is switched on again below.
    EXPECT_FALSE(doc.AutoGenerateGraphics);
    EXPECT_FALSE(doc.KenBurnsRandom);
    EXPECT_FALSE(page.View(G::kKenBurns).checked);
    for (int c :
         {G::kColorPhotos, G::kClipArt, G::kKenBurns, G::kSetPriorities, G::kZoomIn, G::kKenBurnsInterval}) {
        EXPECT_FALSE(page.View(c).enabled) << c;
    }
    page.Click(G::kAutoGenerate, true);
    EXPECT_TRUE(page.View(G::kSetPriorities).enabled) << "prioritise is still ticked";
    EXPECT_FALSE(page.View(G::kZoomIn).enabled) << "Ken Burns stayed off";

    page.Click(G::kAddBorder, true);
    page.Click(G::kBorderBevelled, true);
    // The border radios share one setting, in which the bevelled one is 1, so choosing it has to
    // clear the black one.
    EXPECT_EQ(doc.ImageBorderType, 1);
    EXPECT_TRUE(page.View(G::kBorderBevelled).checked);
    EXPECT_FALSE(page.View(G::kBorderBlack).checked);
}

// An unknown size is shown as medium but not corrected in the document, unlike an unknown layout
// on the Templates page. The 7 stays until a click on "Large" stores 2.
TEST_F(PresenterTest, GraphicsSizeOutsideTheRadiosShowsMediumAndKeepsItUntilARadioIsClicked) {
    GraphicsPresenter page(doc);
    doc.GraphicSize = 7;
    page.LoadFromDocument();
    EXPECT_TRUE(page.View(GraphicsPresenter::kMedium).checked);
    EXPECT_FALSE(page.View(GraphicsPresenter::kSmall).checked);
    EXPECT_EQ(doc.GraphicSize, 7);
    page.Click(GraphicsPresenter::kLarge, true);
    EXPECT_EQ(doc.GraphicSize, 2);
    EXPECT_FALSE(page.View(GraphicsPresenter::kMedium).checked);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(PresenterTest, GraphicsSetPrioritiesCopiesBackOnlyWhenTheDialogAnswersOk) {
    GraphicsPresenter page(doc);
    // The lists are emptied first, so the comparisons below see only the entries added here.
    doc.GraphicsCategories.RemoveAll();
    doc.GraphicsCategories.AddTail(CString(u"Nature"));
    doc.GraphicsCategories.AddTail(CString(u"People"));
    doc.PriorityGraphicsCategories.RemoveAll();
    // Plays the dialog: it moves the first category across and answers OK by returning true.
    const auto moveFirst = [](CStringList& available, CStringList& prioritised) {
        prioritised.AddTail(available.RemoveHead());
        return true;
    };
    // Makes the same move and then answers Cancel. Since the course must come out unchanged,
    // SetPriorities has to give the dialog copies of the lists and not the course's own.
    const auto cancel = [moveFirst](CStringList& available, CStringList& prioritised) {
        moveFirst(available, prioritised);
        return false;
    };
    page.SetPriorities(cancel);
    EXPECT_EQ(Items(doc.GraphicsCategories), (std::vector<CString>{u"Nature", u"People"}));
    EXPECT_TRUE(doc.PriorityGraphicsCategories.IsEmpty());
    EXPECT_FALSE(doc.IsModified());
    // The same move with OK is copied back: "Nature" leaves the available list and becomes the
    // prioritised one.
    page.SetPriorities(moveFirst);
    EXPECT_EQ(Items(doc.GraphicsCategories), (std::vector<CString>{u"People"}));
    EXPECT_EQ(Items(doc.PriorityGraphicsCategories), (std::vector<CString>{u"Nature"}));
    EXPECT_TRUE(doc.IsModified());
}

// The box and the button flags are separate. Switching accessibility off clears the Use flags of
// both buttons but leaves the box ticked, and switching it on again sets the flags from the box.
TEST_F(PresenterTest, AccessibilityOffHidesGrowAndShrinkAndOnAgainRestoresThemFromTheBox) {
    AccessibilityPresenter page(doc);
    int reports = 0;
    int reloads = 0;
    // The hooks are set before SetDefaults, so anything it triggers is counted too. The report
    // count of 1 after the first click therefore also shows that set-up ran no report.
    page.runReport = [&] { ++reports; };
    page.buttonsChanged = [&] { ++reloads; };
    page.SetDefaults();
    using A = AccessibilityPresenter;
    EXPECT_FALSE(page.View(A::kGrowShrink).enabled);

    page.Click(A::kAllow, true);
    EXPECT_EQ(reports, 1) << "switching on runs the report";
    page.Click(A::kGrowShrink, true);
    EXPECT_TRUE(doc.Buttons[kv::kBtnShrink].Use);
    EXPECT_TRUE(doc.Buttons[kv::kBtnGrow].Use);

    page.Click(A::kAllow, false);
    EXPECT_FALSE(doc.Buttons[kv::kBtnShrink].Use);
    EXPECT_FALSE(doc.Buttons[kv::kBtnGrow].Use);
    EXPECT_TRUE(page.View(A::kGrowShrink).checked) << "the box keeps the author's choice";
    EXPECT_FALSE(page.View(A::kGrowShrink).enabled);
    EXPECT_EQ(reports, 1) << "switching off runs no report";

    page.Click(A::kAllow, true);
    EXPECT_TRUE(doc.Buttons[kv::kBtnShrink].Use);
    EXPECT_TRUE(doc.Buttons[kv::kBtnGrow].Use);
    EXPECT_EQ(reports, 2);
    // Four clicks above change the flags or their switch. The limit is open upwards because
    // reloads asked for during set-up count as well.
    EXPECT_GE(reloads, 4) << "the buttons page reloads after each change of the flags";
}

// The highlight controls need kHighlights and kAllow together, so the test ticks them one at a
// time and checks after each.
TEST_F(PresenterTest, AccessibilityHighlightControlsNeedBothBoxesAndThicknessMatchesWholeRows) {
    AccessibilityPresenter page(doc);
    using A = AccessibilityPresenter;
    doc.HighlightThickness = 1;
    page.SetDefaults();
    // Rows are matched as whole texts; comparing beginnings could take "10" for 1.
    EXPECT_EQ(page.View(A::kThickness).selection, 0) << "1 selects the row \"1\", not \"10\"";
    page.Click(A::kHighlights, true);
    EXPECT_FALSE(page.View(A::kColour).enabled) << "assistive elements are off";
    page.Click(A::kAllow, true);
    EXPECT_TRUE(page.View(A::kColour).enabled);
    EXPECT_TRUE(page.View(A::kThickness).enabled);
    // No row shows 12, so loading leaves the earlier selection at 0 instead of clearing it.
    doc.HighlightThickness = 12;
    page.LoadFromDocument();
    EXPECT_EQ(page.View(A::kThickness).selection, 0) << "a value without a row leaves the selection";
}

// The two halves support each other. The changes call SetDefaults before their last step, and the
// second half shows that SetDefaults marks nothing, so the mark found in the first half must come
// from that last step.
TEST_F(PresenterTest, EveryStoredChangeMarksTheCourseModified) {
    struct Case {
        const char* what;
        std::function<void(CKestrovaDoc&)> change;
    };
    const Case cases[] = {
        {"language",
         [](CKestrovaDoc& d) {
             AccessibilityPresenter p(d);
             p.SetDefaults();
             p.TypeText(AccessibilityPresenter::kLanguage, u"fr");
         }},
        {"title",
         [](CKestrovaDoc& d) {
             AccessibilityPresenter p(d);
             p.SetDefaults();
             p.TypeText(AccessibilityPresenter::kTitle, u"T");
         }},
        {"thickness",
         [](CKestrovaDoc& d) {
             AccessibilityPresenter p(d);
             p.SetDefaults();
             p.ChooseThickness(7);
         }},
        {"colour",
         [](CKestrovaDoc& d) {
             AccessibilityPresenter p(d);
             p.SetDefaults();
             p.ChooseColour(RGB(1, 2, 3));
         }},
        {"highlights",
         [](CKestrovaDoc& d) {
             AccessibilityPresenter p(d);
             p.SetDefaults();
             p.Click(AccessibilityPresenter::kHighlights, true);
         }},
        {"expiry box",
         [](CKestrovaDoc& d) {
             ConstructionPresenter p(d);
             p.SetDefaults();
             p.Click(ConstructionPresenter::kSetExpiry, true);
         }},
        {"expiry message",
         [](CKestrovaDoc& d) {
             ConstructionPresenter p(d);
             p.SetDefaults();
             p.LeaveExpiryMessage(u"Gone");
         }},
        {"start screen",
         [](CKestrovaDoc& d) {
             ConstructionPresenter p(d);
             p.SetDefaults();
             p.Click(ConstructionPresenter::kNoStartScreen, false);
         }},
        {"graphics type",
         [](CKestrovaDoc& d) {
             GraphicsPresenter p(d);
             p.SetDefaults();
             p.Click(GraphicsPresenter::kClipArt, true);
         }},
    };
    for (const Case& c : cases) {
        // A new document per case, because a course marked by one change would let the next one
        // pass.
        CKestrovaDoc d;
        d.SetModifiedFlag(FALSE);
        c.change(d);
        EXPECT_TRUE(d.IsModified()) << c.what;
    }
    // The pages' own set-up marks nothing.
    for (int page = 0; page < 4; ++page) {
        CKestrovaDoc d;
        d.SetModifiedFlag(FALSE);
        if (page == 0) {
            TemplatesPresenter(d).SetDefaults();
        } else if (page == 1) {
            GraphicsPresenter(d).SetDefaults();
        } else if (page == 2) {
            AccessibilityPresenter(d).SetDefaults();
        } else {
            ConstructionPresenter(d).SetDefaults();
        }
        EXPECT_FALSE(d.IsModified()) << page;
    }
}

TEST_F(PresenterTest, ConstructionExpiryDateInThePastPutsThePickerBackToNowAndStoresNothing) {
    // The clock takes milliseconds and CTime takes seconds, hence the three extra zeros compared
    // with the values below. It is not handed to the page, so it has to exist before the page asks
    // for the time.
    kv::ManualClock clock(1'800'000'000'000); // 2027-01-15
    ConstructionPresenter page(doc);
    // A time of 0 stands for "no expiry date".
    doc.ExpiryDate = CTime(0);
    page.SetDefaults();
    EXPECT_EQ(page.ExpiryDateShown().GetTime(), 1'800'000'000) << "no date set: the picker shows now";
    // 86'400 seconds is one day. A date one day back is refused without a mark: the course keeps 0
    // and the picker returns to the present.
    page.ChooseExpiryDate(CTime(1'800'000'000 - 86'400));
    EXPECT_EQ(doc.ExpiryDate.GetTime(), 0);
    EXPECT_EQ(page.ExpiryDateShown().GetTime(), 1'800'000'000);
    EXPECT_FALSE(doc.IsModified());
    // One day ahead is accepted, which shows that the refusal depends on the date and not on the
    // call.
    page.ChooseExpiryDate(CTime(1'800'000'000 + 86'400));
    EXPECT_EQ(doc.ExpiryDate.GetTime(), 1'800'000'000 + 86'400);
}

TEST_F(PresenterTest, ConstructionScreenCountAndItsEnableRules) {
    ConstructionPresenter page(doc);
    using C = ConstructionPresenter;
    page.SetDefaults();
    EXPECT_EQ(page.View(C::kScreenCount).text, CString(u"4"));
    // The box has the opposite sense of its setting: ticked means that no start screen is shown.
    EXPECT_TRUE(page.View(C::kNoStartScreen).checked) << "ShowStartPage 0 shows the hidden box ticked";
    EXPECT_FALSE(page.View(C::kPageBreaks).enabled) << "no new screens: its options are off";

    page.Click(C::kWarnTooLow, false);
    EXPECT_FALSE(page.View(C::kScreenCount).enabled);
    EXPECT_FALSE(page.View(C::kScreenCountSpin).enabled);
    EXPECT_EQ(page.View(C::kScreenCount).text, CString(u"4")) << "disabled, the value stays";

    doc.SetModifiedFlag(FALSE);
    // Typing and storing are separate steps. The text marks the course at once, but the document
    // keeps 4 until LeaveScreenCount accepts a whole number.
    page.TypeScreenCount(u"abc");
    EXPECT_TRUE(doc.IsModified()) << "typing marks the course modified";
    EXPECT_FALSE(page.LeaveScreenCount()) << "no whole number: refused";
    EXPECT_EQ(doc.ContentScreenCount, 4);
    page.TypeScreenCount(u"12");
    EXPECT_TRUE(page.LeaveScreenCount());
    EXPECT_EQ(doc.ContentScreenCount, 12);
    // The limit of 10 belongs to the arrows only: the typed 12 above was accepted, while stepping
    // to 11 stores 10.
    page.StepScreenCount(11);
    EXPECT_EQ(doc.ContentScreenCount, 10) << "the arrows stop at 10";
    EXPECT_EQ(page.View(C::kScreenCount).text, CString(u"10"));
}

// The ordinary questions and the assessment share one Evaluate button, kBtnDone. Clearing this
// page's box hides it only if the assessment does not need it either; in that case Next has to
// show, or the learner would have neither button.
TEST_F(PresenterTest, InteractivityEvaluateBoxCouplesTheEvaluateAndNextButtons) {
    struct Case {
        BOOL assessmentEvaluate;
        bool evaluateShown;
        bool disableNextEnabled;
    } cases[] = {{FALSE, false, false}, {TRUE, true, true}};
    for (const Case& c : cases) {
        CKestrovaDoc d;
        InteractivityPresenter page(d);
        int reloads = 0;
        page.buttonsChanged = [&] { ++reloads; };
        page.SetDefaults();
        // Written after SetDefaults so that the click below is sure to meet this case's value.
        d.IncEvalBtn4Assessment = c.assessmentEvaluate;
        // Next starts hidden, so finding it in use afterwards can only be the work of the click.
        d.Buttons[kv::kBtnNext].Use = 0;
        d.SetModifiedFlag(FALSE);
        page.Click(InteractivityPresenter::kEvaluate, false);
        EXPECT_EQ(d.Buttons[kv::kBtnDone].Use != 0, c.evaluateShown) << c.assessmentEvaluate;
        EXPECT_EQ(d.Buttons[kv::kBtnNext].Use != 0, !c.evaluateShown) << "without Evaluate, Next shows";
        EXPECT_FALSE(d.DisableNextBtn);
        EXPECT_FALSE(page.View(InteractivityPresenter::kDisableNext).checked);
        EXPECT_EQ(page.View(InteractivityPresenter::kDisableNext).enabled, c.disableNextEnabled);
        // One click changes several flags but asks for a single reload of the buttons page.
        EXPECT_EQ(reloads, 1);
        EXPECT_TRUE(d.IsModified());
    }
}

// Feedback and the two auto-progress options constrain each other: turning feedback on clears
// progress after Evaluate, and turning it off clears progress after feedback.
TEST_F(PresenterTest, InteractivityFeedbackRulesAndTheStoredResponse) {
    InteractivityPresenter page(doc);
    using I = InteractivityPresenter;
    page.SetDefaults();
    // Feedback goes off first, since progress after Evaluate does not survive with feedback on.
    page.Click(I::kFeedback, false);
    page.Click(I::kAutoAfterEvaluate, true);
    EXPECT_TRUE(doc.AutoProgressOnDone);
    page.Click(I::kFeedback, true);
    EXPECT_FALSE(doc.AutoProgressOnDone) << "feedback on clears auto-progress after Evaluate";
    page.Click(I::kAutoAfterFeedback, true);
    page.Click(I::kFeedback, false);
    EXPECT_FALSE(doc.AutoProgressAfterFeedback) << "feedback off clears auto-progress after feedback";

    // A course with Evaluate, no feedback and auto-progress after Evaluate keeps it on loading.
    doc.UseQuestFeedback = 0;
    doc.IncEvalBtn = 1;
    doc.AutoProgressOnDone = 1;
    // Loading applies the same rules, and this combination is allowed, so it must not be cleared.
    page.LoadFromDocument();
    EXPECT_TRUE(doc.AutoProgressOnDone);
    EXPECT_TRUE(page.View(I::kAutoAfterEvaluate).checked);

    doc.QuestResponse = 1;
    page.LoadFromDocument();
    EXPECT_FALSE(page.View(I::kShowAnswer).checked);
    // The box shows two states but the setting has more values. It starts cleared with 1 stored;
    // ticking and clearing it stores 2, so the original 1 does not come back.
    page.Click(I::kShowAnswer, true);
    page.Click(I::kShowAnswer, false);
    EXPECT_EQ(doc.QuestResponse, 2);

    doc.SetModifiedFlag(FALSE);
    // The raw 150 is in the document while the field is being edited and becomes 100 on leaving. A
    // text that is no number is refused instead, and the last good value stays.
    page.Type(I::kAttempts, u"150");
    EXPECT_EQ(doc.NumberOfAttempts, 150);
    EXPECT_TRUE(page.Leave(I::kAttempts));
    EXPECT_EQ(doc.NumberOfAttempts, 100) << "held to the spin's range on leaving";
    EXPECT_TRUE(doc.IsModified()) << "the number of attempts is a change like any other";
    page.Type(I::kAttempts, u"x");
    EXPECT_FALSE(page.Leave(I::kAttempts));
    EXPECT_EQ(doc.NumberOfAttempts, 100);
}

// Many controls show as disabled or cleared while the assessment is off, but the settings behind
// them are kept. IncEvalBtn4Assessment stays true although its box shows cleared, and ticking the
// assessment brings it back.
TEST_F(PresenterTest, AssessmentOffDisablesAllButThePassMarkAndPrintAndKeepsTheEvaluateSetting) {
    using A = AssessmentPresenter;
    AssessmentPresenter page(doc);
    int imports = 0;
    int managements = 0;
    page.importChanged = [&] { ++imports; };
    page.managementChanged = [&] { ++managements; };
    page.SetDefaults();
    EXPECT_FALSE(doc.IsModified()) << "the page's set-up marks nothing";
    EXPECT_TRUE(doc.PresentRandomQuestions) << "the page's default for the first course";
    EXPECT_TRUE(doc.IncEvalBtn4Assessment);
    EXPECT_FALSE(page.View(A::kEvaluate).checked) << "shown off while the assessment is off";
    for (int control :
         {A::kShowAnswer, A::kFeedback, A::kAttempts, A::kTimeLimit, A::kShowTimer, A::kEachSeconds, A::kPool,
          A::kPoolCount, A::kEvaluate, A::kEvaluateHelp, A::kRandomQuestions, A::kRandomOptions,
          A::kDisableNext, A::kDisableBack, A::kDisableMenu, A::kSecondsUnit, A::kQuestionsUnit,
          A::kEditFeedback, A::kAutoAfterEvaluate}) {
        EXPECT_FALSE(page.View(control).enabled) << control;
    }
    for (int control : {A::kPassMark, A::kPassMarkValue, A::kPercentUnit, A::kPrinterFriendly}) {
        EXPECT_TRUE(page.View(control).enabled) << control;
    }

    // This click reaches beyond its own page: it also sets QuestionsAssessable and calls the
    // import and management hooks once each, so those views can follow.
    page.Click(A::kAssessment, true);
    EXPECT_TRUE(doc.LastAssessmentTopic);
    EXPECT_TRUE(doc.QuestionsAssessable) << "the Import view's box follows";
    EXPECT_EQ(imports, 1);
    EXPECT_EQ(managements, 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(page.View(A::kEvaluate).enabled);
    EXPECT_TRUE(page.View(A::kEvaluate).checked) << "the kept setting shows again";
    EXPECT_FALSE(page.View(A::kEachSeconds).enabled) << "no time limit yet";

    page.Click(A::kPassMark, false);
    EXPECT_FALSE(page.View(A::kPassMarkValue).enabled);
    EXPECT_FALSE(doc.SetPercentagePassMark);
}

// The counterpart of the Interactivity page's coupling, seen from the other side: here IncEvalBtn
// decides whether the shared Evaluate button survives when the assessment's box is cleared.
TEST_F(PresenterTest, AssessmentEvaluateBoxCouplesTheButtonsAndTheNextBox) {
    using A = AssessmentPresenter;
    struct Case {
        BOOL interactivityEvaluate;
        bool evaluateShown;
    } cases[] = {{FALSE, false}, {TRUE, true}};
    for (const Case& c : cases) {
        CKestrovaDoc d;
        AssessmentPresenter page(d);
        int reloads = 0;
        page.buttonsChanged = [&] { ++reloads; };
        page.SetDefaults();
        page.Click(A::kAssessment, true);
        // Ticked while Evaluate is still on. The setting must be there beforehand, so that the
        // check of DisableNextBtn2 can tell clearing from never having been set.
        page.Click(A::kDisableNext, true);
        d.IncEvalBtn = c.interactivityEvaluate;
        d.Buttons[kv::kBtnNext].Use = 0;
        page.Click(A::kEvaluate, false);
        EXPECT_FALSE(d.IncEvalBtn4Assessment);
        EXPECT_EQ(d.Buttons[kv::kBtnDone].Use != 0, c.evaluateShown) << c.interactivityEvaluate;
        EXPECT_EQ(d.Buttons[kv::kBtnNext].Use != 0, !c.evaluateShown);
        // With no Evaluate button left, Next is the only way on, so the setting that disables it
        // has to go; with the button kept, it stays.
        EXPECT_EQ(d.DisableNextBtn2 != 0, c.evaluateShown) << "cleared only without an Evaluate button";
        EXPECT_EQ(page.View(A::kDisableNext).enabled, c.evaluateShown);
        // This box depends on the page's own Evaluate setting and is disabled in both cases, even
        // when the other page keeps the button visible.
        EXPECT_FALSE(page.View(A::kAutoAfterEvaluate).enabled);
        // The count starts before SetDefaults, so neither set-up nor the two earlier clicks asked
        // for a reload.
        EXPECT_EQ(reloads, 1);
    }
}

TEST_F(PresenterTest, AssessmentFeedbackTimeLimitAndNumberFields) {
    using A = AssessmentPresenter;
    AssessmentPresenter page(doc);
    page.SetDefaults();
    page.Click(A::kAssessment, true);
    page.Click(A::kAutoAfterEvaluate, true);
    EXPECT_TRUE(doc.AutoProgressOnDoneTest);
    page.Click(A::kFeedback, true);
    EXPECT_FALSE(doc.AutoProgressOnDoneTest) << "feedback on clears auto-progress after Evaluate";
    page.Click(A::kAutoAfterFeedback, true);
    page.Click(A::kFeedback, false);
    EXPECT_FALSE(page.View(A::kAutoAfterFeedback).checked);
    // This differs from the Interactivity page, which clears its setting when feedback goes off.
    // Here the box is only shown cleared, and ticking feedback again brings the choice back.
    EXPECT_TRUE(doc.AutoProgressTest) << "feedback off only hides it";
    page.Click(A::kFeedback, true);
    EXPECT_TRUE(page.View(A::kAutoAfterFeedback).checked);

    // A course with Evaluate, no feedback and auto-progress after Evaluate keeps it on loading.
    doc.ProvideFeedback = 0;
    doc.AutoProgressOnDoneTest = 1;
    page.LoadFromDocument();
    EXPECT_TRUE(doc.AutoProgressOnDoneTest);
    EXPECT_TRUE(page.View(A::kAutoAfterEvaluate).checked);

    // TimeLimitType 2 limits the whole assessment and 0 limits a single question. The type decides
    // which seconds field is enabled once SetTimeLimitPerQuestion has turned the limit on.
    doc.TimeLimitType = 2;
    doc.SetTimeLimitPerQuestion = 1;
    page.LoadFromDocument();
    EXPECT_TRUE(page.View(A::kAllQuestions).checked);
    EXPECT_TRUE(page.View(A::kAllSeconds).enabled);
    EXPECT_FALSE(page.View(A::kEachSeconds).enabled);
    page.Click(A::kEachQuestion, true);
    EXPECT_EQ(doc.TimeLimitType, 0);
    EXPECT_TRUE(page.View(A::kEachSeconds).enabled);

    struct Field {
        A::Control control;
        const char16_t* typed;
        // A pointer to the setting lets one loop check fields that store into different members of
        // the course.
        int CourseSettings::*setting;
        int held;
    } fields[] = {{A::kPassMarkValue, u"150", &CourseSettings::PercentagePassMark, 100},
                  {A::kPoolCount, u"-3", &CourseSettings::QuestionCountFromPool, 0},
                  {A::kEachSeconds, u"5000", &CourseSettings::TimeLimitEachQuestion, 3600},
                  {A::kAttempts, u"7", &CourseSettings::NumberOfAssessmentAttempts, 7}};
    // Leaving holds a number to its field's range and still accepts it: 150 becomes 100, -3
    // becomes 0, 5000 becomes 3600, and 7 is in range and stays. The shown text has to match the
    // held value, not what was typed.
    for (const Field& f : fields) {
        doc.SetModifiedFlag(FALSE);
        page.Type(f.control, f.typed);
        EXPECT_TRUE(page.Leave(f.control));
        EXPECT_EQ(doc.*f.setting, f.held) << f.control;
        CString shown;
        shown.Format("%d", f.held);
        EXPECT_EQ(page.View(f.control).text, shown);
        EXPECT_TRUE(doc.IsModified()) << f.control;
    }
    page.Type(A::kPassMarkValue, u"");
    // An empty field is refused and not read as 0, so the pass mark stays at the 100 stored by the
    // loop.
    EXPECT_FALSE(page.Leave(A::kPassMarkValue));
    EXPECT_EQ(doc.PercentagePassMark, 100) << "no whole number: the last value stays";
}
