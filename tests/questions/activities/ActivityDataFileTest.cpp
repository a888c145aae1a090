// The data files the published players read: golden bytes (byte-order mark, LF line ends), and
// texts holding &, <, " and line breaks that parse back to what the author typed.
#include "ActivityFixtures.h"

#include "platform/base/system/MessageBox.h"
#include "platform/xml/XmlDocument.h"
#include "questions/activities/ActivityText.h"
#include "questions/activities/ComponentCrossword.h"
#include "questions/activities/ComponentHangman.h"
#include "questions/activities/ComponentMemory.h"
#include "questions/activities/ComponentTicTacKnow.h"
#include "questions/activities/ComponentWordsearch.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>

namespace {
// A std::string and not a plain literal, so the expected texts below can be built with + and its
// size() of 3 tells how many bytes to cut before parsing.
const std::string kBom = "\xEF\xBB\xBF";

// Uses non-fatal checks because it has to return a value; after a failed write it still reads the
// path and the caller's comparison fails as well. Two calls with one directory and one suffix
// write the same path, so the second result must hold nothing left over from the first.
std::string WriteAndRead(CComponentDataActivity& activity, const kvtest::TempDir& dir) {
    const std::string path = dir / ("c12" + activity.GetDataFileSuffix().ToUtf8());
    EXPECT_TRUE(activity.WriteDataFile(CString::FromUtf8(path)));
    EXPECT_EQ(activity.GetDataFilePath(), CString::FromUtf8(path));
    return kvtest::ReadBytes(path);
}

// The "&key=value&" records of a data file, values decoded as the players decode them.
std::map<std::string, std::string> ParseRecords(const std::string& bytes) {
    // Keyed by record name, so a name written twice would show up once here with its later value;
    // the tests that count records count distinct names.
    std::map<std::string, std::string> records;
    // rfind with position 0 tests whether the text starts with the mark; bytes without one are
    // parsed from their first byte.
    std::string text = bytes.substr(bytes.rfind(kBom, 0) == 0 ? kBom.size() : 0);
    size_t at = 0;
    while ((at = text.find('&', at)) != std::string::npos) {
        const size_t end = text.find('&', at + 1);
        // An opening & without a partner ends the scan, and the unfinished text after it is
        // dropped.
        if (end == std::string::npos) {
            break;
        }
        const std::string record = text.substr(at + 1, end - at - 1);
        // Stepping past the closing & makes the next one found an opening one. In "&word11=MAPLE&"
        // the pair sits at 0 and 13, so the search resumes at 14, the line break, and finds the
        // next record's & at 15.
        at = end + 1;
        const size_t equals = record.find('=');
        if (equals == std::string::npos) {
            continue; // the line break between two records
        }
        std::string value;
        for (size_t i = equals + 1; i < record.size(); ++i) {
            // A percent sign counts as an escape when two more characters follow it in the record,
            // otherwise it is kept as text. For %26 the digits give 0x26, which is &; digits that
            // are not hexadecimal make stoi throw.
            if (record[i] == '%' && i + 2 < record.size()) {
                value += static_cast<char>(std::stoi(record.substr(i + 1, 2), nullptr, 16));
                // Together with the loop's own ++i this passes the sign and both digits.
                i += 2;
            } else {
                value += record[i];
            }
        }
        records[record.substr(0, equals)] = value;
    }
    return records;
}

TEST(ActivityDataFiles, CrosswordRecordsKeepTheListNumbersAndTheirGaps) {
    kvtest::TempDir dir;
    CComponentCrossword crossword(nullptr);
    // The stored number less one becomes the index: row 12 gives word11, row 2 gives word1. Row 3
    // has no clue and no answer, so index 2 is missing and row 4 still becomes word3. Answers come
    // out in capitals, whatever case was typed.
    crossword.SetListRows({{u"12", u"A tree", u"Maple"},
                           {u"2", u"Salt & pepper = 100%", u"seasoning"},
                           {u"3", u"", u""},
                           {u"4", u"Two \"lines\"\n<b>", u"Owl"}});
    EXPECT_EQ(WriteAndRead(crossword, dir), kBom + "&word11=MAPLE&\n&clue11=A tree&\n"
                                                   "&word1=SEASONING&\n&clue1=Salt %26 pepper %3D 100%25&\n"
                                                   "&word3=OWL&\n&clue3=Two \"lines\"%0A<b>&\n");
    // Reading the escapes back shows that &, = and % inside a clue do not break the record apart,
    // and that the line break survives as %0A.
    const auto records = ParseRecords(WriteAndRead(crossword, dir));
    EXPECT_EQ(records.size(), 6u);
    EXPECT_EQ(records.at("clue1"), "Salt & pepper = 100%");
    EXPECT_EQ(records.at("clue3"), "Two \"lines\"\n<b>");
    EXPECT_EQ(records.at("word11"), "MAPLE");
}

// With no rows even the mark is absent, unlike the empty hangman and word search below, which
// still write their frame behind it.
TEST(ActivityDataFiles, ACrosswordWithoutRowsWritesAnEmptyFileWithoutAByteOrderMark) {
    kvtest::TempDir dir;
    CComponentCrossword crossword(nullptr);
    EXPECT_EQ(WriteAndRead(crossword, dir), "");
}

TEST(ActivityDataFiles, HangmanXmlLinesAndTheirEscapes) {
    kvtest::TempDir dir;
    CComponentHangman hangman(nullptr);
    hangman.SetTitle(u"Animals");
    hangman.SetListRows({{u"1", u"Big cat", u"Tiger"}, {u"2", u"", u"Owl"}});
    // Words are written in lower case, the reverse of the crossword. A row without a hint still
    // gets its item with an empty attribute, and no line break follows the closing tag.
    EXPECT_EQ(WriteAndRead(hangman, dir), kBom + "<ex exTitle=\"Animals\">\n"
                                                 "<item tries=\"11\" word=\"tiger\" hint=\"Big cat\"/>\n"
                                                 "<item tries=\"11\" word=\"owl\" hint=\"\"/>\n"
                                                 "</ex>");
    CComponentHangman empty(nullptr);
    EXPECT_EQ(WriteAndRead(empty, dir), kBom + "<ex exTitle=\"\">\n</ex>");

    hangman.SetTitle(u"Cats & \"dogs\" <3");
    hangman.SetListRows({{u"1", u"Say \"meow\" & <purr>", u"Cat"}});
    const std::string bytes = WriteAndRead(hangman, dir);
    EXPECT_EQ(bytes,
              kBom + "<ex exTitle=\"Cats &amp; &quot;dogs&quot; &lt;3\">\n"
                     "<item tries=\"11\" word=\"cat\" hint=\"Say &quot;meow&quot; &amp; &lt;purr&gt;\"/>\n"
                     "</ex>");
    kv::XmlDocument doc;
    // The mark is cut off first, so the parser gets text that begins with the root element. The
    // assertion stops the test here because the attribute checks need a parsed document.
    ASSERT_TRUE(doc.LoadXml(bytes.substr(kBom.size())));
    EXPECT_EQ(doc.GetRoot().GetAttribute(u"exTitle"), u"Cats & \"dogs\" <3");
    EXPECT_EQ(doc.GetRoot().GetFirstChild(u"item").GetAttribute(u"hint"), u"Say \"meow\" & <purr>");
}

TEST(ActivityDataFiles, WordSearchWordsOnOneLine) {
    kvtest::TempDir dir;
    CComponentWordsearch search(nullptr);
    // The empty row 3 and row 5 with its hyphen are both left out, and neither leaves an empty
    // slot between the bars.
    search.SetListRows({{u"1", u"cat"}, {u"2", u"Dog"}, {u"3", u""}, {u"4", u"EMU"}, {u"5", u"no-way"}});
    EXPECT_EQ(WriteAndRead(search, dir), kBom + "&words=CAT|DOG|EMU&\n");
    CComponentWordsearch empty(nullptr);
    EXPECT_EQ(WriteAndRead(empty, dir), kBom + "&words=&\n");
}

TEST(ActivityDataFiles, TicTacKnowQuestionsAnswersAndChoices) {
    kvtest::TempDir dir;
    CComponentTicTacKnow quiz(nullptr);
    // Each row is number, question, four options and answer letter. Row 2 has an option but no
    // question and is skipped, and the questions are then numbered without a gap, so row 3 becomes
    // question1. Its empty option C is not written, yet D keeps index 3, which is what keeps the
    // answer index 3 pointing at the right choice.
    quiz.SetListRows({
        {u"1", u"Capital of Norway?", u"Paris", u"Rome", u"Oslo", u"", u"c"},
        {u"2", u"", u"ignored", u"", u"", u"", u""},
        {u"3", u"Salt & water = ?", u"Brine", u"Sea", u"", u"Both <all>", u"D"},
    });
    EXPECT_EQ(WriteAndRead(quiz, dir), kBom + "&num_questions=2&\n&num_choices_per_question=4&\n\n"
                                              "&question0=Capital of Norway?&\n&question0_answer=2&\n"
                                              "&question0_choice0=Paris&\n&question0_choice1=Rome&\n"
                                              "&question0_choice2=Oslo&\n\n"
                                              "&question1=Salt %26 water %3D ?&\n&question1_answer=3&\n"
                                              "&question1_choice0=Brine&\n&question1_choice1=Sea&\n"
                                              "&question1_choice3=Both <all>&\n\n");
    const auto records = ParseRecords(WriteAndRead(quiz, dir));
    EXPECT_EQ(records.at("question1"), "Salt & water = ?");
    EXPECT_EQ(records.at("question1_answer"), "3");
    EXPECT_EQ(records.at("question1_choice3"), "Both <all>");
    // The empty option must be absent, not present with an empty value.
    EXPECT_EQ(records.count("question1_choice2"), 0u);
}

TEST(ActivityDataFiles, TheAnswerIndexOfEachLetter) {
    // Case does not matter for the letters A to D. The other inputs tried, a letter past D, an
    // empty answer and two letters, fall back to index 0.
    const std::pair<const char16_t*, int> cases[] = {{u"A", 0}, {u"b", 1}, {u"C", 2}, {u"d", 3},
                                                     {u"E", 0}, {u"", 0},  {u"AB", 0}};
    for (const auto& [answer, index] : cases) {
        EXPECT_EQ(kv::TicTacKnowAnswerIndex(answer), index) << CString(answer).ToUtf8();
    }
}

TEST(ActivityDataFiles, MemoryXmlFromWhatTheLastStoreLeft) {
    kvtest::TempDir dir;
    CComponentMemory memory(nullptr);
    memory.SetColumns(4);
    memory.SetTileColour(2);
    // Without a store there are no copies: no background, no cards, no card size yet.
    EXPECT_EQ(WriteAndRead(memory, dir), kBom + "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<memory>\n"
                                                "\t<customize>\n\t\t<columns>4</columns>\n\t\t<bg>\n"
                                                "\t\t\t<img>media/activities/</img>\n\t\t</bg>\n"
                                                "\t\t<front>media/activities/front_grey.jpg</front>\n"
                                                "\t\t<cardH>0</cardH>\n\t\t<cardW>0</cardW>\n"
                                                "\t</customize>\n\t<cards>\n\t</cards>\n</memory>\n");
    // Setting pictures directly stands in for a store: the cards take the file name of each path
    // in lower case, and the folders in front of it are replaced by the media folder.
    memory.SetPictures(
        {u"/p/Images/Activities/DogPhoto_Memory_3_1_1.jpg", u"/p/Images/Activities/A&B_Memory_3_1_2.jpg"});
    const std::string bytes = WriteAndRead(memory, dir);
    EXPECT_NE(bytes.find("\t<cards>\n\t\t<card>media/activities/dogphoto_memory_3_1_1.jpg</card>\n"
                         "\t\t<card>media/activities/a&amp;b_memory_3_1_2.jpg</card>\n\t</cards>\n"),
              std::string::npos);
    kv::XmlDocument doc;
    ASSERT_TRUE(doc.LoadXml(bytes.substr(kBom.size())));
    // XPath positions start at 1, so card[2] is the second picture, and the parser turns its &amp;
    // back into a plain &.
    EXPECT_EQ(doc.GetRoot().SelectSingleNode(u"cards/card[2]").GetText(),
              u"media/activities/a&b_memory_3_1_2.jpg");
}

TEST(ActivityDataFiles, ADataFileThatCannotBeWrittenIsReported) {
    kv::MessageBoxRecorder boxes;
    CComponentWordsearch search(nullptr);
    EXPECT_FALSE(search.WriteDataFile(u"/nonexistent/kv/content/media/activities/c1_wordsearch.txt"));
    // Must hold before the text is indexed, since an empty list has no element 0.
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(
        boxes.Texts()[0],
        u"Unable to write activity data file: /nonexistent/kv/content/media/activities/c1_wordsearch.txt");
}

TEST(ActivityDataFiles, RecordValuesAndXmlTextAreEscapedForTheirFormat) {
    // The percent sign has to be escaped too, or a typed %26 would be read back as &. Carriage
    // return and line feed are encoded separately.
    EXPECT_EQ(kv::EncodeRecordValue(u"50% & a=b\r\n"), u"50%25 %26 a%3Db%0D%0A");
    // A raw tab in an attribute would be normalised to a space by an XML parser, hence the numeric
    // reference. U+0001 is not allowed in XML 1.0 and is dropped, and the apostrophe can stay
    // because the attributes use double quotes.
    EXPECT_EQ(kv::EscapeXml(u"a<b>&\"c\"'\t\x01"), u"a&lt;b&gt;&amp;&quot;c&quot;'&#9;");
}
} // namespace
