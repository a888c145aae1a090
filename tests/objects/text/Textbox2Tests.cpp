// The text box on the rich-text control: its record's versions, its content forms, its links
// made from stored records, and classic text boxes turned into it on loading.
#include "RecordBytes.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "objects/text/TextFormatting.h"
#include "platform/base/files/ArchiveException.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {
using Control = kv::rtf::RichTextControl;

// Writes one record by hand for each version, with just the fields that version has. A reader that
// expects a field too early runs past the end of the data, and one that skips a field leaves the
// defaults where the checks want the stored values.
TEST(Textbox2, RecordFieldsFollowTheVersionRead) {
    struct Case {
        int version;
        bool bubble;
        bool singleEffect;
        bool corners;
    } cases[] = {
        {10000071, false, false, false}, {10000073, true, false, false}, {10000076, true, true, true}};
    for (const Case& c : cases) {
        const std::string bytes = kvtest::Bytes([&c](CArchive& ar) {
            ar << 38u << RECT{0, 100, 300, 200} << CString(u"tb2.rtf") << CString(u"{\\rtf1 Hello}") << 0u
               << 0u;
            for (int i = 0; i < 10; ++i) {
                ar << static_cast<unsigned int>(i + 1);
            }
            ar << CString(u"dotted") << 1u << 30u;
            if (c.bubble) {
                ar << 1u << 5u;
                // The eight bubble sizes are not stored in index order. The third value written,
                // 14, belongs to index 4 and the fifth, 12, to index 2, which is what the checks
                // on GetBubbleSizes below look for.
                for (unsigned int s : {10u, 11u, 14u, 15u, 12u, 13u, 16u, 17u}) { // b0 b1 b4 b5 b2 b3 b6 b7
                    ar << s;
                }
            }
            if (c.singleEffect) {
                // The two floats come before the click flag and the effect's numbers. The expected
                // record {7, 3, 4.0, 2.0} takes the first and the last of the five numbers after
                // the flag, and the 99s between them must not turn up in it.
                ar << 4.0f << 2.0f << 1u << 7u << 99u << 99u << 99u << 3u;
            }
            if (c.corners) {
                // The flag for rounded corners is a single byte, unlike the flags before it, and
                // five radii follow. Reading it as a full number would shift all of them.
                ar << static_cast<unsigned char>(1) << 6u << 7u << 8u << 9u << 10u;
            }
        });
        auto box = kvtest::Load<CComponentTextbox2>(bytes, c.version);
        SCOPED_TRACE(c.version);
        EXPECT_EQ(kv::VisibleText(box->GetControl()), CString(u"Hello"));
        EXPECT_EQ(box->Frame().borderStyle, CString(u"dotted"));
        EXPECT_EQ(box->Frame().transparency, 30);
        EXPECT_EQ(box->GetSpeechBubble() != 0, c.bubble);
        EXPECT_EQ(box->GetBubbleShape(), c.bubble ? 5 : 0);
        EXPECT_EQ(box->GetBubbleSizes()[4], c.bubble ? 14 : 0);
        EXPECT_EQ(box->GetBubbleSizes()[2], c.bubble ? 12 : 0);
        const kv::TextEffect expected = c.singleEffect ? kv::TextEffect{7, 3, 4.0f, 2.0f} : kv::TextEffect{};
        EXPECT_EQ(box->Effects().records[0], expected);
        EXPECT_EQ(box->Effects().clickStarts != 0, c.singleEffect);
        EXPECT_EQ(box->Corners().rounded != 0, c.corners);
        // All three versions are newer than 10000062, so the rectangle is not moved down as it is
        // for older files.
        EXPECT_EQ(box->GetRect(), CRect(0, 100, 300, 200));
    }
}

