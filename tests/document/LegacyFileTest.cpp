// Course files of older versions, written byte by byte by the fixture writer.
#include "CourseFixtures.h"
#include "Fakes.h"
#include "LegacyCourse.h"
#include "TestKinds.h"

#include "document/KestrovaDoc.h"
#include "platform/base/system/MessageBox.h"
#include "shell/CoursePage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {
using kvtest::Bytes;
using kvtest::LegacyCourse;
using kvtest::LegacyScreen;

// Exercises course loading end to end: a test fills a LegacyCourse, WriteLegacyCourse turns it
// into bytes for the stated version, and CKestrovaDoc opens the resulting file from a temporary
// folder. Results are checked on the document's fields, on the objects of its screens, on the fake
// views and on the recorded message boxes. A test that calls Open more than once loads over the
// same document, while the box list and the view counters keep adding up across those calls. The
// version number decides what the writer stores, so a value set in the fixture may never reach the
// file.
class LegacyFileTest : public ::testing::Test {
protected:
    void SetUp() override { kvtest::EnsureDefaultSounds(); }
    // The page size is shared by the whole process and loading a course changes it, so it is put
    // back for the tests that follow.
    void TearDown() override { kv::SetCoursePageSize(1008, 680); }

    // Opens the fixture; the test fails when it does not open.
    bool Open(const LegacyCourse& c, const char* name = "legacy.ksv") {
        // The path stays in the fixture so that a test can look for it in a message or save over
        // the same file. The default name matters too: files stored with the course are looked up
        // in a folder called legacy beside it.
        path = dir.Write(name, kvtest::WriteLegacyCourse(c));
        return doc.OpenCourseFile(CString(path));
    }
    // Sets the four fields that tests vary; the rest keep the defaults of LegacyScreen.
    static LegacyScreen Screen(int id, const char* name, const char* key, int type = 2) {
        LegacyScreen s;
        s.id = id;
        s.name = name;
        s.outlineKey = key;
        s.type = type;
        return s;
    }
    // Takes the head of the list without a check, so the screen must hold at least one object.
    CComponentBase* First(const CMetaMPage* screen) { return screen->Components.GetHead(); }

    // Members are built in this order and destroyed in reverse, so the document comes up after the
    // home folder, test kinds, views and box recorder, and goes away before them.
    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    kvtest::ScopedTestKinds kinds;
    kvtest::FakeViews views;
    kv::MessageBoxRecorder boxes;
    CKestrovaDoc doc;
    std::string path;
};

// The first attempt misreads this layout and the second one succeeds. No message box may appear
// for the failed first attempt, and LoadRetry must be off again at the end.
TEST_F(LegacyFileTest, AnUnversionedFileIsReadAgainThroughTheRetry) {
    LegacyCourse c;
    c.version = 1000000;
    c.retryLayout = true;
    c.nextScreenId = 12;
    c.s["CourseName"] = u"Old course";
    c.s["CourseAuthor"] = u"An author";
    c.u["ShowCourseDate"] = 0;
    c.u["ShowCourseName"] = 1;
    c.s["Theme"] = u"Blue";
    c.mainScreens = {Screen(5, "First", "1"), Screen(9, "Second", "2")};
    c.mainScreens[0].objects.push_back(kvtest::ShapeRecord(10, 20, 110, 70, 0xFF, "shape"));
    ASSERT_TRUE(Open(c)) << (boxes.Texts().empty() ? "" : boxes.Texts()[0].ToUtf8());
    EXPECT_TRUE(boxes.Texts().empty());
    // The file begins with 12, the next screen id, so this version number is supplied by the
    // loader and not read.
    EXPECT_EQ(doc.FileVersion, 1000000);
    EXPECT_FALSE(doc.LoadRetry);
    EXPECT_EQ(doc.NextScreenId, 12);
    EXPECT_EQ(doc.CourseName, u"Old course");
    EXPECT_EQ(doc.CourseAuthor, u"An author");
    EXPECT_FALSE(doc.ShowCourseDate);
    EXPECT_EQ(doc.Theme, u"Blue");
    // The fixture sets only Theme; the button theme takes its value.
    EXPECT_EQ(doc.ButtonTheme, u"Blue");
    ASSERT_EQ(doc.Screens.GetCount(), 2);
    EXPECT_EQ(doc.Screens.GetHead()->GetId(), 5);
    // Top 20 becomes 80 and bottom 70 becomes 130, while left and right stay as stored.
    EXPECT_EQ(doc.Screens.GetTail()->GetId(), 9);
    // Older than the layout change: the shape sits 60 pixels lower and the background is the default.
    EXPECT_EQ(First(doc.Screens.GetHead())->GetRect(), CRect(10, 80, 110, 130));
    ASSERT_NE(doc.BackgroundScreen, nullptr);
    EXPECT_EQ(doc.BackgroundScreen->GetOutlineKey(), u"B1");
    // The default background is built through the views, once, although the file was read twice.
    EXPECT_EQ(views.buildBackground, 1);
}

