// The answer table: every kind's answer text, encoded with the screen's publish id and decoded
// again by the player core's own decoder; which screens get a line.
#include "publish/tables/TablesFixture.h"

#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "publish/engine/TextEscaping.h"
#include "publish/scripts/ScriptNode.h"
#include "publish/tables/AnswerTable.h"
#include "questions/quiz/ComponentCompleteParagraph.h"
#include "questions/quiz/ComponentDropdown.h"
#include "questions/quiz/ComponentFillBlanks.h"
#include "questions/quiz/ComponentFreeFormText.h"
#include "questions/quiz/ComponentLikert.h"
#include "questions/quiz/ComponentMCBranching.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "questions/quiz/ComponentTrueFalse.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
using namespace kvtest;

// Slots past the given texts stay empty and FALSE, so a three-text call leaves D and E blank. At
// most five texts fit, and correct needs an entry for each text because the loop indexes both by
// the same i.
CComponentBase* Choice(CComponentChoiceQuestion* q, std::vector<const char16_t*> texts,
                       std::vector<BOOL> correct) {
    CString t[5];
    BOOL c[5] = {};
    for (size_t i = 0; i < texts.size(); ++i) {
        t[i] = texts[i];
        c[i] = correct[i];
    }
    q->SetChoices(t, c);
    return q;
}

// The defaults give a whole-number slider with snapping. The five words are set in numbers mode as
// well, so the 7.25 case also shows that the word list does not leak into a numeric answer.
CComponentBase* Slider(bool numbers, float value, int decimals = 0, bool snap = true) {
    auto* q = new CComponentLikert();
    q->SetUseNumbers(numbers);
    q->SetWordValues(u"never;rarely;sometimes;often;always");
    q->SetCorrectValue(value);
    q->SetDecimals(decimals);
    q->SetSnapToWhole(snap);
    return q;
}

// The position in the vector is the slot of the blank, so an empty text in the middle makes a gap.
// There may be at most kv::kParagraphSlots words.
CComponentBase* Blanks(std::vector<const char16_t*> words) {
    auto* q = new CComponentFillBlanks();
    CString w[kv::kParagraphSlots];
    for (size_t i = 0; i < words.size(); ++i) {
        w[i] = words[i];
    }
    q->SetWords(w);
    return q;
}

// One question kind or edge case. The factory builds a new component for the screen it is added
// to, and text is the plain answer before encoding. The name is printed when a check fails.
struct AnswerCase {
    const char* name;
    int screenType;
    std::function<CComponentBase*()> make;
    const char16_t* text;
};

// The list is built on the first call and the same object is returned after that. The tests depend
// on its order: position 0 becomes screen 1, expression 0 and expected value 0.
const std::vector<AnswerCase>& Cases() {
    static const std::vector<AnswerCase> cases = {
        {"multiple choice A to C with B correct", kv::pt_question,
         [] {
             // An option gives 01 when correct and 00 when not, joined by commas. The two unused
             // slots at the end add nothing, so three options give three codes.
             return Choice(new CComponentMultipleChoice(), {u"Red", u"Green", u"Blue"}, {FALSE, TRUE, FALSE});
         },
         u"00,01,00"},
        {"multiple choice with D empty keeps D, options after E dropped", kv::pt_question,
         [] {
             // The last text is in slot E, so five codes are expected. The empty D in between must
             // still give its 00, or the code for E would move into the place of D.
             return Choice(new CComponentMultipleChoice(), {u"a", u"b", u"c", u"", u"e"},
                           {TRUE, FALSE, TRUE, FALSE, FALSE});
         },
         u"01,00,01,00,00"},
        {"true/false with A correct", kv::pt_question,
         [] {
             return Choice(new CComponentTrueFalse(), {u"True", u"False"}, {TRUE, FALSE});
         },
         u"01,00"},
        {"branching with three targets", kv::pt_branching_question,
         [] {
             // No option is marked correct on a branching question. The expected text still has 01
             // for the first option and 00 for the other two.
             auto* q = new CComponentMCBranching();
             const CString options[5] = {u"Left", u"Middle", u"Right"};
             const CString keys[5] = {u"west", u"centre", u"east"};
             q->SetOptionTexts(options);
             q->SetBranchTargets(keys);
             return q;
         },
         u"01,00,00"},
        {"slider words mode, correct value 3", kv::pt_question, [] { return Slider(false, 3.0F); }, u"2"},
        {"slider words mode, correct value 0.4", kv::pt_question, [] { return Slider(false, 0.4F); }, u"0"},
        {"slider numbers mode, two decimals, no snapping", kv::pt_question,
         [] { return Slider(true, 7.25F, 2, false); }, u"7.25"},
        {"fill in the blanks with words 1, 2 and 4", kv::pt_question,
         [] {
             // Slot 3 is empty and leaves no gap in the text: the fourth word follows the second
             // directly. The alternatives of slot 2 keep their semicolon.
             return Blanks({u"one", u"two;deux", u"", u"four"});
         },
         u"one,two;deux,four"},
        {"characters above 255 and quotes", kv::pt_question,
         [] {
             // The emoji takes two UTF-16 units, which must both come back from the decoder. The
             // quotes, the backslash and the closing script tag must survive the round trip
             // unchanged.
             return Blanks({u"\u6f22\u5b57", u"\U0001F600", u"say \"hi\" \\ </script>"});
         },
         u"\u6f22\u5b57,\U0001F600,say \"hi\" \\ </script>"},
        {"dropdown: the first option of each answer list", kv::pt_question,
         [] {
             auto* q = new CComponentDropdown();
             // An answer list gives the text before its first semicolon, with the spaces around it
             // trimmed, so " Seine ;Loire" becomes "Seine". The slots left empty add nothing.
             const CString answers[kv::kParagraphSlots] = {u"Paris;Rome;Oslo", u" Seine ;Loire"};
             q->SetAnswers(answers);
             return q;
         },
         u"Paris,Seine"},
    };
    return cases;
}

