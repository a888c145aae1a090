/*
 * Builds a ready question screen for each question kind and inserts it into the course. Every
 * public builder ends up in BuildQuestionScreen, which makes the screen, creates the question
 * object, lets the builder's lambda fill in the values, adds the panel placeholders and hands the
 * screen to the document last. The three kinds built around a text with ten slots share a second
 * layer, BuildParagraphScreen, and differ there only in the class and the slot setter. A new kind
 * needs a class with GetType and SetPosition and a lambda that calls its setters.
 */
#include "document/builders/QuestionScreens.h"

#include "document/KestrovaDoc.h"
#include "document/PageTypes.h"
#include "document/builders/BuilderSupport.h"
#include "document/builders/PanelPlaceholders.h"
#include "objects/ComponentTypes.h"
#include "questions/ComponentQuestion.h"
#include "questions/activities/ComponentFlashQuestion.h"
#include "questions/quiz/ComponentCompleteParagraph.h"
#include "questions/quiz/ComponentDropdown.h"
#include "questions/quiz/ComponentFillBlanks.h"
#include "questions/quiz/ComponentFreeFormText.h"
#include "questions/quiz/ComponentLikert.h"
#include "questions/quiz/ComponentMCBranching.h"
#include "questions/quiz/ComponentMatchPairs.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "questions/quiz/ComponentPartIdentification.h"
#include "questions/quiz/ComponentTrueFalse.h"

#include <algorithm>
#include <type_traits>

