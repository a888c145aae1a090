// Storing and loading whole course files.
#include "CourseFixtures.h"
#include "Fakes.h"
#include "LegacyCourse.h"
#include "TestKinds.h"

#include "document/KestrovaDoc.h"
#include "document/PasswordVault.h"
#include "objects/ComponentFactory.h"
#include "platform/base/system/MessageBox.h"
#include "questions/ComponentRemediation.h"
#include "shell/CoursePage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <thread>

namespace {
using kvtest::ReadBytes;

// Tests save and open real files in a temporary folder. Each test has its own home folder and so
// its own protection key, and message boxes are recorded, so that their number and text can be
// checked.
class CourseFileTest : public ::testing::Test {
protected:
    void SetUp() override { kvtest::EnsureDefaultSounds(); }
    // Opening a course makes its page size the program's, which outlives the document. Putting
    // back 1008 by 680 keeps a test with another size from changing the tests that run after it.
    void TearDown() override { kv::SetCoursePageSize(1008, 680); }

    // The project folder lies beside the file and has its name without the extension: course.ksv
    // goes with the folder course.
    CString CoursePath(const char* name = "course.ksv") const { return CString(dir / name); }

    kvtest::ScopedHome home; // the data-protection key lives under it
    kvtest::TempDir dir;
    kvtest::ScopedTestKinds kinds;
    // Holds the texts of the boxes shown since the test began or since the last Clear. Tests clear
    // it before a step whose messages they count.
    kv::MessageBoxRecorder boxes;
};

TEST_F(CourseFileTest, EverySettingAndEveryListSurvivesSaveAndLoad) {
    CKestrovaDoc saved;
    kvtest::FillEveryStoredSetting(saved, dir / "media");
    kvtest::AddScreensOfEveryList(saved);
    ASSERT_TRUE(saved.SaveCourseFile(CoursePath()));
    // The text streamed after the expectation is evaluated only when it fails, and then there is
    // at least one box to index.
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts()[0].ToUtf8();
    const std::string first = ReadBytes(dir / "course.ksv");

    CKestrovaDoc loaded;
    ASSERT_TRUE(loaded.OpenCourseFile(CoursePath()));
    // Opening is no change of the author's: closing at once asks nothing.
    EXPECT_FALSE(loaded.IsModified());
    EXPECT_EQ(loaded.FileVersion, 10000086);
    // The built-in sounds are stored by name and read back from the program's folder.
    CourseSettings expected = saved;
    // Saving has pointed the six default sounds into the project folder. Find must give more than
    // 0, because a path that began with the searched text would have no project folder before it.
    for (CString* s : {&expected.DefaultAudioCorrect, &expected.DefaultAudioWrong,
                       &expected.DefaultAudioTryAgain, &expected.DefaultAssessmentAudioCorrect,
                       &expected.DefaultAssessmentAudioWrong, &expected.DefaultAssessmentAudioTryAgain}) {
        EXPECT_TRUE(s->Find(u"/course/Questions/Audio/") > 0) << s->ToUtf8();
    }
    // The loaded document has these six in the program's folder and the saved one in the
    // project's, so they would differ by design. Taking over the loaded paths lets the comparison
    // below judge the other settings.
    expected.DefaultAudioCorrect = loaded.DefaultAudioCorrect;
    expected.DefaultAudioWrong = loaded.DefaultAudioWrong;
    expected.DefaultAudioTryAgain = loaded.DefaultAudioTryAgain;
    expected.DefaultAssessmentAudioCorrect = loaded.DefaultAssessmentAudioCorrect;
    expected.DefaultAssessmentAudioWrong = loaded.DefaultAssessmentAudioWrong;
    expected.DefaultAssessmentAudioTryAgain = loaded.DefaultAssessmentAudioTryAgain;
    EXPECT_EQ(kvtest::DiffSettings(expected, loaded), "");
    EXPECT_EQ(kvtest::DiffScreens(saved, loaded), "");
    // The topics have no entry in DiffSettings, so their number and order are checked here.
    ASSERT_EQ(loaded.ImportTopics.GetCount(), 2);
    EXPECT_EQ(loaded.ImportTopics.GetTail()->TopicName, u"Topic two");
    // The width of the course has become the program's page width, which is what TearDown undoes.
    EXPECT_EQ(kv::GetCoursePageWidth(), saved.CourseWidth);

    // Saving what was loaded writes the same bytes again.
    ASSERT_TRUE(loaded.SaveCourseFile(CoursePath()));
    // Comparing inside EXPECT_TRUE keeps a failure from printing both files' bytes.
    EXPECT_TRUE(ReadBytes(dir / "course.ksv") == first) << "the second save wrote other bytes";
}

// Saving also changes the open document: its media paths afterwards name the copies in the project
// folder, not the files the author chose.
TEST_F(CourseFileTest, StoringCopiesTheMediaIntoTheProjectFolder) {
    CKestrovaDoc doc;
    kvtest::FillEveryStoredSetting(doc, dir / "media");
    ASSERT_TRUE(doc.SaveCourseFile(CoursePath()));
    const std::string project = dir / "course";
    // The source was "Back Ground.png": the space goes and the case stays. The sounds below follow
    // other rules: "music.mp3" gets a prefix, and "Right Answer.MP3" becomes rightanswer.mp3.
    EXPECT_EQ(doc.BgImage, CString(project + "/Images/Resized/BackGround.png"));
    EXPECT_EQ(doc.BackgroundAudioFile, CString(project + "/Sounds/kv_bg_audio_music.mp3"));
    EXPECT_EQ(doc.AudioCorrectFile, CString(project + "/Questions/Audio/rightanswer.mp3"));
    EXPECT_EQ(doc.Buttons[kv::kBtnMenu].Image, CString(project + "/Images/menu.png"));
    for (const char* sub :
         {"Images/KV", "Images/slideshow_originals", "HTML5Activities", "Questions/Audio", "Rtfs"}) {
        EXPECT_TRUE(std::filesystem::is_directory(project + "/" + sub)) << sub;
    }
    // The built-in sounds are copied as well. The expected text is what EnsureDefaultSounds writes
    // into a sound file it has to make.
    EXPECT_EQ(ReadBytes(project + "/Questions/Audio/ksv_caf.mp3"), "sound ksv_caf.mp3");
}

TEST_F(CourseFileTest, ButtonPicturesAreCopiedOnlyForUsedButtonsWithTheirOwnPictures) {
    CKestrovaDoc doc;
    // A reference into the document, so the paths read through it after the save are the rewritten
    // ones.
    NavButton& own = doc.Buttons[kv::kBtnNext];
    own.UseThemeImage = FALSE;
    own.Image = CString(dir.Write("art/Next Arrow.JPEG", "jpeg"));
    own.ImageOver = CString(dir.Write("art/Over State.BMP", "bmp"));
    // This button keeps its default of using the theme's picture. Its own path is then neither
    // copied nor rewritten, and it is missing from the saved file, so it loads as empty.
    NavButton& themed = doc.Buttons[kv::kBtnBack];
    themed.Image = CString(dir.Write("art/back.png", "png"));
    ASSERT_TRUE(doc.SaveCourseFile(CoursePath()));
    // The copy's name is in lower case without spaces, and the extension JPEG becomes jpg: "Next
    // Arrow.JPEG" gives nextarrow.jpg. The content is copied as it is, as the last check shows.
    EXPECT_EQ(own.Image, CString(dir / "course/Images/nextarrow.jpg"));
    EXPECT_EQ(own.ImageOver, CString(dir / "course/Images/overstate.bmp"));
    EXPECT_EQ(themed.Image, CString(dir / "art/back.png"));
    CKestrovaDoc loaded;
    ASSERT_TRUE(loaded.OpenCourseFile(CoursePath()));
    EXPECT_EQ(loaded.Buttons[kv::kBtnNext].ImageOver, CString(dir / "course/Images/overstate.bmp"));
    EXPECT_TRUE(loaded.Buttons[kv::kBtnBack].Image.IsEmpty());
    EXPECT_EQ(ReadBytes(dir / "course/Images/nextarrow.jpg"), "jpeg");
}

TEST_F(CourseFileTest, PasswordsAreNeverStoredInTheClear) {
    CKestrovaDoc doc;
    doc.LANDbPassword = u"hunter2-lan";
    doc.WebPHPPassword = u"hunter2-php";
    ASSERT_TRUE(doc.SaveCourseFile(CoursePath()));
    const std::string bytes = ReadBytes(dir / "course.ksv");
    for (const char* clear : {"hunter2-lan", "hunter2-php"}) {
        std::string utf16;
        // Builds the password as UTF-16 with the low byte first, so "h" becomes 0x68 0x00. This is
        // how the text of a CString would appear in the file if it were written unprotected.
        for (const char* p = clear; *p; ++p) {
            utf16 += *p;
            utf16 += '\0';
        }
        EXPECT_EQ(bytes.find(utf16), std::string::npos) << clear;
    }
    CKestrovaDoc loaded;
    ASSERT_TRUE(loaded.OpenCourseFile(CoursePath()));
    // The same home folder still holds the key, so the passwords come back readable.
    EXPECT_EQ(loaded.LANDbPassword, u"hunter2-lan");
    EXPECT_EQ(loaded.WebPHPPassword, u"hunter2-php");
}

TEST_F(CourseFileTest, PasswordsFromAnotherKeyAreKeptAsStoredAndTheAuthorIsToldOnce) {
    CKestrovaDoc doc;
    doc.LANDbPassword = u"lan-secret";
    doc.WebASPDbPassword = u"asp-secret";
    doc.WebPHPPassword = u"php-secret";
    ASSERT_TRUE(doc.SaveCourseFile(CoursePath()));
    // Includes the protected passwords as the first key wrote them, for the byte comparison
    // further down.
    const std::string first = ReadBytes(dir / "course.ksv");

    kvtest::ScopedHome otherUser; // another key
    boxes.Clear();
    CKestrovaDoc opened;
    ASSERT_TRUE(opened.OpenCourseFile(CoursePath()));
    // Three stored passwords cannot be read with the new key, yet they are reported in one box.
    ASSERT_EQ(boxes.Texts().size(), 1u);
    const std::string told = boxes.Texts()[0].ToUtf8();
    EXPECT_NE(told.find("entered again on this machine"), std::string::npos) << told;
    EXPECT_NE(told.find("LAN database"), std::string::npos) << told;
    EXPECT_EQ(told.find("purchase notices"), std::string::npos) << told; // that one was empty
    // The member is empty, but the document remembers that a stored value stands behind it. A
    // password that was empty when saved, like the PayPal one, is not asked for.
    EXPECT_TRUE(opened.LANDbPassword.IsEmpty());
    EXPECT_TRUE(opened.PasswordMustBeEnteredAgain(kv::kLanDbPassword));
    EXPECT_FALSE(opened.PasswordMustBeEnteredAgain(kv::kPayPalPassword));

    // Saved here, the stored passwords come back byte for byte.
    boxes.Clear();
    ASSERT_TRUE(opened.SaveCourseFile(CoursePath("again.ksv")));
    EXPECT_TRUE(boxes.Texts().empty());
    // Equal bytes show that the unreadable passwords were written back in their stored form.
    // Saving the empty members instead would have lost them for the machine that has the key.
    EXPECT_EQ(ReadBytes(dir / "again.ksv"), first);

    // A password entered again here is stored with this key; the others stay as they were.
    opened.WebPHPPassword = u"new-php";
    opened.SetModifiedFlag(TRUE); // as the settings pages mark it
    // The new text is enough to end the request for this one password, even before the save.
    EXPECT_FALSE(opened.PasswordMustBeEnteredAgain(kv::kWebPhpPassword));
    ASSERT_TRUE(opened.SaveCourseFile(CoursePath("third.ksv")));
    CKestrovaDoc here;
    boxes.Clear();
    ASSERT_TRUE(here.OpenCourseFile(CoursePath("third.ksv")));
    EXPECT_EQ(here.WebPHPPassword, u"new-php");
    // The file now mixes two keys: the PHP password opens with this one, while the ASP password
    // still needs the first, so opening reports again.
    EXPECT_TRUE(here.PasswordMustBeEnteredAgain(kv::kWebAspDbPassword));
    EXPECT_EQ(boxes.Texts().size(), 1u);
}

TEST_F(CourseFileTest, ASaveThatCannotProtectAPasswordFailsAndKeepsEverything) {
    CKestrovaDoc doc;
    doc.CourseName = u"First";
    ASSERT_TRUE(doc.SaveCourseFile(CoursePath()));
    const std::string before = ReadBytes(dir / "course.ksv");

    kvtest::ScopedHome blocked;
    // The key folder cannot be made: a file stands where it would go.
    blocked.dir().Write(".config/kestrova", "not a folder");
    // The changed name would show in the file if the failing save had written even its settings.
    doc.CourseName = u"Second";
    doc.LANDbPassword = u"lan-secret";
    boxes.Clear();
    EXPECT_FALSE(doc.SaveCourseFile(CoursePath()));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].Find(u"cannot be protected"), -1) << boxes.Texts()[0].ToUtf8();
    EXPECT_EQ(ReadBytes(dir / "course.ksv"), before);
    // The password stays in the open document, so the author can save again once the key can be
    // made.
    EXPECT_EQ(doc.LANDbPassword, u"lan-secret");
}

