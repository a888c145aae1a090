// The picture copies of the memory, the jigsaw and the sliding puzzle and the Flash question's
// movie: names, folders, the fit rule, the cards on black, the card backs, stable names across
// stores and pictures that cannot be read.
#include "ActivityFixtures.h"

#include "../../shell/ShellFixtures.h"

#include "objects/ComponentTypes.h"
#include "platform/base/system/MessageBox.h"
#include "platform/image/CxImage.h"
#include "questions/activities/ActivityPictures.h"
#include "questions/activities/ComponentFlashQuestion.h"
#include "questions/activities/ComponentJigsaw.h"
#include "questions/activities/ComponentMemory.h"
#include "questions/activities/ComponentSlider.h"
#include "shell/ImageFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {
using kvtest::RecordBytes;

// A program folder with the installed strip list and card backs, a course Intro.ksv beside its
// project folder, and pictures to copy.
class PictureCourse : public testing::Test {
protected:
    // Runs anew for each test, so each one starts with an empty project and its own program
    // folder.
    PictureCourse() : m_app((m_dir.path() / "app").string()) {
        kvtest::UseActivityKinds();
        // The parent folders must exist before the copy below, which creates just the last folder,
        // memory_front, and fills it with the card backs.
        fs::create_directories(m_dir.path() / "app/source/publish/content/media/activities");
        fs::copy_file(std::string(KV_DATA_DIR) + "/stripchars.txt", m_dir.path() / "app/stripchars.txt");
        fs::copy(std::string(KV_DATA_DIR) + "/source/publish/content/media/activities/memory_front",
                 m_dir.path() / "app/source/publish/content/media/activities/memory_front");
        // Comes after stripchars.txt is in place, so that the names in this test are stripped by
        // the list of this program folder and not by one read earlier.
        kv::ForgetStripList();
        fs::create_directories(m_dir.path() / "pictures");
    }

    // A picture of one colour, saved in the format of its extension.
    CString Picture(const std::string& name, int width, int height) {
        // The fixed red lets the card test tell picture from black border. The format follows the
        // extension, so a test picks JPEG or PNG through the name it passes.
        CxImage picture(static_cast<DWORD>(width), static_cast<DWORD>(height), 24);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                picture.SetPixelColor(x, y, RGB(200, 40, 40));
            }
        }
        const CString path = CString::FromUtf8(m_dir / ("pictures/" + name));
        EXPECT_TRUE(picture.Save(path, static_cast<DWORD>(kv::GetImageFileType(path))));
        return path;
    }

    // The fixture does not create this file. The path matters because the copies go to the folder
    // of the same name beside it, which Project resolves into.
    CString Course() const { return CString::FromUtf8(m_dir / "Intro.ksv"); }
    std::string Project(const std::string& relative) const { return m_dir / ("Intro/" + relative); }

    static CSize SizeOf(const std::string& file) { return kv::GetImageFileSize(CString::FromUtf8(file)); }

    // Every file below the project with its bytes and modification time.
    std::map<std::string, std::pair<std::string, fs::file_time_type>> ProjectFiles() const {
        // Comparing two of these maps finds added, missing and changed files, and through the
        // modification time also a file rewritten with the same bytes.
        std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
        // Iterating over a missing folder would throw; before the first store the result is simply
        // empty.
        if (fs::exists(m_dir.path() / "Intro")) {
            for (const auto& entry : fs::recursive_directory_iterator(m_dir.path() / "Intro")) {
                if (entry.is_regular_file()) {
                    files[fs::relative(entry.path(), m_dir.path() / "Intro").string()] = {
                        kvtest::ReadBytes(entry.path().string()), entry.last_write_time()};
                }
            }
        }
        return files;
    }

    // Has to stay declared before m_app, which is built from its path. Members are destroyed in
    // reverse, so the program folder is given up before the directory under it goes.
    kvtest::TempDir m_dir;
    kvtest::ScopedAppFolder m_app;
};

