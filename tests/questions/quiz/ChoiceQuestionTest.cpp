// Multiple-choice and true/false questions: records at each course-file version, validity, what
// the publisher reads, the conversion of true/false-form records and the feedback sound copies.
#include "QuizFixtures.h"

#include "objects/ComponentTypes.h"
#include "platform/base/system/MessageBox.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "questions/quiz/ComponentTrueFalse.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
using kvtest::RecordBytes;

constexpr const char16_t* kRtfQuestion = u"{\\rtf1\\ansi Which are fruit?\\par}";

// The values a record carries, and which of them the version reaches.
struct ChoiceValues {
    // Apart from trueFalse, these values differ from those a new multiple-choice object has, so a
    // field that is not read or copied shows up in a comparison. A new object has, for instance,
    // oneAnswer off and both default sounds on.
    bool oneAnswer = true;
    bool trueFalse = false;
    CString instruction = u"Pick";
    bool nonAssessable = true;
    bool correctDefault = false, correctOn = true;
    bool wrongDefault = false, wrongOn = true;
    bool perOption = true;
    bool optionParts = true; // option C's sound flag and the option feedbacks
};

// The record of a choice question as a file of the version holds it; fields 24-39 for code 3.
std::string ChoiceRecord(int code, int version, const ChoiceValues& v) {
    RecordBytes r;
    r.U32(code).Rect(10, 20, 500, 400).Str(kRtfQuestion);
    for (const char16_t* option : {u"Apple", u"", u"Pear", u"Stone", u""}) {
        r.Str(option);
    }
    // Option C is marked correct with 2 instead of 1. Any non-zero flag counts as correct, yet the
    // round trip expects the 2 itself to be stored again.
    for (unsigned c : {1u, 0u, 2u, 0u, 0u}) {
        r.U32(c);
    }
    r.Str(u"Right!").Str(u"Wrong!");
    // Fields carry no tags, so a reader must apply the same version limits in the same order. One
    // field read too many or too few shifts everything behind it.
    if (version >= 10000022) {
        r.Flag(v.oneAnswer);
    }
    if (version >= 10000023) {
        r.Flag(v.trueFalse).Str(v.instruction);
    }
    if (version >= 10000048) {
        r.Flag(v.nonAssessable);
    }
    if (version >= 10000071) {
        r.Flag(v.correctDefault).Flag(v.correctOn).Str(u"").Flag(v.wrongDefault).Flag(v.wrongOn).Str(u"");
        // Only multiple choice has parts for single options. They come last: the switch, five
        // pairs of sound flag and path, then five feedback texts. A true/false record ends with
        // the two feedback sounds.
        if (code == kv::kMultipleChoice) {
            r.Flag(v.perOption);
            for (int i = 0; i < 5; ++i) {
                r.Flag(v.optionParts && i == 2).Str(u"");
            }
            for (const char16_t* f : {u"Yes", u"", u"Also", u"No", u""}) {
                r.Str(v.optionParts ? f : u"");
            }
        }
    }
    return r.Bytes();
}

// The values a record of an older version leaves at the constructor's.
ChoiceValues DefaultsBeyond(int version) {
    // Starts from the values the record was written with and resets each group the version could
    // not hold. For 10000047 the single answer and the instruction stay as written, while
    // nonAssessable and everything about sounds and option feedback fall back.
    ChoiceValues v;
    if (version < 10000022) {
        v.oneAnswer = false;
    }
    if (version < 10000023) {
        v.trueFalse = false;
        v.instruction = u"";
    }
    if (version < 10000048) {
        v.nonAssessable = false;
    }
    if (version < 10000071) {
        v.correctDefault = v.wrongDefault = true;
        v.correctOn = v.wrongOn = false;
        v.perOption = false;
        v.optionParts = false;
    }
    return v;
}

std::string WithoutFrame(const std::string& record) {
    // Drops the type code and the rectangle, 4 + 4 * 4 = 20 bytes. The rectangle cannot match,
    // since 10, 20, 500, 400 in the record becomes 0, 0, 1008, 680 on loading.
    return record.substr(20);
}

class ChoiceQuestions : public ::testing::Test {
protected:
    void SetUp() override { kvtest::UseQuizKinds(); }
    kv::MessageBoxRecorder boxes;
};