TEST_F(CourseFileTest, EncodedIsAlwaysFalseAfterSaveAndReload) {
    CKestrovaDoc doc;
    doc.Encoded = TRUE;
    ASSERT_TRUE(doc.SaveCourseFile(CoursePath()));
    CKestrovaDoc loaded;
    // Set before loading as well, so that the FALSE below must come from the load and not from a
    // fresh document's default.
    loaded.Encoded = TRUE;
    ASSERT_TRUE(loaded.OpenCourseFile(CoursePath()));
    EXPECT_FALSE(loaded.Encoded);
}

TEST_F(CourseFileTest, SavingKeepsOtherFilesOfTheProjectFolder) {
    kvtest::TempDir& d = dir;
    // The file is there before the first save, so the save has to fill an existing project folder
    // rather than replace it.
    d.Write("course/notes.txt", "mine");
    CKestrovaDoc doc;
    ASSERT_TRUE(doc.SaveCourseFile(CoursePath()));
    EXPECT_EQ(ReadBytes(dir / "course/notes.txt"), "mine");
}

TEST_F(CourseFileTest, ACourseSavedAfterALargerOneIsWrittenWholeAndAlone) {
    CKestrovaDoc small;
    small.CourseName = u"Small";
    small.AddScreen(kvtest::NewScreen(1, "Only", "1"), nullptr, FALSE, FALSE);
    // A thread of its own starts from no save buffer at all.
    std::string alone;
    // An ASSERT inside the lambda leaves only the lambda, so the check for empty bytes after it is
    // what stops the test. The join comes before "alone" is read on this thread.
    std::thread([&] {
        ASSERT_TRUE(small.SaveCourseFile(CoursePath("small.ksv")));
        alone = ReadBytes(dir / "small.ksv");
    }).join();
    ASSERT_FALSE(alone.empty());

    CKestrovaDoc large;
    // Two hundred screens make this save much longer than the small one. Anything it left behind
    // on this thread would show as extra or wrong bytes in the next small save.
    for (int i = 0; i < 200; ++i) {
        large.AddScreen(kvtest::NewScreen(i + 1, "A screen with a longer name", "1"), nullptr, FALSE, FALSE);
    }
    ASSERT_TRUE(large.SaveCourseFile(CoursePath("large.ksv")));
    ASSERT_GT(ReadBytes(dir / "large.ksv").size(), alone.size());
    ASSERT_TRUE(small.SaveCourseFile(CoursePath("small.ksv")));
    EXPECT_TRUE(ReadBytes(dir / "small.ksv") == alone);
}

