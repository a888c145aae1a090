// The course's international profile: saved beside the course, opened with it, and the
// Internationalisation page's operations without its window.
#include "CourseFixtures.h"
#include "TestKinds.h"

#include "document/CourseProfile.h"
#include "document/KestrovaDoc.h"
#include "platform/base/system/MessageBox.h"
#include "settings/profile/InternationalProfileFromXML.h"
#include "shell/EditViewServices.h"
#include "shell/ProfileText.h"
#include "shell/ProgramInfo.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
// The version and items go into the XML as they stand, without escaping, so callers pass finished
// markup: items is one or more ItemXml results joined together.
std::string ProfileXml(const std::string& version, const std::string& items) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<internationalisation kvver=\"" + version + "\">" +
           items + "</internationalisation>\n";
}

// The description is built from the variable, so an item "b" gets "About b", which the import test
// expects in its second row. Nothing is escaped here either, so a text with an ampersand or an
// angle bracket would break the XML.
std::string ItemXml(const char* variable, const char* text, bool cannotBeNull = false) {
    return std::string("<item cannotbenull=\"") + (cannotBeNull ? "1" : "0") + "\"><variable>" + variable +
           "</variable><description>About " + variable + "</description><text>" + text + "</text></item>";
}

// Lists the items in their stored order, which lets a test check order and content at once. Each
// item ends with a space, so expected strings do too. A course without a profile gives the same
// empty string as one whose profile has no items.
std::string Texts(const CKestrovaDoc& doc) {
    std::string out;
    if (doc.ProfileEntries) {
        for (const auto& item : doc.ProfileEntries->Items()) {
            out += item->GetVariable().ToUtf8() + "=" + item->GetText().ToUtf8() + " ";
        }
    }
    return out;
}

// The Edit view's answer for its course, as the application gives it.
class CourseEditView : public kv::EditViewServices {
public:
    // Installs itself as the services in force and keeps the ones it displaced, which the
    // destructor puts back. Such views must therefore end in the reverse order of their creation,
    // and the document has to outlive the view because only a reference is kept.
    explicit CourseEditView(const CKestrovaDoc& doc)
        : m_doc(doc), m_previous(kv::SetEditViewServices(this)) {}
    ~CourseEditView() override { kv::SetEditViewServices(m_previous); }
    bool GetCourseBarSpace(kv::CourseBarSpace&) override { return true; }
    // Reads the course at each call, so a lookup sees the profile the document holds at that
    // moment, not the one it had when the view was made.
    bool GetProfileItems(std::vector<kv::ProfileItemText>& items) override {
        return kv::GetCourseProfileItems(m_doc, items);
    }
    bool GetCurrentScreen(int&, int&) override { return false; }
    void ExitCompositionView() override {}

private:
    const CKestrovaDoc& m_doc;
    kv::EditViewServices* m_previous;
};

class CourseProfileTest : public ::testing::Test {
protected:
    // The program folder has to be set before the sounds are made, since they are put in that
    // folder and every save copies them from there.
    void SetUp() override {
        kv::SetAppFolder(CString(app.path().string()));
        kvtest::EnsureDefaultSounds();
    }
    // Runs before the fixture's members are destroyed, so the program folder setting is cleared
    // while the temporary folder still exists and the next test does not inherit it.
    void TearDown() override { kv::SetAppFolder(CString()); }

    // A test profile that carries this version counts as up to date and loads without the
    // extension; the tests of merging use another version instead.
    std::string Current() const { return kv::GetProgramVersion().ToUtf8(); }

    kvtest::ScopedHome home;
    kvtest::TempDir app; // the program folder with its installed profiles
    kvtest::TempDir dir;
    kvtest::ScopedTestKinds kinds;
    kv::MessageBoxRecorder boxes;
};

TEST_F(CourseProfileTest, SavingWritesTheProfileAndOpeningRestoresIt) {
    const std::string source =
        dir.Write("fr.kvp", ProfileXml(Current(), ItemXml("playbtntitle", "Lecture") + ItemXml("x", "y")));
    CKestrovaDoc saved;
    ASSERT_TRUE(saved.OnNewDocument());
    ASSERT_TRUE(kv::LoadCourseProfile(saved, CString(source)));
    ASSERT_TRUE(saved.SaveCourseFile(CString(dir / "course.ksv")));
    // The project folder stands beside the course file and has its name without the extension:
    // course.ksv stores its profile as course/kv_profile.xml.
    const std::string written = kvtest::ReadBytes(dir / "course/kv_profile.xml");
    EXPECT_EQ(written, saved.ProfileEntries->ToXmlBytes());

    CKestrovaDoc opened;
    ASSERT_TRUE(opened.OpenCourseFile(CString(dir / "course.ksv")));
    ASSERT_TRUE(opened.ProfileEntries);
    EXPECT_TRUE(opened.ProfileEntries->SameContent(*saved.ProfileEntries));
    EXPECT_TRUE(boxes.Texts().empty());

    // From here on GetProfileText is answered from the opened course, so the lookups below also
    // prove that the restored profile can be used, not just compared.
    CourseEditView view(opened);
    // Both the file name and the variable are matched without regard to case: the profile holds
    // "playbtntitle" and is asked for "PlayBtnTitle".
    EXPECT_EQ(kv::GetProfileText(u"KSVPREFS.STR", u"PlayBtnTitle"), u"Lecture");
    EXPECT_EQ(kv::GetProfileText(u"ksvPrefs.str", u"missing"), u"");

    // A course without a profile writes none.
    CKestrovaDoc bare;
    ASSERT_TRUE(bare.OnNewDocument());
    ASSERT_TRUE(bare.SaveCourseFile(CString(dir / "bare.ksv")));
    EXPECT_FALSE(std::filesystem::exists(dir / "bare/kv_profile.xml"));
}