TEST_F(ChoiceQuestions, RecordsOfEveryVersionLoadAndStoreAgainWithTheDefaultsKept) {
    for (int code : {kv::kMultipleChoice, kv::kTrueFalse}) {
        // The versions stand on both sides of the limits in ChoiceRecord, such as 10000047 and
        // 10000048. Between 10000062 and 10000063 the record does not change, and loading must not
        // change either.
        for (int version : {10000021, 10000022, 10000047, 10000048, 10000062, 10000063, 10000070, 10000071,
                            kv::kCourseFileVersion}) {
            SCOPED_TRACE(testing::Message() << "code " << code << " version " << version);
            const std::string old = ChoiceRecord(code, version, {});
            auto object = kvtest::Load(old, version, kvtest::ScratchCourseFile());
            auto* q = dynamic_cast<CComponentChoiceQuestion*>(object.get());
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->GetRect(), CRect(0, 0, 1008, 680));
            const ChoiceValues expected = DefaultsBeyond(version);
            EXPECT_EQ(q->GetOneAnswer() != 0, expected.oneAnswer);
            EXPECT_EQ(q->GetInstruction(), expected.instruction);
            EXPECT_EQ(q->m_bNonAssessable != 0, expected.nonAssessable);
            EXPECT_EQ(q->m_bCorrectUseDefault != 0, expected.correctDefault);
            EXPECT_EQ(q->m_bWrongSoundOn != 0, expected.wrongOn);
            if (auto* mc = dynamic_cast<CComponentMultipleChoice*>(q)) {
                EXPECT_EQ(mc->GetFeedbackPerOption() != 0, expected.perOption);
                EXPECT_EQ(mc->GetOptionFeedback(2), version >= 10000071 ? CString(u"Also") : CString());
            }
            // Stored again: the full record, with the constructor's values where the file had none;
            // a true/false question has emptied options C to E.
            std::string again = ChoiceRecord(code, kv::kCourseFileVersion, expected);
            if (code == kv::kTrueFalse) {
                RecordBytes cut;
                cut.Str(kRtfQuestion).Str(u"Apple").Str(u"").Str(u"").Str(u"").Str(u"");
                // Length of the question and the five options as ChoiceRecord wrote them. The
                // splice below puts the shortened texts in their place and keeps the rest, so the
                // correct flags of C to E survive although their texts are emptied.
                const size_t optionsEnd = RecordBytes()
                                              .Str(kRtfQuestion)
                                              .Str(u"Apple")
                                              .Str(u"")
                                              .Str(u"Pear")
                                              .Str(u"Stone")
                                              .Str(u"")
                                              .Bytes()
                                              .size();
                again = again.substr(0, 20) + cut.Bytes() + again.substr(20 + optionsEnd);
                // The true/false form of a new record is the kind's own TRUE.
                if (version < 10000023) {
                    // Offset of the true/false flag: the 20 bytes of the frame, the texts, five
                    // correct flags of 4 bytes, the two feedback texts and the 4 bytes of the
                    // one-answer flag. Setting its first byte turns the 0 into 1. From 10000023 on
                    // the file has its own value, which is kept.
                    const size_t at = 20 + cut.Bytes().size() + 5 * 4 +
                                      RecordBytes().Str(u"Right!").Str(u"Wrong!").Bytes().size() + 4;
                    again[at] = 1;
                }
            }
            EXPECT_EQ(WithoutFrame(kvtest::Store(*q, kvtest::ScratchCourseFile())), WithoutFrame(again));
        }
    }
}

TEST_F(ChoiceQuestions, ARecordCutShortEndsTheLoad) {
    const std::string full = ChoiceRecord(kv::kMultipleChoice, kv::kCourseFileVersion, {});
    // Three bytes are missing at the very end, where all earlier fields are whole. The load must
    // still throw instead of returning an object with an incomplete last field.
    EXPECT_ANY_THROW(
        kvtest::Load(full.substr(0, full.size() - 3), kv::kCourseFileVersion, kvtest::ScratchCourseFile()));
}

struct ValidityCase {
    const char* what;
    CString question;
    std::array<const char16_t*, 5> options;
    std::array<BOOL, 5> correct;
    BOOL multipleChoice;
    BOOL trueFalse;
};