// A course that the damaged-file tests try to replace.
class OpenFailureTest : public CourseFileTest {
protected:
    // The modified flag is cleared last, after the changes made here, so that ExpectUnchanged can
    // tell a failed load from this setup.
    void SetUp() override {
        CourseFileTest::SetUp();
        doc.CourseName = u"The open course";
        doc.AddScreen(kvtest::NewScreen(1, "Kept", "1"), nullptr, FALSE, FALSE);
        doc.SetPathName(u"/somewhere/open.ksv");
        doc.SetModifiedFlag(FALSE);
    }
    // A failed open must leave the name, the screens, the path and the modified flag as SetUp made
    // them, so a loader that fills the open document before it has read the whole file fails here.
    void ExpectUnchanged() {
        EXPECT_EQ(doc.CourseName, u"The open course");
        ASSERT_EQ(doc.Screens.GetCount(), 1);
        EXPECT_EQ(doc.Screens.GetHead()->Name, u"Kept");
        EXPECT_EQ(doc.GetPathName(), u"/somewhere/open.ksv");
        EXPECT_FALSE(doc.IsModified());
    }
    // Writes the bytes as a file, expects opening it to fail with exactly one box that names the
    // path, and returns the text of that box for the caller's own check. The file itself must stay
    // as it was.
    std::string Fails(const std::string& bytes, const char* name = "bad.ksv") {
        const std::string path = dir.Write(name, bytes);
        boxes.Clear();
        EXPECT_FALSE(doc.OpenCourseFile(CString(path)));
        EXPECT_EQ(ReadBytes(path), bytes) << "the file on disk changed";
        EXPECT_EQ(boxes.Texts().size(), 1u);
        // The missing box is handled here because ASSERT cannot be used in a function that returns
        // a value.
        const std::string text = boxes.Texts().empty() ? std::string() : boxes.Texts()[0].ToUtf8();
        EXPECT_NE(text.find(path), std::string::npos) << text;
        EXPECT_FALSE(std::filesystem::exists(dir / "bad")) << "loading made a project folder";
        return text;
    }
    CKestrovaDoc doc;
};