TEST_F(LegacyFileTest, AnUnversionedFileOfTheFirstLayoutOpensAtOnce) {
    LegacyCourse c;
    c.version = 1000000;
    c.retryLayout = false;
    c.s["CourseName"] = u"First layout";
    // This layout has no identity fields, so the writer leaves the author out. The loaded author
    // must be empty and ShowCourseAuthor must keep its default of true.
    c.s["CourseAuthor"] = u"never read";
    c.s["Theme"] = u"Green";
    c.mainScreens = {Screen(5, "A", "1"), Screen(9, "B", "2"), Screen(11, "C", "3")};
    ASSERT_TRUE(Open(c));
    EXPECT_EQ(doc.CourseName, u"First layout");
    EXPECT_TRUE(doc.CourseAuthor.IsEmpty());
    EXPECT_TRUE(doc.ShowCourseAuthor);
    EXPECT_EQ(doc.Theme, u"Green");
    // Without ids in the records, the screens of a run are numbered from 0.
    std::vector<int> ids;
    // The fixture ids 5, 9 and 11 are lost in this layout, which is why 0, 1 and 2 come back.
    for (POSITION p = doc.Screens.GetHeadPosition(); p != nullptr;) {
        ids.push_back(doc.Screens.GetNext(p)->GetId());
    }
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2}));
}

TEST_F(LegacyFileTest, AnUnversionedFileThatFailsTwiceIsReported) {
    LegacyCourse c;
    c.version = 1000000;
    c.retryLayout = true;
    std::string bytes = kvtest::WriteLegacyCourse(c);
    // Cutting the last three bytes leaves the data short even for the layout that the second
    // attempt reads, so both attempts fail. The user still gets a single message, and it names the
    // file.
    bytes.resize(bytes.size() - 3);
    path = dir.Write("broken.ksv", bytes);
    EXPECT_FALSE(doc.OpenCourseFile(CString(path)));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].Find(CString(path)), -1);
}

TEST_F(LegacyFileTest, Version10000024HasNoPopupPart) {
    LegacyCourse c;
    c.version = 10000024;
    c.mainScreens = {Screen(1, "Only", "1")};
    // Given to the writer on purpose: this version has no popup list, so the screen must not show
    // up after loading.
    c.popupScreens = {Screen(2, "Never written", "P1")};
    ASSERT_TRUE(Open(c));
    EXPECT_EQ(doc.Screens.GetCount(), 1);
    EXPECT_EQ(doc.PopupScreens.GetCount(), 0);
    ASSERT_NE(doc.BackgroundScreen, nullptr);
    EXPECT_EQ(doc.BackgroundScreen->GetType(), 11);
}