// The test for RTF ignores case, so "{\RTF1" counts as RTF too. Anything that is neither shown nor
// understood must survive loading and storing, because the box may be saved again without ever
// being edited.
TEST(Textbox2, StoredTextIsRtfOnlyWhenItBeginsWithTheRtfWord) {
    CComponentTextbox2 box(nullptr);
    box.SetContent(u"{\\RTF1\\ansi Capital}");
    EXPECT_FALSE(box.GetControl().IsForeignContent());
    EXPECT_EQ(kv::VisibleText(box.GetControl()), CString(u"Capital"));

    // Content in a form that is not ours is kept byte for byte and written back unchanged.
    const CString foreign(u"\x01\x02TX-other\xFF\x80 body");
    CComponentTextbox2 other(nullptr);
    other.SetContent(foreign);
    EXPECT_TRUE(other.GetControl().IsForeignContent());
    EXPECT_EQ(other.GetContent(), foreign);
    const std::string bytes = kvtest::Store(other);
    auto loaded = kvtest::Load<CComponentTextbox2>(bytes, kv::kCourseFileVersion);
    EXPECT_EQ(loaded->GetContent(), foreign);
    EXPECT_EQ(kvtest::Store(*loaded), bytes);
    // What a reader of the course sees in its place.
    kv::TextFieldDump dump;
    loaded->DumpFields(dump);
    EXPECT_NE(dump.Text().find("text: (kept content of another text control)\n"), std::string::npos)
        << dump.Text();
}

// Sets a value in every group of the record: text, bubble, effects, corners, frame and position.
// The getters show which group went wrong, and the comparison of bytes at the end covers the rest.
TEST(Textbox2, CurrentRecordRoundTripsByteForByte) {
    CComponentTextbox2 box(nullptr);
    box.SetDefaultFont(u"Arial", 12, 0);
    box.SetRtfFile(u"tb4.rtf");
    box.SetContent(u"{\\rtf1\\ansi {\\b Bold} and plain\\par second}");
    box.SetSpeechBubble(TRUE, 6);
    // Eight different sizes, so that two of them swapped between storing and loading would be
    // noticed.
    const int sizes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    box.SetBubbleSizes(sizes);
    box.Effects().records[3] = {6, 2, 1.5f, 0.5f};
    box.Corners() = {TRUE, {1, 2, 3, 4, 5}};
    box.Frame().backgroundOn = TRUE;
    box.SetPosition(CRect(5, 6, 300, 400), TRUE);
    const std::string bytes = kvtest::Store(box);
    auto loaded = kvtest::Load<CComponentTextbox2>(bytes, kv::kCourseFileVersion);
    // A paragraph end in the RTF counts as a carriage return and a line feed in the visible text.
    EXPECT_EQ(kv::VisibleText(loaded->GetControl()), CString(u"Bold and plain\r\nsecond"));
    EXPECT_EQ(loaded->GetBubbleShape(), 6);
    EXPECT_EQ(loaded->GetBubbleSizes()[7], 8);
    EXPECT_EQ(loaded->Effects(), box.Effects());
    EXPECT_EQ(loaded->Corners(), box.Corners());
    EXPECT_EQ(loaded->Frame(), box.Frame());
    EXPECT_EQ(kvtest::Store(*loaded), bytes);
}

// 14 * 0.7 = 9.8 gives 9 and 15 * 0.7 = 10.5 gives 10, so the result is cut off and not rounded.
// Size 10 must give exactly 7: a product that came out slightly lower would be cut to 6. The
// control holds sizes in twentieths of a point, hence the factor 20.
TEST(Textbox2, ImportedFontSizeIsSevenTenthsTruncated) {
    struct Case {
        int size;
        int applied;
    } cases[] = {{14, 9}, {15, 10}, {10, 7}};
    for (const Case& c : cases) {
        CComponentTextbox2 box(nullptr);
        box.SetDefaultFontImported(u"Arial", c.size, 0);
        EXPECT_EQ(box.GetControl().GetStory().DefaultCharFormat().size, c.applied * 20) << c.size;
    }
}

// With no links the numbering must not be touched: the next number stays 0 and no fields are made
// in the text.
TEST(Textbox2, RenumberLinksWithoutLinksChangesNothing) {
    CComponentTextbox2 box(nullptr);
    box.SetContent(u"{\\rtf1 Text}");
    box.RenumberLinks(FALSE);
    EXPECT_EQ(box.GetNextLinkNumber(), 0);
    EXPECT_TRUE(box.GetControl().GetStory().Fields().empty());
}