// The smallest course with a component record in it. Its name differs from the open course's, so
// settings taken over from a failed load are noticed.
kvtest::LegacyCourse CourseWithOneShape() {
    kvtest::LegacyCourse c;
    c.s["CourseName"] = u"Replacement";
    kvtest::LegacyScreen s;
    s.objects.push_back(kvtest::ShapeRecord(1, 2, 3, 4, 5, "x"));
    c.mainScreens.push_back(s);
    return c;
}

TEST_F(OpenFailureTest, ATruncatedFileFailsAndChangesNothing) {
    const std::string whole = kvtest::WriteLegacyCourse(CourseWithOneShape());
    {
        // The complete file opens, so the cuts below fail only for being cut.
        CKestrovaDoc probe;
        ASSERT_TRUE(probe.OpenCourseFile(CString(dir.Write("whole.ksv", whole))));
    }
    // The cuts run from 3 bytes, less than the first four-byte value, to one byte short of the
    // whole file, so that the start, the middle and the very end are each cut once.
    for (size_t cut : {size_t{3}, size_t{40}, whole.size() / 2, whole.size() - 30, whole.size() - 1}) {
        const std::string text = Fails(whole.substr(0, cut));
        EXPECT_NE(text.find("damaged"), std::string::npos) << cut << ": " << text;
        ExpectUnchanged();
    }
}

