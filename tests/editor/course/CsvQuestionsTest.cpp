// The CSV question file: fields and their places, the five kinds with their minimum lengths, the
// messages, and the text decoding.
#include "editor/course/CsvQuestions.h"

#include <gtest/gtest.h>

using kv::editor::CsvEntry;
using kv::editor::CsvQuestionKind;
using kv::editor::ReadCsvQuestions;

namespace {
// Checks the parser for question text already in memory and the decoder that turns a file's bytes
// into such text. ReadCsvQuestions gives its entries in line order, each a question or a message
// as isQuestion tells, and the tests compare either the filled fields or, through Messages, the
// list of outcomes. Some lines yield no entry at all, so the number of entries matters too.
std::vector<std::string> Messages(const std::vector<CsvEntry>& entries) {
    std::vector<std::string> out;
    for (const CsvEntry& e : entries) {
        out.push_back(e.isQuestion ? "question" : e.message.ToUtf8());
    }
    return out;
}
} // namespace

TEST(CsvQuestionsTest, ThreeValidLinesGiveThreeQuestionsInFileOrder) {
    const auto entries = ReadCsvQuestions(u"# a comment line\n"
                                          u"cp,Drag,Good,Bad,The **** sat,cat\r\n"
                                          u"\n"
                                          u"Dd,Choose,Good,Bad,A **** day,sunny\n"
                                          u"FB,Type,Good,Bad,**** is red,Rose");
    // Five lines give three entries: the comment and the blank line leave none. Types match in
    // upper or lower case, \r\n ends a line as \n does, and the last line needs no ending.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].question.kind, CsvQuestionKind::CompleteParagraph);
    EXPECT_EQ(entries[1].question.kind, CsvQuestionKind::Dropdown);
    EXPECT_EQ(entries[2].question.kind, CsvQuestionKind::FillBlanks);
    const auto& cp = entries[0].question;
    EXPECT_EQ(cp.instruction, u"Drag");
    EXPECT_EQ(cp.correctFeedback, u"Good");
    EXPECT_EQ(cp.wrongFeedback, u"Bad");
    EXPECT_EQ(cp.text, u"The **** sat");
    EXPECT_EQ(cp.words[0], u"cat");
    EXPECT_EQ(cp.words[1], u"");
    EXPECT_EQ(entries[2].question.words[0], u"Rose");
}

TEST(CsvQuestionsTest, UnknownTypesAreReportedOnceAndShortLinesEachTime) {
    const auto entries = ReadCsvQuestions(u"XY,a,b,c,d,e,f\n"
                                          u"CP,Drag,Good,Bad,The **** sat\n"
                                          u"ZZ,a,b,c,d,e,f\n"
                                          u"DD,i,o,n,p\n"
                                          u"FB,i,o,n,p\n"
                                          u"MC,q,o,n,1,A\n"
                                          u"TF,q,o,n,s,A\n"
                                          u"TF,q,o,n,s,A,T\n");
    // Eight lines give seven entries, because ZZ is the second unknown type and adds no message.
    // The CP, DD and FB lines stop at five fields, just before the first word; the TF line with
    // six fields lacks its second option, and the one with seven passes.
    EXPECT_EQ(Messages(entries), (std::vector<std::string>{
                                     "Invalid data in CSV file.",
                                     "Insufficient data for Complete Paragraph question.",
                                     "Insufficient data for Dropdown question.",
                                     "Insufficient data for Fill in the Blanks question.",
                                     "Insufficient data for Multiple Choice question.",
                                     "Insufficient data for True/False question.",
                                     "question",
                                 }));
}

