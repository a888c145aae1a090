// Multiple choice, branching and true/false: option chunks under a stem.
#include "publish/questions/QuestionFrame.h"
#include "publish/questions/QuestionWriters.h"

#include "questions/quiz/ComponentMCBranching.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "questions/quiz/ComponentTrueFalse.h"
#include "questions/quiz/QuestionText.h"

namespace kv {
namespace {
using namespace questions;

// One chunk per option up to the last one with text; empty options before it keep their place.
CString OptionChunks(const QuestionFrame& frame, const char16_t* chunkTemplate, const CString* options) {
    // The piece is fetched once with its placeholders intact, and each option fills in its own
    // copy.
    const CString chunk = frame.Piece(chunkTemplate, LineFeeds::Keep);
    // With text only in options 0 and 2, the count is 3: option 1 still gets a chunk, so option 2
    // keeps the number 2.
    const int count = CountPublishedOptions(options, kChoiceOptions);
    CString text;
    for (int i = 0; i < count; ++i) {
        CString copy = chunk;
        // The number goes in before the author's text, so a "<~num~>" typed into an option is not
        // replaced by its index.
        copy.Replace(u"<~num~>", Number(i));
        copy.Replace(u"<~optiontext~>", QuestionTextHtml(options[i], frame.Rich()));
        text += copy;
    }
    return text;
}

void WriteChoiceFragment(TextOutput& out, PageState& page, const char* className, const CString* options,
                         const CString& stem) {
    // Multiple choice and branching share this path and differ only in the class name given to the
    // frame and in how the caller gets the option texts.
    const QuestionFrame frame(page, className);
    const CString chunks = OptionChunks(frame, u"question_mc_option.txt", options);
    frame.Write(out, u"question_mc.txt", kTopPart,
                {{u"<~options~>", chunks}, {u"<~stem~>", QuestionTextHtml(stem, frame.Rich())}});
}
} // namespace

void WriteMultipleChoiceHtml(TextOutput& out, CComponentMultipleChoice& question, PageState& page) {
    // Declared first, so it is destroyed last: the option pointers are fetched and the fragment is
    // written while it still exists.
    const PanelRoundTrip panel(question);
    CString* options = nullptr;
    BOOL* correct = nullptr;
    // The correct flags come with the texts but do not go into the fragment, which carries only
    // the options and the stem.
    question.GetChoices(&options, &correct, TRUE);
    WriteChoiceFragment(out, page, "CComponentMultipleChoice", options, question.GetQuestionText());
}

void WriteBranchingHtml(TextOutput& out, CComponentMCBranching& question, PageState& page) {
    const PanelRoundTrip panel(question);
    CString* options = nullptr;
    question.GetOptionTexts(&options, TRUE);
    WriteChoiceFragment(out, page, "CComponentMCBranching", options, question.GetQuestionText());
}

void WriteTrueFalseHtml(TextOutput& out, CComponentTrueFalse& question, PageState& page) {
    // Closes a panel it made, as the other kinds do.
    const PanelRoundTrip panel(question);
    CString* options = nullptr;
    BOOL* correct = nullptr;
    // True/false does not go through WriteChoiceFragment because it has its own templates and two
    // texts: the statement fills <~stemtf~> and the instruction fills <~stem~>.
    question.GetChoices(&options, &correct, TRUE);
    const QuestionFrame frame(page, "CComponentTrueFalse");
    const CString chunks = OptionChunks(frame, u"question_tf_option.txt", options);
    frame.Write(out, u"question_tf.txt", kTopPart,
                {{u"<~options~>", chunks},
                 {u"<~stemtf~>", QuestionTextHtml(question.GetStatement(), frame.Rich())},
                 {u"<~stem~>", QuestionTextHtml(question.GetInstruction(), frame.Rich())}});
}
} // namespace kv