TEST_F(OpenFailureTest, AnUnknownTypeCodeFailsInsteadOfReadingOnOutOfStep) {
    for (std::uint32_t code : {25u, 27u, 28u, 50u, 4000000000u}) {
        kvtest::LegacyCourse c = CourseWithOneShape();
        kvtest::Bytes unknown;
        unknown.u32(code).rect(0, 0, 10, 10);
        // The unknown record goes before the valid shape. Its length is unknown to the reader, so
        // skipping the code alone would make it take the rectangle for the next record.
        c.mainScreens[0].objects.insert(c.mainScreens[0].objects.begin(), unknown);
        const std::string text = Fails(kvtest::WriteLegacyCourse(c));
        EXPECT_NE(text.find("unknown kind"), std::string::npos) << text;
        ExpectUnchanged();
    }
}

TEST_F(OpenFailureTest, AKindThisBuildCannotReadFails) {
    kvtest::LegacyCourse c = CourseWithOneShape();
    // Takes the kind away for this test only. The message must then name the code, so the author
    // can tell which kind was not readable.
    const kv::ScopedComponentKind noTable(16, nullptr); // code 16 has no kind in this run
    kvtest::Bytes table;
    table.u32(16).rect(0, 0, 10, 10);
    c.mainScreens[0].objects.push_back(table);
    const std::string text = Fails(kvtest::WriteLegacyCourse(c));
    EXPECT_NE(text.find("type code 16"), std::string::npos) << text;
    ExpectUnchanged();
}