TEST(AnswerTable, EveryKindDecodesToItsTextWithThePublishId) {
    KV_REQUIRE_NODE();
    TablesInstall install;
    FixtureCourse c;
    std::vector<std::string> expressions;
    int n = 0;
    for (const AnswerCase& a : Cases()) {
        ++n;
        // The publish id is also the key of the encoding, so it differs from case to case: case 3
        // gets "3_21q". The ids are four to six characters long, and texts such as "00,01,00" are
        // longer than their key.
        const std::string id = std::to_string(n) + "_" + std::to_string(n * 7) + "q";
        CMetaMPage* screen = AddScreen(c, std::to_string(n).c_str(), a.screenType, id.c_str());
        CComponentBase* question = AddComplete(screen, a.make());
        // Checking the plain text first separates the two possible causes: a failure here lies in
        // collecting the answer, a failure in the last loop alone lies in encoding or decoding.
        EXPECT_EQ(kv::tables::AnswerText(*question), CString(a.text)) << a.name;
        // Pushed in case order, so that read[i] below belongs to Cases()[i].
        expressions.push_back("ksv.answer(\"" + id + "\")");
    }
    // The script is made once, after the loop, so it holds the answers of the whole list side by
    // side and a mix-up between screens would show.
    const CString script = PagesScriptOf(c);
    ASSERT_EQ(NodeCheckError(script), "");
    const auto read = UnderPlayer({script}, expressions);
    ASSERT_EQ(read.size(), Cases().size()) << read[0];
    // The texts as node writes them in JSON.
    CString texts = u"var t = [";
    std::vector<std::string> each;
    for (size_t i = 0; i < Cases().size(); ++i) {
        // The escaped text goes into a JavaScript array literal. The comma after the last element
        // is harmless there, because a trailing comma adds no element.
        texts += u"\"" + kv::JsStringEscape(Cases()[i].text) + u"\",";
        each.push_back("JSON.stringify(t[" + std::to_string(i) + "])");
    }
    // Node writes the expected values as JSON too, so both sides have the same escaping and can be
    // compared as plain strings without a JSON writer in the test.
    const std::vector<std::string> expected = NodeValues(texts + u"];", each);
    // This has to stop the test on a mismatch, because the loop below indexes expected by the size
    // of read.
    ASSERT_EQ(expected.size(), read.size()) << expected[0];
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i], expected[i]) << Cases()[i].name;
    }
}