TEST(ActivityFitRule, ScalesByTheSmallerOfTheHeightAndTheWidthLimit) {
    struct Case {
        int width, height, available, fittedWidth, fittedHeight;
    };
    // The width limit is 1004 and the height limit is the third number. For 2400x1000 the height
    // would allow 0.556 but the width 1004/2400 = 0.418, so the smaller wins and gives 1003x418.
    // Fractions are cut, which is why a side can end one below its limit. Pictures that already
    // fit are not enlarged, and 0x0 stays as it is.
    const Case cases[] = {
        {2008, 400, 556, 1004, 200}, {2400, 1000, 556, 1003, 418},
        {800, 500, 556, 800, 500},   {1200, 800, 506, 758, 505},
        {100, 80, 506, 100, 80},     {1004, 556, 556, 1004, 556},
        {3000, 3000, 556, 555, 555}, {0, 0, 556, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(kv::FitActivityPicture(c.width, c.height, c.available),
                  CSize(c.fittedWidth, c.fittedHeight));
    }
}

TEST(ActivityCardSize, ColumnsAndRowsCountAsAtLeastOne) {
    struct Case {
        int pictures, columns;
        bool instruction;
        int size;
    };
    // Each picture lies on the table twice. 6 pictures in 4 columns make 12 cards in 3 rows, and
    // 556/3 = 185 is less than 1004/4 = 251. 0 or -1 columns count as 1, so 4 pictures need 8 rows
    // and 556/8 gives 69. With 9 columns the width decides: 1004/9 gives 111. No pictures still
    // count as one row.
    const Case cases[] = {
        {4, 4, true, 251}, {4, 4, false, 251}, {6, 4, false, 185}, {2, 1, false, 139},
        {4, 0, false, 69}, {4, 9, false, 111}, {0, 4, true, 251},  {4, -1, false, 69},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pictures) + " in " + std::to_string(c.columns));
        EXPECT_EQ(kv::MemoryCardSize(c.pictures, c.columns, c.instruction), c.size);
    }
}

TEST_F(PictureCourse, AJigsawPictureIsFittedIntoBothFoldersUnderItsScreensName) {
    CComponentJigsaw jigsaw(nullptr);
    kvtest::ActivityScreen screen(u"2");
    jigsaw.SetPage(&screen);
    jigsaw.SetInstructionShown(FALSE);
    jigsaw.SetClueButton(FALSE);
    // The space is stripped from the copy's name, the extension is lowered, and the kind and the
    // outline key 2 are added. The width decides the size: 1004/2008 is one half, so 400 becomes
    // 200.
    jigsaw.SetPicture(Picture("Sunset Beach.JPG", 2008, 400));
    const std::string record = kvtest::Store(jigsaw, Course());
    EXPECT_EQ(SizeOf(Project("Images/Activities/SunsetBeach_Jigsaw_2.jpg")), CSize(1004, 200));
    EXPECT_EQ(SizeOf(Project("Images/Activities/Resized/SunsetBeach_Jigsaw_2.jpg")), CSize(1004, 200));
    // The record holds the bare file name, not the path, so the course can be moved together with
    // its project folder.
    EXPECT_NE(record.find(RecordBytes().Str(u"SunsetBeach_Jigsaw_2.jpg").Bytes()), std::string::npos);
    EXPECT_EQ(jigsaw.GetPicture(), CString::FromUtf8(Project("Images/Activities/SunsetBeach_Jigsaw_2.jpg")));
    EXPECT_EQ(jigsaw.GetPublishedPicture(), jigsaw.GetPicture());
    // The placeholder takes the published name in lower case and without its extension.
    CString snippet = u"<~data~>";
    jigsaw.ReplacePlaceholders(snippet);
    EXPECT_EQ(snippet, u"sunsetbeach_jigsaw_2");

    // Loaded again, the record names the copy, which is the published picture: a course opened
    // and published without a save shows it.
    auto loaded = kvtest::Load(record, kv::kCourseFileVersion, Course());
    auto& back = dynamic_cast<CComponentJigsaw&>(*loaded);
    EXPECT_EQ(back.GetPicture(), jigsaw.GetPicture());
    EXPECT_EQ(back.GetPublishedPicture(), jigsaw.GetPicture());
    CString reopened = u"<~data~>";
    back.ReplacePlaceholders(reopened);
    EXPECT_EQ(reopened, u"sunsetbeach_jigsaw_2");
    EXPECT_TRUE(back.IsValid());
}