TEST_F(OpenFailureTest, CountsBeyondWhatTheFileHoldsAreADamagedFile) {
    kvtest::LegacyCourse c = CourseWithOneShape();
    // The count claims far more buttons than the file has bytes for, so the load must stop at the
    // end of the data.
    c.u["ButtonCount"] = 0x7FFFFFFF;
    Fails(kvtest::WriteLegacyCourse(c));
    ExpectUnchanged();
}

TEST_F(OpenFailureTest, ANewerVersionIsToldApartFromAFileThatIsNoCourseFile) {
    // The first two kinds have a message of their own. Damaged here means that neither of those
    // messages may appear.
    enum class Says { Newer, NotCourse, Damaged };
    struct Case {
        std::uint32_t version;
        Says says;
    };
    // The first value is unsigned: 0x80000000 and above are no negative screen ids. Later versions
    // are "100000" and a revision like every version since 10000010; other large values are not.
    for (const Case& k :
         {Case{10000087u, Says::Newer}, Case{100000123u, Says::Newer}, Case{1000001234u, Says::Newer},
          Case{0x6C6C6568u, Says::NotCourse}, Case{0x80000000u, Says::NotCourse},
          Case{0xFFFFFFFFu, Says::NotCourse}, Case{5000000u, Says::Damaged}}) {
        kvtest::LegacyCourse c = CourseWithOneShape();
        // The fixture's version is a signed int, so values above 0x7FFFFFFF take the way through
        // the screen id.
        if (k.version > 0x7FFFFFFFu) {
            // Written as the first value of a file without a version, so nothing else tells it apart.
            c.version = 1000000;
            c.nextScreenId = static_cast<int>(k.version);
        } else {
            c.version = static_cast<int>(k.version);
        }
        const std::string text = Fails(kvtest::WriteLegacyCourse(c));
        // Both sides are truth values, so the test fails when the phrase is missing for its own
        // kind and also when it appears for another.
        EXPECT_EQ(text.find("newer version") != std::string::npos, k.says == Says::Newer)
            << k.version << ": " << text;
        EXPECT_EQ(text.find("is not a course file") != std::string::npos, k.says == Says::NotCourse)
            << k.version << ": " << text;
        ExpectUnchanged();
    }
}