TEST(AnswerTable, TheEncodingAddsTheKeyCharacterToEachCode) {
    // Here the written form itself is pinned, without the player: a decimal sum per character with
    // a dash after it, the last one included.
    TablesInstall install;
    FixtureCourse c;
    CMetaMPage* screen = AddScreen(c, "1", kv::pt_question, "1_2q");
    // Text and key are both four characters long, so each key character is used once. The euro
    // sign lies above 255 and shows that a code is not cut down to a byte.
    AddComplete(screen, Blanks({u"ab", u"\u20ac"}));
    // "ab,€" under the key "1_2q": 97+49, 98+95, 44+50, 8364+113.
    EXPECT_NE(PagesScriptOf(c).Find(u"quest[\"1_2q\"] = \"146-193-94-8477-\";\n"), -1);
}

TEST(AnswerTable, FreeTextKeywordsDecodeToTheWordsAndTheirAlternatives) {
    KV_REQUIRE_NODE();
    TablesInstall install;
    FixtureCourse c;
    auto* q = new CComponentFreeFormText();
    // Slots 0, 2 and 9 are filled and the ones between stay unset. The result has three entries,
    // so unset slots leave no holes in the answer array.
    q->SetKeyword(0, u"cat");
    // The two semicolons at the end enclose empty alternatives, which must not appear in the
    // result. The quotes belong to the word and stay.
    q->SetKeyword(2, u"dog;\"hound\";;");
    q->SetKeyword(9, u"\u00fcber");
    AddComplete(AddScreen(c, "1", kv::pt_question, "1_1q"), q);
    // A free text question without keywords still counts as complete. It gets an answer line with
    // an empty array instead of no line.
    AddComplete(AddScreen(c, "2", kv::pt_question, "2_1q"), new CComponentFreeFormText());
    const CString script = PagesScriptOf(c);
    EXPECT_NE(script.Find(u"quest[\"2_1q\"] = [];\n"), -1) << script.ToUtf8();
    // An entry may be a single code text or an array of alternatives, so the expression wraps
    // single ones first. The alternatives are decoded one by one, which means that each was
    // encoded from the start of the key.
    const auto read = UnderPlayer(
        {script},
        {"ksv.answer('1_1q').map(function (k) { return (Array.isArray(k) ? k : [k]).map(function (x) "
         "{ return ksv.decode(x, '1_1q'); }); })"});
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0], "[[\"cat\"],[\"dog\",\"\\\"hound\\\"\"],[\"\u00fcber\"]]");
}

// Screens without an answer line: popups, incomplete questions, questions on content screens,
// main screens sharing a glossary term's id, and kinds that carry their answer in the page.
TEST(AnswerTable, OnlyCompleteQuestionScreensOfTheMainListGetALine) {
    TablesInstall install;
    FixtureCourse c;
    AddScreen(c, "1", kv::pt_document, "A");
    // The question is complete, but its screen has a content type. B therefore stands in the path
    // and has no answer line.
    AddComplete(AddScreen(c, "2", kv::pt_document, "B"), Blanks({u"x"}));
    // Adding the component straight to the list, without AddComplete, leaves the question
    // incomplete. The screen then drops out of the path as well as the answers.
    AddScreen(c, "3", kv::pt_question, "3_1q")->Components.AddTail(Blanks({u"x"}));
    CMetaMPage* popup = c.Add("P1", kv::pt_question, FixtureCourse::List::Popups);
    popup->SetPublishId(u"1000_1");
    AddComplete(popup, Blanks({u"x"}));
    // The glossary term takes the id 9000_1 first. The main screen added next has the same id and
    // a complete question, yet gets neither a path entry nor an answer line.
    c.Add("G1", kv::pt_document, FixtureCourse::List::Glossary)->SetPublishId(u"9000_1");
    AddComplete(AddScreen(c, "4", kv::pt_question, "9000_1"), Blanks({u"x"}));
    // This kind stays in the path as 5_1q, but writes no answer line even though it is complete.
    AddComplete(AddScreen(c, "5", kv::pt_question, "5_1q"), new CComponentCompleteParagraph());
    // The whole script is compared, so an extra line of any sort fails the test. The line "var
    // quest = {};" is expected even when no answer follows it.
    EXPECT_EQ(PagesScriptOf(c),
              u"var p = [];\np[0] = [];\np[0][0] = [\"A\",\"B\",\"5_1q\"];\nvar quest = {};\n");
}
} // namespace