TEST_F(PictureCourse, TheClueButtonOrTheInstructionLeavesLessHeight) {
    struct Case {
        bool instruction, clue;
        int height;
    };
    const Case cases[] = {{false, false, 556}, {false, true, 506}, {true, false, 506}};
    // Tall enough that the height decides: 556/1112 is exactly one half. With the clue button or
    // the instruction 50 pixels are taken away and 506 remain.
    const CString file = Picture("tall.jpg", 600, 1112);
    for (const Case& c : cases) {
        // There is no page, so the name ends in an empty outline key and each case writes the same
        // copy. The step from 556 to 506 therefore also shows that an existing copy is replaced
        // when the fit changes.
        CComponentJigsaw jigsaw(nullptr);
        jigsaw.SetInstructionShown(c.instruction);
        jigsaw.SetInstruction(u"Go");
        jigsaw.SetClueButton(c.clue);
        jigsaw.SetPicture(file);
        kvtest::Store(jigsaw, Course());
        EXPECT_EQ(SizeOf(Project("Images/Activities/Resized/tall_Jigsaw_.jpg")).cy, c.height);
    }
    // Follows the same height rule, but has its own kind in the name, so it does not touch the
    // jigsaw's copies.
    CComponentSlider slider(nullptr);
    slider.SetInstructionShown(FALSE);
    slider.SetPicture(file);
    kvtest::Store(slider, Course());
    EXPECT_EQ(SizeOf(Project("Images/Activities/Resized/tall_Sliding_.jpg")), CSize(300, 556));
}

TEST_F(PictureCourse, RepeatedStoresKeepTheCopyNamesAndRewriteNothing) {
    kvtest::ActivityScreen screen(u"3_1");
    CComponentJigsaw jigsaw(nullptr);
    jigsaw.SetPage(&screen);
    jigsaw.SetInstruction(u"Fit it");
    jigsaw.SetPicture(Picture("Sunset Beach.JPG", 1200, 800));
    CComponentMemory memory(nullptr);
    memory.SetPage(&screen);
    memory.SetInstruction(u"Find the pairs");
    memory.SetBackground(Picture("Sky.jpg", 1200, 800));
    memory.SetPictures({Picture("Cat.png", 100, 80), Picture("Dog Photo.png", 100, 80)});
    memory.SetColumns(2);
    const std::string jigsawRecord = kvtest::Store(jigsaw, Course());
    const std::string memoryRecord = kvtest::Store(memory, Course());
    // Taken after both first stores; whatever happens from here on must leave names, bytes and
    // modification times as they are.
    const auto first = ProjectFiles();
    EXPECT_EQ(first.size(), 9u) << "two jigsaw copies, two background copies, four cards and a back";
    // By now the component points at its own copy instead of the source. Storing again must
    // recognise the added ending and not append it a second time.
    EXPECT_EQ(kvtest::Store(jigsaw, Course()), jigsawRecord);
    EXPECT_EQ(kvtest::Store(memory, Course()), memoryRecord);
    auto jigsawBack = kvtest::Load(jigsawRecord, kv::kCourseFileVersion, Course());
    auto memoryBack = kvtest::Load(memoryRecord, kv::kCourseFileVersion, Course());
    // The names contain the screen's outline key, so the loaded components need their page back
    // before they are stored.
    jigsawBack->SetPage(&screen);
    memoryBack->SetPage(&screen);
    EXPECT_EQ(kvtest::Store(*jigsawBack, Course()), jigsawRecord);
    EXPECT_EQ(kvtest::Store(*memoryBack, Course()), memoryRecord);
    EXPECT_EQ(ProjectFiles(), first);
}