TEST(Textbox2, StoringCopiesPicturesIntoTheCourseImagesFolder) {
    kvtest::TempDir dir;
    const std::string picture = kvtest::ReadBytes(KV_TEST_SOURCE_DIR "/platform/image/fixtures/sample.png");
    ASSERT_FALSE(picture.empty());
    const std::string source = dir.Write("outside/Photo.PNG", picture);
    // The screen's number "3_2" becomes the first part of the picture's file name, so the box has
    // to be on a screen before it is stored.
    CMetaMPage screen(4, u"Screen", CString(), CString(), 0, u"3_2", 2, -1);
    auto* box = new CComponentTextbox2(nullptr);
    screen.AddComponent(box);
    box->SetContent(u"{\\rtf1 Picture: }");
    const int id = box->GetControl().InsertPicture(CString(source), 9, 1, 0, 0, 100, 100, 3, 40, 40, 40, 40);
    ASSERT_NE(id, 0);

    CMemFile file;
    // Storing finds the images folder from the archive's file path, so the path must be set before
    // the archive is used. Here course.ksv leads to course/images.
    file.SetFilePath(CString(dir / "course.ksv"));
    {
        // The archive lives in a block of its own so that it is finished before the file's bytes
        // are used.
        CArchive ar(&file, CArchive::store);
        box->SerializeComponent(ar);
    }
    // The name is made of the screen's number, the box's place on the screen counted from 1, and
    // the picture's id. The extension keeps the capitals of the source file.
    const std::string target = dir / CString::Formatted(u"course/images/3_2_1_%d.PNG", id).ToUtf8();
    EXPECT_EQ(kvtest::ReadBytes(target), picture);
    // GetObjectFileName answers for the current object, so the picture has to be selected first.
    // Storing has changed the box in memory as well: it now refers to the copy and no longer to
    // the source file.
    box->GetControl().SetCurrentObjectId(id);
    EXPECT_EQ(box->GetControl().GetObjectFileName(), CString(target));
    EXPECT_EQ(box->GetControl().GetObjectPlacement(3), 2);
    // The stored content refers to the copy.
    CMemFile in(file.Bytes());
    CArchive ar(&in, CArchive::load);
    unsigned int code = 0;
    ar >> code;
    CComponentTextbox2 loaded(nullptr);
    loaded.SerializeComponent(ar);
    // Asks for the first picture in the loaded text instead of assuming that it has kept its id.
    const int loadedId = loaded.GetControl().NextObject(Control::kPictureKind, 0);
    loaded.GetControl().SetCurrentObjectId(loadedId);
    EXPECT_EQ(loaded.GetControl().GetObjectFileName(), CString(target));
}