TEST_F(OpenFailureTest, AFileThatIsNotACourseFileFailsWithAMessage) {
    const std::string path = dir.Write("notes.ksv", "hello, these are notes\n");
    EXPECT_FALSE(doc.OpenCourseFile(CString(path)));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].Find(CString(path)), -1);
    EXPECT_NE(boxes.Texts()[0].Find(u"is not a course file"), -1) << boxes.Texts()[0].ToUtf8();
    ExpectUnchanged();
    // A path without a file fails too and leaves the course alone.
    EXPECT_FALSE(doc.OpenCourseFile(CString(dir / "missing.ksv")));
    ExpectUnchanged();
}

TEST_F(OpenFailureTest, AFolderOrAFifoNamedLikeACourseFailsAtOnceWithAMessage) {
    const std::string folder = dir / "folder.ksv";
    const std::string fifo = dir / "pipe.ksv";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0); // opening it to read would wait for a writer
    for (const std::string& path : {folder, fifo}) {
        boxes.Clear();
        // An open that waited on the FIFO would hang the test here instead of failing it.
        EXPECT_FALSE(doc.OpenCourseFile(CString(path)));
        ASSERT_EQ(boxes.Texts().size(), 1u) << path;
        EXPECT_NE(boxes.Texts()[0].Find(u"cannot be opened"), -1) << boxes.Texts()[0].ToUtf8();
        ExpectUnchanged();
    }
}

TEST_F(CourseFileTest, TheExtensionIsComparedWithoutRegardToCase) {
    const std::string path = dir.Write("UPPER.KSV", kvtest::WriteLegacyCourse(CourseWithOneShape()));
    CKestrovaDoc doc;
    EXPECT_TRUE(doc.OpenCourseFile(CString(path)));
    EXPECT_EQ(doc.CourseName, u"Replacement");
}

TEST_F(CourseFileTest, LoadingTellsTheViewsAndReadsTheCourseProfile) {
    // Made before the load, because it records only what the document tells it while opening.
    kvtest::FakeViews views;
    // The profile is looked for in the project folder of the course, so it has to be there before
    // the file is opened.
    dir.Write("course/kv_profile.xml", "<profile/>");
    const std::string path = dir.Write("course.ksv", kvtest::WriteLegacyCourse(CourseWithOneShape()));
    CKestrovaDoc doc;
    ASSERT_TRUE(doc.OpenCourseFile(CString(path)));
    EXPECT_EQ(views.refreshThemes, 1);
    EXPECT_EQ(views.loadedProfile, CString(dir / "course/kv_profile.xml"));
    EXPECT_GE(views.updates, 1);
    EXPECT_EQ(views.progress[0], u"Loading screen 1/1: Screen");
}

TEST_F(CourseFileTest, ARemediationRecordFindsTheScreensOfTheCourseBeingSaved) {
    CKestrovaDoc other; // the current course of the program is another one
    CKestrovaDoc doc;
    doc.AddScreen(kvtest::NewScreen(12, "After", "1"), nullptr, FALSE, FALSE);
    CMetaMPage* review = kvtest::NewScreen(13, "Review", "2", 8);
    auto* record = new CComponentRemediation;
    // Screen 12 is in the course being saved and 99 is in none. After loading, the first is still
    // 12 and the second has become -1.
    record->m_nNextScreen = 12;
    record->m_nPrevScreen = 99;
    review->AddComponent(record);
    doc.AddScreen(review, nullptr, FALSE, FALSE);
    ASSERT_TRUE(doc.SaveCourseFile(CoursePath()));
    ASSERT_TRUE(other.OpenCourseFile(CoursePath()));
    auto* loaded = dynamic_cast<CComponentRemediation*>(other.Screens.GetTail()->Components.GetHead());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->m_nNextScreen, 12);
    EXPECT_EQ(loaded->m_nPrevScreen, -1);
}

