// The custom feedback lines: items per question kind, the sound rules, branching and the preview.
#include "publish/scripts/CustomFeedback.h"
#include "document/KestrovaDoc.h"
#include "publish/engine/PublishFile.h"
#include "publish/fixture/FixtureCourse.h"
#include "publish/scripts/ScriptNode.h"
#include "questions/quiz/ComponentMCBranching.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "questions/quiz/ComponentTrueFalse.h"

#include <gtest/gtest.h>

namespace {
// Runs the writer into memory. With the defaults it covers the whole course, as in a normal
// publish.
CString Feedback(const CKestrovaDoc& doc, bool preview = false, CMetaMPage* screen = nullptr) {
    kv::StringOutput out;
    kv::scripts::WriteCustomFeedback(doc, preview, screen, out);
    return out.Text();
}

// The publish id is set by hand because it becomes the key of the ksvFdbck entries. The question
// is added straight to the screen's components, and the screen is returned so that a test can add
// more.
CMetaMPage* QuestionScreen(kvtest::FixtureCourse& course, const char* key, const char* id,
                           CComponentBase* question, int type = 3) {
    CMetaMPage* screen = course.Add(key, type);
    screen->SetPublishId(CString(id));
    screen->Components.AddTail(question);
    return screen;
}

TEST(CustomFeedback, ItemsPerQuestionKind) {
    kvtest::FixtureCourse course;
    // The document's own setting for the default wrong sound. Together with the question's flags
    // further down it leads to ksv_waf.mp3.
    course.doc.AudioWrongUseDefault = 1;
    auto* perOption = new CComponentMultipleChoice();
    perOption->SetFeedbackPerOption(TRUE);
    for (int i = 0; i < 5; ++i) {
        // Gives each option one letter, "A" for 0 up to "E" for 4, so that the expected line shows
        // the order of the items.
        perOption->SetOptionFeedback(i, CString(std::u16string(1, static_cast<char16_t>(u'A' + i))));
    }
    perOption->SetWrongFeedback(u"wrong <b>");
    // Three sound rules in a row: a sound that is on is written by its file name alone, the text
    // "Browse/record..." counts as no sound, and a sound that is off stays empty although it has a
    // path.
    perOption->SetOptionSound(0, TRUE, u"/media/Questions/Audio/a.mp3");
    perOption->SetOptionSound(1, TRUE, u"Browse/record...");
    perOption->SetOptionSound(2, FALSE, u"/media/c.mp3");
    QuestionScreen(course, "1", "1_1q", perOption);

    auto* trueFalse = new CComponentTrueFalse();
    trueFalse->SetWrongFeedback(u"No \"really\"");
    trueFalse->SetCorrectFeedback(u"Yes\nindeed");
    trueFalse->m_bWrongSoundOn = TRUE;
    trueFalse->m_bWrongUseDefault = TRUE;
    trueFalse->m_bCorrectSoundOn = TRUE;
    trueFalse->m_bCorrectUseDefault = FALSE;
    // The same text in other capitals, with the sound on and the default off: it still counts as
    // no sound, so the comparison ignores case.
    trueFalse->m_strCorrectSound = u"browse/RECORD...";
    QuestionScreen(course, "2", "2_1q", trueFalse);

    auto* branching = new CComponentMCBranching();
    // There is one feedback text for a branching question, and the expected line carries it twice,
    // filling both places of the pair.
    branching->SetFeedback(u"Pick one");
    QuestionScreen(course, "3", "3_1q", branching, 12);
    // A branching question on a question screen and a question on a content screen add nothing.
    QuestionScreen(course, "4", "4_1m", new CComponentTrueFalse(), 2);

    // Feedback per option lists the five options and then the wrong text, while its audio line has
    // the five options only. True/false puts wrong before correct. Angle brackets become entities
    // and a line break becomes <br>. The branching audio pair is written without a space after its
    // comma.
    EXPECT_EQ(Feedback(course.doc).ToUtf8(),
              CString(u"/* custom feedback for specific questions */\n"
                      u"ksvFdbck[\"1_1q\"] = [\"A\", \"B\", \"C\", \"D\", \"E\", \"wrong &lt;b&gt;\"];\n"
                      u"ksvFdbck.audio[\"1_1q\"] = [\"a.mp3\", \"\", \"\", \"\", \"\"];\n"
                      u"ksvFdbck[\"2_1q\"] = [\"No \\\"really\\\"\", \"Yes<br>indeed\"];\n"
                      u"ksvFdbck.audio[\"2_1q\"] = [\"ksv_waf.mp3\", \"\"];\n"
                      u"ksvFdbck[\"3_1q\"] = [\"Pick one\", \"Pick one\"];\n"
                      u"ksvFdbck.audio[\"3_1q\"] = [\"\",\"\"];\n")
                  .ToUtf8());
}

TEST(CustomFeedback, APreviewWritesOneScreenOnly) {
    kvtest::FixtureCourse course;
    QuestionScreen(course, "1", "1_1q", new CComponentTrueFalse());
    CMetaMPage* second = QuestionScreen(course, "2", "2_1q", new CComponentTrueFalse());
    const CString text = Feedback(course.doc, true, second);
    EXPECT_LT(text.Find(u"1_1q"), 0);
    EXPECT_GE(text.Find(u"ksvFdbck[\"2_1q\"]"), 0);
    // A preview without a screen writes the heading line and no entries; it does not fall back to
    // the whole course.
    EXPECT_EQ(Feedback(course.doc, true, nullptr), u"/* custom feedback for specific questions */\n");
}

TEST(CustomFeedback, TwoQuestionsOnAScreenShareTheKeyAndOtherScreensAddNothing) {
    kvtest::FixtureCourse course;
    course.Add("1", 2, kvtest::FixtureCourse::List::Main, "Content");
    EXPECT_EQ(Feedback(course.doc), u"/* custom feedback for specific questions */\n");
    auto* first = new CComponentTrueFalse();
    first->SetWrongFeedback(u"first");
    auto* second = new CComponentTrueFalse();
    second->SetWrongFeedback(u"second");
    QuestionScreen(course, "2", "2_1q", first)->Components.AddTail(second);
    const CString text = Feedback(course.doc);
    const int at = text.Find(u"ksvFdbck[\"2_1q\"] = [\"first\"");
    EXPECT_GE(at, 0);
    // Both entries are written in the order of the questions on the screen. As they assign to the
    // same key, the second is the one that remains when the script runs.
    EXPECT_GT(text.Find(u"ksvFdbck[\"2_1q\"] = [\"second\""), at);
}

TEST(CustomFeedback, UnreadableFeedbackStillClosesItsEntry) {
    kvtest::FixtureCourse course;
    auto* q = new CComponentTrueFalse();
    // RTF whose groups are never closed. What becomes of the text is left open. The test asks only
    // that the entry is started and that the complete audio line is there as well.
    q->SetWrongFeedback(u"{\\rtf1 {\\b unclosed");
    QuestionScreen(course, "1", "1_1q", q);
    const CString text = Feedback(course.doc);
    EXPECT_GE(text.Find(u"ksvFdbck[\"1_1q\"] = [\""), 0);
    EXPECT_GE(text.Find(u"ksvFdbck.audio[\"1_1q\"] = [\"\", \"\"];\n"), 0);
}

TEST(CustomFeedback, HostileFeedbackParses) {
    KV_REQUIRE_NODE();
    kvtest::FixtureCourse course;
    auto* q = new CComponentTrueFalse();
    // Characters that could break a string literal or a page: a quote, a backslash, the line
    // separator U+2028, which older JavaScript treats as a line end, and a closing script tag. The
    // publish id below has a quote and a backslash too, since it is written as a key.
    q->SetWrongFeedback(u"a\"b\\c\u2028</script>");
    QuestionScreen(course, "1", "1\"_\\1q", q);
    // The written lines only assign to ksvFdbck and its audio member, so both objects have to be
    // declared before node can run them.
    const CString script = u"var ksvFdbck = {}; ksvFdbck.audio = {};\n" + Feedback(course.doc);
    ASSERT_EQ(kvtest::NodeCheckError(script), "");
    // After C++ and JavaScript have each undone their escapes, the key is 1"_\1q, the very id
    // given to the screen.
    const auto values = kvtest::NodeValues(script, {"ksvFdbck['1\"_\\\\1q'][0]"});
    ASSERT_EQ(values.size(), 1u) << (values.empty() ? "" : values[0]);
    // The text comes back unchanged except for the angle brackets, which are entities, so the tag
    // cannot end a script element.
    EXPECT_EQ(values[0], CString(u"a\"b\\c\u2028&lt;/script&gt;").ToUtf8());
}
} // namespace

