// The Likert slider: its record, validity, the words array the slider script gets and the answer key.
#include "QuizFixtures.h"
#include "ScriptCheck.h"

#include "objects/ComponentTypes.h"
#include "platform/base/system/MessageBox.h"
#include "questions/quiz/ComponentLikert.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
using kvtest::RecordBytes;

// Fields are appended in the order the loader takes them, and a newer version adds its block at
// the end: 10000048 brings one flag, read as m_bNonAssessable, and 10000071 six more fields, the
// second of which sets m_bCorrectSoundOn. A record for 10000070 therefore stops after the first of
// these flags.
std::string LikertRecord(int version) {
    RecordBytes r;
    r.U32(kv::kLikert).Rect(5, 5, 50, 50).Str(u"How sure are you?");
    r.Flag(false).Flag(true).Flag(false).Flag(false); // horizontal, fill, value, numbers
    r.F32(1.5F).F32(9.25F).Str(u"Not").Str(u"Very").Flag(false).Flag(true).F32(3.0F).U32(2);
    r.Str(u"Right").Str(u"Wrong").Str(u"low; mid ;high").F32(0.5F).U32(3);
    if (version >= 10000048) {
        r.Flag(true);
    }
    if (version >= 10000071) {
        r.Flag(false).Flag(true).Str(u"").Flag(true).Flag(false).Str(u"");
    }
    return r.Bytes();
}

class Likert : public ::testing::Test {
protected:
    // Load builds its object from the type code in the record, so the quiz kinds have to be
    // registered before a test body runs.
    void SetUp() override { kvtest::UseQuizKinds(); }
    kv::MessageBoxRecorder boxes;
};

TEST_F(Likert, RecordsOfEveryVersion) {
    for (int version : {10000047, 10000048, 10000070, 10000071}) {
        SCOPED_TRACE(version);
        auto object = kvtest::Load(LikertRecord(version), version, kvtest::ScratchCourseFile());
        auto* q = dynamic_cast<CComponentLikert*>(object.get());
        ASSERT_NE(q, nullptr);
        // The record holds 5, 5, 50, 50; loading replaces it with the fixed question rectangle.
        EXPECT_EQ(q->GetRect(), CRect(0, 0, 1008, 680));
        EXPECT_FALSE(q->GetHorizontal());
        EXPECT_FLOAT_EQ(q->GetStart(), 1.5F);
        EXPECT_FLOAT_EQ(q->GetEnd(), 9.25F);
        EXPECT_EQ(q->GetDecimals(), 2);
        EXPECT_FLOAT_EQ(q->GetTolerance(), 0.5F);
        EXPECT_EQ(q->GetMarkers(), 3);
        EXPECT_EQ(q->m_bNonAssessable != 0, version >= 10000048);
        EXPECT_EQ(q->m_bCorrectSoundOn != 0, version >= 10000071);
        // Store takes no version and writes a single layout, so an older record would come back
        // longer than it was. The first 20 bytes are left out: 4 of type code and 16 of the
        // rectangle, which loading has changed.
        if (version >= 10000071) {
            EXPECT_EQ(kvtest::Store(*q, kvtest::ScratchCourseFile()).substr(20),
                      LikertRecord(version).substr(20));
        }
    }
}

TEST_F(Likert, Validity) {
    struct Case {
        const char* what;
        BOOL numbers;
        const char16_t* words;
        int markers;
        BOOL valid;
    };
    // With words in use, the number of markers has to equal the number of words that are not
    // blank: " a;b; " counts as two, and three spaces count as none. Number mode ignores the word
    // list.
    const Case cases[] = {
        {"number mode", TRUE, u"", 10, TRUE},
        {"four words, four markers", FALSE, u"a;b;c;d", 4, TRUE},
        {"four words, five markers", FALSE, u"a;b;c;d", 5, FALSE},
        {"two words and a final semicolon", FALSE, u" a;b; ", 2, TRUE},
        {"no words", FALSE, u"   ", 1, FALSE},
        {"no markers", FALSE, u"a;b", 0, FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CComponentLikert q;
        q.SetUseNumbers(c.numbers);
        q.SetWordValues(c.words);
        q.SetMarkers(c.markers);
        EXPECT_EQ(q.CheckComplete(), c.valid);
    }
}

TEST_F(Likert, TheWordsArrayIsAScriptArrayOfStrings) {
    struct Case {
        const char16_t* words;
        const char* array;
    };
    const Case cases[] = {
        {u"  low ;; mid; \"high\" ", R"(["low","mid","\x22high\x22"])"},
        {u"one", R"(["one"])"},
        {u"", "[]"},
        {u"back\\slash;new\nline;</script><b>", R"(["back\\slash","new\nline","\x3C/script\x3E\x3Cb\x3E"])"},
    };
    // Words are trimmed and blank ones dropped. Quotes and angle brackets come out as \x escapes,
    // so a word holding </script> cannot end the script element that surrounds the array.
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.words).ToUtf8());
        CComponentLikert q;
        q.SetUseNumbers(FALSE);
        q.SetWordValues(c.words);
        CString array;
        q.GetWordsArray(array);
        EXPECT_EQ(array.ToUtf8(), c.array);
        EXPECT_EQ(kvtest::JavaScriptSyntaxError("var words = " + array.ToUtf8() + ";\n"), "");
    }
    // A new object starts in number mode, where the array is empty even though words are set.
    CComponentLikert numbers;
    numbers.SetWordValues(u"a;b");
    CString array;
    numbers.GetWordsArray(array);
    EXPECT_EQ(array, CString(u"[]"));

    // No working-buffer limit: a long list keeps every word.
    CString many;
    for (int i = 0; i < 1000; ++i) {
        many += CString::Formatted(u"word%d;", i);
    }
    CComponentLikert big;
    big.SetUseNumbers(FALSE);
    big.SetWordValues(many);
    big.GetWordsArray(array);
    // The closing bracket in the search text proves that word999 is the last entry and that the
    // final semicolon added no blank one.
    EXPECT_NE(array.Find(u"\"word999\"]"), -1);
}

TEST_F(Likert, ThePublishedAnswer) {
    CComponentLikert q;
    // A word answer is published as a position counted from zero, so the stored value 3 becomes 2.
    q.SetCorrectValue(3.0F);
    q.SetUseNumbers(FALSE);
    EXPECT_EQ(q.GetPublishedAnswer(), CString(u"2"));
    q.SetUseNumbers(TRUE);
    q.SetCorrectValue(2.754F);
    q.SetDecimals(2);
    EXPECT_EQ(q.GetPublishedAnswer(), CString(u"3")); // snapping writes no decimals
    q.SetSnapToWhole(FALSE);
    EXPECT_EQ(q.GetPublishedAnswer(), CString(u"2.75"));
    EXPECT_EQ(q.FormatValue(0.5F), CString(u"0.50"));

    // Whatever a damaged record holds, the word position stays in range.
    q.SetUseNumbers(FALSE);
    // The value is limited to the largest int before one is taken off: 2147483647 - 1. A value
    // that is not a number gives position 0.
    q.SetCorrectValue(3e38F);
    EXPECT_EQ(q.GetPublishedAnswer(), CString(u"2147483646"));
    q.SetCorrectValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(q.GetPublishedAnswer(), CString(u"0"));
}
} // namespace