TEST_F(CourseFileTest, AFailedSaveKeepsTheLastGoodFile) {
    // The old content need not be a course: the test only asks whether a failed save leaves these
    // bytes alone.
    const std::string path = dir.Write("course.ksv", "the last good copy");
    CKestrovaDoc doc;
    CMetaMPage* screen = kvtest::NewScreen(1, "One", "1");
    auto* failing = new kvtest::TestShape;
    // This caption makes the shape refuse to be stored, so the save fails partway through the
    // screens.
    failing->caption = u"fail store";
    screen->AddComponent(failing);
    doc.AddScreen(screen, nullptr, FALSE, FALSE);
    EXPECT_FALSE(doc.SaveCourseFile(CString(path)));
    EXPECT_EQ(ReadBytes(path), "the last good copy");
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].Find(CString(path)), -1);
}
} // namespace

namespace {
// The course of the current layout that a writer without the later settings writes: it ends at
// the background record.
std::string CurrentLayoutWithoutLaterSettings() {
    kvtest::LegacyCourse c;
    c.mainScreens.emplace_back();
    return kvtest::WriteLegacyCourse(c);
}
} // namespace

TEST_F(CourseFileTest, TheLaterSettingsFollowTheScreensAndFilesWithoutThemStillOpen) {
    const std::string plain = CurrentLayoutWithoutLaterSettings();
    // A course that had the option set before opens a file without it at the default.
    CKestrovaDoc doc;
    // Set before opening, so the FALSE below shows that the load resets the option when the file
    // has no value for it.
    doc.AutoProgressAfterFeedback = TRUE;
    ASSERT_TRUE(doc.OpenCourseFile(CString(dir.Write("plain.ksv", plain))));
    EXPECT_FALSE(doc.AutoProgressAfterFeedback);

    // Saved with the option, the file keeps the current version and the layout a reader of it
    // knows, followed by the later settings: count 1, the option.
    doc.AutoProgressAfterFeedback = TRUE;
    ASSERT_TRUE(doc.SaveCourseFile(CoursePath()));
    const std::string saved = ReadBytes(dir / "course.ksv");
    ASSERT_GT(saved.size(), 8u);
    EXPECT_EQ(saved.substr(0, 4), plain.substr(0, 4)) << "the version stays";
    const std::string tail = saved.substr(saved.size() - 8);
    // The count 1 and the value 1, each as four bytes with the low byte first. The length 8 is
    // given because a string literal with zero bytes would otherwise end at the first one.
    EXPECT_EQ(tail, std::string("\x01\0\0\0\x01\0\0\0", 8));
    CKestrovaDoc reopened;
    ASSERT_TRUE(reopened.OpenCourseFile(CoursePath()));
    EXPECT_TRUE(reopened.AutoProgressAfterFeedback);

    // A later writer's further values are skipped; a cut count is a damaged file.
    const std::string body = saved.substr(0, saved.size() - 8);
    // Replaces the tail by a count of 3 and the values 1, 7 and 9, which makes 4 + 3 * 4 = 16
    // bytes. The reader takes the 1 as the option and passes over the other two.
    const std::string more = body + std::string("\x03\0\0\0\x01\0\0\0\x07\0\0\0\x09\0\0\0", 16);
    CKestrovaDoc later;
    ASSERT_TRUE(later.OpenCourseFile(CString(dir.Write("later.ksv", more))));
    EXPECT_TRUE(later.AutoProgressAfterFeedback);
    CKestrovaDoc cut;
    // Two bytes are half a count. A file that ends before the count is an older one, but one that
    // ends inside it is damaged.
    EXPECT_FALSE(cut.OpenCourseFile(CString(dir.Write("cut.ksv", body + std::string("\x01\0", 2)))));
    ASSERT_FALSE(boxes.Texts().empty());
    EXPECT_NE(boxes.Texts().back().Find(u"damaged"), -1);
}
