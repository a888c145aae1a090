// The defaults for new courses: ksv.ini, setting.bin and their layering over the built-in values.
#include "CourseFixtures.h"
#include "Fakes.h"
#include "TestKinds.h"

#include "document/DefaultsIni.h"
#include "document/KestrovaDoc.h"
#include "document/NewCourseDefaults.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/File.h"
#include "platform/base/files/Path.h"
#include "platform/base/settings/IniFile.h"
#include "platform/base/system/MessageBox.h"
#include "shell/CoursePage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {
// Puts a zero byte after each character, so "ab" becomes the four bytes a, 0, b, 0. That is
// little-endian UTF-16 for ASCII text only; other characters would come out wrong.
std::string Utf16(const char* s) {
    std::string out;
    for (; *s; ++s) {
        out += *s;
        out += '\0';
    }
    return out;
}

// Searches for the text both as single bytes and as UTF-16. A check in one encoding alone would
// miss a clear password stored in the other.
bool HoldsText(const std::string& bytes, const char* text) {
    return bytes.find(text) != std::string::npos || bytes.find(Utf16(text)) != std::string::npos;
}

std::string IniPath() {
    return kv::GetDefaultsIniPath().ToUtf8();
}

std::string BinPath() {
    return kv::GetSettingsBinPath().ToUtf8();
}

// Takes the ScopedHome without reading it, which obliges a caller to have one at hand before the
// ini path is used. Binary mode keeps the line ends exactly as the test gives them. A failed
// ASSERT leaves only this helper, and the calling test goes on.
void WriteIni(const kvtest::ScopedHome& home, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(IniPath()).parent_path());
    FILE* f = std::fopen(IniPath().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    (void)home;
}

// Runs StoreDefaults into memory and returns the bytes, so that tests can cut or patch them. The
// memory file is given a path because StoreDefaults receives nothing but the archive.
std::string StoredDefaults(CKestrovaDoc& doc, const std::string& path) {
    CMemFile file;
    file.SetFilePath(CString(path));
    CArchive ar(&file, CArchive::store);
    doc.StoreDefaults(ar);
    // The archive buffers its output; closing it first makes sure that the bytes taken from the
    // file are complete.
    ar.Close();
    return file.Bytes();
}

// The counterpart of StoredDefaults. Nothing is caught here, so LoadDefaults has to deal with
// short or damaged bytes itself: an exception that escaped it would fail the test.
void LoadDefaultsBytes(CKestrovaDoc& doc, const std::string& bytes, const std::string& path) {
    CMemFile file(bytes);
    file.SetFilePath(CString(path));
    CArchive ar(&file, CArchive::load);
    doc.LoadDefaults(ar);
}

// The four bytes of a number in the machine's own order, for finding or appending a value in
// stored data.
std::string U32(std::uint32_t v) {
    std::string s(4, '\0');
    std::memcpy(s.data(), &v, 4);
    return s;
}

// The offset just after field 196: fields 197 and 198 hold marker values, followed by the version.
size_t EndOfField196(const std::string& bytes) {
    // Looks for both markers and the version in a row, which makes a chance match elsewhere very
    // unlikely. It works only on bytes stored after MarkFields197And198. A miss is recorded but
    // npos is still returned, so the caller carries on with it.
    const size_t at = bytes.find(U32(0x5A5A5A01) + U32(0x5A5A5A02) + U32(10000086));
    EXPECT_NE(at, std::string::npos);
    return at;
}

// Gives two flags values that are neither 0 nor 1, so that their place in the stored bytes can be
// found. This relies on StoreDefaults writing the full number rather than reducing it to true or
// false. Call it before storing.
void MarkFields197And198(CKestrovaDoc& doc) {
    doc.LmsOpensNewWindow = static_cast<BOOL>(0x5A5A5A01);
    doc.UseGlossaryButton = static_cast<BOOL>(0x5A5A5A02);
}