TEST_F(LegacyFileTest, Version10000061GetsTheDefaultBackgroundAnd10000062ReadsItsOwn) {
    LegacyCourse c;
    c.version = 10000061;
    c.mainScreens = {Screen(1, "One", "1")};
    // Version 10000061 stores no background, so this object is left out and the default background
    // has no components.
    c.background.objects.push_back(kvtest::ShapeRecord(0, 0, 5, 5, 1, "never read"));
    ASSERT_TRUE(Open(c, "v61.ksv"));
    ASSERT_NE(doc.BackgroundScreen, nullptr);
    EXPECT_EQ(doc.BackgroundScreen->GetName(), u"Background");
    EXPECT_EQ(doc.BackgroundScreen->Components.GetCount(), 0);
    EXPECT_EQ(views.buildBackground, 1);

    c.version = 10000062;
    // A background object spelled out by hand: type code 39, its rectangle and one more number.
    Bytes topBar;
    topBar.u32(39).rect(0, 0, 1008, 60).u32(10);
    c.background.objects = {topBar};
    c.background.name = "Stored background";
    ASSERT_TRUE(Open(c, "v62.ksv"));
    ASSERT_NE(doc.BackgroundScreen, nullptr);
    EXPECT_EQ(doc.BackgroundScreen->GetName(), u"Stored background");
    ASSERT_EQ(doc.BackgroundScreen->Components.GetCount(), 1);
    EXPECT_EQ(First(doc.BackgroundScreen)->GetRect(), CRect(0, 0, 1008, 60));
    // Still 1 from the first open: a background read from the file does not go through the default
    // build.
    EXPECT_EQ(views.buildBackground, 1);
}

TEST_F(LegacyFileTest, OlderButtonSettingsBecomeTheButtonTable) {
    LegacyCourse c;
    c.version = 10000056;
    c.u["UseBtnQuit"] = 0;
    c.s["LblNext"] = u"Weiter";
    c.s["LblPlay"] = u"Abspielen";
    c.u["LegacyGlossaryButton"] = 0;
    c.u["LegacyHelpButton"] = 1;
    c.u["LegacyOutlineButton"] = 1;
    ASSERT_TRUE(Open(c));
    EXPECT_FALSE(doc.Buttons[kv::kBtnQuit].Use);
    EXPECT_TRUE(doc.Buttons[kv::kBtnNext].Use);
    EXPECT_EQ(doc.Buttons[kv::kBtnNext].Label, u"Weiter");
    EXPECT_EQ(doc.Buttons[kv::kBtnPlay].Label, u"Abspielen");
    // The fixture gives no glossary label, so the built-in one is filled in, and switching the
    // button off does not clear it.
    EXPECT_EQ(doc.Buttons[kv::kBtnGlossary].Label, u"Glossary");
    EXPECT_FALSE(doc.Buttons[kv::kBtnGlossary].Use);
    EXPECT_TRUE(doc.Buttons[kv::kBtnHelp].Use);
    EXPECT_TRUE(doc.Buttons[kv::kBtnOutline].Use);
    EXPECT_TRUE(doc.Buttons[kv::kBtnSearch].Use);
    EXPECT_FALSE(doc.Buttons[kv::kBtnGrow].Use);
    // The fixture names no image mode; the converted table has 0 for Done and 1 for Back.
    EXPECT_EQ(doc.Buttons[kv::kBtnDone].ImageMode, 0);
    EXPECT_EQ(doc.Buttons[kv::kBtnBack].ImageMode, 1);
    EXPECT_FALSE(doc.BarsMoved);
    EXPECT_EQ(doc.CourseWidth, 1008);
    EXPECT_EQ(doc.DeviceName, u"Regular");
}

// Both sides of the version border are loaded from the same records. At 10000084 the stored tree
// id is ignored and the key is matched against the outline keys of the screens; from 10000085 the
// stored id is used.
TEST_F(LegacyFileTest, BranchRecordsTakeTheirTreeIdByKeyBefore10000085) {
    for (int version : {10000084, 10000085}) {
        LegacyCourse c;
        c.version = version;
        LegacyScreen tree = Screen(40, "Tree", "2", 12);
        LegacyScreen member = Screen(41, "Member", "3");
        // Key 2 belongs to screen 40, so the older version yields 40 in place of 77. No screen has
        // key 9_9, so 78 becomes -1. The newer version keeps 77 and 78 although no screen has
        // those ids.
        member.branches = {kvtest::LegacyBranch{0, "2", 77, {1, 3}}, kvtest::LegacyBranch{1, "9_9", 78, {2}}};
        c.mainScreens = {tree, member};
        ASSERT_TRUE(Open(c)) << version;
        const CMetaMPage* loaded = doc.Screens.GetTail();
        ASSERT_EQ(loaded->Branches.size(), 2u);
        EXPECT_EQ(loaded->Branches[0].TreeScreenId, version == 10000084 ? 40 : 77);
        EXPECT_EQ(loaded->Branches[1].TreeScreenId, version == 10000084 ? -1 : 78);
        EXPECT_EQ(loaded->Branches[0].BranchNumbers, (std::vector<int>{1, 3}));
    }
}

