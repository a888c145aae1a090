// The document's lifecycle, built-in values and small operations.
#include "CourseFixtures.h"
#include "Fakes.h"
#include "TestKinds.h"

#include "document/KestrovaDoc.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/system/MessageBox.h"
#include "shell/CoursePage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {
// FirstNewDocument starts as true and the first OnNewDocument clears it. That call leaves the
// course unmodified; each later call on the same document, which finds the flag cleared, marks it
// as modified.
TEST(Document, TheFirstNewCourseIsNotModifiedAndLaterOnesAre) {
    CKestrovaDoc doc;
    EXPECT_TRUE(doc.FirstNewDocument);
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.FirstNewDocument);
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(doc.IsModified());
}

TEST(Document, ANewCourseHasTheBuiltInValues) {
    kvtest::ScopedTestKinds kinds;
    kvtest::TempDir dir;
    CKestrovaDoc doc;
    // OnNewDocument sets 1 here, as checked below, so a document that has only been constructed
    // does not yet have the values of a new course.
    EXPECT_EQ(doc.TopPanelBorderWidth, 0); // the constructor's value
    // The document is filled with foreign values and screens first. Without that, a member that
    // OnNewDocument forgets to reset would still hold its initial value and the test would pass.
    kvtest::FillEveryStoredSetting(doc, dir / "media");
    kvtest::AddScreensOfEveryList(doc);
    doc.BgImageAsIs = FALSE;
    doc.ExpiryDate = CTime(5);
    doc.SetPathName(u"/x/y.ksv");
    ASSERT_TRUE(doc.OnNewDocument());

    CourseSettings builtIn;
    EXPECT_EQ(kvtest::DiffSettings(builtIn, doc), "");
    EXPECT_EQ(doc.TopPanelBorderWidth, 1);
    // No count can be negative, so a sum of 0 proves that all three lists are empty.
    EXPECT_EQ(doc.Screens.GetCount() + doc.PopupScreens.GetCount() + doc.GlossaryScreens.GetCount(), 0);
    EXPECT_EQ(doc.BackgroundScreen, nullptr);
    EXPECT_EQ(doc.ImportTopics.GetCount(), 0);
    EXPECT_FALSE(doc.HasScreens);
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
    EXPECT_EQ(kv::GetCoursePageWidth(), 1008);
    EXPECT_EQ(kv::GetCoursePageHeight(), 680);

    EXPECT_EQ(doc.FontName[3], u"Verdana");
    EXPECT_EQ(doc.FontSizePoints[1], u"36");
    EXPECT_EQ(doc.FontWeight[2], u"bold");
    EXPECT_EQ(doc.Buttons[kv::kBtnSearch].Label, u"Search");
    EXPECT_FALSE(doc.Buttons[kv::kBtnSearch].Use);
    EXPECT_EQ(doc.Buttons[kv::kBtnPrint].ImageMode, 0);
    EXPECT_EQ(doc.ScormExit12, u"\"suspend\"");
    // The quotation marks belong to the value: seven letters and two marks make 9.
    EXPECT_EQ(doc.ScormExit12.GetLength(), 9);
    EXPECT_EQ(doc.GraphicsCategories.GetCount(), 20);
    EXPECT_EQ(doc.GraphicsCategories.GetTail(), u"Wildlife & Animals");
    EXPECT_NE(doc.DefaultAudioTryAgain.Find(u"source/publish/content/media/default_audio/ksv_again.mp3"), -1);
    EXPECT_EQ(doc.PayPalDefaultEmail.Left(12), u"Dear {name}\r");
}

TEST(Document, FeedbackSoundGetters) {
    CKestrovaDoc doc;
    // Starts with a text, so a getter that returns without setting its result is caught by the
    // check for an empty string.
    CString out = u"x";
    // Here the on flag decides: switched off, the sound is empty even though the default is asked
    // for. The getter for a correct answer below ignores its flag and hands out the course's own
    // file.
    doc.AudioTryAgainOn = FALSE;
    doc.AudioTryAgainUseDefault = TRUE;
    doc.GetFeedbackAudioTryAgain(out);
    EXPECT_TRUE(out.IsEmpty());
    doc.AudioCorrectUseDefault = FALSE;
    doc.AudioCorrectOn = FALSE; // the on flag is not consulted
    doc.GetFeedbackAudioCorrect(out);
    EXPECT_TRUE(out.IsEmpty());
    doc.AudioCorrectFile = u"/own.mp3";
    doc.GetFeedbackAudioCorrect(out);
    EXPECT_EQ(out, u"/own.mp3");
    doc.GetFeedbackAudioWrong(out);
    EXPECT_EQ(out, doc.DefaultAudioWrong);
    doc.AssessmentAudioWrongOn = TRUE;
    doc.GetAssessmentFeedbackAudioWrong(out);
    EXPECT_EQ(out, doc.DefaultAssessmentAudioWrong);
    doc.AssessmentAudioCorrectOn = FALSE;
    doc.GetAssessmentFeedbackAudioCorrect(out);
    EXPECT_TRUE(out.IsEmpty());
}