TEST(NewCourseDefaults, OnlyUseCustomisedTrueSwitchesTheDefaultsOn) {
    // The value must be the word TRUE in either case; 1 and yes do not count, and neither does a
    // missing line.
    const struct {
        const char* line;
        bool counts;
    } cases[] = {
        {"UseCustomised=TRUE", true},
        {"UseCustomised=true", true},
        {"UseCustomised=1", false},
        {"UseCustomised=yes", false},
        {"", false},
    };
    for (const auto& c : cases) {
        kvtest::ScopedHome home;
        WriteIni(home, std::string("[Settings]\n") + c.line + "\nCourseName=From the ini\n");
        CKestrovaDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        EXPECT_EQ(doc.CourseName, c.counts ? u"From the ini" : u"") << c.line;
        // The ini has no ShowCourseName line. With the defaults on, the missing key clears the
        // flag; with them off, the built-in TRUE stays. This shows that the ini is then ignored as
        // a whole, not just for CourseName.
        EXPECT_EQ(doc.ShowCourseName, c.counts ? FALSE : TRUE) << c.line;
    }
}

TEST(NewCourseDefaults, MissingKeysEmptyClearOrZeroTheirMembersExceptTheirOwnValues) {
    kvtest::ScopedHome home;
    // The switch is on but no other key is present, so every value checked below comes from the
    // rule for a missing key or from the built-in settings.
    WriteIni(home, "[Settings]\nUseCustomised=TRUE\n");
    CKestrovaDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    const CourseSettings builtIn;
    // A missing key does not mean "keep the built-in value": texts become empty, flags FALSE and
    // numbers 0.
    EXPECT_EQ(doc.LblNext, u"");
    EXPECT_EQ(doc.FontName[0], u"");
    EXPECT_FALSE(doc.ShowCourseName);
    EXPECT_FALSE(doc.UseBtnNext);
    EXPECT_EQ(doc.TemplateType, 0);
    EXPECT_EQ(doc.BgColor, 0u);
    EXPECT_EQ(doc.TimeLimitEachQuestion, 0);
    // The keys' own values for a missing key.
    EXPECT_EQ(doc.FontSizePoints[0], u"12");
    EXPECT_EQ(doc.PayPalPort, 25);
    EXPECT_EQ(doc.PayPalEmailMechanism, 2);
    EXPECT_EQ(doc.PayPalAuthenticationType, 1);
    EXPECT_EQ(doc.PayPalDefaultEmail, kv::BuiltInPurchaseEmail());
    EXPECT_EQ(doc.InternationalProfileFilename, builtIn.InternationalProfileFilename);
    // Members without a key keep their built-in values.
    EXPECT_EQ(doc.WebDbTable3Name, u"Table3");
    EXPECT_EQ(doc.WebDbTable4Name, u"Table4");
    // FontName[0] has a key and was emptied above, while FontName[1] has none and keeps Arial.
    EXPECT_EQ(doc.FontName[1], u"Arial");
    EXPECT_EQ(doc.SearchLabel, u"SEARCH");
    EXPECT_EQ(doc.Buttons, builtIn.Buttons);
}