TEST_F(PictureCourse, ACourseSavedUnderAnotherNameKeepsItsCopyNames) {
    kvtest::ActivityScreen screen(u"2");
    CComponentSlider slider(nullptr);
    slider.SetPage(&screen);
    slider.SetInstructionShown(FALSE);
    slider.SetPicture(Picture("Sunset Beach.JPG", 300, 200));
    kvtest::Store(slider, Course());
    // The source of this second store is the copy made in the Intro project, whose name already
    // ends in _Sliding_2. The name must carry over to the Copy project unchanged, and the
    // component then points there.
    const std::string record = kvtest::Store(slider, CString::FromUtf8(m_dir / "Copy.ksv"));
    EXPECT_NE(record.find(RecordBytes().Str(u"SunsetBeach_Sliding_2.jpg").Bytes()), std::string::npos);
    EXPECT_EQ(slider.GetPicture(),
              CString::FromUtf8(m_dir / "Copy/Images/Activities/SunsetBeach_Sliding_2.jpg"));
    EXPECT_EQ(SizeOf(m_dir / "Copy/Images/Activities/Resized/SunsetBeach_Sliding_2.jpg"), CSize(300, 200));
}

TEST_F(PictureCourse, MemoryCardsBecomeSquaresOnBlackAndTheBackTakesTheCardSize) {
    kvtest::ActivityScreen screen(u"3_1");
    CComponentMemory memory(nullptr);
    memory.SetPage(&screen);
    memory.SetInstruction(u"Find the pairs");
    memory.SetTileColour(2);
    memory.SetBackground(Picture("Sky.jpg", 1200, 800));
    memory.SetPictures({Picture("Cat.png", 100, 80), Picture("Dog Photo.png", 100, 80),
                        Picture("Emu.jpg", 90, 120), Picture("Fox.jpg", 500, 400)});
    // Four pictures make eight cards, and the size of 251 is the width limit of 1004 shared by
    // four columns.
    const std::string record = kvtest::Store(memory, Course());
    EXPECT_EQ(memory.GetCardSize(), 251);
    // The first folder keeps a card at its own size, and the square version goes to Resized. The
    // ending 3_1_2 is the outline key 3_1 followed by the card's position, counted from 1.
    EXPECT_EQ(SizeOf(Project("Images/Activities/DogPhoto_Memory_3_1_2.jpg")), CSize(100, 80));
    EXPECT_EQ(SizeOf(Project("Images/Activities/Resized/DogPhoto_Memory_3_1_2.jpg")), CSize(251, 251));
    EXPECT_EQ(SizeOf(Project("Images/Activities/Resized/Fox_Memory_3_1_4.jpg")), CSize(251, 251));
    EXPECT_EQ(SizeOf(Project("Images/Activities/Resized/front_grey.jpg")), CSize(251, 251));
    EXPECT_EQ(SizeOf(Project("Images/Activities/Sky_Memory_3_1.jpg")), CSize(1200, 800));
    // Fitted into a height of 506, as the instruction takes its share; the fit table above has the
    // same 1200x800 case.
    EXPECT_EQ(SizeOf(Project("Images/Activities/Resized/Sky_Memory_3_1.jpg")), CSize(758, 505));
    CxImage card;
    ASSERT_TRUE(card.Load(CString::FromUtf8(Project("Images/Activities/Resized/DogPhoto_Memory_3_1_2.jpg")),
                          CXIMAGE_FORMAT_JPG));
    // Pixel 2,2 lies in the border left by fitting a 100x80 picture into a square, and 125,125
    // lies in the picture itself. The bounds are loose because JPEG changes colours slightly:
    // black may add up to just under 30, and the middle need only be clearly red.
    const RGBQUAD corner = card.GetPixelColor(2, 2);
    const RGBQUAD middle = card.GetPixelColor(125, 125);
    EXPECT_LT(corner.rgbRed + corner.rgbGreen + corner.rgbBlue, 30);
    EXPECT_GT(middle.rgbRed, 150);
    EXPECT_LT(middle.rgbGreen, 90);
    const CString data = memory.GetDataFileText();
    // Find gives -1 when the text is missing. The data file uses lower-case names, while the
    // copies on disk keep their capitals.
    EXPECT_NE(data.Find(u"\t\t\t<img>media/activities/sky_memory_3_1.jpg</img>\n"), -1);
    EXPECT_NE(data.Find(u"\t\t<front>media/activities/front_grey.jpg</front>\n\t\t<cardH>251</cardH>\n"
                        u"\t\t<cardW>251</cardW>\n"),
              -1);
    EXPECT_NE(data.Find(u"\t\t<card>media/activities/cat_memory_3_1_1.jpg</card>\n"
                        u"\t\t<card>media/activities/dogphoto_memory_3_1_2.jpg</card>\n"),
              -1);
    // Searching for both strings at once also proves that the background stands directly in front
    // of the first card in the record.
    EXPECT_NE(record.find(RecordBytes().Str(u"Sky_Memory_3_1.jpg").Str(u"Cat_Memory_3_1_1.jpg").Bytes()),
              std::string::npos);
    EXPECT_TRUE(memory.IsValid());

    // Read back and published without a save, the player gets the size the cards were made at.
    auto loaded = kvtest::Load(record, kv::kCourseFileVersion, Course());
    const CString reread = dynamic_cast<CComponentMemory&>(*loaded).GetDataFileText();
    EXPECT_NE(reread.Find(u"\t\t<cardH>251</cardH>\n\t\t<cardW>251</cardW>\n"), -1) << reread.ToUtf8();
}

