// The free-form question's fragment and the registration of every question kind's writers.
#include "publish/questions/QuestionFrame.h"
#include "publish/questions/QuestionWriters.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/builders/PublishPictures.h"
#include "objects/ComponentTypes.h"
#include "publish/pages/PageObjectWriters.h"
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

namespace kv {
namespace {
// A writer pair for a kind: the object is cast to its class; other objects get nothing.
template <class T>
PageObjectWriter KindWriter(void (*contents)(TextOutput&, T&, PageState&), void (*scripts)(PageState&, T&)) {
    // The lambdas below capture the plain function pointers by value, so the returned writer stays
    // usable after this call ends.
    PageObjectWriter writer;
    // Without a contents function the member stays unset, which registers a kind for its scripts
    // alone.
    if (contents != nullptr) {
        writer.contents = [contents](TextOutput& out, CComponentBase& object, PageState& page) {
            // The pointer form of the cast gives null on a mismatch instead of throwing, so an
            // object of another class is skipped quietly.
            if (auto* question = dynamic_cast<T*>(&object)) {
                contents(out, *question, page);
            }
        };
    }
    // Set without a null test, unlike contents, so each registration has to pass a scripts
    // function.
    writer.scripts = [scripts](CComponentBase& object, PageState& page) {
        if (auto* question = dynamic_cast<T*>(&object)) {
            scripts(page, *question);
        }
    };
    return writer;
}
} // namespace

void WriteFreeTextHtml(TextOutput& out, CComponentFreeFormText& question, PageState& page) {
    // Comes before the instruction and the HTML are taken from the question; by the MFC
    // convention, TRUE moves data from the controls into the members.
    question.UpdateData(TRUE);
    const CKestrovaDoc* doc = page.context.doc;
    // Unlike the kinds built from templates through QuestionFrame, this question generates its own
    // HTML; the snippet hands it the document, screen and button values it needs.
    FreeFormPage snippet;
    // A page without a document gets no question bar, height 0 and a 0 by 0 button picture; one
    // without a screen gets an empty name.
    snippet.showQuestionBar = doc != nullptr ? doc->ShowQBar : FALSE;
    snippet.questionBarHeight = doc != nullptr ? doc->QBarHeight : 0;
    snippet.screenName = page.screen != nullptr ? page.screen->GetName() : CString();
    snippet.doneButtonLabel = questions::ButtonCaption(doc, kBtnDone);
    snippet.donePicture = doc != nullptr ? PublishedButtonPictureSize(*doc, kBtnDone) : CSize(0, 0);
    snippet.printButtonLabel = questions::ButtonCaption(doc, kBtnPrint);
    snippet.stemHtml = questions::QuestionTextHtml(question.GetInstruction(), page.context.rich);
    CString html;
    question.GenerateHTML(snippet, html);
    // Only line feeds at the very end are cut: "a\nb\n\n" is written as "a\nb".
    html.TrimRight(u"\n");
    out.WriteString(html);
}

// Ties each question type to its contents and scripts functions. The class named in KindWriter has
// to match the type constant beside it: with a wrong class the cast fails and the question puts
// nothing on the page.
void InstallQuestionWriters() {
    SetPageObjectWriter(kCompleteParagraph,
                        KindWriter<CComponentCompleteParagraph>(
                            &WriteCompleteParagraphHtml, [](PageState& page, CComponentCompleteParagraph&) {
                                // The script function needs only the page, so a lambda drops the
                                // question to fit the expected signature. It must capture nothing,
                                // since only then does it convert to a function pointer.
                                AddCompleteParagraphScript(page);
                            }));
    // Both functions already take the page and the question in the expected form, so they are
    // passed directly.
    SetPageObjectWriter(kFillBlanks,
                        KindWriter<CComponentFillBlanks>(&WriteFillBlanksHtml, &AddFillBlanksScript));
    SetPageObjectWriter(kMatchPairs, KindWriter<CComponentMatchPairs>(
                                         &WriteMatchPairsHtml, [](PageState& page, CComponentMatchPairs&) {
                                             AddMatchPairsScript(page);
                                         }));
    SetPageObjectWriter(kMultipleChoice, KindWriter<CComponentMultipleChoice>(&WriteMultipleChoiceHtml,
                                                                              &AddMultipleChoiceScript));
    SetPageObjectWriter(kPartIdentification, KindWriter<CComponentPartIdentification>(
                                                 &WritePartIdentificationHtml, &AddPartIdentificationScript));
    SetPageObjectWriter(kFreeFormText,
                        KindWriter<CComponentFreeFormText>(&WriteFreeTextHtml, &AddFreeTextScript));
    // The Flash question's fragment is the activity snippet the page files write themselves.
    SetPageObjectWriter(kFlashQuestion, KindWriter<CComponentFlashQuestion>(
                                            nullptr, [](PageState& page, CComponentFlashQuestion&) {
                                                // The null contents argument above leaves this kind
                                                // with a scripts step only.
                                                AddFlashQuestionScript(page);
                                            }));
    SetPageObjectWriter(kLikert, KindWriter<CComponentLikert>(&WriteLikertHtml, &AddLikertScript));
    SetPageObjectWriter(kTrueFalse, KindWriter<CComponentTrueFalse>(
                                        &WriteTrueFalseHtml, [](PageState& page, CComponentTrueFalse&) {
                                            AddTrueFalseScript(page);
                                        }));
    SetPageObjectWriter(kDropdown, KindWriter<CComponentDropdown>(&WriteDropdownHtml,
                                                                  [](PageState& page, CComponentDropdown&) {
                                                                      AddDropdownScript(page);
                                                                  }));
    SetPageObjectWriter(
        kMCBranching,
        KindWriter<CComponentMCBranching>(&WriteBranchingHtml, [](PageState& page, CComponentMCBranching&) {
            // The branching number is worked out each time the script is added, from that page's
            // context and screen, not once at registration.
            AddBranchingScript(page, BranchingNumber(page.context, page.screen));
        }));
}
} // namespace kv
