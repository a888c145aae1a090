// The course-file records of the activity kinds: every field in stored order, loaded back and
// stored again byte for byte, the page rectangle, the defaults and copies.
#include "ActivityFixtures.h"

#include "objects/ComponentFactory.h"
#include "objects/ComponentTypes.h"
#include "platform/base/files/ArchiveException.h"
#include "questions/activities/ComponentCrossword.h"
#include "questions/activities/ComponentFlashQuestion.h"
#include "questions/activities/ComponentHangman.h"
#include "questions/activities/ComponentJigsaw.h"
#include "questions/activities/ComponentMemory.h"
#include "questions/activities/ComponentSlider.h"
#include "questions/activities/ComponentTicTacKnow.h"
#include "questions/activities/ComponentWordsearch.h"
#include "shell/CoursePage.h"

#include <gtest/gtest.h>

namespace {
using kvtest::RecordBytes;
using kvtest::RecordCase;
using kvtest::RecordCases;

// Tests that take each activity kind's stored record through loading, dumping, storing and
// cloning, and compare the result with the expected text or bytes. The records and dumps come from
// RecordCases, so most tests run the same loop over them, and SCOPED_TRACE names the kind that
// failed. SetUp selects the activity kinds before each test, ahead of any load or creation by type
// code.
class ActivityRecords : public testing::Test {
protected:
    void SetUp() override { kvtest::UseActivityKinds(); }
};

// Two checks work together here. Storing again could still match if two fields were swapped both
// on reading and on writing, so the text dump also pins each value to its name.
TEST_F(ActivityRecords, EveryFieldLoadsAndStoresAgainByteForByte) {
    for (const RecordCase& c : RecordCases()) {
        SCOPED_TRACE(c.name);
        auto object = kvtest::Load(c.record, kv::kCourseFileVersion, kvtest::ScratchCourseFile());
        ASSERT_TRUE(object);
        EXPECT_EQ(kvtest::Dump(*object), c.dump);
        EXPECT_EQ(kvtest::Store(*object, kvtest::ScratchCourseFile()), c.record);
    }
}

TEST_F(ActivityRecords, AnActivityCoversThePageWhateverItsRecordSays) {
    for (const RecordCase& c : RecordCases()) {
        SCOPED_TRACE(c.name);
        std::string record = c.record;
        // A record starts with a four-byte type code, followed by the rectangle as four 32-bit
        // values, so bytes 4 to 19 are replaced and the later fields keep their offsets.
        record.replace(4, 16, RecordBytes().Rect(10, 10, 20, 20).Bytes());
        kv::SetCoursePageSize(800, 600);
        auto object = kvtest::Load(record, kv::kCourseFileVersion, kvtest::ScratchCourseFile());
        // The page size is shared state, so it goes back to the base size before the assertions,
        // which may leave the test early. The object took its 800 by 600 area during the load, so
        // the reset does not change what is checked below.
        kv::SetCoursePageSize(kv::kBasePageWidth, kv::kBasePageHeight);
        ASSERT_TRUE(object);
        EXPECT_EQ(object->GetRect(), CRect(0, 0, 800, 600));
    }
}

// Loading has to end in CArchiveException rather than a half-filled object, both when the last
// byte is gone and when a count promises more than the record holds.
TEST_F(ActivityRecords, ACutRecordOrARowCountTheFileCannotHoldFailsTheLoad) {
    for (const RecordCase& c : RecordCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(kvtest::Load(c.record.substr(0, c.record.size() - 1), kv::kCourseFileVersion,
                                  kvtest::ScratchCourseFile()),
                     CArchiveException);
    }
    // A crossword record that is complete apart from its count: it claims 2,147,483,647 rows,
    // while only the fixed fields follow. The load must fail on the count.
    const std::string huge = RecordBytes()
                                 .U32(29)
                                 .Rect(0, 0, 1008, 680)
                                 .U32(0x7FFFFFFF)
                                 .U32(3)
                                 .Flag(true)
                                 .Flag(true)
                                 .Str(u"Solve")
                                 .Flag(false)
                                 .Flag(true)
                                 .Bytes();
    EXPECT_THROW(kvtest::Load(huge, kv::kCourseFileVersion, kvtest::ScratchCourseFile()), CArchiveException);
}

TEST_F(ActivityRecords, NewObjectsStartWithTheirDefaults) {
    // Pairs each type code with the dump expected from a freshly made object. The dump lists
    // fields by name, so a changed default shows up as one differing line.
    const std::pair<int, const char*> cases[] = {
        {kv::kCrossword, "row count: 0\nminutes: 3\ntimer: 1\nsolve button: 1\nsolve label: Solve\n"
                         "sound effects: 0\nrestart button: 1\n"},
        {kv::kHangman, "row count: 0\ntitle: \nnext button: 0\nclue button: 0\nsound effects: 0\n"},
        {kv::kWordsearch,
         "row count: 0\nminutes: 10\ntimer: 1\nscoring: 1\nsound effects: 0\nrestart button: 1\n"},
        {kv::kTicTacKnow, "row count: 0\nrestart button: 1\nsound effects: 0\n"},
        {kv::kMemory, "picture count: 0\nbackground as entered: \nsound effects: 0\ninstruction shown: 1\n"
                      "columns: 4\ntile colour: 0\ninstruction: \nbackground: \n"},
        {kv::kJigsaw, "instruction shown: 1\nclue button: 1\npreview shown: 1\ninstruction: \npicture: \n"
                      "sound effects: 1\npieces across: 6\npieces down: 6\n"},
        {kv::kSlider, "instruction shown: 1\npreview shown: 1\ninstruction: \npicture: \nsound effects: 1\n"
                      "pieces across: 3\npieces down: 3\n"},
        {kv::kFlashQuestion, "window mode: window\nFlashVars: \nbackground: #ffffff\nFlash version: 8\n"
                             "SWF file: \nnon-assessable: 0\n"},
    };
    for (const auto& [code, dump] : cases) {
        SCOPED_TRACE(code);
        // CreateComponent hands back a raw pointer, which the unique_ptr takes over, so the object
        // is freed even when an assertion ends the test.
        std::unique_ptr<CComponentBase> object(kv::CreateComponent(code, nullptr));
        ASSERT_TRUE(object);
        EXPECT_EQ(kvtest::Dump(*object), dump);
        EXPECT_EQ(object->GetRect(), CRect(0, 0, 1008, 680));
        // The validity interface is reached by a cast from the component base, so each kind must
        // implement it. A new object has no content yet and must report itself as not valid.
        auto* validity = dynamic_cast<kv::ValidityRole*>(object.get());
        ASSERT_NE(validity, nullptr);
        EXPECT_FALSE(validity->IsValid());
    }
}

TEST_F(ActivityRecords, ClonesCarryEveryStoredFieldAndNoDataFile) {
    for (const RecordCase& c : RecordCases()) {
        SCOPED_TRACE(c.name);
        auto object = kvtest::Load(c.record, kv::kCourseFileVersion, kvtest::ScratchCourseFile());
        ASSERT_TRUE(object);
        if (auto* data = dynamic_cast<CComponentDataActivity*>(object.get())) {
            // Gives the original a data file first. Without this step the path check on the copy
            // would pass even if Clone copied the path.
            data->WriteDataFile(kvtest::ScratchCourseFile() + u".data");
        }
        std::unique_ptr<CComponentBase> copy(object->Clone(FALSE));
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->GetType(), object->GetType());
        // The dump comparison would fail for this kind, because its copy returns several fields to
        // their defaults.
        if (object->GetType() == kv::kFlashQuestion) {
            continue; // its own rule below
        }
        EXPECT_EQ(kvtest::Dump(*copy), c.dump);
        EXPECT_EQ(copy->GetRect(), CRect(0, 0, 1008, 680));
        if (auto* data = dynamic_cast<CComponentDataActivity*>(copy.get())) {
            EXPECT_TRUE(data->GetDataFilePath().IsEmpty());
        }
    }
}