TEST_F(LegacyFileTest, MenuFlagsOf10000040AreReadForMainScreensOnly) {
    LegacyCourse c;
    c.version = 10000040;
    c.mainScreens = {Screen(1, "Menu", "1", 0)};
    c.mainScreens[0].mainMenu = 1;
    c.popupScreens = {Screen(2, "Popup", "P1")};
    c.popupScreens[0].mainMenu = 1; // not written by this version
    ASSERT_TRUE(Open(c));
    EXPECT_EQ(doc.Screens.GetHead()->MainMenu, 1);
    EXPECT_EQ(doc.PopupScreens.GetHead()->MainMenu, 0);
}

// With both automatic flags set, the sizes come from the course width. The sundry size steps from
// 1 to 2 between 994 and 996, the navigation size only between 996 and 1008, and at 574 both are
// 0.
TEST_F(LegacyFileTest, ButtonSizesFollowTheWidthBefore10000067) {
    struct Case {
        int width;
        int nav;
        int sundry;
    } cases[] = {{994, 1, 1}, {996, 1, 2}, {1008, 2, 2}, {574, 0, 0}};
    for (const Case& k : cases) {
        LegacyCourse c;
        c.version = 10000062;
        c.u["CourseWidth"] = static_cast<std::uint32_t>(k.width);
        c.u["AutoNavButtonSize"] = 1;
        c.u["AutoSundryButtonSize"] = 1;
        ASSERT_TRUE(Open(c));
        EXPECT_EQ(doc.NavButtonSize, k.nav) << k.width;
        EXPECT_EQ(doc.SundryButtonSize, k.sundry) << k.width;
        // Loading also sets the process-wide page width, which TearDown restores.
        EXPECT_EQ(kv::GetCoursePageWidth(), k.width);
    }
}

// Collects small conversions that depend on the version: template type 12 becomes 14, the stored
// charset is replaced by UTF-8, the pt suffix is cut from a font size, and the stored 1 for
// QuestionsAssessable and Encoded reads as false.
TEST_F(LegacyFileTest, ConversionsOfSingleItems) {
    LegacyCourse c;
    c.version = 10000046;
    c.u["TemplateType"] = 12;
    c.s["Charset"] = u"Western (ISO-8859-1) - [iso-8859-1]";
    c.s["FontSizePoints0"] = u"14pt";
    c.u["LastAssessmentTopic"] = 1;
    c.u["QuestionsAssessable"] = 1;
    c.u["HideTopBar"] = 1;
    c.u["Encoded"] = 1;
    c.topics = {{"1", "One", "B1", "one.doc", "TRUE"}, {"2", "Two", "B2", "two.doc", "FALSE"}};
    ASSERT_TRUE(Open(c));
    EXPECT_EQ(doc.TemplateType, 14);
    EXPECT_EQ(doc.Charset, u"Unicode (UTF-8) - [utf-8]");
    EXPECT_EQ(doc.FontSizePoints[0], u"14");
    EXPECT_FALSE(doc.QuestionsAssessable);
    EXPECT_FALSE(doc.LockTheme);
    EXPECT_TRUE(doc.MultipleTopicCourse);
    EXPECT_EQ(doc.ImportTopics.GetCount(), 2);
    EXPECT_FALSE(doc.Encoded);

    // The same fixture at a newer version: template type 12 now stays 12, while the old device
    // name is still translated.
    c.version = 10000086;
    c.s["DeviceName"] = u"iPad - portrait";
    ASSERT_TRUE(Open(c, "device.ksv"));
    EXPECT_EQ(doc.DeviceName, u"iPad/tablet - portrait");
    EXPECT_EQ(doc.TemplateType, 12);
}