namespace {
// Stored RTF feedback goes through the rich-text converter: its paragraphs and runs as the page
// files write them, a quote or a closing script tag in the text harmless in the script.
TEST(CustomFeedback, RichTextFeedbackGoesThroughTheConverter) {
    KV_REQUIRE_NODE();
    kvtest::FixtureCourse course;
    auto* q = new CComponentTrueFalse();
    // RTF gives font sizes in half points, so \fs24 is the 12pt of the expected text.
    q->SetWrongFeedback(
        u"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Say {\\b \"no\"}\\par </script>\\par}");
    // This text is not RTF, so it gets no spans and only has its angle brackets turned into
    // entities.
    q->SetCorrectFeedback(u"plain <i>");
    QuestionScreen(course, "1", "1_1q", q);
    const CString script = u"var ksvFdbck = {}; ksvFdbck.audio = {};\n" + Feedback(course.doc);
    ASSERT_EQ(kvtest::NodeCheckError(script), "") << script.ToUtf8();
    const auto values = kvtest::NodeValues(script, {"ksvFdbck['1_1q'][0]", "ksvFdbck['1_1q'][1]"});
    ASSERT_EQ(values.size(), 2u) << (values.empty() ? "" : values[0]);
    // One outer span holds both paragraphs. The bold run has a span of its own, which also takes
    // in the <br> of the first paragraph's end, while the end of the last paragraph adds no break.
    EXPECT_EQ(
        values[0],
        "<span style='text-align:left; margin-left:0px;'>Say <span style='font-size: 12pt; "
        "font-family:Arial; color: #000000; font-weight:bold; '>\"no\"<br></span>&lt;/script&gt;</span>")
        << values[0];
    EXPECT_EQ(values[1], "plain &lt;i&gt;");
}
} // namespace