TEST(NewCourseDefaults, AHandWrittenLegacyIniReadsAsItsKeysSay) {
    kvtest::ScopedHome home;
    // An earlier writer: CRLF lines, raw backslash paths, a clear password, Encoded set, the
    // three table-name keys apart, numbers with trailing text.
    WriteIni(home, "[Library]\r\nImage Root Path=C:\\Library\\\r\n"
                   "[Settings]\r\n"
                   "UseCustomised=True\r\n"
                   "CourseName=Safety at work\r\n"
                   "ShowCourseName=1\r\n"
                   "ShowCourseCode=TRUE\r\n"
                   "Theme=Harbour\r\n"
                   "BgImage=C:\\new\\Temp\\bg.jpg\r\n"
                   "BgColor=255abc\r\n"
                   "TemplateType=-3\r\n"
                   "LANDbPassword=clear legacy\r\n"
                   "Encoded=TRUE\r\n"
                   "WebASPDbTableName=First\r\n"
                   "WebASPDbTableName3=Second\r\n"
                   "WebASPDbTableName4=Third\r\n"
                   "PayPalDefaultEmail=\r\n"
                   "InternationalProfileFilename=\r\n"
                   "LastLibraryFilename=\\\\server\\share\\lib.ksvl\r\n"
                   "ShowStartPage=TRUE\r\n");
    CKestrovaDoc doc;
    // Created before OnNewDocument so that it can record a profile shown during that call.
    kvtest::FakeViews views;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(views.shownProfile, u""); // an empty value changes nothing
    const CourseSettings builtIn;
    EXPECT_EQ(doc.CourseName, u"Safety at work");
    // The line says 1, and for flags too only the word TRUE switches on; ShowCourseCode on the
    // next line has it.
    EXPECT_FALSE(doc.ShowCourseName);
    EXPECT_TRUE(doc.ShowCourseCode);
    EXPECT_EQ(doc.Theme, u"Harbour");
    // The ini has no line for the button theme; it takes the value of Theme.
    EXPECT_EQ(doc.ButtonTheme, u"Harbour");
    // The \n and \T in this path must stay a backslash and a letter. Reading them as escapes would
    // break paths written by hand.
    EXPECT_EQ(doc.BgImage, u"C:\\new\\Temp\\bg.jpg");
    // Reading a number stops at the first character that is not a digit, so 255abc gives 255.
    EXPECT_EQ(doc.BgColor, 255u);
    EXPECT_EQ(doc.TemplateType, -3);
    // A password that was stored in clear is taken as it stands, so older files keep working.
    EXPECT_EQ(doc.LANDbPassword, u"clear legacy");
    // The file says Encoded=TRUE, but the member is not taken from it.
    EXPECT_FALSE(doc.Encoded);
    // Three keys feed this one member, and the value of WebASPDbTableName4 is the one that
    // remains.
    EXPECT_EQ(doc.WebASPDbTableName, u"Third");
    // An empty value is treated like a missing key here and gives the built-in address, not an
    // empty one.
    EXPECT_EQ(doc.PayPalDefaultEmail, kv::BuiltInPurchaseEmail());
    EXPECT_EQ(doc.InternationalProfileFilename, builtIn.InternationalProfileFilename);
    EXPECT_EQ(doc.LastLibraryFilename, u"\\\\server\\share\\lib.ksvl");
    EXPECT_TRUE(doc.ShowStartPage);
}