TEST_F(PictureCourse, AGridThatDoesNotFitMakesNoCardSquaresAndDoesNotCrash) {
    // Four pictures make eight cards: 5 columns leave a row unfilled, 9 are more than there are
    // cards, and 0 and -1 are no grid. MemoryCardSize would still return a size for these, so the
    // store itself must hold back the squares.
    for (int columns : {0, 5, 9, -1}) {
        SCOPED_TRACE(columns);
        // Clears the previous round's copies, so the checks on files describe this column count
        // alone.
        fs::remove_all(m_dir.path() / "Intro");
        CComponentMemory memory(nullptr);
        memory.SetInstructionShown(FALSE);
        memory.SetColumns(columns);
        memory.SetPictures({Picture("a.png", 100, 80), Picture("b.png", 100, 80), Picture("c.png", 100, 80),
                            Picture("d.png", 100, 80)});
        const std::string record = kvtest::Store(memory, Course());
        EXPECT_FALSE(memory.IsValid());
        // The plain copy is made even for a grid that does not fit. The double underscore comes
        // from the empty outline key of a component without a page.
        EXPECT_TRUE(fs::exists(Project("Images/Activities/a_Memory__1.jpg")));
        EXPECT_FALSE(fs::exists(Project("Images/Activities/Resized")));
        auto loaded = kvtest::Load(record, kv::kCourseFileVersion, Course());
        // The bad count is stored and loaded as entered, not corrected on the way.
        EXPECT_EQ(dynamic_cast<CComponentMemory&>(*loaded).GetColumns(), columns);
    }
}

TEST_F(PictureCourse, APictureThatCannotBeReadKeepsItsPathAndIsReported) {
    // Has a picture's extension but plain text inside, so it exists and fails when it is decoded.
    const CString broken = CString::FromUtf8(m_dir.Write("pictures/broken.jpg", "not a picture"));
    kv::MessageBoxRecorder boxes;
    CComponentSlider slider(nullptr);
    slider.SetInstructionShown(FALSE);
    slider.SetPicture(broken);
    const std::string record = kvtest::Store(slider, Course());
    EXPECT_EQ(slider.GetPicture(), broken);
    EXPECT_TRUE(slider.GetPublishedPicture().IsEmpty());
    // The record must hold the full path here, unlike after a successful copy, because there is
    // nothing in the project folder that a bare name could point to.
    auto loaded = kvtest::Load(record, kv::kCourseFileVersion, Course());
    EXPECT_EQ(dynamic_cast<CComponentSlider&>(*loaded).GetPicture(), broken);

    CComponentMemory memory(nullptr);
    memory.SetInstructionShown(FALSE);
    memory.SetColumns(2);
    memory.SetPictures({broken, Picture("ok.png", 10, 10)});
    const std::string memoryRecord = kvtest::Store(memory, Course());
    // The unreadable picture keeps its place in the entered list, while the published cards leave
    // it out: two entered, one published.
    EXPECT_EQ(memory.GetPictures()[0], broken);
    EXPECT_EQ(memory.GetPublishedCards().size(), 1u);
    auto memoryBack = kvtest::Load(memoryRecord, kv::kCourseFileVersion, Course());
    EXPECT_EQ(dynamic_cast<CComponentMemory&>(*memoryBack).GetPictures()[0], broken);

    const auto texts = boxes.Texts();
    // One message for each of the two stores; loading the records back adds none.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], u"Unable to read picture file:\n" + broken);
}

