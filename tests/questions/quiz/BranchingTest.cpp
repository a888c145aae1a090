// The branching multiple-choice question: its record, validity and the branch keys the publisher reads.
#include "QuizFixtures.h"
#include "ScriptCheck.h"

#include "objects/ComponentTypes.h"
#include "questions/quiz/ComponentMCBranching.h"

#include <gtest/gtest.h>

#include <array>

namespace {
using kvtest::RecordBytes;

class Branching : public ::testing::Test {
protected:
    void SetUp() override { kvtest::UseQuizKinds(); }
};

TEST_F(Branching, TheRecordHasNoVersionGates) {
    RecordBytes r;
    r.U32(kv::kMCBranching).Rect(1, 1, 2, 2).Str(u"Where next?").Str(u"Off you go");
    // The first five strings are the options A to E, the last five their keys in the same order,
    // so " west " belongs to Left.
    for (const char16_t* s : {u"Left", u"Right", u"", u"", u"", u" west ", u"east", u"", u"", u""}) {
        r.Str(s);
    }
    for (int version : {10000021, 10000062, kv::kCourseFileVersion}) {
        auto object = kvtest::Load(r.Bytes(), version, kvtest::ScratchCourseFile());
        auto* q = dynamic_cast<CComponentMCBranching*>(object.get());
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->GetRect(), CRect(0, 0, 1008, 680));
        EXPECT_TRUE(q->CheckComplete());
        // The first 20 bytes are the type code and the four numbers of the rectangle. They are
        // left out because loading replaces the stored rectangle with the full 1008 by 680.
        EXPECT_EQ(kvtest::Store(*q, kvtest::ScratchCourseFile()).substr(20), r.Bytes().substr(20));
        CString* keys = nullptr;
        q->GetBranchTargets(&keys);
        EXPECT_EQ(keys[0], CString(u" west ")); // stored as typed
        // Two digits stand for each option: 01 for Left and 00 for Right. The empty options C to E
        // add nothing. The key array ends after two entries as well, and there the keys are
        // trimmed.
        EXPECT_EQ(q->GetAnswerCodes(), CString(u"0100"));
        EXPECT_EQ(q->GetBranchKeyArray(), CString(u"[\"west\",\"east\"]"));
    }
}

TEST_F(Branching, Validity) {
    struct Case {
        const char* what;
        std::array<const char16_t*, 5> options, keys;
        BOOL valid;
    };
    // Text and key have to come in pairs: either one without the other makes the question
    // incomplete. Entries missing from a list are null pointers, which the loop turns into empty
    // strings.
    const Case cases[] = {
        {"A and B with keys", {u"a", u"b"}, {u"k1", u"k2"}, TRUE},
        {"C with text and no key", {u"a", u"b", u"c"}, {u"k1", u"k2"}, FALSE},
        {"a key in D without text", {u"a"}, {u"k1", u"", u"", u"k4"}, FALSE},
        {"nothing but the question", {}, {}, FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CString options[5], keys[5];
        for (int i = 0; i < 5; ++i) {
            options[i] = c.options[i] ? c.options[i] : u"";
            keys[i] = c.keys[i] ? c.keys[i] : u"";
        }
        CComponentMCBranching q;
        q.SetQuestionText(u"Where next?");
        q.SetOptionTexts(options);
        q.SetBranchTargets(keys);
        EXPECT_EQ(q.CheckComplete(), c.valid);
    }
}

TEST_F(Branching, KeysReachTheScriptAsStringLiterals) {
    CComponentMCBranching q;
    const CString keys[5] = {u"say \"hi\"", u"back\\slash", u"</script>", u"two\nlines", u""};
    q.SetBranchTargets(keys);
    const CString array = q.GetBranchKeyArray();
    // An HTML parser ends a script element at its end tag even inside a string literal, so "</"
    // must not appear in the array at all.
    EXPECT_EQ(array.Find(u"</"), -1);
    EXPECT_EQ(kvtest::JavaScriptSyntaxError("var keys = " + array.ToUtf8() + ";\n"), "");
}
} // namespace