// A box loaded and stored into another course folder (Save As) reads its text to find its picture,
// which the new folder then holds; a loaded box without pictures is stored without being read.
TEST(Textbox2, ALoadedBoxStoredElsewhereTakesItsPictureAlong) {
    kvtest::TempDir dir;
    const std::string picture = kvtest::ReadBytes(KV_TEST_SOURCE_DIR "/platform/image/fixtures/sample.png");
    ASSERT_FALSE(picture.empty());
    const std::string source = dir.Write("outside/photo.png", picture);
    // The loaded boxes later go onto another screen with the same number "7", so the names of
    // their pictures begin in the same way.
    CMetaMPage screen(4, u"Screen", CString(), CString(), 0, u"7", 2, -1);
    auto* made = new CComponentTextbox2(nullptr);
    screen.AddComponent(made);
    made->SetContent(u"{\\rtf1 Picture: }");
    const int id = made->GetControl().InsertPicture(CString(source), 9, 1, 0, 0, 100, 100, 3, 40, 40, 40, 40);
    ASSERT_NE(id, 0);
    auto* words = new CComponentTextbox2(nullptr);
    screen.AddComponent(words);
    words->SetContent(u"{\\rtf1 Only words}");

    // Stores one box as if into the given course file. The path decides which images folder the
    // pictures go to, and the inner block finishes the archive before the bytes are returned.
    auto storeInto = [](CComponentBase& box, const std::string& course) {
        CMemFile file;
        file.SetFilePath(CString(course));
        {
            CArchive ar(&file, CArchive::store);
            box.SerializeComponent(ar);
        }
        return file.Bytes();
    };
    CMetaMPage loadedScreen(4, u"Screen", CString(), CString(), 0, u"7", 2, -1);
    // Adds the box to the screen before reading it. The order of the calls gives each box its
    // place: the one loaded first is box 1 and gets picture names beginning with 7_1.
    auto loadInto = [&](const std::string& bytes) {
        CMemFile in(bytes);
        CArchive ar(&in, CArchive::load);
        unsigned int code = 0;
        ar >> code;
        auto* box = new CComponentTextbox2(nullptr);
        loadedScreen.AddComponent(box);
        box->SerializeComponent(ar);
        return box;
    };
    CComponentTextbox2* loaded = loadInto(storeInto(*made, dir / "course.ksv"));
    CComponentTextbox2* loadedWords = loadInto(storeInto(*words, dir / "course.ksv"));
    // The check needs a box whose text has not been read yet. Otherwise the store below would find
    // the picture without having to read anything.
    ASSERT_TRUE(loaded->GetControl().IsReadPending());

    // The bytes are not needed here; what counts is the picture file that storing leaves in the
    // new folder.
    storeInto(*loaded, dir / "copy.ksv");
    const std::string copy = dir / CString::Formatted(u"copy/images/7_1_%d.png", id).ToUtf8();
    EXPECT_EQ(kvtest::ReadBytes(copy), picture);
    loaded->GetControl().SetCurrentObjectId(id);
    EXPECT_EQ(loaded->GetControl().GetObjectFileName(), CString(copy));

    // The box without pictures must still be pending after this, and its record must equal that of
    // the box it was loaded from, stored under the same path.
    const std::string wordsStored = storeInto(*loadedWords, dir / "copy.ksv");
    EXPECT_TRUE(loadedWords->GetControl().IsReadPending());
    EXPECT_EQ(wordsStored, storeInto(*words, dir / "copy.ksv"));
}

// All three pictures come from the same source and have the id 1, so the id alone cannot tell them
// apart. The screen's number separates the first box from the third, and the place on the screen
// separates the first from the second.
TEST(Textbox2, PicturesOfTwoBoxesAndOfTwoScreensGetFilesOfTheirOwn) {
    kvtest::TempDir dir;
    const std::string picture = kvtest::ReadBytes(KV_TEST_SOURCE_DIR "/platform/image/fixtures/sample.png");
    ASSERT_FALSE(picture.empty());
    const std::string source = dir.Write("outside/photo.png", picture);
    CMetaMPage first(4, u"One", CString(), CString(), 0, u"1", 2, -1);
    CMetaMPage second(5, u"Two", CString(), CString(), 0, u"2", 2, -1);
    std::vector<CComponentTextbox2*> boxes;
    // The first screen is listed twice and so gets two boxes, the second screen one.
    for (CMetaMPage* screen : {&first, &first, &second}) {
        auto* box = new CComponentTextbox2(nullptr);
        screen->AddComponent(box);
        box->SetContent(u"{\\rtf1 Picture: }");
        // Every box's first picture has the same id.
        ASSERT_EQ(box->GetControl().InsertPicture(CString(source), 9, 1, 0, 0, 100, 100, 3, 40, 40, 40, 40),
                  1);
        boxes.push_back(box);
    }
    const CString media(dir / "course");
    std::vector<CString> names;
    for (CComponentTextbox2* box : boxes) {
        // Calls the export directly, without storing a record. It takes the media folder itself,
        // here "course", and adds the images folder below it.
        box->ExportImages(media);
        box->GetControl().SetCurrentObjectId(1);
        names.push_back(box->GetControl().GetObjectFileName());
    }
    EXPECT_EQ(names[0], CString(dir / "course/images/1_1_1.png"));
    EXPECT_EQ(names[1], CString(dir / "course/images/1_2_1.png"));
    EXPECT_EQ(names[2], CString(dir / "course/images/2_1_1.png"));
    for (const CString& name : names) {
        EXPECT_EQ(kvtest::ReadBytes(name.ToUtf8()), picture) << name.ToUtf8();
    }
}