namespace kv {
namespace {
// The common frame of every question builder: the screen, the object over the base page with the
// question font, its values, the panel placeholders, then the screen into the main list.
template <class Kind, class Fill>
CMetaMPage* BuildQuestionScreen(CKestrovaDoc& doc, const CString& name, const CString& pageName,
                                CMetaMPage* after, int screenType, bool questionFont, Fill fill) {
    CMetaMPage* screen = builders::NewScreen(doc, name, CString(), CString(), 0, pageName, screenType);
    // The canvas goes back to its origin before the object is created on it and given
    // kQuestionRect, so that the fixed rectangle is not applied to a scrolled canvas.
    builders::ScrollCanvasToOrigin();
    // Nothing in this function deletes the object; AddToScreen below makes it part of the screen.
    auto* question = new Kind(builders::Canvas());
    question->SetPosition(kv::kQuestionRect, TRUE);
    // Decided at compile time, so a kind not derived from CComponentQuestion need not have
    // SetQuestionFont at all. For derived kinds the questionFont argument still decides at run
    // time.
    if constexpr (std::is_base_of_v<CComponentQuestion, Kind>) {
        if (questionFont) {
            question->SetQuestionFont(builders::MainFontFace(doc), builders::MainFontPoints(doc));
        }
    }
    // The setters run with position and font already in place, but before the object belongs to a
    // screen, so a fill function must not count on the screen.
    fill(*question);
    // The type code is asked of the object itself, so the panels chosen below match the kind that
    // was really built and no builder has to pass a code.
    const int code = question->GetType();
    builders::AddToScreen(screen, question);
    AddQuestionPanelPlaceholders(doc, screen, code);
    // Comes last, so the document receives a screen that already holds its question and its
    // panels. The pointer returned afterwards is the same screen that was inserted.
    doc.AddScreen(screen, after, FALSE, FALSE);
    return screen;
}
} // namespace

// The choices and their flags are parallel arrays: flag i belongs to choice i. They reach the
// object as bare pointers without a count, which works because FiveTexts and FiveFlags fix the
// length at five.
CMetaMPage* AddMultipleChoiceScreen(CKestrovaDoc& doc, const CString& name, const CString& pageName,
                                    CMetaMPage* after, const CString& question, const FiveTexts& choices,
                                    const FiveFlags& correct, const CString& correctFeedback,
                                    const CString& wrongFeedback, BOOL trueFalse) {
    return BuildQuestionScreen<CComponentMultipleChoice>(doc, name, pageName, after, kv::pt_question, true,
                                                         [&](CComponentMultipleChoice& q) {
                                                             q.SetQuestionText(question);
                                                             q.SetChoices(choices.data(), correct.data());
                                                             q.SetCorrectFeedback(correctFeedback);
                                                             q.SetWrongFeedback(wrongFeedback);
                                                             q.SetTrueFalse(trueFalse);
                                                         });
}

// Follows the multiple-choice builder step by step, but on a class that takes a statement in place
// of a question text and an instruction besides.
CMetaMPage* AddTrueFalseScreen(CKestrovaDoc& doc, const CString& name, const CString& pageName,
                               CMetaMPage* after, const CString& statement, const FiveTexts& choices,
                               const FiveFlags& correct, const CString& correctFeedback,
                               const CString& wrongFeedback, BOOL trueFalse, const CString& instruction) {
    return BuildQuestionScreen<CComponentTrueFalse>(doc, name, pageName, after, kv::pt_question, true,
                                                    [&](CComponentTrueFalse& q) {
                                                        q.SetStatement(statement);
                                                        q.SetChoices(choices.data(), correct.data());
                                                        q.SetCorrectFeedback(correctFeedback);
                                                        q.SetWrongFeedback(wrongFeedback);
                                                        // The flag comes from the caller even for this kind;
                                                        // choosing the class does not set it.
                                                        q.SetTrueFalse(trueFalse);
                                                        q.SetInstruction(instruction);
                                                    });
}

namespace {
// The common part of the kinds with an instruction, a question text and ten slot texts. The slot
// setter is a parameter because the classes name it differently: SetWords in two of them,
// SetAnswers in the third. Kind cannot be deduced from the arguments, so callers name it, while
// SetSlots is deduced from the lambda.
template <class Kind, class SetSlots>
CMetaMPage* BuildParagraphScreen(CKestrovaDoc& doc, const CString& name, const CString& pageName,
                                 CMetaMPage* after, const CString& instruction, const CString& question,
                                 const TenTexts& slots, const CString& correctFeedback,
                                 const CString& wrongFeedback, SetSlots setSlots) {
    // Capturing by reference is enough here, since the lambda is called inside
    // BuildQuestionScreen, while all the arguments still exist.
    return BuildQuestionScreen<Kind>(doc, name, pageName, after, kv::pt_question, true, [&](Kind& q) {
        q.SetInstruction(instruction);
        q.SetQuestionText(question);
        // Passes the address of the first of ten strings. The setter gets no count, so a change to
        // the length of TenTexts has to be matched in the three question classes.
        setSlots(q, slots.data());
        q.SetCorrectFeedback(correctFeedback);
        q.SetWrongFeedback(wrongFeedback);
    });
}
} // namespace

CMetaMPage* AddCompleteParagraphScreen(CKestrovaDoc& doc, const CString& name, const CString& pageName,
                                       CMetaMPage* after, const CString& instruction, const CString& question,
                                       const TenTexts& missingWords, const CString& correctFeedback,
                                       const CString& wrongFeedback) {
    // All ten entries are handed over, used or not; a text with three blanks still passes ten
    // strings, and the caller leaves the others as it wants them.
    return BuildParagraphScreen<CComponentCompleteParagraph>(
        doc, name, pageName, after, instruction, question, missingWords, correctFeedback, wrongFeedback,
        [](CComponentCompleteParagraph& q, const CString* words) { q.SetWords(words); });
}

CMetaMPage* AddDropdownScreen(CKestrovaDoc& doc, const CString& name, const CString& pageName,
                              CMetaMPage* after, const CString& instruction, const CString& question,
                              const TenTexts& answerLists, const CString& correctFeedback,
                              const CString& wrongFeedback) {
    // Each of the ten strings goes to the object unsplit. Taking a string apart into single
    // answers is not done at this level.
    return BuildParagraphScreen<CComponentDropdown>(
        doc, name, pageName, after, instruction, question, answerLists, correctFeedback, wrongFeedback,
        [](CComponentDropdown& q, const CString* answers) { q.SetAnswers(answers); });
}

CMetaMPage* AddFillBlanksScreen(CKestrovaDoc& doc, const CString& name, const CString& pageName,
                                CMetaMPage* after, const CString& instruction, const CString& question,
                                const TenTexts& words, const CString& correctFeedback,
                                const CString& wrongFeedback) {
    // The setter has the same name as in the complete-paragraph kind but belongs to another class,
    // so the type code, and with it the panel set, is that of CComponentFillBlanks.
    return BuildParagraphScreen<CComponentFillBlanks>(
        doc, name, pageName, after, instruction, question, words, correctFeedback, wrongFeedback,
        [](CComponentFillBlanks& q, const CString* expected) { q.SetWords(expected); });
}

CMetaMPage* AddMatchPairsScreen(CKestrovaDoc& doc, const CString& name, const CString& pageName,
                                CMetaMPage* after, const CString& question, const FiveTexts& leftTexts,
                                const FiveTexts& leftPictures, const FiveTexts& rightTexts,
                                const FiveTexts& rightPictures, const CString& correctFeedback,
                                const CString& wrongFeedback, BOOL zoomPictures) {
    // The two sides are given as four separate arrays of five, texts and pictures apart, and each
    // is passed on whole. No check is made here that an item has a text or a picture.
    return BuildQuestionScreen<CComponentMatchPairs>(doc, name, pageName, after, kv::pt_question, true,
                                                     [&](CComponentMatchPairs& q) {
                                                         q.SetQuestionText(question);
                                                         q.SetLeftTexts(leftTexts.data());
                                                         q.SetLeftImages(leftPictures.data());
                                                         q.SetRightTexts(rightTexts.data());
                                                         q.SetRightImages(rightPictures.data());
                                                         q.SetCorrectFeedback(correctFeedback);
                                                         q.SetWrongFeedback(wrongFeedback);
                                                         q.SetZoomImages(zoomPictures);
                                                     });
}

CMetaMPage* AddPartIdentificationScreen(CKestrovaDoc& doc, const CString& name, const CString& pageName,
                                        CMetaMPage* after, const CString& question,
                                        const CString& pictureFile, const std::vector<CRect>& targets,
                                        const CString& correctFeedback, const CString& wrongFeedback,
                                        int targetCount, int targetsToMatch, BOOL reduceToFit,
                                        COLORREF highlight) {
    return BuildQuestionScreen<CComponentPartIdentification>(
        doc, name, pageName, after, kv::pt_question, true, [&](CComponentPartIdentification& q) {
            q.SetHighlightColour(highlight);
            q.SetQuestionText(question);
            q.SetReduceToFit(reduceToFit);
            // The reduce flag is set before the file, so it is already in place when the object
            // receives the picture.
            q.SetImageFile(pictureFile);
            // The smallest of the three limits wins: a count of 4 with 3 rectangles gives 3, and a
            // count of 12 with 12 rectangles gives 10. A zero or negative count sets no rectangle.
            // The cast is needed because this form of std::min takes values of one type only.
            const int n = std::min({targetCount, static_cast<int>(targets.size()), kv::kMaxTargets});
            for (int i = 0; i < n; ++i) {
                const CRect& r = targets[static_cast<size_t>(i)];
                // The edges are passed one by one, with the target's number, counted from 0, as
                // the last argument.
                q.SetTargetRect(r.left, r.top, r.right, r.bottom, i);
            }
            q.SetTargetCount(targetCount);
            q.SetTargetsToMatch(targetsToMatch);
            q.SetCorrectFeedback(correctFeedback);
            q.SetWrongFeedback(wrongFeedback);
        });
}

CMetaMPage* AddBranchingQuestionScreen(CKestrovaDoc& doc, const CString& name, const CString& pageName,
                                       CMetaMPage* after, const CString& question, const FiveTexts& options,
                                       const FiveTexts& branchTargets, const CString& feedback) {
    // The only builder that passes a page type other than pt_question. RelayoutAllQuestionPanels
    // covers this type too, so its panels follow a page-size change like the others.
    return BuildQuestionScreen<CComponentMCBranching>(doc, name, pageName, after, kv::pt_branching_question,
                                                      true, [&](CComponentMCBranching& q) {
                                                          q.SetQuestionText(question);
                                                          q.SetOptionTexts(options.data());
                                                          // Target i belongs to option i. There are no correct
                                                          // flags and no pair of feedbacks in this kind; a
                                                          // single feedback text serves the whole question.
                                                          q.SetBranchTargets(branchTargets.data());
                                                          q.SetFeedback(feedback);
                                                      });
}

CMetaMPage* AddLikertScreen(CKestrovaDoc& doc, const CString& name, const CString& pageName,
                            CMetaMPage* after, const LikertSettings& s) {
    // Every field of the struct is passed on, including those that matter only in some modes, so a
    // caller may rely on the defaults for the rest. Start and End both default to 0, so a scale of
    // any length needs at least one of them set.
    return BuildQuestionScreen<CComponentLikert>(doc, name, pageName, after, kv::pt_question, true,
                                                 [&](CComponentLikert& q) {
                                                     q.SetQuestionText(s.Question);
                                                     q.SetHorizontal(s.Horizontal);
                                                     q.SetShowFill(s.ShowFill);
                                                     q.SetShowValue(s.ShowValue);
                                                     // The number mode and the word values further down
                                                     // are set independently; the words are passed as one
                                                     // string even when numbers are used as values.
                                                     q.SetUseNumbers(s.NumbersAsValues);
                                                     q.SetStart(s.Start);
                                                     q.SetEnd(s.End);
                                                     q.SetStartLabel(s.StartLabel);
                                                     q.SetEndLabel(s.EndLabel);
                                                     q.SetSnapToWhole(s.SnapToWhole);
                                                     q.SetEvaluate(s.Evaluate);
                                                     // Passed, like the tolerance, whatever Evaluate
                                                     // says, so the object keeps these values even when
                                                     // the answer is not to be evaluated.
                                                     q.SetCorrectValue(s.CorrectValue);
                                                     q.SetDecimals(s.Decimals);
                                                     q.SetCorrectFeedback(s.CorrectFeedback);
                                                     q.SetWrongFeedback(s.WrongFeedback);
                                                     q.SetWordValues(s.WordValues);
                                                     q.SetTolerance(s.Tolerance);
                                                     q.SetMarkers(s.Markers);
                                                 });
}

CMetaMPage* AddFlashQuestionScreen(CKestrovaDoc& doc, const CString& name, const CString& pageName,
                                   CMetaMPage* after, const CString& swfFile, int flashVersion,
                                   const CString& windowMode, COLORREF background, const CString& flashVars) {
    // The false switches off the question font, so this object keeps whatever font state its
    // constructor gave it.
    return BuildQuestionScreen<CComponentFlashQuestion>(doc, name, pageName, after, kv::pt_question, false,
                                                        [&](CComponentFlashQuestion& q) {
                                                            q.SetSWFFile(swfFile);
                                                            q.SetBackgroundColour(background);
                                                            q.SetFlashVars(flashVars);
                                                            q.SetFlashVersion(flashVersion);
                                                            q.SetWindowMode(windowMode);
                                                            // With FALSE, UpdateData moves values from the
                                                            // members to the controls in the MFC manner, so it
                                                            // has to follow the setters; a value set after it
                                                            // would not be carried over by this call.
                                                            q.UpdateData(FALSE);
                                                        });
}

// Takes after before pageName, the reverse of the other builders, and puts them back into the
// common order for BuildQuestionScreen.
CMetaMPage* AddFreeFormTextScreen(CKestrovaDoc& doc, CMetaMPage* after, const CString& pageName) {
    return BuildQuestionScreen<CComponentFreeFormText>(doc, u"Free form text question", pageName, after,
                                                       kv::pt_question, true, [&](CComponentFreeFormText& q) {
                                                           q.SetInstruction(kv::kDefaultFreeFormInstruction);
                                                           // The course's feedbacks are read at the moment the
                                                           // screen is built. A later change of these defaults
                                                           // does not come back through this function.
                                                           q.SetFeedbacks(doc.FeedBackCorrect,
                                                                          doc.FeedBackWrong);
                                                       });
}
} // namespace kv