TEST_F(ActivityRecords, AFlashQuestionCopyKeepsItsMovieAndFlagAndTakesTheDefaults) {
    CComponentFlashQuestion question(nullptr);
    // Every field gets a value other than its default, so the dump of the copy shows which ones
    // were carried over and which were reset.
    question.SetPosition(CRect(100, 100, 400, 300), TRUE);
    question.SetSWFFile(u"/media/quiz.swf");
    question.SetNonAssessable(TRUE);
    question.SetWindowMode(u"transparent");
    question.SetFlashVars(u"x=1");
    question.SetBackgroundColour(RGB(1, 2, 3));
    question.SetFlashVersion(10);
    std::unique_ptr<CComponentBase> beside(question.Clone(FALSE));
    std::unique_ptr<CComponentBase> same(question.Clone(TRUE));
    // Clone(FALSE) moves the copy 64 to the left and 8 up and keeps its 300 by 200 size:
    // 100,100,400,300 becomes 36,92,336,292. Clone(TRUE) leaves it in place.
    EXPECT_EQ(beside->GetRect(), CRect(36, 92, 336, 292));
    EXPECT_EQ(same->GetRect(), CRect(100, 100, 400, 300));
    EXPECT_EQ(kvtest::Dump(*beside),
              "window mode: window\nFlashVars: \nbackground: #ffffff\nFlash version: 8\n"
              "SWF file: /media/quiz.swf\nnon-assessable: 1\n");
    // The movie path is carried over, so the copy is valid at once, unlike a newly created
    // question.
    EXPECT_TRUE(dynamic_cast<CComponentFlashQuestion&>(*beside).IsValid());
}