TEST(Textbox2, LinksOfAnOldClassicRecordAreFoundAlthoughItsTextHadNoMarkers) {
    // Version 10000036: links without numbers, positions counted in a text without markers.
    const std::string bytes = kvtest::Bytes([](CArchive& ar) {
        ar << 6u << RECT{10, 20, 200, 100} << CString(u"tb3.rtf") << 2u;
        // The positions count from 0 in "Go here and there": "here" begins at 3 and "there" at 12.
        // Each link is written without a number and without a title, as this version has neither.
        for (auto [text, position] : {std::pair{u"here", 3u}, std::pair{u"there", 12u}}) {
            ar << CString(text) << position << 0u << 0xFFFFFFFFu << CString(u"http://x.org") << 0u << 1u
               << 100u << 250u;
        }
        ar << 0u;
    });
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    unsigned int code = 0;
    ar >> code;
    CComponentTextbox2 box(nullptr);
    box.SetVersionRead(10000036);
    // Lets the new text box read a record written by the classic one. It must be set, like the
    // version, before SerializeComponent.
    box.SetReadsClassicRecord(TRUE);
    box.SerializeComponent(ar);
    // The record holds links but no text at this version, so the text is supplied afterwards. Only
    // then can RenumberLinks find the words of the links in it, number them and turn them into
    // fields.
    box.SetRtf(u"{\\rtf1 Go here and there}");
    box.RenumberLinks(FALSE);

    ASSERT_EQ(box.GetLinks().size(), 2u);
    EXPECT_EQ(box.GetLinks()[0]->Number, 0);
    EXPECT_EQ(box.GetLinks()[1]->Number, 1);
    // The two links are numbered 0 and 1, yet the next number is 3 and not 2.
    EXPECT_EQ(box.GetNextLinkNumber(), 3);
    const std::vector<kv::rtf::Field>& fields = box.GetControl().GetStory().Fields();
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(box.GetControl().GetTextRange(fields[0].start, fields[0].end), CString(u"here"));
    EXPECT_EQ(box.GetControl().GetTextRange(fields[1].start, fields[1].end), CString(u"there"));
    // A field's data holds the address after ^U and the title after ^T. This link has no title, so
    // nothing follows the ^T.
    EXPECT_EQ(fields[1].data[0], CString(u"^Uhttp://x.org^T"));
}

// Pairs the document's setting with the type of object that the same stored record must become.
struct OldCourseCase {
    BOOL keepClassic;
    int expectedType;
};

// A screen of version 1000003 with a classic text box whose text is in the project's Rtfs folder.
TEST(Textbox2, CoursesOlderThanInlineTextsReadTheTextBoxFile) {
    for (const OldCourseCase& c : {OldCourseCase{TRUE, kv::kTextbox}, OldCourseCase{FALSE, kv::kTextbox2}}) {
        kvtest::TempDir dir;
        dir.Write("course/Rtfs/tb5.rtf", "{\\rtf1\\ansi Old {\\b text}}");
        const std::string bytes = kvtest::Bytes([](CArchive& ar) {
            // One screen written by hand: its own fields first, then the number of its objects and
            // the record of a classic text box, whose type code is 6. The record names the text's
            // file but does not contain the text.
            ar << 1 << CString(u"Old screen") << CString() << CString() << 0 << CString(u"1") << 2;
            ar << 1u << 6u << RECT{0, 0, 100, 50} << CString(u"tb5.rtf") << 0u;
        });
        CKestrovaDoc doc;
        // The setting and the file version have to be in place before LoadScreenList, which
        // decides by them what kind of box to make and how to read its record.
        doc.KeepClassicTextboxes = c.keepClassic;
        doc.FileVersion = 1000003;
        CScreenList list;
        CMemFile file(bytes);
        // The text is looked up in the Rtfs folder of the project, which is found from this path.
        file.SetFilePath(CString(dir / "course.ksv"));
        {
            CArchive ar(&file, CArchive::load);
            doc.LoadScreenList(list, ar, 1, TRUE);
        }
        ASSERT_EQ(list.GetCount(), 1);
        ASSERT_EQ(list.GetHead()->Components.GetCount(), 1);
        CComponentBase* object = list.GetHead()->Components.GetHead();
        EXPECT_EQ(object->GetType(), c.expectedType);
        // The file is older than 10000062, so the rectangle moves down by 60: the top goes from 0
        // to 60 and the bottom from 50 to 110.
        EXPECT_EQ(object->GetRect(), CRect(0, 60, 100, 110));
        // Both kinds of box hand out their text as the same model type, so one set of checks
        // serves both cases. The pointer stays null if the object is neither of them.
        const kv::rtf::RichEditModel* edit = nullptr;
        if (auto* box = dynamic_cast<CComponentTextbox*>(object)) {
            edit = &box->GetEdit();
        } else if (auto* box2 = dynamic_cast<CComponentTextbox2*>(object)) {
            edit = &box2->GetControl();
        }
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(kv::VisibleText(*edit), CString(u"Old text"));
        // Position 4 is the first letter of "text" in "Old text", where the bold part begins.
        EXPECT_TRUE(edit->GetStory().CharFormatAt(4).bold);
        while (!list.IsEmpty()) {
            // The list holds plain pointers and does not delete its screens, so each one is taken
            // out and deleted here.
            delete list.RemoveHead();
        }
    }
}