// The writer stores the topic count in one byte at 10000016 and in the later form at 10000017.
// Reading the wrong width would shift everything after the count, so both versions are opened with
// two topics.
TEST_F(LegacyFileTest, OldImportTopicsAreCountedInOneByte) {
    LegacyCourse c;
    c.version = 10000016;
    c.topics = {{"1", "One", "B1", "one.doc", "TRUE"}};
    ASSERT_TRUE(Open(c));
    ASSERT_EQ(doc.ImportTopics.GetCount(), 1);
    EXPECT_EQ(doc.ImportTopics.GetHead()->SourceDocument, u"one.doc");
    EXPECT_FALSE(doc.MultipleTopicCourse);

    // Two topics make a menu-based course, in the one-byte form as in the later one.
    for (int version : {10000016, 10000017}) {
        c.version = version;
        c.topics = {{"1", "One", "B1", "one.doc", "TRUE"}, {"2", "Two", "B2", "two.doc", "TRUE"}};
        ASSERT_TRUE(Open(c)) << version;
        EXPECT_EQ(doc.ImportTopics.GetCount(), 2) << version;
        EXPECT_TRUE(doc.MultipleTopicCourse) << version;
    }
}

TEST_F(LegacyFileTest, SoundKindsAbsentFromOlderFilesTakeTheBuiltInSounds) {
    LegacyCourse c;
    c.version = 10000076;
    c.u["Sound0UseDefault"] = 0;
    c.s["Sound0File"] = u"own.mp3";
    ASSERT_TRUE(Open(c));
    EXPECT_FALSE(doc.AudioCorrectUseDefault);
    // The file holds a bare name, which is resolved to the Questions/Audio folder below the folder
    // named after the course file.
    EXPECT_EQ(doc.AudioCorrectFile, CString(dir / "legacy/Questions/Audio/own.mp3"));
    // A new document supplies the built-in sounds to compare with, so no default path is spelled
    // out here.
    CKestrovaDoc fresh;
    EXPECT_EQ(doc.DefaultAudioTryAgain, fresh.DefaultAudioTryAgain);
    EXPECT_EQ(doc.DefaultAssessmentAudioCorrect, fresh.DefaultAssessmentAudioCorrect);
    EXPECT_TRUE(doc.AssessmentAudioCorrectUseDefault);
    EXPECT_FALSE(doc.AssessmentAudioCorrectOn);

    c.version = 10000079;
    // Sound 3 is the assessment sound for a correct answer. Version 10000079 stores it, so its
    // flag now arrives, and the try-again sound must not pick it up by a shifted index.
    c.u["Sound3On"] = 1;
    ASSERT_TRUE(Open(c, "v79.ksv"));
    EXPECT_TRUE(doc.AssessmentAudioCorrectOn);
    EXPECT_FALSE(doc.AudioTryAgainOn);
}

// The table has 14 entries, indexes 0 to 13, and the file stores 16. Entry 13 must survive, and
// the two surplus records must still be read past so that the rest of the file lines up.
TEST_F(LegacyFileTest, AButtonCountAbove14DropsTheSurplus) {
    LegacyCourse c;
    c.u["ButtonCount"] = 16;
    c.s["Button13Label"] = u"Last kept";
    c.s["Button15Label"] = u"Dropped";
    ASSERT_TRUE(Open(c));
    EXPECT_EQ(doc.Buttons[13].Label, u"Last kept");
    EXPECT_EQ(CRect(doc.Buttons[13].Rect), CRect(13, 0, 23, 10));
}

TEST_F(LegacyFileTest, AMultipleChoiceRecordInItsTrueFalseFormBecomesATrueFalseQuestion) {
    LegacyCourse c;
    // A raw record with type code 3, followed by its rectangle, texts, numbers and two empty
    // strings in stored order.
    Bytes mc;
    mc.u32(3)
        .rect(5, 5, 50, 50)
        .str("Is it?")
        .str("Choose")
        .str("Right")
        .str("Wrong")
        .u32(1)
        .u32(1)
        .str("")
        .str("")
        .u32(0);
    LegacyScreen s = Screen(1, "Question", "1", 3);
    s.objects = {mc};
    c.mainScreens = {s};
    ASSERT_TRUE(Open(c));
    CComponentBase* object = First(doc.Screens.GetHead());
    ASSERT_EQ(object->GetType(), 30);
    auto* tf = dynamic_cast<kvtest::TestQuestion*>(object);
    EXPECT_EQ(tf->questionText, u"Is it?");
    EXPECT_EQ(tf->wrongFeedback, u"Wrong");
    EXPECT_EQ(tf->choices.size(), 2u);
    // The stored rectangle of 5, 5, 50, 50 is dropped; the converted question covers the whole
    // page.
    EXPECT_EQ(object->GetRect(), CRect(0, 0, 1008, 680));
    EXPECT_EQ(doc.Screens.GetCount(), 1);

    // Saves over the fixture file and reads it with a second document, to show that the new type
    // is what gets stored.
    ASSERT_TRUE(doc.SaveCourseFile(CString(path)));
    CKestrovaDoc again;
    ASSERT_TRUE(again.OpenCourseFile(CString(path)));
    EXPECT_EQ(First(again.Screens.GetHead())->GetType(), 30);
}