TEST(Document, BackupTimeStamp) {
    kvtest::TempDir dir;
    const std::string path = dir.Write("course.ksv", "x");
    // The stamp comes from the file's modification time, so the test sets that time. Single digits
    // are padded: 5 March 2014, 9:07:03 becomes 20140305-090703.
    ASSERT_TRUE(kv::SetFileModifiedTime(CString(path), CTime(2014, 3, 5, 9, 7, 3).GetTime()));
    CString stamp;
    ASSERT_TRUE(CKestrovaDoc::MakeBackupTimeStamp(CString(path), stamp));
    EXPECT_EQ(stamp, u"20140305-090703");
    EXPECT_FALSE(CKestrovaDoc::MakeBackupTimeStamp(CString(dir / "missing.ksv"), stamp));
}

TEST(Document, ProfileAndThemeRecordsAreFreed) {
    CKestrovaDoc doc;
    doc.InternationalProfileFilename = u"/elsewhere/x.kvp";
    // Drops the profile and also points the filename back at the installed profile, so the course
    // no longer names the file it used before.
    doc.ResetProfile();
    EXPECT_EQ(doc.ProfileEntries, nullptr);
    EXPECT_NE(doc.InternationalProfileFilename.Find(u"kv_profile.kvp"), -1);
    doc.FreeThemeButtons();
    EXPECT_EQ(doc.NavButtonSet, nullptr);
}

TEST(Document, DeletingAFullCourseFreesEverything) {
    // Run under the sanitizers, this fails on any leak or double deletion.
    kvtest::ScopedTestKinds kinds;
    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    kv::MessageBoxRecorder boxes;
    kvtest::EnsureDefaultSounds();
    {
        auto doc = std::make_unique<CKestrovaDoc>();
        kvtest::FillEveryStoredSetting(*doc, dir / "media");
        kvtest::AddScreensOfEveryList(*doc);
        ASSERT_TRUE(doc->SaveCourseFile(CString(dir / "full.ksv")));
        auto loaded = std::make_unique<CKestrovaDoc>();
        ASSERT_TRUE(loaded->OpenCourseFile(CString(dir / "full.ksv")));
        // Opening into a document that already holds a course has to free the first course's
        // screens; a leak or a double deletion would show here.
        ASSERT_TRUE(loaded->OpenCourseFile(CString(dir / "full.ksv"))); // replaces a loaded course
        EXPECT_EQ(loaded->Screens.GetCount(), 3);
        loaded->DeleteContents();
        EXPECT_EQ(loaded->Screens.GetCount(), 0);
        EXPECT_EQ(loaded->BackgroundScreen, nullptr);
    }
    // A document that never held a course must be destroyed without trouble as well.
    CKestrovaDoc empty;
    // The page size is not a member of a document and outlives the ones above, so it is set back
    // to 1008 x 680 for the tests that follow in this process.
    kv::SetCoursePageSize(1008, 680);
}

TEST(Document, TheFirstDocumentIsTheCurrentCourse) {
    // Holds only while no other document is alive, so no test may leave one behind.
    EXPECT_EQ(kv::GetCourseContext(), nullptr);
    {
        CKestrovaDoc doc;
        EXPECT_EQ(kv::GetCourseContext(), &doc);
        // A later document does not take the place of the first. At the end of the block second
        // goes before doc, and after both no course is current.
        CKestrovaDoc second;
        EXPECT_EQ(kv::GetCourseContext(), &doc);
    }
    EXPECT_EQ(kv::GetCourseContext(), nullptr);
}

TEST(Document, OpeningTellsTheEditViewFirst) {
    kvtest::ScopedTestKinds kinds;
    kvtest::TempDir dir;
    kv::MessageBoxRecorder boxes;
    kvtest::FakeViews views;
    views.editView = true;
    CKestrovaDoc doc;
    CMetaMPage* current = kvtest::NewScreen(1, "Current", "1");
    doc.AddScreen(current, nullptr, FALSE, FALSE);
    // The view now points at a screen of the document. Opening replaces the screens, so the
    // document has to take the view off this one, or it would be left with a deleted screen.
    views.current = current;
    ASSERT_TRUE(doc.SaveCourseFile(CString(dir / "c.ksv")));
    ASSERT_TRUE(doc.OpenCourseFile(CString(dir / "c.ksv")));
    EXPECT_EQ(views.current, nullptr);
}
} // namespace