TEST_F(PictureCourse, StoredNamesThatLeaveThePictureFolderAreRefused) {
    for (const char16_t* name : {u"../../outside.jpg", u"sub/dir.jpg", u".."}) {
        // Written by hand in the sliding puzzle's layout, with the name under test as its picture.
        // A name with a folder separator or a bare .. must load as no picture, since joined to the
        // picture folder it would point elsewhere.
        const std::string record = RecordBytes()
                                       .U32(34)
                                       .Rect(0, 0, 1008, 680)
                                       .Flag(false)
                                       .Flag(true)
                                       .Str(u"")
                                       .Str(name)
                                       .Flag(true)
                                       .U32(3)
                                       .U32(3)
                                       .Bytes();
        auto loaded = kvtest::Load(record, kv::kCourseFileVersion, Course());
        EXPECT_TRUE(dynamic_cast<CComponentSlider&>(*loaded).GetPicture().IsEmpty())
            << CString(name).ToUtf8();
    }
}

TEST_F(PictureCourse, KeepPathsLeavesThePictureWhereItWas) {
    CComponentJigsaw jigsaw(nullptr);
    jigsaw.SetInstruction(u"Go");
    const CString file = Picture("Sunset Beach.JPG", 200, 100);
    jigsaw.SetPicture(file);
    // Normally a store moves GetPicture on to the copy. With this switch the entered path stays,
    // while the copy is still made and is what gets published.
    jigsaw.SetKeepPaths(TRUE);
    kvtest::Store(jigsaw, Course());
    EXPECT_EQ(jigsaw.GetPicture(), file);
    EXPECT_EQ(jigsaw.GetPublishedPicture(),
              CString::FromUtf8(Project("Images/Activities/SunsetBeach_Jigsaw_.jpg")));
}

TEST_F(PictureCourse, TheFlashMovieIsCopiedOnceUnderItsStrippedLowerCaseName) {
    const CString movie = CString::FromUtf8(m_dir.Write("Movies/Quiz One.SWF", "FWS movie"));
    CComponentFlashQuestion question(nullptr);
    question.SetSWFFile(movie);
    // The movie goes to Questions and not to the picture folder, with the space stripped and the
    // name in lower case, but with no kind or outline key added.
    const std::string record = kvtest::Store(question, Course());
    const std::string copy = Project("Questions/quizone.swf");
    EXPECT_EQ(kvtest::ReadBytes(copy), "FWS movie");
    EXPECT_EQ(question.GetSWFFile(), CString::FromUtf8(copy));
    // The flag after the name is the non-assessable switch, the last field of the record.
    EXPECT_NE(record.find(RecordBytes().Str(u"quizone.swf").Flag(false).Bytes()), std::string::npos);
    const auto written = fs::last_write_time(copy);
    // The component now points at the copy itself, so the second store has the same file as source
    // and target and must leave it alone. The unchanged modification time proves it.
    EXPECT_EQ(kvtest::Store(question, Course()), record);
    EXPECT_EQ(fs::last_write_time(copy), written);
    auto loaded = kvtest::Load(record, kv::kCourseFileVersion, Course());
    EXPECT_EQ(dynamic_cast<CComponentFlashQuestion&>(*loaded).GetSWFFile(), CString::FromUtf8(copy));
}

TEST_F(PictureCourse, AMovieThatCannotBeCopiedIsReportedAndKeepsItsPath) {
    kv::MessageBoxRecorder boxes;
    CComponentFlashQuestion question(nullptr);
    question.SetSWFFile(u"/nonexistent/Quiz.swf");
    const std::string record = kvtest::Store(question, Course());
    EXPECT_EQ(question.GetSWFFile(), u"/nonexistent/Quiz.swf");
    // The record gets the target's bare name even though the copy failed, unlike an unreadable
    // picture, whose full path is stored. The component itself keeps the path that was entered.
    EXPECT_NE(record.find(RecordBytes().Str(u"quiz.swf").Bytes()), std::string::npos);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], u"Failed to copy file from /nonexistent/Quiz.swf\nto " +
                                    CString::FromUtf8(Project("Questions/quiz.swf")));
}
} // namespace