CMetaMPage* NewScreen() {
    return new CMetaMPage(1, u"Screen", CString(), CString(), 0, u"1", 2, -1);
}

// Deletes the screens of a list that a test has filled or loaded. Pointers to objects on those
// screens must not be used afterwards.
void DeleteScreens(CScreenList& list) {
    while (!list.IsEmpty()) {
        delete list.RemoveHead();
    }
}

// Collects the objects in their order on the screen. The pointers still belong to the screen.
// GetNext returns the current object and moves p on, so the loop has no step of its own.
std::vector<CComponentBase*> ObjectsOf(CMetaMPage* screen) {
    std::vector<CComponentBase*> out;
    for (POSITION p = screen->Components.GetHeadPosition(); p != nullptr;) {
        out.push_back(screen->Components.GetNext(p));
    }
    return out;
}

// A classic text box with a bold word, a link, effects, corners and a frame, then a table.
std::string LegacyScreenBytes() {
    CKestrovaDoc doc;
    // Set here for the document that writes the record. The tests that load it choose their own
    // setting, so the same bytes can become either kind of box.
    doc.KeepClassicTextboxes = TRUE;
    CScreenList list;
    CMetaMPage* screen = NewScreen();
    list.AddTail(screen);
    auto* box = new CComponentTextbox(nullptr);
    box->SetDefaultFont(u"Arial", 12, 0);
    box->SetRtfFile(u"tb1.rtf");
    box->GetEdit().SetWindowText(u"Visit our site today");
    CHARFORMAT2 bold;
    // The mask limits the change to bold, so the font and size of the selected word stay as they
    // were set.
    bold.dwMask = CFM_BOLD;
    bold.dwEffects = CFE_BOLD;
    // Selects "Visit", the characters 0 to 4; the end of the range is not included.
    box->GetEdit().SetSel(0, 5);
    box->GetEdit().SetSelectionCharFormat(bold);
    // "site" begins at position 10 of the text as typed. The link is inserted after the bold
    // format, while the positions used for the selection still fit.
    EXPECT_TRUE(box->InsertLink(u"site", 10, 0, -1, u"http://example.org", FALSE, FALSE, FALSE, 100, 250,
                                u"Our site"));
    box->Frame().borderStyle = u"solid";
    box->Frame().border[2] = 4;
    box->Effects().records[0] = {6, 1, 2.0f, 0.5f};
    box->Effects().records[1] = {7, 0, 1.0f, 3.0f};
    box->Corners() = {TRUE, {8, 1, 2, 3, 4}};
    box->SetPosition(CRect(10, 70, 400, 200), TRUE);
    EXPECT_TRUE(screen->AddComponent(box));
    // The table follows the text box so that the tests notice a box record read too short or too
    // long: the table's text and summary would then come out wrong.
    auto* table = new CComponentTable(nullptr, 1, 2, 1, 1, 1, RGB(255, 255, 255), u"Sum", 0, FALSE,
                                      RGB(255, 255, 255), FALSE, 0, 0);
    table->SetCellText(u"after", 0, 1);
    EXPECT_TRUE(screen->AddComponent(table));
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        doc.SaveScreenList(list, ar);
    }
    // The bytes stay in the memory file, so the screens can go before they are returned.
    DeleteScreens(list);
    return file.Bytes();
}

