// The question panels drawn from their objects: each kind's values put at its controls' ids.
#include "qeditors/PanelPainters.h"

#include "objects/ComponentTypes.h"
#include "qeditors/BranchingIds.h"
#include "qeditors/FlashQuestionIds.h"
#include "qeditors/FreeFormTextIds.h"
#include "qeditors/LikertIds.h"
#include "qeditors/MatchPairsIds.h"
#include "qeditors/MultipleChoiceIds.h"
#include "qeditors/PanelIds.h"
#include "qeditors/PanelLikeness.h"
#include "qeditors/ParagraphIds.h"
#include "qeditors/PartsIdentificationIds.h"
#include "qeditors/TrueFalseIds.h"
#include "questions/ComponentPanel.h"
#include "questions/activities/ComponentFlashQuestion.h"
#include "questions/quiz/ComponentFreeFormText.h"
#include "questions/quiz/ComponentLikert.h"
#include "questions/quiz/ComponentMCBranching.h"
#include "questions/quiz/ComponentMatchPairs.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "questions/quiz/ComponentPartIdentification.h"
#include "questions/quiz/ComponentTrueFalse.h"
#include "questions/quiz/ParagraphQuestion.h"
#include "questions/quiz/QuestionText.h"

namespace kv::qeditors {
namespace {
// The status, Non-assessable and the two feedback texts every question panel shows.
PanelContent Common(const CComponentQuestion& q) {
    // Feedback texts are not entered here: the kinds add them through PutFeedback or under ids of
    // their own.
    PanelContent c;
    // This one flag decides both the status word below and whether DrawPanelLikeness may add the
    // red cross.
    c.valid = q.IsValid() != FALSE;
    c.texts[IDC_STATUS] = CString(c.valid ? u"Valid" : u"Incomplete");
    c.checks[IDC_NON_ASSESSABLE] = q.m_bNonAssessable != FALSE;
    return c;
}

// An empty text makes no entry, so the control shows whatever text the template gives it. Anything
// else is first reduced to plain text, because the likeness draws with a single font and cannot
// show formatting.
void Put(PanelContent& c, int id, const CString& stored) {
    if (!stored.IsEmpty()) {
        c.texts[id] = kv::QuestionPlainText(stored);
    }
}

// For templates that use the shared feedback ids; free-form text and Likert have their own ids and
// call Put directly.
void PutFeedback(PanelContent& c, const CString& correct, const CString& wrong) {
    Put(c, IDC_CORRECT_FEEDBACK, correct);
    Put(c, IDC_WRONG_FEEDBACK, wrong);
}

// Option i is spread over three id tables, for its text, its correct box and its feedback. The
// tables must keep the same order and hold at least kChoiceOptions ids, or values land at another
// option's controls.
PanelContent MultipleChoice(const CComponentMultipleChoice& q) {
    PanelContent c = Common(q);
    Put(c, mc::IDC_QUESTION, q.GetQuestionText());
    for (int i = 0; i < kv::kChoiceOptions; ++i) {
        Put(c, mc::kOptionIds[i], q.GetStoredOption(i));
        c.checks[mc::kCorrectIds[i]] = q.GetStoredCorrect(i) != FALSE;
        Put(c, mc::kOptionFeedbackIds[i], q.GetOptionFeedback(i));
    }
    c.checks[mc::IDC_RADIO_BEHAVIOUR] = q.GetOneAnswer() != FALSE;
    // The flag only sets the tick: the option feedbacks above and the two common ones below are
    // entered whichever way it stands.
    c.checks[mc::IDC_OPTION_FEEDBACK] = q.GetFeedbackPerOption() != FALSE;
    PutFeedback(c, q.GetCorrectFeedback(), q.GetWrongFeedback());
    return c;
}

PanelContent TrueFalse(const CComponentTrueFalse& q) {
    PanelContent c = Common(q);
    Put(c, tf::IDC_INSTRUCTION, q.GetInstruction());
    Put(c, tf::IDC_STATEMENT, q.GetStatement());
    // Each radio button follows its own stored flag, so nothing here makes sure that exactly one
    // of the two is chosen.
    for (int i = 0; i < 2; ++i) {
        Put(c, tf::kOptionIds[i], q.GetStoredOption(i));
        c.checks[tf::kRadioIds[i]] = q.GetStoredCorrect(i) != FALSE;
    }
    PutFeedback(c, q.GetCorrectFeedback(), q.GetWrongFeedback());
    return c;
}

// This kind has a single feedback under its own id, so PutFeedback is not used. Each option's text
// and its branch share an index.
PanelContent Branching(const CComponentMCBranching& q) {
    PanelContent c = Common(q);
    Put(c, branching::IDC_QUESTION, q.GetQuestionText());
    Put(c, branching::IDC_FEEDBACK, q.GetFeedback());
    for (int i = 0; i < kv::kBranchOptions; ++i) {
        Put(c, branching::kOptionIds[i], q.GetStoredOption(i));
        Put(c, branching::kBranchIds[i], q.GetStoredBranch(i));
    }
    return c;
}

PanelContent MatchPairs(const CComponentMatchPairs& q) {
    PanelContent c = Common(q);
    Put(c, pairs::IDC_QUESTION, q.GetQuestionText());
    // The smaller of 5 and kPairCount ends the loop; pairs from index 5 on, if there are any, are
    // not entered.
    for (int i = 0; i < 5 && i < kv::kPairCount; ++i) {
        Put(c, pairs::kLeftTextIds[i], q.GetLeftTexts()[i]);
        Put(c, pairs::kRightTextIds[i], q.GetRightTexts()[i]);
    }
    c.checks[pairs::IDC_ZOOM] = q.GetZoomImages() != FALSE;
    PutFeedback(c, q.GetCorrectFeedback(), q.GetWrongFeedback());
    return c;
}

// Serves three kinds in the table below: complete the paragraph, fill the blanks and dropdown. An
// entry whose id is not in the template drawn does no harm, since the likeness looks values up by
// the ids of its items.
PanelContent Paragraph(const CComponentParagraphQuestion& q) {
    PanelContent c = Common(q);
    Put(c, para::IDC_INSTRUCTION, q.GetInstruction());
    Put(c, para::IDC_QUESTION, q.GetQuestionText());
    for (int i = 0; i < kv::kParagraphSlots; ++i) {
        Put(c, para::kSlotIds[i], q.GetSlots()[i]);
    }
    PutFeedback(c, q.GetCorrectFeedback(), q.GetWrongFeedback());
    return c;
}

PanelContent FreeForm(const CComponentFreeFormText& q) {
    PanelContent c = Common(q);
    Put(c, ff::IDC_INSTRUCTION, q.GetInstruction());
    Put(c, ff::IDC_CORRECT_FEEDBACK, q.GetStoredCorrectFeedback());
    Put(c, ff::IDC_WRONG_FEEDBACK, q.GetStoredWrongFeedback());
    for (int i = 0; i < kv::kFreeFormKeywords; ++i) {
        Put(c, ff::kKeywordIds[i], q.GetKeyword(i));
    }
    return c;
}

PanelContent Likert(const CComponentLikert& q) {
    PanelContent c = Common(q);
    Put(c, lk::IDC_QUESTION, q.GetQuestionText());
    Put(c, lk::IDC_CORRECT_FEEDBACK, q.GetCorrectFeedback());
    Put(c, lk::IDC_WRONG_FEEDBACK, q.GetWrongFeedback());
    Put(c, lk::IDC_START_TEXT, q.GetStartLabel());
    Put(c, lk::IDC_END_TEXT, q.GetEndLabel());
    Put(c, lk::IDC_WORD_VALUES, q.GetWordValues());
    // Numbers do not go through Put: indexing the map creates the entry and Format fills it, so a
    // count of 0 is shown as "0".
    c.texts[lk::IDC_MARKERS].Format(u"%d", q.GetMarkers());
    c.checks[lk::IDC_HORIZONTAL] = q.GetHorizontal() != FALSE;
    c.checks[lk::IDC_SHOW_FILL] = q.GetShowFill() != FALSE;
    c.checks[lk::IDC_SHOW_VALUE] = q.GetShowValue() != FALSE;
    c.checks[lk::IDC_USE_NUMBERS] = q.GetUseNumbers() != FALSE;
    c.checks[lk::IDC_EVALUATE] = q.GetEvaluate() != FALSE;
    return c;
}

PanelContent PartIdentification(const CComponentPartIdentification& q) {
    PanelContent c = Common(q);
    Put(c, parts::IDC_QUESTION, q.GetQuestionText());
    Put(c, parts::IDC_IMAGE_PATH, q.GetImageFile());
    c.texts[parts::IDC_TARGETS].Format(u"%d", q.GetTargetCount());
    c.texts[parts::IDC_TO_MATCH].Format(u"%d", q.GetTargetsToMatch());
    c.checks[parts::IDC_REDUCE_TO_FIT] = q.GetReduceToFit() != FALSE;
    PutFeedback(c, q.GetCorrectFeedback(), q.GetWrongFeedback());
    return c;
}

// Sets the status and the Non-assessable tick itself instead of calling Common, reading the latter
// through a getter and not the member Common uses.
PanelContent Flash(const CComponentFlashQuestion& q) {
    PanelContent c;
    c.valid = q.IsValid() != FALSE;
    c.texts[IDC_STATUS] = CString(c.valid ? u"Valid" : u"Incomplete");
    c.checks[IDC_NON_ASSESSABLE] = q.GetNonAssessable() != FALSE;
    // These three are assigned without Put, so they appear exactly as stored, and an empty one
    // still makes an entry that blanks the control in place of the template's text.
    c.texts[flash::IDC_MOVIE] = q.GetSWFFile();
    c.texts[flash::IDC_FLASH_VARS] = q.GetFlashVars();
    c.texts[flash::IDC_WINDOW_MODE] = q.GetWindowMode();
    c.texts[flash::IDC_VERSION].Format(u"%d", q.GetFlashVersion());
    return c;
}

// Adapts a content function for one question class to the common painter signature. Content is a
// template argument, so each instance is an ordinary function whose address fits the constexpr
// table.
template <class Question, PanelContent (*Content)(const Question&)>
void Paint(CDC& dc, const RECT& rect, const CComponentBase& object, bool marks) {
    // An object that is not of the expected class is passed over and nothing is drawn.
    if (const auto* question = dynamic_cast<const Question*>(&object)) {
        const int type = object.GetType();
        // The template follows the object's own type and not the table row, which lets the three
        // paragraph kinds share one instance of Paint. Flash questions are looked up among the
        // activity panels, the other kinds among the question panels.
        const UINT resource =
            type == kv::kFlashQuestion ? kv::ActivityPanelResource(type) : kv::QuestionPanelResource(type);
        DrawPanelLikeness(dc, rect, resource, Content(*question), marks);
    }
}

struct KindPainter {
    int type;
    kv::PanelPainter painter;
};
// Both functions below run over this table, so a row added here is registered and withdrawn
// without further changes. The class in a row must match what objects of that type really are, or
// the cast in Paint fails and the panel stays undrawn.
constexpr KindPainter kPainters[] = {
    {kv::kMultipleChoice, &Paint<CComponentMultipleChoice, &MultipleChoice>},
    {kv::kTrueFalse, &Paint<CComponentTrueFalse, &TrueFalse>},
    {kv::kMCBranching, &Paint<CComponentMCBranching, &Branching>},
    {kv::kMatchPairs, &Paint<CComponentMatchPairs, &MatchPairs>},
    {kv::kCompleteParagraph, &Paint<CComponentParagraphQuestion, &Paragraph>},
    {kv::kFillBlanks, &Paint<CComponentParagraphQuestion, &Paragraph>},
    {kv::kDropdown, &Paint<CComponentParagraphQuestion, &Paragraph>},
    {kv::kFreeFormText, &Paint<CComponentFreeFormText, &FreeForm>},
    {kv::kLikert, &Paint<CComponentLikert, &Likert>},
    {kv::kPartIdentification, &Paint<CComponentPartIdentification, &PartIdentification>},
    {kv::kFlashQuestion, &Paint<CComponentFlashQuestion, &Flash>},
};
} // namespace

void RegisterQuestionPainters() {
    for (const KindPainter& k : kPainters) {
        kv::RegisterPanelPainter(k.type, k.painter);
    }
}

// Passes null for the same types that RegisterQuestionPainters fills, in the same order.
void UnregisterQuestionPainters() {
    for (const KindPainter& k : kPainters) {
        kv::RegisterPanelPainter(k.type, nullptr);
    }
}
} // namespace kv::qeditors