TEST_F(LegacyFileTest, ClassicTextBoxesBecomeRichTextBoxesUnlessTheCourseKeepsThem) {
    for (int keep : {0, 1}) {
        LegacyCourse c;
        c.u["KeepClassicTextboxes"] = static_cast<std::uint32_t>(keep);
        c.s["FontName0"] = u"Verdana";
        c.s["FontSizePoints0"] = u"16";
        c.u["FontColor0"] = 0x123456;
        Bytes box;
        box.u32(6).rect(0, 0, 200, 100).str("tb1.rtf").str(u"{\\rtf1 x\\up6 2 y\\upr{a}\\\\up z}");
        LegacyScreen s = Screen(1, "Text", "1");
        s.objects = {box};
        c.mainScreens = {s};
        ASSERT_TRUE(Open(c));
        auto* text = dynamic_cast<kvtest::TestTextbox*>(First(doc.Screens.GetHead()));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetType(), keep ? 6 : 38);
        // Set only for a box that was stored as classic and is being converted; a kept box reads
        // its own form.
        EXPECT_EQ(text->readClassic, keep ? FALSE : TRUE);
        EXPECT_EQ(text->renumbered, 1);
        EXPECT_EQ(text->fontFace, u"Verdana");
        EXPECT_EQ(text->fontSize, 16);
        EXPECT_EQ(text->fontColour, 0x123456u);
        // \up6 goes with its delimiter; the character after it, \upr and an escaped backslash stay.
        EXPECT_EQ(text->rtf, keep ? CString(u"{\\rtf1 x\\up6 2 y\\upr{a}\\\\up z}")
                                  : CString(u"{\\rtf1 x2 y\\upr{a}\\\\up z}"));
    }
}

TEST_F(LegacyFileTest, OldTextBoxesReadTheirTextFromTheRtfsFolder) {
    LegacyCourse c;
    // Just above 1000000, so the file counts as versioned. Its text box records end after the file
    // name, and the text comes from the Rtfs folder.
    c.version = 1000003;
    c.u["KeepClassicTextboxes"] = 1;
    dir.Write("legacy/Rtfs/tb1.rtf", "{\\rtf1 from file}");
    Bytes found;
    found.u32(6).rect(0, 0, 10, 10).str("tb1.rtf");
    Bytes missing;
    missing.u32(6).rect(0, 0, 10, 10).str("tb2.rtf");
    Bytes outside;
    // A name that steps out of the Rtfs folder is not followed: the box stays, with empty text,
    // and the name is reported like a missing file.
    outside.u32(6).rect(0, 0, 10, 10).str("../legacy.ksv");
    LegacyScreen s = Screen(1, "Text", "1");
    s.objects = {found, missing, outside};
    c.mainScreens = {s};
    ASSERT_TRUE(Open(c));
    const CMetaMPage* screen = doc.Screens.GetHead();
    ASSERT_EQ(screen->Components.GetCount(), 3);
    POSITION p = screen->Components.GetHeadPosition();
    EXPECT_EQ(dynamic_cast<kvtest::TestTextbox*>(screen->Components.GetNext(p))->rtf, u"{\\rtf1 from file}");
    EXPECT_TRUE(dynamic_cast<kvtest::TestTextbox*>(screen->Components.GetNext(p))->rtf.IsEmpty());
    EXPECT_TRUE(dynamic_cast<kvtest::TestTextbox*>(screen->Components.GetNext(p))->rtf.IsEmpty());
    // Both unread names are gathered in one message.
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].Find(u"tb2.rtf"), -1);
    EXPECT_NE(boxes.Texts()[0].Find(u"../legacy.ksv"), -1);
}