TEST(NewCourseDefaults, EveryIniMemberRoundTripsWhateverItsText) {
    kvtest::ScopedHome home;
    kvtest::TempDir media;
    CKestrovaDoc doc;
    kvtest::FillEveryStoredSetting(doc, media / "m");
    CString longText;
    // Forty pieces of 13 characters make 520, about twice the 259 named below, and each piece
    // carries a backslash.
    for (int i = 0; i < 40; ++i) {
        longText += u"line\\of text ";
    }
    doc.CourseName = longText;                            // longer than 259 characters
    doc.FeedBackCorrect = u"Two\r\nlines\\n not escaped"; // line break and backslashes
    // Blanks at the edges are easily lost in an ini file, where readers commonly trim values.
    doc.LblNext = u"  edge blanks  ";
    // These two members hold a secret inside a longer text, so they must be unreadable in the file
    // just like the password members.
    doc.LANDbSundry = u"Pwd=sundry secret";
    doc.WebPHPConnectionString = u"mysql:host=x;password=conn secret";
    doc.InternationalProfileFilename = u"/profiles/fr.kvp";
    doc.LastLibraryFilename = u"/lib/last.ksvl";
    doc.ShowStartPage = TRUE;
    doc.UseSourceDocumentFonts = TRUE;
    doc.PreviewUsingHTM = TRUE;
    doc.Encoded = TRUE;
    doc.ShowCourseCode = 2; // not 1: written FALSE
    std::filesystem::create_directories(std::filesystem::path(IniPath()).parent_path());
    ASSERT_TRUE(kv::WriteDefaultsIni(doc, kv::GetDefaultsIniPath()));
    ASSERT_TRUE(kv::WriteDefaultsIni(doc, kv::GetDefaultsIniPath())); // twice: one line per key

    CourseSettings read;
    kv::ReadDefaultsIni(read, kv::GetDefaultsIniPath());
    EXPECT_EQ(read.CourseName, longText);
    EXPECT_EQ(read.FeedBackCorrect, doc.FeedBackCorrect);
    EXPECT_EQ(read.LblNext, doc.LblNext);
    EXPECT_EQ(read.PayPalDefaultEmail, doc.PayPalDefaultEmail);
    EXPECT_FALSE(read.ShowCourseCode);
    EXPECT_FALSE(read.Encoded);

    // Every member with a key comes back; the others keep the built-in values.
    CourseSettings expected;
    kv::ReadDefaultsIni(expected, kv::GetDefaultsIniPath());
    const std::string text = kvtest::ReadBytes(IniPath());
    size_t lines = 0;
    // The search text begins with a line break, so only a line that starts with CourseName=
    // counts. Without it, ShowCourseName= would match as well and the count would be wrong.
    for (size_t at = text.find("\nCourseName="); at != std::string::npos;
         at = text.find("\nCourseName=", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, 1u);
    // None of these secrets may be readable in the ini, in either encoding, yet the checks after
    // the loop expect the clear text back. Together they show that the stored form is reversible
    // and that the reader undoes it.
    for (const char* clear :
         {"lan secret", "asp secret", "mail secret", "php secret", "sundry secret", "conn secret"}) {
        EXPECT_FALSE(HoldsText(text, clear)) << clear;
    }
    EXPECT_EQ(read.LANDbPassword, u"lan secret");
    EXPECT_EQ(read.WebPHPPassword, u"php secret");
    EXPECT_EQ(read.LANDbSundry, doc.LANDbSundry);
    EXPECT_EQ(read.WebPHPConnectionString, doc.WebPHPConnectionString);
    EXPECT_EQ(read.InternationalProfileFilename, u"/profiles/fr.kvp");
    EXPECT_EQ(read.WebASPDbTableName, doc.WebASPDbTableName);
    // Compared with Theme rather than with the document's own ButtonTheme, because reading the ini
    // gives both members the same value.
    EXPECT_EQ(read.ButtonTheme, doc.Theme);
    EXPECT_EQ(read.ShowStartPage, TRUE);
    EXPECT_EQ(read.BgColor, doc.BgColor);
    EXPECT_EQ(read.FontColor[0], doc.FontColor[0]);
    EXPECT_EQ(read.FontSizePoints[0], doc.FontSizePoints[0]);
}

// Both files: everything comes back but what the files turn into other values.
TEST(NewCourseDefaults, SavingTheDefaultsAndANewCourseRoundTripEveryMember) {
    kvtest::ScopedTestKinds kinds;
    kvtest::ScopedHome home;
    kvtest::EnsureDefaultSounds();
    kvtest::TempDir media;
    kv::MessageBoxRecorder boxes;
    CKestrovaDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    // Filled after OnNewDocument, which would otherwise put default values over these.
    kvtest::FillEveryStoredSetting(doc, media / "m");
    doc.ShowStartPage = TRUE;
    doc.UseSourceDocumentFonts = TRUE;
    doc.InternationalProfileFilename = u"/profiles/de.kvp";
    doc.LastLibraryFilename = u"/lib/last.ksvl";
    doc.CourseName = u"Several\r\nlines";
    doc.Encoded = TRUE;
    doc.CourseWidth = 1280;
    doc.CourseHeight = 720;
    doc.DeviceName = u"iPad";
    ASSERT_TRUE(kv::SaveCurrentSettingsAsDefaults(&doc));
    ASSERT_TRUE(kv::SaveCurrentSettingsAsDefaults(&doc)); // the second run finds the sounds copied
    EXPECT_TRUE(boxes.Texts().empty());
    // Saving also changes the course it is given: its sound now points to a copy in a Sounds
    // folder beside setting.bin, and the copy exists.
    const CString sounds = kv::PathJoin(kv::PathFolder(kv::GetSettingsBinPath()), u"Sounds");
    EXPECT_EQ(doc.AudioCorrectFile.ToUtf8(), kv::PathJoin(sounds, u"rightanswer.mp3").ToUtf8());
    EXPECT_TRUE(std::filesystem::exists(doc.AudioCorrectFile.ToUtf8()));

    CKestrovaDoc fresh;
    {
        // The fake lives for this block only. It shows that creating the course applies the saved
        // profile, whereas an empty profile in the ini shows none.
        kvtest::FakeViews views;
        ASSERT_TRUE(fresh.OnNewDocument());
        EXPECT_EQ(views.shownProfile, u"/profiles/de.kvp");
    }
    // Copied from the course after the saves, because they changed its sound paths. From here on,
    // each member that the files do not return as it was gets the value a new course should have.
    CourseSettings expected = doc;
    // Encoded was set to TRUE before the save, but a new course starts with FALSE.
    expected.Encoded = FALSE;
    // The short name iPad is replaced by its present name when the defaults are read back.
    expected.DeviceName = u"iPad/tablet - landscape";
    const CourseSettings builtIn;
    // Paths rebuilt from the names: the built-in sounds in the program's folder.
    expected.DefaultAudioCorrect = builtIn.DefaultAudioCorrect;
    expected.DefaultAudioWrong = builtIn.DefaultAudioWrong;
    expected.DefaultAudioTryAgain = builtIn.DefaultAudioTryAgain;
    expected.DefaultAssessmentAudioCorrect = builtIn.DefaultAssessmentAudioCorrect;
    expected.DefaultAssessmentAudioWrong = builtIn.DefaultAssessmentAudioWrong;
    expected.DefaultAssessmentAudioTryAgain = builtIn.DefaultAssessmentAudioTryAgain;
    // A new course always gets the built-in categories.
    expected.GraphicsCategories = builtIn.GraphicsCategories;
    expected.PriorityGraphicsCategories = builtIn.PriorityGraphicsCategories;
    // Neither file holds these: they keep their built-in values.
    for (auto member :
         {&CourseSettings::NextScreenId, &CourseSettings::NextTextboxNumber, &CourseSettings::ImportAllowed,
          &CourseSettings::TopBarHeight, &CourseSettings::QBarHeight, &CourseSettings::NavBarOffset,
          &CourseSettings::NavButtonSizeAuto, &CourseSettings::SundryButtonSizeAuto,
          &CourseSettings::MainMenuOnlyList, &CourseSettings::HideMainMenuImages,
          &CourseSettings::EmulationMode, &CourseSettings::BarsMoved, &CourseSettings::UseHelp,
          &CourseSettings::LegacyHelpButton, &CourseSettings::HelpScreenId,
          &CourseSettings::AutoProgressAfterFeedback}) {
        // The loop works through member pointers, and one braced list can hold pointers of one
        // type only. That is why the members of other types are reset one by one below. A new
        // setting that neither file stores has to be added to one of the two groups, or the
        // comparison fails once it is filled.
        expected.*member = builtIn.*member;
    }
    expected.PopupBgColor = builtIn.PopupBgColor;
    expected.WebDbTable3Name = builtIn.WebDbTable3Name;
    expected.WebDbTable4Name = builtIn.WebDbTable4Name;
    expected.SearchLabel = builtIn.SearchLabel;
    expected.ScormExit12 = builtIn.ScormExit12;
    expected.ScormExit2004 = builtIn.ScormExit2004;
    expected.DatabaseBranches = builtIn.DatabaseBranches;
    expected.GlossaryDocuments = builtIn.GlossaryDocuments;
    expected.LastPublishFolder = builtIn.LastPublishFolder;
    // An empty text means no difference. Comparing whole settings also catches members that nobody
    // named here.
    EXPECT_EQ(kvtest::DiffSettings(expected, fresh), "");
    // The page size is kept outside the document, so the comparison above does not cover it and it
    // is checked separately.
    EXPECT_EQ(kv::GetCoursePageWidth(), 1280);
    EXPECT_EQ(kv::GetCoursePageHeight(), 720);
    EXPECT_EQ(fresh.CourseName, u"Several\r\nlines");
    EXPECT_EQ(fresh.LANDbPassword, u"lan secret");

    // The passwords came back in clear above, so here both files are searched to make sure that
    // neither holds them in that form.
    for (const std::string& path : {IniPath(), BinPath()}) {
        const std::string bytes = kvtest::ReadBytes(path);
        for (const char* clear : {"lan secret", "asp secret", "mail secret", "php secret"}) {
            EXPECT_FALSE(HoldsText(bytes, clear)) << path << ": " << clear;
        }
    }

    // "Reset settings": the files stay, a new course has the built-in values again.
    kv::ResetDefaultSettings();
    EXPECT_TRUE(std::filesystem::exists(BinPath()));
    CKestrovaDoc reset;
    ASSERT_TRUE(reset.OnNewDocument());
    // Both the ini and setting.bin were written earlier, yet the new course equals the built-in
    // settings: the reset makes new courses ignore the files without deleting them.
    EXPECT_EQ(kvtest::DiffSettings(builtIn, reset), "");
}

TEST(NewCourseDefaults, SettingBinWinsExceptForTheIniOnlyMembers) {
    kvtest::ScopedHome home;
    kvtest::EnsureDefaultSounds();
    CKestrovaDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.CourseName = u"In both files";
    ASSERT_TRUE(kv::SaveCurrentSettingsAsDefaults(&doc));
    // The ini is edited afterwards: setting.bin still decides the members it holds.
    WritePrivateProfileString(kv::kDefaultsSection, u"CourseName", u"Edited ini", kv::GetDefaultsIniPath());
    // Unlike CourseName, this member comes from the ini alone, so the edit made after the save
    // takes effect. In short, built-in values come first, then the ini, then setting.bin for what
    // it holds.
    WritePrivateProfileString(kv::kDefaultsSection, u"ShowStartPage", u"TRUE", kv::GetDefaultsIniPath());
    WritePrivateProfileString(kv::kDefaultsSection, u"Encoded", u"TRUE", kv::GetDefaultsIniPath());
    CKestrovaDoc fresh;
    ASSERT_TRUE(fresh.OnNewDocument());
    EXPECT_EQ(fresh.CourseName, u"In both files");
    EXPECT_TRUE(fresh.ShowStartPage);
    // The edited ini says TRUE, but this key does not switch the member on.
    EXPECT_FALSE(fresh.Encoded);
}

// With no course there is nothing to save: the call returns FALSE before it touches the ini, whose
// bytes stay the same, and no setting.bin appears.
TEST(NewCourseDefaults, SavingWithoutACourseLeavesTheIniAsItWas) {
    kvtest::ScopedHome home;
    WriteIni(home, "[Settings]\nUseCustomised=FALSE\nCourseName=Old\n");
    const std::string before = kvtest::ReadBytes(IniPath());
    EXPECT_FALSE(kv::SaveCurrentSettingsAsDefaults(nullptr));
    EXPECT_EQ(kvtest::ReadBytes(IniPath()), before);
    EXPECT_FALSE(std::filesystem::exists(BinPath()));
}

TEST(NewCourseDefaults, AFailedWriteIsReportedAndLeavesTheDefaultsOff) {
    for (const bool iniFails : {true, false}) {
        kvtest::ScopedHome home;
        kvtest::EnsureDefaultSounds();
        kv::MessageBoxRecorder boxes;
        // A folder where the file should be cannot be written as a file, even by the superuser.
        std::filesystem::create_directories(iniFails ? IniPath() : BinPath());
        // When setting.bin is the one that fails, the ini can be written. It starts with the
        // switch off, and the last check requires it to be off still, so a half-finished save
        // never switches the defaults on.
        if (!iniFails) {
            WriteIni(home, "[Settings]\nUseCustomised=FALSE\n");
        }
        CKestrovaDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        EXPECT_FALSE(kv::SaveCurrentSettingsAsDefaults(&doc));
        ASSERT_EQ(boxes.Texts().size(), 1u);
        // The wording differs with the file: "write" for the ini and "open" for setting.bin.
        // Exactly one message appears in each round.
        const CString expected =
            iniFails
                ? CString::Formatted(u"ERROR:\nFail to write file %s\nTo save current setting as a default",
                                     kv::GetDefaultsIniPath())
                : CString::Formatted(u"ERROR:\nFail to open file %s\nTo save current setting as a default",
                                     kv::GetSettingsBinPath());
        EXPECT_EQ(boxes.Texts()[0], expected);
        EXPECT_FALSE(kv::ReadUseCustomised(kv::GetDefaultsIniPath()));
    }
}

TEST(SettingBin, AFileCutAfterField196TakesTheFailureDefaults) {
    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    const std::string path = dir / "setting.bin";
    CKestrovaDoc source;
    ASSERT_TRUE(source.OnNewDocument());
    source.CourseName = u"Read before the cut";
    source.LblNext = u"Onward";
    source.UseBtnNext = FALSE;
    // Must come before StoredDefaults, since the markers have to be in the bytes for EndOfField196
    // to find the cut.
    MarkFields197And198(source);
    const std::string bytes = StoredDefaults(source, path);
    // Keeps everything up to field 196, so the load runs out of data at field 197 and never
    // reaches the version.
    const std::string cut = bytes.substr(0, EndOfField196(bytes));

    CKestrovaDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    // These values differ from what the failure defaults give, so each check below tells whether
    // the failed load set the member or left it alone.
    doc.LockTheme = 0;
    doc.Theme = u"Harbour";
    doc.TopPanelText2 = u"Own";
    doc.FontName[3] = u"Courier";
    doc.HelpAsPopup = 0;
    doc.OutlineButton = 0;
    doc.UseButtonTable = 0; // the failure column leaves it
    doc.Buttons[kv::kBtnPrint].Use = FALSE;
    kv::SetCoursePageSize(1280, 720);
    LoadDefaultsBytes(doc, cut, path);
    // Fields read before the cut are kept; a failed load does not undo them.
    EXPECT_EQ(doc.CourseName, u"Read before the cut");
    EXPECT_EQ(doc.Theme, u""); // read from the file, then given to the theme members
    EXPECT_EQ(doc.LockTheme, 1);
    EXPECT_EQ(doc.TopPanelText2, u"");
    EXPECT_EQ(doc.FontName[3], u"Verdana");
    EXPECT_EQ(doc.HelpAsPopup, 1);
    EXPECT_EQ(doc.OutlineButton, 1);
    // Still the 0 set before the load, while LockTheme, HelpAsPopup and OutlineButton went from 0
    // to 1.
    EXPECT_EQ(doc.UseButtonTable, 0);
    // The Next button in the table is built from the older single members in the file, LblNext and
    // UseBtnNext, so it has the stored label and is switched off.
    EXPECT_EQ(doc.Buttons[kv::kBtnNext].Label, u"Onward");
    EXPECT_FALSE(doc.Buttons[kv::kBtnNext].Use);
    // Print was switched off before the load and is on again, so the button table is rebuilt
    // rather than patched.
    EXPECT_TRUE(doc.Buttons[kv::kBtnPrint].Use);
    EXPECT_EQ(doc.Buttons[kv::kBtnPrint].ImageMode, 0);
    // The failed load also sets the page size, replacing the 1280 x 720 from before.
    EXPECT_EQ(kv::GetCoursePageWidth(), 1008);
    EXPECT_EQ(kv::GetCoursePageHeight(), 680);
}

TEST(SettingBin, NoCutOfTheFileEndsTheProgram) {
    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    const std::string path = dir / "setting.bin";
    CKestrovaDoc source;
    ASSERT_TRUE(source.OnNewDocument());
    source.CourseName = u"Whole";
    const std::string bytes = StoredDefaults(source, path);
    // Steps of five bytes do not line up with four-byte numbers, so the cuts fall at varying
    // places inside and between values. Length 0 is the empty file. The complete file is not among
    // the lengths, so every load here is a failing one.
    for (size_t length = 0; length < bytes.size(); length += 5) {
        CKestrovaDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        LoadDefaultsBytes(doc, bytes.substr(0, length), path);
        // This is the failure default, so it shows that the load noticed the cut at this length
        // instead of taking the file as complete.
        EXPECT_EQ(doc.FontName[3], u"Verdana") << length;
        EXPECT_FALSE(doc.Encoded) << length;
    }
}

TEST(SettingBin, OlderFilesAndDamagedFilesTakeTheirOwnColumns) {
    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    const std::string path = dir / "setting.bin";
    CKestrovaDoc source;
    ASSERT_TRUE(source.OnNewDocument());
    // Neither load below may end with this size; both are expected to give 12.
    source.FontSizePoints[0] = u"20";
    MarkFields197And198(source);
    const std::string bytes = StoredDefaults(source, path);
    // The offset found is that of field 197. Adding 8 skips fields 197 and 198, four bytes each,
    // so head is where the version starts.
    const size_t head = EndOfField196(bytes) + 8;
    // Version 10000030 holds nothing after the version.
    const std::string older = bytes.substr(0, head) + U32(10000030);
    // Carries the current version but just one byte of what should follow, so the load fails after
    // the version, where the older file ends as it should.
    const std::string damaged = bytes.substr(0, head) + U32(10000086) + "\x01";
    for (const bool isOlder : {true, false}) {
        CKestrovaDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        // Each starting value is the opposite of what one of the two columns sets, so the checks
        // can tell a member that was set from one that was left alone.
        doc.UseButtonTable = 0;
        doc.DisableDoneUntilAttemptTest = 1;
        doc.FontName[3] = u"Courier";
        doc.HelpAsPopup = 0;
        LoadDefaultsBytes(doc, isOlder ? older : damaged, path);
        EXPECT_EQ(doc.FontSizePoints[0], u"12") << isOlder;
        EXPECT_EQ(doc.FontWeight[0], u"normal") << isOlder;
        EXPECT_EQ(doc.LockTheme, 1) << isOlder;
        // The two columns are mirror images here. The older file sets UseButtonTable and
        // DisableDoneUntilAttemptTest and leaves FontName[3] and HelpAsPopup as they were; the
        // damaged file does the reverse.
        EXPECT_EQ(doc.UseButtonTable, isOlder ? 1 : 0);
        EXPECT_EQ(doc.DisableDoneUntilAttemptTest, isOlder ? 0 : 1);
        EXPECT_EQ(doc.FontName[3], isOlder ? u"Courier" : u"Verdana");
        EXPECT_EQ(doc.HelpAsPopup, isOlder ? 0 : 1);
    }
}

TEST(SettingBin, StoredSoundNamesMustBeBareNames) {
    kvtest::ScopedHome home;
    kvtest::EnsureDefaultSounds();
    kvtest::TempDir dir;
    const std::string path = dir / "setting.bin";
    const std::string sound = dir.Write("media/ok.mp3", "sound");
    CKestrovaDoc source;
    ASSERT_TRUE(source.OnNewDocument());
    // Gives the stored data a sound name of its own, ok.mp3, which the loop below can find and
    // replace.
    source.AudioCorrectFile = CString(sound);
    std::string bytes = StoredDefaults(source, path);
    // The same lengths, so only the names change.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{Utf16("ok.mp3"), Utf16("../x.a")},
                                   {Utf16("ksv_caf.mp3"), Utf16("../../a.mp3")}}) {
        // Replaces each occurrence, since the same sound name may be stored for more than one
        // member.
        for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + 1)) {
            bytes.replace(at, from.size(), to);
        }
    }
    CKestrovaDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    const CourseSettings builtIn;
    LoadDefaultsBytes(doc, bytes, path);
    // A name that leads out of the folder is dropped, not shortened to its last part. The course's
    // own sound becomes empty, while the default sounds fall back to the built-in ones.
    EXPECT_EQ(doc.AudioCorrectFile.ToUtf8(), "");
    EXPECT_EQ(doc.DefaultAudioCorrect, builtIn.DefaultAudioCorrect);
    EXPECT_EQ(doc.DefaultAssessmentAudioCorrect, builtIn.DefaultAssessmentAudioCorrect);
}

TEST(SettingBin, StoredDeviceNamesTakeTheirPresentNames) {
    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    const std::string path = dir / "setting.bin";
    // The match is on the whole name and its case: iPad changes, ipad does not, and a name outside
    // the table such as Regular passes through.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"iPad", u"iPad/tablet - landscape"},
        {u"iPad - portrait", u"iPad/tablet - portrait"},
        {u"iPhone", u"iPhone/smartphone - landscape"},
        {u"iPhone - portrait", u"iPhone/smartphone - portrait"},
        {u"ipad", u"ipad"},
        {u"Regular", u"Regular"},
    };
    for (const auto& [stored, read] : cases) {
        // Neither document goes through OnNewDocument, so the name can come only from the stored
        // bytes and the ini plays no part.
        CKestrovaDoc source;
        source.DeviceName = stored;
        const std::string bytes = StoredDefaults(source, path);
        CKestrovaDoc doc;
        LoadDefaultsBytes(doc, bytes, path);
        EXPECT_EQ(doc.DeviceName, read);
    }
}
} // namespace