TEST_F(CourseProfileTest, AnOlderCourseProfileIsMergedWithTheExtensionWhenOpened) {
    app.Write("kv_profile_ext.kvp",
              ProfileXml(Current(), ItemXml("playbtntitle", "Play") + ItemXml("stopbtntitle", "Stop")));
    // Version 0.000 is below the program's, which brings in the extension. The course's own
    // "Lecture" wins over the extension's "Play", "stopbtntitle" is added behind it, and the
    // merged profile takes the program's version.
    const std::string course = dir.Write("old.kvp", ProfileXml("0.000", ItemXml("playbtntitle", "Lecture")));
    CKestrovaDoc doc;
    ASSERT_TRUE(kv::LoadCourseProfile(doc, CString(course)));
    EXPECT_EQ(Texts(doc), "playbtntitle=Lecture stopbtntitle=Stop ");
    EXPECT_EQ(doc.ProfileEntries->GetVersion(), kv::GetProgramVersion());
}

TEST_F(CourseProfileTest, ImportOfAFileThatIsNotAProfileKeepsProfilePathAndRows) {
    const std::string good =
        dir.Write("good.kvp", ProfileXml(Current(), ItemXml("a", "A") + ItemXml("b", "B")));
    const std::string bad = dir.Write("bad.kvp", "<?xml version=\"1.0\"?><notaprofile/>");
    CKestrovaDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    kv::CourseProfilePage page(doc);
    ASSERT_TRUE(page.Import(CString(good)));
    ASSERT_EQ(page.Rows().size(), 2u);
    // The row number is text and counts from 1, so the row at index 1 shows "2".
    EXPECT_EQ(page.Rows()[1].number, u"2");
    EXPECT_EQ(page.Rows()[1].description, u"About b");
    const InternationalProfileFromXML* before = doc.ProfileEntries.get();
    // The successful import may have marked the course as modified; clearing the flag makes the
    // check in the loop speak for the failed imports alone.
    doc.SetModifiedFlag(FALSE);

    // One file is well-formed XML with the wrong root element, the other does not exist. Both must
    // end in the same single message and leave everything as it was.
    for (const std::string& path : {bad, dir / "missing.kvp"}) {
        boxes.Clear();
        EXPECT_FALSE(page.Import(CString(path)));
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts()[0], u"Unable to read International Profile sundry text");
        // Compares the pointer, not the content: a failed import may not even replace the profile
        // object by an equal one.
        EXPECT_EQ(doc.ProfileEntries.get(), before);
        EXPECT_EQ(page.GetProfilePath(), CString(good));
        EXPECT_EQ(doc.InternationalProfileFilename, CString(good));
        EXPECT_EQ(page.Rows().size(), 2u);
        EXPECT_FALSE(doc.IsModified());
    }
}

TEST_F(CourseProfileTest, AFailedExtensionKeepsTheCourseProfile) {
    // The version starts at offset 68 of the XML, so cutting at 70 characters leaves a root
    // element that is never closed, and the extension cannot be parsed.
    app.Write("kv_profile_ext.kvp", ProfileXml(Current(), ItemXml("stopbtntitle", "Stop")).substr(0, 70));
    const std::string course = dir.Write("old.kvp", ProfileXml("7.5", ItemXml("playbtntitle", "Lecture")));
    CKestrovaDoc doc;
    kv::CourseProfilePage page(doc);
    // False does not mean that nothing was loaded. The course's profile was read and stays in the
    // document with its path, while the extension it should be merged with failed, so one message
    // appears and the rows are not filled.
    EXPECT_FALSE(page.LoadProfile(CString(course)));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(Texts(doc), "playbtntitle=Lecture ");
    EXPECT_EQ(page.GetProfilePath(), CString(course));
    EXPECT_TRUE(page.Rows().empty());
}