TEST(Textbox2, ClassicRecordLoadsIntoTheControlWhenLegacyBoxesAreNotPreferred) {
    const std::string bytes = LegacyScreenBytes();
    CKestrovaDoc doc;
    doc.KeepClassicTextboxes = FALSE;
    CScreenList list;
    CMemFile file(bytes);
    {
        CArchive ar(&file, CArchive::load);
        doc.LoadScreenList(list, ar, 1, TRUE);
    }
    ASSERT_EQ(list.GetCount(), 1);
    const std::vector<CComponentBase*> objects = ObjectsOf(list.GetHead());
    ASSERT_EQ(objects.size(), 2u);

    auto* box = dynamic_cast<CComponentTextbox2*>(objects[0]);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetType(), kv::kTextbox2);
    const Control& control = box->GetControl();
    EXPECT_EQ(kv::VisibleText(control), CString(u"Visit our site today"));
    EXPECT_TRUE(control.GetStory().CharFormatAt(0).bold);
    // Position 6 is the "o" of "our", just past the bold word and the space.
    EXPECT_FALSE(control.GetStory().CharFormatAt(6).bold);
    ASSERT_EQ(box->GetLinks().size(), 1u);
    EXPECT_EQ(box->GetLinks()[0]->Text, CString(u"site"));
    // The one link of the classic record must become exactly one field, and the field must cover
    // the link's words and nothing beside them.
    ASSERT_EQ(control.GetStory().Fields().size(), 1u);
    const kv::rtf::Field& field = control.GetStory().Fields()[0];
    EXPECT_EQ(control.GetTextRange(field.start, field.end), CString(u"site"));
    EXPECT_EQ(field.kind, 2);
    // Here the link has a title, which follows the ^T.
    EXPECT_EQ(field.data[0], CString(u"^Uhttp://example.org^TOur site"));
    // The text of a link is shown underlined, although no underline was set when the box was made.
    EXPECT_TRUE(control.GetStory().CharFormatAt(field.start).underline);
    EXPECT_EQ(box->Frame().borderStyle, CString(u"solid"));
    EXPECT_EQ(box->Frame().border[2], 4);
    EXPECT_EQ(box->Effects().records[1], (kv::TextEffect{7, 0, 1.0f, 3.0f}));
    EXPECT_EQ(box->Corners().radii[0], 8);
    // The record was written at the current version, so the rectangle comes back without the shift
    // that old files get.
    EXPECT_EQ(box->GetRect(), CRect(10, 70, 400, 200));

    auto* table = dynamic_cast<CComponentTable*>(objects[1]);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(kv::VisibleText(table->GetCell(0, 1)->Edit()), CString(u"after"));
    EXPECT_EQ(table->GetSummary(), CString(u"Sum"));
    DeleteScreens(list);
}

// Loads the same bytes with the other setting. The box must stay a classic one, with its text and
// link as they were stored.
TEST(Textbox2, ClassicRecordStaysClassicWhenLegacyBoxesArePreferred) {
    const std::string bytes = LegacyScreenBytes();
    CKestrovaDoc doc;
    doc.KeepClassicTextboxes = TRUE;
    CScreenList list;
    CMemFile file(bytes);
    {
        CArchive ar(&file, CArchive::load);
        doc.LoadScreenList(list, ar, 1, TRUE);
    }
    ASSERT_EQ(list.GetCount(), 1);
    const std::vector<CComponentBase*> objects = ObjectsOf(list.GetHead());
    ASSERT_EQ(objects.size(), 2u);
    auto* box = dynamic_cast<CComponentTextbox*>(objects[0]);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(kv::VisibleText(box->GetEdit()), CString(u"Visit our site today"));
    // The first link put into a classic box has the number 2. Asking for it by number must not
    // return null, as the next line uses the pointer.
    ASSERT_NE(box->FindLink(2), nullptr);
    // The link was inserted at 10 but is found at 16, because positions in a classic box also
    // count the characters that mark the link and that VisibleText leaves out.
    EXPECT_EQ(box->FindLink(2)->TextPosition, 16);
    DeleteScreens(list);
}
} // namespace