TEST(CsvQuestionsTest, ChoiceQuestionsTakeTheirAnswersAndOptions) {
    struct Case {
        const char16_t* line;
        std::array<BOOL, 5> correct;
        BOOL oneAnswer;
    };
    // The fifth MC field makes a one-answer question when it is 1, but not when it is 0 or 2. Each
    // answer letter sets the flag at its place, in upper or lower case: ae sets 0 and 4. A sixth
    // option is dropped. TF takes one answer at most, so AB sets only the first flag, and the word
    // none sets no flag.
    const Case cases[] = {
        {u"MC,Which?,Yes,No,1,B,red,green,blue", {FALSE, TRUE, FALSE, FALSE, FALSE}, TRUE},
        {u"MC,Which?,Yes,No,0,AC,red,green,blue", {TRUE, FALSE, TRUE, FALSE, FALSE}, FALSE},
        {u"MC,Which?,Yes,No,2,ae,red,green,blue,x,y,ignored", {TRUE, FALSE, FALSE, FALSE, TRUE}, FALSE},
        {u"TF,Say,Yes,No,Sky is blue,B,True,False,ignored", {FALSE, TRUE, FALSE, FALSE, FALSE}, FALSE},
        {u"TF,Say,Yes,No,Sky is blue,AB,True,False", {TRUE, FALSE, FALSE, FALSE, FALSE}, FALSE},
        {u"TF,Say,Yes,No,Sky is blue,none,True,False", {FALSE, FALSE, FALSE, FALSE, FALSE}, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.line).ToUtf8());
        const auto entries = ReadCsvQuestions(c.line);
        ASSERT_EQ(entries.size(), 1u);
        ASSERT_TRUE(entries[0].isQuestion);
        const auto& q = entries[0].question;
        EXPECT_EQ(q.correct, c.correct);
        EXPECT_EQ(q.oneAnswer, c.oneAnswer);
        if (q.kind == CsvQuestionKind::MultipleChoice) {
            // An MC line has no text field of its own, so its one question field fills both text
            // and instruction.
            EXPECT_EQ(q.text, u"Which?");
            EXPECT_EQ(q.instruction, u"Which?");
            EXPECT_EQ(q.options[0], u"red");
            EXPECT_EQ(q.options[2], u"blue");
        } else {
            EXPECT_EQ(q.text, u"Sky is blue");
            EXPECT_EQ(q.options[0], u"True");
            EXPECT_EQ(q.options[1], u"False");
            EXPECT_EQ(q.options[2], u"");
        }
    }
}

TEST(CsvQuestionsTest, TwelveWordsKeepTheFirstTen) {
    const auto entries = ReadCsvQuestions(u"CP,i,o,n,p,w1,w2,w3,w4,w5,w6,w7,w8,w9,w10,w11,w12");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].question.words[0], u"w1");
    EXPECT_EQ(entries[0].question.words[9], u"w10");
}

TEST(CsvQuestionsTest, FieldsKeepTheirPlacesAndDecodeTheirEntities) {
    // An empty instruction stays empty: the other fields do not move up.
    auto entries = ReadCsvQuestions(u"CP,,Good,Bad,The **** sat,cat,,");
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_TRUE(entries[0].isQuestion);
    EXPECT_EQ(entries[0].question.instruction, u"");
    EXPECT_EQ(entries[0].question.correctFeedback, u"Good");
    EXPECT_EQ(entries[0].question.words[0], u"cat");
    // A blank field is an empty text in its place; entities become a comma and a line feed.
    entries = ReadCsvQuestions(u"FB,  ,  a&#44;b ,two&#10;lines,p,w");
    ASSERT_TRUE(entries[0].isQuestion);
    EXPECT_EQ(entries[0].question.instruction, u"");
    EXPECT_EQ(entries[0].question.correctFeedback, u"a,b");
    EXPECT_EQ(entries[0].question.wrongFeedback, u"two\nlines");
    // Trailing commas do not reach a minimum.
    entries = ReadCsvQuestions(u"CP,i,o,n,p,,,,");
    EXPECT_EQ(Messages(entries),
              (std::vector<std::string>{"Insufficient data for Complete Paragraph question."}));
    // Lines of commas only are skipped.
    EXPECT_TRUE(ReadCsvQuestions(u",,,\n  \n").empty());
}

TEST(CsvQuestionsTest, BytesAreReadAsUtf8ElseWindows1252) {
    EXPECT_EQ(kv::editor::DecodeCsvBytes("\xEF\xBB\xBF"
                                         "caf\xC3\xA9"),
              u"caf\u00E9");
    // E9 followed by a space is not UTF-8, so the bytes are read as Windows-1252, where 80 is the
    // euro sign.
    EXPECT_EQ(kv::editor::DecodeCsvBytes("caf\xE9 \x80"), u"caf\u00E9 \u20AC");
    EXPECT_EQ(kv::editor::DecodeCsvBytes("\xC3"), u"\u00C3");
    // These three bytes would encode the surrogate D800, which UTF-8 forbids, so they become three
    // Windows-1252 characters.
    EXPECT_EQ(kv::editor::DecodeCsvBytes("\xED\xA0\x80"), u"\u00ED\u00A0\u20AC");
}