TEST_F(CourseProfileTest, ExportWritesTheProfileOrSaysThereIsNothingToExport) {
    CKestrovaDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    kv::CourseProfilePage page(doc);
    // Kept to show that a refused export leaves the document's profile filename alone, whatever a
    // new course sets it to.
    const CString filename = doc.InternationalProfileFilename;
    EXPECT_FALSE(page.Export(CString(dir / "out.kvp")));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], u"There is no sundry text to export.");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(page.GetProfilePath(), u"");
    EXPECT_EQ(doc.InternationalProfileFilename, filename);
    EXPECT_FALSE(std::filesystem::exists(dir / "out.kvp"));

    const std::string source = dir.Write("in.kvp", ProfileXml(Current(), ItemXml("a", "A")));
    ASSERT_TRUE(page.LoadProfile(CString(source)));
    ASSERT_TRUE(page.Export(CString(dir / "out.kvp")));
    EXPECT_EQ(kvtest::ReadBytes(dir / "out.kvp"), doc.ProfileEntries->ToXmlBytes());
    EXPECT_EQ(page.GetProfilePath(), CString(dir / "out.kvp"));
    // A successful export moves the course to the exported file: page and document both name it
    // from now on, and the course counts as modified.
    EXPECT_EQ(doc.InternationalProfileFilename, CString(dir / "out.kvp"));
    EXPECT_TRUE(doc.IsModified());

    // A file that cannot be written is reported and what stands there stays.
    boxes.Clear();
    // A folder that is not empty stands at the target's name, so the file can neither be created
    // there nor take the folder's place.
    std::filesystem::create_directories(dir / "taken.kvp/inside");
    EXPECT_FALSE(page.Export(CString(dir / "taken.kvp")));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0],
              u"Unable to write International Profile sundry text to\n" + CString(dir / "taken.kvp"));
    EXPECT_TRUE(std::filesystem::exists(dir / "taken.kvp/inside"));
    // The path is still that of the last export that succeeded.
    EXPECT_EQ(page.GetProfilePath(), CString(dir / "out.kvp"));
}

TEST_F(CourseProfileTest, ResetLoadsTheInstalledProfile) {
    app.Write("kv_profile.kvp", ProfileXml(Current(), ItemXml("playbtntitle", "Play the audio")));
    const std::string own = dir.Write("own.kvp", ProfileXml(Current(), ItemXml("playbtntitle", "Mine")));
    CKestrovaDoc doc;
    kv::CourseProfilePage page(doc);
    ASSERT_TRUE(page.Import(CString(own)));
    // The import of the course's own profile comes first, so the flag is cleared here to tie the
    // later check to Reset.
    doc.SetModifiedFlag(FALSE);
    ASSERT_TRUE(page.Reset());
    EXPECT_EQ(Texts(doc), "playbtntitle=Play the audio ");
    EXPECT_EQ(doc.InternationalProfileFilename, kv::DefaultProfileFilename());
    EXPECT_EQ(page.GetProfilePath(), kv::DefaultProfileFilename());
    EXPECT_EQ(page.Rows().size(), 1u);
    EXPECT_TRUE(doc.IsModified());

    // Without an installed profile the course keeps the one it has.
    std::filesystem::remove(app / "kv_profile.kvp");
    // Calls the document's operation directly, not the page's, so the failure and the kept profile
    // are checked at the level that holds the data.
    EXPECT_FALSE(doc.ResetInternationalProfile());
    EXPECT_EQ(Texts(doc), "playbtntitle=Play the audio ");
}

TEST_F(CourseProfileTest, AnEmptiedTextThatCannotBeNullIsPutBack) {
    // "a" occurs twice and may not be empty. The later one survives in its own place, so row 0 is
    // "b" and row 1 is "a" with "Twice"; the edits below rely on these positions.
    const std::string source =
        dir.Write("p.kvp", ProfileXml(Current(), ItemXml("a", "Keep", true) + ItemXml("b", "Free") +
                                                     ItemXml("a", "Twice", true)));
    CKestrovaDoc doc;
    kv::CourseProfilePage page(doc);
    ASSERT_TRUE(page.LoadProfile(CString(source)));
    ASSERT_EQ(page.Rows().size(), 2u); // duplicates removed: b, then the last a
    doc.SetModifiedFlag(FALSE);
    // The refused edit puts the stored text back into the row, so page and profile still agree.
    EXPECT_FALSE(page.EditText(1, u""));
    EXPECT_EQ(page.Rows()[1].text, u"Twice");
    EXPECT_TRUE(page.EditText(0, u""));
    EXPECT_EQ(Texts(doc), "b= a=Twice ");
    EXPECT_TRUE(doc.IsModified());
    // With two rows the valid indexes are 0 and 1, so 2 is the first one past the end; it is
    // refused without touching a row.
    EXPECT_FALSE(page.EditText(2, u"out of range"));
}
} // namespace