TEST_F(ChoiceQuestions, Validity) {
    const CString rtfEmpty = u"{\\rtf1\\ansi \\par}";
    // Every option marked correct needs text, and RTF without visible text counts as empty.
    // Multiple choice allows gaps between the options, as with A and C filled. True/false looks
    // for its correct answer in A and B only, so a correct third option satisfies the first kind
    // and not the second.
    const ValidityCase cases[] = {
        {"A and C filled, C correct", u"Q", {u"a", u"", u"c", u"", u""}, {0, 0, 1, 0, 0}, TRUE, FALSE},
        {"a correct option without text", u"Q", {u"a", u"", u"", u"", u""}, {1, 1, 0, 0, 0}, FALSE, FALSE},
        {"five options, none correct", u"Q", {u"a", u"b", u"c", u"d", u"e"}, {0, 0, 0, 0, 0}, FALSE, FALSE},
        {"no question text", u"", {u"a", u"b", u"", u"", u""}, {1, 0, 0, 0, 0}, FALSE, FALSE},
        {"a question of empty RTF", rtfEmpty, {u"a", u"b", u"", u"", u""}, {1, 0, 0, 0, 0}, FALSE, FALSE},
        {"an option of empty RTF marked correct",
         u"Q",
         {u"a", u"{\\rtf1 \\par}", u"", u"", u""},
         {0, 1, 0, 0, 0},
         FALSE,
         FALSE},
        {"no option has text", u"Q", {u"", u"", u"", u"", u""}, {0, 0, 0, 0, 0}, FALSE, FALSE},
        {"TRUE correct, FALSE not", u"Q", {u"TRUE", u"FALSE", u"", u"", u""}, {1, 0, 0, 0, 0}, TRUE, TRUE},
        {"B correct, its text empty", u"Q", {u"TRUE", u"", u"", u"", u""}, {0, 1, 0, 0, 0}, FALSE, FALSE},
        {"only a third option correct",
         u"Q",
         {u"TRUE", u"FALSE", u"x", u"", u""},
         {0, 0, 1, 0, 0},
         TRUE,
         FALSE},
        {"a flag of 2 counts", u"Q", {u"TRUE", u"FALSE", u"", u"", u""}, {2, 0, 0, 0, 0}, TRUE, TRUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CString texts[5];
        for (int i = 0; i < 5; ++i) {
            texts[i] = c.options[i];
        }
        CComponentMultipleChoice mc;
        mc.SetQuestionText(c.question);
        mc.SetChoices(texts, c.correct.data());
        EXPECT_EQ(mc.CheckComplete(), c.multipleChoice);
        CComponentTrueFalse tf;
        tf.SetStatement(c.question);
        tf.SetChoices(texts, c.correct.data());
        EXPECT_EQ(tf.CheckComplete(), c.trueFalse);
    }
}

TEST_F(ChoiceQuestions, ThePublisherReadsOptionsUpToTheLastFilledOne) {
    CComponentMultipleChoice mc;
    const CString texts[5] = {u"  Apple ", u"", u"{\\rtf1\\ansi Pear\\par}", u"   ", u""};
    // D is marked correct but holds only blanks, so the published options end at C and D's mark is
    // not written. Each option gives two digits: 00 for A, 00 for the blank B and 01 for C, whose
    // flag of 2 becomes 01.
    const BOOL correct[5] = {0, 0, 2, 1, 0};
    mc.SetChoices(texts, correct);
    EXPECT_EQ(mc.GetPublishedOptionCount(), 3);
    EXPECT_EQ(mc.GetAnswerCodes(), CString(u"000001")); // B is written, blank

    CComponentTrueFalse tf;
    const CString answers[5] = {u"TRUE", u"FALSE", u"stray", u"", u""};
    // The mark on the stray third option must not reach the codes: only A and B are written, as 00
    // and 01.
    const BOOL marks[5] = {0, 1, 1, 0, 0};
    tf.SetChoices(answers, marks);
    EXPECT_EQ(tf.GetAnswerCodes(), CString(u"0001"));
    CString* got = nullptr;
    BOOL* flags = nullptr;
    tf.GetChoices(&got, &flags, FALSE);
    EXPECT_TRUE(got[2].IsEmpty()); // C to E are emptied even without a panel
}

TEST_F(ChoiceQuestions, SetTrueFalseAlwaysMeansOneAnswer) {
    CComponentMultipleChoice mc;
    mc.SetOneAnswer(FALSE);
    // The one-answer setting is switched back on although the argument is FALSE. Code that wants
    // several answers therefore has to call SetOneAnswer(FALSE) after SetTrueFalse, not before it.
    mc.SetTrueFalse(FALSE);
    EXPECT_TRUE(mc.GetOneAnswer());
    EXPECT_FALSE(mc.GetTrueFalse());
}

TEST_F(ChoiceQuestions, ATrueFalseFormRecordConvertsKeepingScoringAndSounds) {
    ChoiceValues v;
    v.trueFalse = true;
    auto object = kvtest::Load(ChoiceRecord(kv::kMultipleChoice, kv::kCourseFileVersion, v),
                               kv::kCourseFileVersion, kvtest::ScratchCourseFile());
    // The loaded object stays a multiple-choice question; the role interface tells whether its
    // record has the true/false form and hands over the values for a new object of the other kind.
    auto* source = dynamic_cast<kv::MultipleChoiceRole*>(object.get());
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(source->IsTrueFalseForm());
    CComponentTrueFalse tf;
    tf.TakeConversionValues(source->GetConversionValues());
    EXPECT_EQ(tf.GetStatement(), CString(kRtfQuestion));
    EXPECT_EQ(tf.GetInstruction(), CString(u"Pick"));
    EXPECT_EQ(tf.GetCorrectFeedback(), CString(u"Right!"));
    EXPECT_TRUE(tf.m_bNonAssessable);
    // A record without sound fields leaves this flag TRUE, so FALSE here shows that the value came
    // from the source.
    EXPECT_FALSE(tf.m_bCorrectUseDefault);
    EXPECT_TRUE(tf.m_bCorrectSoundOn);
    EXPECT_TRUE(tf.m_bWrongSoundOn);
    CString* texts = nullptr;
    BOOL* correct = nullptr;
    tf.GetChoices(&texts, &correct, TRUE);
    EXPECT_EQ(texts[0], CString(u"Apple"));
    EXPECT_TRUE(correct[0]);
    // The source had Pear as option C; the conversion keeps A with its correct mark and leaves C
    // empty.
    EXPECT_TRUE(texts[2].IsEmpty());
}

TEST_F(ChoiceQuestions, FeedbackSoundsAreCopiedOnceIntoTheProject) {
    kvtest::TempDir dir;
    const std::string source = dir.Write("elsewhere/Right Answer.MP3", "sound");
    const std::string optionSource = dir.Write("elsewhere/Option C.wav", "option");
    const CString course(dir / "Intro.ksv");
    CComponentMultipleChoice mc;
    mc.m_strCorrectSound = CString(source);
    mc.SetOptionSound(2, TRUE, CString(optionSource));
    // Storing changes the object as well as writing it: each sound is copied to Questions/Audio in
    // the folder named after the course file, and the path in the object then points to the copy.
    // The copy's name is in lower case without spaces, so "Right Answer.MP3" becomes
    // "rightanswer.mp3".
    const std::string bytes = kvtest::Store(mc, course);
    const CString target(dir / "Intro/Questions/Audio/rightanswer.mp3");
    EXPECT_EQ(mc.m_strCorrectSound, target);
    EXPECT_EQ(kvtest::ReadBytes(target.ToUtf8()), "sound");
    EXPECT_EQ(mc.GetOptionSound(2), CString(dir / "Intro/Questions/Audio/optionc.wav"));

    auto loaded = kvtest::Load(bytes, kv::kCourseFileVersion, course);
    auto* again = dynamic_cast<CComponentMultipleChoice*>(loaded.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->m_strCorrectSound, target);
    EXPECT_EQ(again->GetOptionSound(2), mc.GetOptionSound(2));
    EXPECT_NE(kvtest::Dump(*again).find("correct sound: rightanswer.mp3\n"), std::string::npos);

    // The second store copies nothing: the sources may be gone.
    std::filesystem::remove(source);
    std::filesystem::remove(optionSource);
    // Taken before the second store, so an equal time afterwards shows that the copy was not
    // written again. Equal bytes show that the record did not change, and the empty list of boxes
    // that the missing sources raised no message.
    const auto modified = std::filesystem::last_write_time(target.ToUtf8());
    EXPECT_EQ(kvtest::Store(*again, course), bytes);
    EXPECT_EQ(std::filesystem::last_write_time(target.ToUtf8()), modified);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(ChoiceQuestions, CopiesKeepEveryStoredValue) {
    auto object = kvtest::Load(ChoiceRecord(kv::kMultipleChoice, kv::kCourseFileVersion, {}),
                               kv::kCourseFileVersion, kvtest::ScratchCourseFile());
    // The caller owns the clone. Whole records are compared here, frame included, because both
    // objects have the same rectangle after loading.
    std::unique_ptr<CComponentBase> copy(object->Clone(FALSE));
    EXPECT_EQ(copy->GetRect(), object->GetRect());
    EXPECT_EQ(kvtest::Dump(*copy), kvtest::Dump(*object));
    EXPECT_EQ(kvtest::Store(*copy, kvtest::ScratchCourseFile()),
              kvtest::Store(*object, kvtest::ScratchCourseFile()));
}
} // namespace