// The version passed to Load decides which fields are read. 1000007 has only the movie, 1000008
// puts the window mode before it, 10000019 adds FlashVars, colour and Flash version between the
// two, and 10000048 ends with the non-assessable flag. A stored Flash version of 7 loads as 7,
// while the 12 in the last case loads as 8.
TEST_F(ActivityRecords, OlderFlashQuestionRecordsKeepTheDefaultsOfTheFieldsTheyLack) {
    struct Case {
        int version;
        std::string fields;
        const char* dump;
    };
    const Case cases[] = {
        {1000007, RecordBytes().Str(u"").Bytes(),
         "window mode: window\nFlashVars: \nbackground: #ffffff\nFlash version: 8\nSWF file: \nnon-assessable: 0\n"},
        {1000008, RecordBytes().Str(u"opaque").Str(u"").Bytes(),
         "window mode: opaque\nFlashVars: \nbackground: #ffffff\nFlash version: 8\nSWF file: \nnon-assessable: 0\n"},
        {10000019, RecordBytes().Str(u"opaque").Str(u"v=2").U32(0x00FF00).U32(7).Str(u"").Bytes(),
         "window mode: opaque\nFlashVars: v=2\nbackground: #00ff00\nFlash version: 7\nSWF file: \n"
         "non-assessable: 0\n"},
        {10000048, RecordBytes().Str(u"opaque").Str(u"").U32(0).U32(12).Str(u"").Flag(true).Bytes(),
         "window mode: opaque\nFlashVars: \nbackground: #000000\nFlash version: 8\nSWF file: \nnon-assessable: 1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // The type code and rectangle are the same in every version, so only the fields after them
        // vary by case.
        const std::string record = RecordBytes().U32(20).Rect(0, 0, 1008, 680).Bytes() + c.fields;
        auto object = kvtest::Load(record, c.version, kvtest::ScratchCourseFile());
        ASSERT_TRUE(object);
        EXPECT_EQ(kvtest::Dump(*object), c.dump);
    }
}
} // namespace