TEST_F(LegacyFileTest, KindCodes17And38) {
    LegacyCourse c;
    c.version = 10000056;
    Bytes media;
    // Objects with code 17 are dropped, but their whole record has to be consumed, or the shape
    // behind it would be read from the wrong place.
    media.u32(17).rect(0, 0, 10, 10).u32(1).u32(2).u32(3).str("movie.wmv");
    LegacyScreen s = Screen(1, "Media", "1");
    s.objects = {media, kvtest::ShapeRecord(0, 0, 1, 1, 2, "after")};
    c.mainScreens = {s};
    ASSERT_TRUE(Open(c));
    ASSERT_EQ(doc.Screens.GetHead()->Components.GetCount(), 1);
    EXPECT_EQ(dynamic_cast<kvtest::TestShape*>(First(doc.Screens.GetHead()))->caption, u"after");

    Bytes textbox2;
    // At version 10000056 code 38 is not accepted, so the open fails and the message gives the
    // code.
    textbox2.u32(38).rect(0, 0, 10, 10).str("tb.rtf");
    c.mainScreens[0].objects = {textbox2};
    // Removes messages of the first open, so the count below covers the second one alone.
    boxes.Clear();
    EXPECT_FALSE(Open(c, "v56.ksv"));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].Find(u"type code 38"), -1);
}

// File names are compared without regard to case, together with the number stored before them. The
// second object matches the first in both and goes; the third has 0 in place of 1 and stays. The
// message uses the spelling of the object that was kept.
TEST_F(LegacyFileTest, ASecondAudioObjectWithTheSameFileAndRoleIsDropped) {
    LegacyCourse c;
    Bytes play;
    play.u32(9).rect(0, 0, 10, 10).u32(1).str("Song.mp3");
    Bytes samePlay;
    samePlay.u32(9).rect(0, 0, 10, 10).u32(1).str("song.MP3");
    Bytes stop;
    stop.u32(9).rect(0, 0, 10, 10).u32(0).str("song.mp3");
    LegacyScreen s = Screen(1, "Audio", "1");
    s.objects = {play, samePlay, stop};
    c.mainScreens = {s};
    ASSERT_TRUE(Open(c));
    EXPECT_EQ(doc.Screens.GetHead()->Components.GetCount(), 2);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], u"There is already audio file\nSong.mp3\non this screen");
}

TEST_F(LegacyFileTest, StoredNamesCannotReachOutsideTheProjectFolder) {
    LegacyCourse c;
    c.u["UseCustomBackground"] = 1;
    c.s["BgImage"] = u"..\\..\\secret.png";
    c.s["LogoImage"] = u"C:\\Courses\\logo.png";
    c.s["TopPanelBgImage"] = u"/nonexistent/top.png";
    // This absolute path names a file that exists, written just before the open, and it is kept
    // unchanged; the other names in this test load as empty.
    c.s["BackgroundAudioFile"] = CString(dir.Write("elsewhere/music.mp3", "m")).str();
    c.s["Sound0File"] = u"../../own.mp3";
    ASSERT_TRUE(Open(c));
    EXPECT_TRUE(doc.BgImage.IsEmpty());
    EXPECT_TRUE(doc.LogoImage.IsEmpty());
    EXPECT_TRUE(doc.TopPanelBgImage.IsEmpty());
    EXPECT_TRUE(doc.AudioCorrectFile.IsEmpty());
    EXPECT_EQ(doc.BackgroundAudioFile, CString(dir / "elsewhere/music.mp3"));
}

// A stored password without the protection prefix is taken as clear text. One with the prefix
// whose content cannot be recovered becomes empty, so the raw stored form never ends up in the
// field.
TEST_F(LegacyFileTest, ClearPasswordsOfOlderFilesStillRead) {
    LegacyCourse c;
    c.s["LANDbPassword"] = u"clear legacy";
    c.s["WebASPDbPassword"] = u"{kv-protected:1}AAAA";
    ASSERT_TRUE(Open(c));
    EXPECT_EQ(doc.LANDbPassword, u"clear legacy");
    EXPECT_TRUE(doc.WebASPDbPassword.IsEmpty());
}
} // namespace
