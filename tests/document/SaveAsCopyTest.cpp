// A save elsewhere of a course unchanged since its file was written or read copies that file and
// its project folder: what it writes is what storing the course writes, and a course that changed,
// or a file that changed behind it, is stored again.
#include "CourseFixtures.h"
#include "Fakes.h"

#include "document/CourseFileCopy.h"
#include "document/KestrovaDoc.h"
#include "document/PageTypes.h"
#include "document/kinds/AllKinds.h"
#include "objects/ComponentTypes.h"
#include "objects/media/ComponentAudio.h"
#include "objects/media/ComponentFlashVideo.h"
#include "objects/media/ComponentHTML5.h"
#include "objects/media/ComponentPDF.h"
#include "objects/media/ComponentSilverlight.h"
#include "objects/media/ComponentSlideshow.h"
#include "objects/pictures/ComponentBackgroundImage.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/pictures/ComponentTopicImage.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/system/MessageBox.h"
#include "questions/activities/ComponentFlashQuestion.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "questions/quiz/ComponentPartIdentification.h"
#include "shell/CoursePage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
void WriteBytes(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

using kvtest::NewPicture;
using kvtest::PictureFiles;
using kvtest::WritePhoto;

// A text box, a table and pictures: one shown twice, one with a border (written anew rather than
// copied), one of its own. With everySetting, every setting is changed too, among them settings
// stored as full paths into the project folder.
void MakeCourse(CKestrovaDoc& doc, const kvtest::TempDir& dir, bool everySetting = false) {
    kvtest::EnsureDefaultSounds();
    kv::RegisterAllKinds();
    doc.OnNewDocument();
    doc.EnableAutoBackup = 0;
    doc.CourseName = u"Copied course";
    if (everySetting) {
        kvtest::FillEveryStoredSetting(doc, dir / "media");
    }
    const CString shared = WritePhoto(dir / "media/Shared Photo.jpg", 1);
    auto* screen = kvtest::NewScreen(900, "Pictures", "P");
    auto* box = new CComponentTextbox2(nullptr);
    box->SetDefaultFont(u"Arial", 12, 0);
    box->SetContent(
        u"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs24 Some {\\b bold} text.\\par}");
    box->SetPosition(CRect(0, 0, 300, 80), TRUE);
    screen->AddComponent(box);
    auto* table = new CComponentTable(nullptr, 2, 2, 1, 1, 2, RGB(250, 250, 250), u"Summary", 2, TRUE,
                                      RGB(200, 200, 200), FALSE, 0, RGB(9, 9, 9));
    table->SetDefaultFont(u"Arial", 12, 0);
    table->SetCellText(u"cell", 1, 1);
    screen->AddComponent(table);
    screen->AddComponent(NewPicture(shared, 0, false));
    screen->AddComponent(NewPicture(shared, 100, false));
    screen->AddComponent(NewPicture(WritePhoto(dir / "media/framed.jpg", 2), 200, true));
    screen->AddComponent(NewPicture(WritePhoto(dir / "media/own.jpg", 3), 300, false));
    doc.AddScreen(screen, nullptr, FALSE, FALSE);
}

// The course file's bytes under "" and every file and folder of its project folder with its bytes.
std::map<std::string, std::string> SavedTree(const std::string& courseFile) {
    std::map<std::string, std::string> tree = kvtest::TreeOf(fs::path(courseFile).replace_extension());
    tree[""] = kvtest::ReadBytes(courseFile);
    return tree;
}

// What storing the course writes: the course saved again as changed.
std::map<std::string, std::string> StoredTree(CKestrovaDoc& doc, const std::string& courseFile) {
    const CString keep = doc.GetPathName();
    doc.SetModifiedFlag(TRUE);
    EXPECT_TRUE(doc.SaveCourseFile(CString(courseFile.c_str())));
    doc.SetPathName(keep);
    return SavedTree(courseFile);
}

// Whether a save stored the course (the screens' progress shows it) rather than moving its media.
bool StoredScreens(const kvtest::FakeViews& views) {
    for (const CString& text : views.progress) {
        if (text.Find(u"Saving screen") == 0) {
            return true;
        }
    }
    return false;
}

// How many times the course of MakeCourse was stored, into memory or into a file: each store
// saves its screen "Pictures" once.
int Stores(const kvtest::FakeViews& views) {
    int stores = 0;
    for (const CString& text : views.progress) {
        stores += text == CString(u"Saving screen: Pictures") ? 1 : 0;
    }
    return stores;
}

TEST(SaveAsCopy, AnUnchangedCourseIsWrittenElsewhereAsStoringWritesIt) {
    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    kv::MessageBoxRecorder boxes;
    CKestrovaDoc doc;
    MakeCourse(doc, dir);
    const std::string first = dir / "First.ksv";
    ASSERT_TRUE(doc.SaveCourseFile(CString(first.c_str())));
    ASSERT_TRUE(doc.IsFileOnDiskCurrent());

    const std::string copied = dir / "elsewhere/Copied.ksv";
    fs::create_directories(dir / "elsewhere");
    ASSERT_TRUE(doc.SaveCourseFile(CString(copied.c_str())));
    EXPECT_EQ(doc.GetPathName(), CString(copied.c_str()));
    EXPECT_TRUE(doc.IsFileOnDiskCurrent());
    EXPECT_FALSE(doc.IsModified());
    const auto fromSaved = SavedTree(copied);

    const auto stored = StoredTree(doc, dir / "Stored.ksv");
    EXPECT_GT(stored.size(), 10u);
    EXPECT_EQ(fromSaved, stored);
    EXPECT_EQ((fs::status(copied).permissions() & fs::perms::all),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(boxes.Texts().empty());

    // The copy opens as the course it was made of.
    CKestrovaDoc reopened;
    ASSERT_TRUE(reopened.OpenCourseFile(CString(copied.c_str())));
    EXPECT_EQ(reopened.CourseName, CString(u"Copied course"));
    ASSERT_EQ(reopened.Screens.GetCount(), doc.Screens.GetCount());
    EXPECT_EQ(reopened.Screens.GetHead()->Components.GetCount(), 6);
    // A course opened is compared with its file at its first save elsewhere, not before.
    EXPECT_FALSE(reopened.IsFileOnDiskCurrent());
}

TEST(SaveAsCopy, AFileIsFoundToNameItsFolderWhereverTheNameStandsInIt) {
    // Read in pieces of a megabyte: a name across two pieces, at the start or at the end is found,
    // in UTF-16 as in ASCII; a folder's name cut short or another folder is not.
    const std::string folder = "/courses/Physics";
    std::string utf16;
    for (const char c : folder + "/") {
        utf16 += c;
        utf16 += '\0';
    }
    const std::string filler(1 << 20, 'x');
    const struct {
        const char* name;
        std::string bytes;
        bool names;
    } cases[] = {
        {"UTF-16 across two pieces", filler.substr(5) + utf16 + "tail", true},
        {"ASCII across two pieces", filler.substr(3) + folder + "/Images/a.jpg", true},
        {"at the start", utf16 + filler, true},
        {"at the very end", filler + filler + folder + "/", true},
        {"the folder without its separator", filler + folder + "s", false},
        {"another folder", filler + "/courses/Chemistry/", false},
        {"nothing", std::string(), false},
    };
    for (const auto& c : cases) {
        CMemFile file(c.bytes);
        EXPECT_EQ(kv::CourseFileNamesFolder(file, CString(folder.c_str())), c.names) << c.name;
        EXPECT_EQ(kv::CourseBytesNameFolder(c.bytes, CString(folder.c_str())), c.names) << c.name;
    }
}

// A file no store writes, in the project folder: found beside a save elsewhere only when the
// folder was copied.
const char* const kMarker = "Images/not written by a store.txt";

bool HasMarker(const std::string& courseFile) {
    return fs::exists(fs::path(courseFile).replace_extension() / kMarker);
}

std::map<std::string, std::string> WithoutMarker(std::map<std::string, std::string> tree) {
    tree.erase(kMarker);
    return tree;
}

// The course saved as dir/Course.ksv by another document, the marker in its project folder.
std::string SavedWithMarker(const kvtest::TempDir& dir) {
    const std::string file = dir / "Course.ksv";
    CKestrovaDoc writer;
    MakeCourse(writer, dir);
    EXPECT_TRUE(writer.SaveCourseFile(CString(file.c_str())));
    WriteBytes((dir.path() / "Course" / kMarker).string(), "notes");
    return file;
}

TEST(SaveAsCopy, AnOpenedCourseSavedElsewhereUnchangedIsCopied) {
    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    kv::MessageBoxRecorder boxes;
    kvtest::FakeViews views;
    const std::string file = SavedWithMarker(dir);
    const auto before = kvtest::TreeOf(dir / "Course");
    const std::string fileBefore = kvtest::ReadBytes(file);

    CKestrovaDoc doc;
    ASSERT_TRUE(doc.OpenCourseFile(CString(file.c_str())));
    ASSERT_FALSE(doc.IsModified());
    const std::string copied = dir / "elsewhere/Copied.ksv";
    fs::create_directories(dir / "elsewhere");
    views.progress.clear();
    ASSERT_TRUE(doc.SaveCourseFile(CString(copied.c_str())));
    // Copies of the file and its folder, the objects' paths moved: nothing stored, not even into
    // memory.
    EXPECT_EQ(Stores(views), 0);
    EXPECT_TRUE(HasMarker(copied));
    EXPECT_TRUE(doc.IsFileOnDiskCurrent());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), CString(copied.c_str()));
    // Comparing the course with its file wrote nothing beside it.
    EXPECT_EQ(kvtest::TreeOf(dir / "Course"), before);
    EXPECT_EQ(kvtest::ReadBytes(file), fileBefore);
    const auto fromCopy = WithoutMarker(SavedTree(copied));
    EXPECT_EQ(fromCopy, StoredTree(doc, dir / "Stored.ksv"));
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST(SaveAsCopy, AnOpenedCourseThatStoresOtherwiseOrChangedIsStored) {
    // A file of an earlier writer is copied with its project folder and then written over by the
    // course as stored there; a course or file that changed is stored alone.
    const struct {
        const char* name;
        bool folderCopied;
        // Changes the file before it is opened, or the course after.
        std::function<void(const std::string& file)> beforeOpening;
        std::function<void(CKestrovaDoc& doc)> afterOpening;
    } cases[] = {
        {"the file ends where an earlier writer's did (no later settings)", true,
         [](const std::string& file) {
             const std::string bytes = kvtest::ReadBytes(file);
             WriteBytes(file, bytes.substr(0, bytes.size() - 8));
         },
         nullptr},
        {"the course's name in the 8-bit string form of older writers", true,
         [](const std::string& file) {
             const std::u16string name = u"Copied course";
             std::string wide = std::string("\xFF\xFE\xFF") + static_cast<char>(name.size());
             wide.append(reinterpret_cast<const char*>(name.data()), name.size() * 2);
             std::string bytes = kvtest::ReadBytes(file);
             const size_t at = bytes.find(wide);
             ASSERT_NE(at, std::string::npos);
             bytes.replace(at, wide.size(), static_cast<char>(name.size()) + std::string("Copied course"));
             WriteBytes(file, bytes);
         },
         nullptr},
        {"the course changed after opening", false, nullptr,
         [](CKestrovaDoc& doc) {
             doc.NextScreenId = 4321;
             doc.SetModifiedFlag(TRUE);
         }},
        {"the file was replaced after opening", false, nullptr,
         [](CKestrovaDoc& doc) {
             const std::string path = doc.GetPathName().ToUtf8();
             const std::string bytes = kvtest::ReadBytes(path);
             fs::remove(path);
             WriteBytes(path, bytes);
         }},
    };
    for (const auto& c : cases) {
        kvtest::ScopedHome home;
        kvtest::TempDir dir;
        kv::MessageBoxRecorder boxes;
        kvtest::FakeViews views;
        const std::string file = SavedWithMarker(dir);
        if (c.beforeOpening) {
            c.beforeOpening(file);
        }
        CKestrovaDoc doc;
        ASSERT_TRUE(doc.OpenCourseFile(CString(file.c_str()))) << c.name;
        ASSERT_FALSE(doc.IsModified()) << c.name;
        if (c.afterOpening) {
            c.afterOpening(doc);
        }
        const std::string target = dir / "elsewhere/Saved.ksv";
        fs::create_directories(dir / "elsewhere");
        views.progress.clear();
        ASSERT_TRUE(doc.SaveCourseFile(CString(target.c_str()))) << c.name;
        // Stored once: at the new place, or into memory over the copies.
        EXPECT_EQ(Stores(views), 1) << c.name;
        EXPECT_EQ(HasMarker(target), c.folderCopied) << c.name;
        EXPECT_EQ(WithoutMarker(SavedTree(target)), StoredTree(doc, dir / "Stored.ksv")) << c.name;
        EXPECT_TRUE(boxes.Texts().empty()) << c.name;
        CKestrovaDoc reopened;
        ASSERT_TRUE(reopened.OpenCourseFile(CString(target.c_str()))) << c.name;
        EXPECT_EQ(reopened.NextScreenId, doc.NextScreenId) << c.name;
        EXPECT_EQ(reopened.CourseName, CString(u"Copied course")) << c.name;
    }
}

TEST(SaveAsCopy, ACourseOrFileThatChangedIsStoredAgain) {
    const struct {
        const char* name;
        std::function<void(CKestrovaDoc& doc, const std::string& file)> change;
        const char* saveAs; // below the folder
        bool everySetting = false;
    } cases[] = {
        {"the course changed",
         [](CKestrovaDoc& doc, const std::string&) {
             doc.NextScreenId = 4321;
             doc.SetModifiedFlag(TRUE);
         },
         "elsewhere/Changed.ksv"},
        {"another save replaced the file",
         [](CKestrovaDoc& doc, const std::string& file) {
             doc.NextScreenId = 4321; // what the course holds, unlike the file now
             CKestrovaDoc other;
             other.OnNewDocument();
             ASSERT_TRUE(other.SaveCourseFile(CString(file.c_str())));
         },
         "elsewhere/Replaced.ksv"},
        {"the file was rewritten in place, its time set back",
         [](CKestrovaDoc& doc, const std::string& file) {
             doc.NextScreenId = 4321;
             struct stat before {};
             ASSERT_EQ(::stat(file.c_str(), &before), 0);
             std::string bytes = kvtest::ReadBytes(file);
             bytes[bytes.size() / 2] ^= 0x55;
             FILE* f = std::fopen(file.c_str(), "r+b");
             ASSERT_NE(f, nullptr);
             std::fwrite(bytes.data(), 1, bytes.size(), f);
             std::fclose(f);
             const timespec times[2] = {before.st_atim, before.st_mtim};
             ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
         },
         "elsewhere/Rewritten.ksv"},
        {"the new place is inside the project folder",
         [](CKestrovaDoc& doc, const std::string&) { doc.NextScreenId = 4321; }, "Course/Inner.ksv"},
        {"the file names places in its project folder",
         [](CKestrovaDoc& doc, const std::string&) { doc.NextScreenId = 4321; }, "elsewhere/Named.ksv", true},
    };
    for (const auto& c : cases) {
        kvtest::ScopedHome home;
        kvtest::TempDir dir;
        kv::MessageBoxRecorder boxes;
        CKestrovaDoc doc;
        MakeCourse(doc, dir, c.everySetting);
        const std::string file = dir / "Course.ksv";
        ASSERT_TRUE(doc.SaveCourseFile(CString(file.c_str()))) << c.name;
        c.change(doc, file);
        // The course holds what its file does not, unmarked where the file changed: a copy of the
        // file would lose it.
        const std::string target = dir / c.saveAs;
        fs::create_directories(fs::path(target).parent_path());
        ASSERT_TRUE(doc.SaveCourseFile(CString(target.c_str()))) << c.name;
        CKestrovaDoc reopened;
        ASSERT_TRUE(reopened.OpenCourseFile(CString(target.c_str()))) << c.name;
        EXPECT_EQ(reopened.NextScreenId, 4321) << c.name;
        if (!c.everySetting) { // passwords are sealed anew by every store
            EXPECT_EQ(SavedTree(target), StoredTree(doc, dir / "Stored.ksv")) << c.name;
        }
    }
}

TEST(SaveAsCopy, ACopiedCourseNeedsNothingOfTheCourseItWasCopiedFrom) {
    for (const bool opened : {false, true}) {
        kvtest::ScopedHome home;
        kvtest::TempDir dir;
        kv::MessageBoxRecorder boxes;
        const std::string first = dir / "First.ksv";
        auto writer = std::make_unique<CKestrovaDoc>();
        MakeCourse(*writer, dir);
        ASSERT_TRUE(writer->SaveCourseFile(CString(first.c_str())));
        WriteBytes((dir.path() / "First" / kMarker).string(), "notes");
        std::unique_ptr<CKestrovaDoc> doc = std::move(writer);
        if (opened) {
            doc.reset();
            doc = std::make_unique<CKestrovaDoc>();
            ASSERT_TRUE(doc->OpenCourseFile(CString(first.c_str())));
        }
        const std::string copied = dir / "elsewhere/Copied.ksv";
        fs::create_directories(dir / "elsewhere");
        ASSERT_TRUE(doc->SaveCourseFile(CString(copied.c_str()))) << opened;
        ASSERT_TRUE(HasMarker(copied)) << opened;
        // The objects show the new project folder's copies, as after storing the course there.
        const std::string project = (dir.path() / "elsewhere/Copied/").string();
        const std::vector<std::string> pictures = PictureFiles(*doc);
        ASSERT_EQ(pictures.size(), 4u);
        for (const std::string& file : pictures) {
            EXPECT_EQ(file.compare(0, project.size(), project), 0) << file;
        }

        // The old course goes; the new one, changed and saved, still has all of its media.
        fs::remove(first);
        fs::remove_all(dir / "First");
        CComponentBase* moved = doc->Screens.GetHead()->Components.GetTail();
        moved->SetPosition(CRect(320, 120, 400, 170), TRUE);
        doc->SetModifiedFlag(TRUE);
        ASSERT_TRUE(doc->SaveCourseFile(CString(copied.c_str()))) << opened;
        EXPECT_TRUE(boxes.Texts().empty()) << opened;
        for (const std::string& file : PictureFiles(*doc)) {
            EXPECT_TRUE(fs::is_regular_file(file)) << file;
        }
        const auto saved = WithoutMarker(SavedTree(copied));
        EXPECT_EQ(saved, StoredTree(*doc, dir / "Stored.ksv")) << opened;

        CKestrovaDoc reopened;
        ASSERT_TRUE(reopened.OpenCourseFile(CString(copied.c_str())));
        const std::vector<std::string> again = PictureFiles(reopened);
        ASSERT_EQ(again.size(), 4u);
        for (const std::string& file : again) {
            EXPECT_TRUE(fs::is_regular_file(file)) << file;
            EXPECT_EQ(file.compare(0, project.size(), project), 0) << file;
        }
        EXPECT_TRUE(boxes.Texts().empty()) << opened;
    }
}

TEST(SaveAsCopy, ACopyThatTheStoreWouldNotLeaveAsItIsIsStoredOver) {
    // A picture gone from the project folder: the store into memory after the copies misses it,
    // and the course is stored at the new place as usual, which tells of it once.
    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    kv::MessageBoxRecorder boxes;
    CKestrovaDoc doc;
    MakeCourse(doc, dir);
    const std::string file = dir / "Course.ksv";
    ASSERT_TRUE(doc.SaveCourseFile(CString(file.c_str())));
    ASSERT_TRUE(fs::remove(dir / "Course/Images/own.jpg"));
    const std::string target = dir / "elsewhere/Saved.ksv";
    fs::create_directories(dir / "elsewhere");
    ASSERT_TRUE(doc.SaveCourseFile(CString(target.c_str())));
    const auto texts = boxes.Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_GE(texts[0].Find(u"own.jpg"), 0) << texts[0].ToUtf8();
    boxes.Clear();
    // The course file is the one storing writes (the copies of the rest stay beside it).
    const std::string saved = kvtest::ReadBytes(target);
    EXPECT_TRUE(saved == StoredTree(doc, dir / "Stored.ksv")[""]);
    EXPECT_EQ(boxes.Texts().size(), 1u);
}

TEST(SaveAsCopy, ACopyThatFindsNoRoomFailsWithTheReasonAndLeavesNothing) {
    // No file may grow past the limit, as on a full disk: the course file (larger than the
    // pictures), a picture copy (a limit below the picture's size), or a file of the project folder
    // larger than the course file, whose copy fails once the course file is copied whole; there a
    // course file of that name was saved before and must stay as it was.
    enum class Past { CourseFile, Picture, FolderFileAfterTheCourseFile };
    for (const Past past : {Past::CourseFile, Past::Picture, Past::FolderFileAfterTheCourseFile}) {
        kvtest::ScopedHome home;
        kvtest::TempDir dir;
        const int result = kvtest::InChild([&]() -> int {
            kv::MessageBoxRecorder boxes;
            CKestrovaDoc doc;
            MakeCourse(doc, dir);
            const std::string file = dir / "Course.ksv";
            if (!doc.SaveCourseFile(CString(file.c_str()))) {
                return 2;
            }
            std::size_t limit = fs::file_size(file) - 1;
            if (past == Past::Picture) {
                limit = fs::file_size(dir / "Course/Images/own.jpg") / 2;
            } else if (past == Past::FolderFileAfterTheCourseFile) {
                limit = fs::file_size(file) + 1;
                WriteBytes(dir / "Course/Images/large notes.txt", std::string(2 * limit, 'n'));
                WriteBytes(dir / "New.ksv", "the course saved here before");
            }
            const auto before = kvtest::TreeOf(dir.path());
            if (!kvtest::FullDiskPast(limit)) {
                return 3;
            }
            if (doc.SaveCourseFile(CString((dir / "New.ksv").c_str()))) {
                return 4;
            }
            const auto texts = boxes.Texts();
            if (texts.size() != 1 || texts[0].Find(u"The course could not be saved to") != 0) {
                return 5;
            }
            if (doc.GetPathName() != CString(file.c_str()) || !doc.IsFileOnDiskCurrent()) {
                return 6;
            }
            return kvtest::TreeOf(dir.path()) == before ? 0 : 7;
        });
        EXPECT_EQ(result, 0) << static_cast<int>(past);
    }
}
// The course of MakeCourse with an object of every kind that takes media paths from its project
// folder, settings that name media, and a popup screen: each named file made under dir/media.
void MakeEveryMediaKindCourse(CKestrovaDoc& doc, const kvtest::TempDir& dir) {
    MakeCourse(doc, dir);
    const auto media = [&](const std::string& name, const std::string& bytes = "bytes") {
        WriteBytes(dir / ("media/" + name), bytes);
        return CString(dir / ("media/" + name));
    };
    doc.UseCustomBackground = TRUE;
    doc.BgImage = WritePhoto(dir / "media/course background.jpg", 4);
    doc.LogoImage = WritePhoto(dir / "media/logo.jpg", 5);
    doc.Buttons[0].Use = TRUE;
    doc.Buttons[0].UseThemeImage = FALSE;
    doc.Buttons[0].Image = WritePhoto(dir / "media/next.jpg", 6);
    doc.AudioCorrectFile = media("well done.mp3");

    auto* screen = kvtest::NewScreen(901, "Media", "M");
    auto* chart = NewPicture(WritePhoto(dir / "media/chart.jpg", 7), 0, false);
    chart->m_bChartPicture = TRUE; // as the editor sets it beside the workbook
    chart->SetChartWorkbookPath(media("figures.xlsx"));
    screen->AddComponent(chart);
    auto* background = new CComponentBackgroundImage();
    background->SetPart(CComponentBackgroundImage::kBackground);
    background->SetPosition(CRect(0, 0, 200, 100), TRUE);
    background->SetImageFile(WritePhoto(dir / "media/screen background.jpg", 8));
    screen->AddComponent(background);
    auto* topic = new CComponentTopicImage();
    topic->SetTopicNumber(3);
    topic->SetPosition(CRect(0, 200, 120, 280), TRUE);
    topic->SetImageFile(WritePhoto(dir / "media/topic.jpg", 9));
    screen->AddComponent(topic);
    auto* audio = new CComponentAudio();
    audio->SetPlayButton(1);
    audio->SetSoundFile(media("narration.mp3"));
    screen->AddComponent(audio);
    auto* video = new CComponentFlashVideo();
    video->UpdatePreview(media("clip.mp4"), FALSE);
    video->SetPoster(WritePhoto(dir / "media/poster.jpg", 10));
    screen->AddComponent(video);
    auto* pdf = new CComponentPDF();
    pdf->SetDocumentFile(media("handout.pdf", "%PDF-1.4"));
    screen->AddComponent(pdf);
    auto* silverlight = new CComponentSilverlight();
    silverlight->SetSource(media("player.xap"));
    screen->AddComponent(silverlight);
    auto* html = new CComponentHTML5();
    html->SetActivityFile(media("activity/index.html", "<html></html>"));
    media("activity/script.js");
    html->SetFolder(u"activity");
    html->SetImportFolder(true);
    screen->AddComponent(html);
    auto* slides = new CComponentSlideshow();
    slides->SetRect(CRect(0, 300, 320, 540));
    slides->SetSlides({SlideRecord{WritePhoto(dir / "media/slide one.jpg", 11), u"One", u"", 0},
                       SlideRecord{WritePhoto(dir / "media/slide two.jpg", 12), u"Two", u"", 0}});
    screen->AddComponent(slides);
    doc.AddScreen(screen, nullptr, FALSE, FALSE);

    auto* questions = kvtest::NewScreen(902, "Questions", "Q", kv::pt_question);
    auto* choice = new CComponentMultipleChoice();
    choice->SetOptionSound(0, TRUE, media("option a.mp3"));
    choice->m_strCorrectSound = media("right.wav");
    choice->m_strWrongSound = media("wrong.wav");
    questions->AddComponent(choice);
    auto* parts = new CComponentPartIdentification();
    parts->SetImageFile(WritePhoto(dir / "media/parts.jpg", 13));
    questions->AddComponent(parts);
    doc.AddScreen(questions, nullptr, FALSE, FALSE);
    auto* flash = kvtest::NewScreen(903, "Flash", "F", kv::pt_question);
    auto* movie = new CComponentFlashQuestion();
    movie->SetSWFFile(media("game.swf", "FWS"));
    flash->AddComponent(movie);
    doc.AddScreen(flash, nullptr, FALSE, FALSE);
}

// The names whose bytes differ between two trees ("" when none).
std::string TreeDifference(const std::map<std::string, std::string>& a,
                           const std::map<std::string, std::string>& b) {
    std::string names;
    for (const auto& [name, bytes] : a) {
        if (b.count(name) == 0 || b.at(name) != bytes) {
            names += " " + (name.empty() ? std::string("(course file)") : name);
        }
    }
    for (const auto& [name, bytes] : b) {
        names += a.count(name) == 0 ? " " + name : "";
    }
    return names;
}

// Every media path the course holds, its folder's path cut to "~": the settings' and the objects'
// of the kinds above that a store moves in memory only (a picture held decoded, a copy's path).
std::vector<std::string> HeldPaths(CKestrovaDoc& doc, const std::string& folder) {
    std::vector<CString> paths = {doc.BgImage, doc.LogoImage, doc.Buttons[0].Image, doc.AudioCorrectFile,
                                  doc.DefaultAudioCorrect};
    for (POSITION s = doc.Screens.GetHeadPosition(); s != nullptr;) {
        CMetaMPage* screen = doc.Screens.GetNext(s);
        for (POSITION c = screen->Components.GetHeadPosition(); c != nullptr;) {
            CComponentBase* object = screen->Components.GetNext(c);
            if (auto* picture = dynamic_cast<CComponentImage*>(object)) {
                paths.insert(paths.end(), {picture->GetImageFile(), picture->GetChartWorkbookPath()});
            } else if (auto* topic = dynamic_cast<CComponentTopicImage*>(object)) {
                paths.insert(paths.end(), {topic->GetImageFile(), topic->GetTilePath()});
            } else if (auto* parts = dynamic_cast<CComponentPartIdentification*>(object)) {
                paths.insert(paths.end(), {parts->GetImageFile(), parts->GetStoredImageCopy()});
            } else if (auto* choice = dynamic_cast<CComponentMultipleChoice*>(object)) {
                paths.insert(paths.end(), {choice->GetOptionSound(0), choice->m_strCorrectSound});
            } else if (auto* slides = dynamic_cast<CComponentSlideshow*>(object)) {
                for (const SlideRecord& slide : slides->GetSlides()) {
                    paths.push_back(slide.image);
                }
            }
        }
    }
    std::vector<std::string> held;
    for (const CString& path : paths) {
        std::string text = path.ToUtf8();
        if (text.compare(0, folder.size(), folder) == 0) {
            text = "~" + text.substr(folder.size());
        }
        held.push_back(text);
    }
    return held;
}

TEST(SaveAsCopy, TheMediaOfEveryKindMoveToTheCopiesAsAStoreThereLeavesThem) {
    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    kv::MessageBoxRecorder boxes;
    kvtest::FakeViews views;
    // The course saved, then saved elsewhere by copy with its old place gone; and its twin, saved
    // and then stored at a place of the same name.
    const auto saveElsewhere = [&](CKestrovaDoc& doc, const std::string& name, bool byCopy) {
        const std::string first = dir / (name + "/First.ksv");
        fs::create_directories(dir / (name + "/elsewhere"));
        EXPECT_TRUE(doc.SaveCourseFile(CString(first.c_str()))) << name;
        views.progress.clear();
        doc.SetModifiedFlag(byCopy ? FALSE : TRUE);
        EXPECT_TRUE(doc.SaveCourseFile(CString((dir / (name + "/elsewhere/Copied.ksv")).c_str()))) << name;
        EXPECT_EQ(StoredScreens(views), !byCopy) << name;
        EXPECT_TRUE(boxes.Texts().empty()) << name;
        fs::remove(first);
        fs::remove_all(dir / (name + "/First"));
    };
    CKestrovaDoc moved;
    MakeEveryMediaKindCourse(moved, dir);
    saveElsewhere(moved, "moved", true);
    CKestrovaDoc stored;
    MakeEveryMediaKindCourse(stored, dir);
    saveElsewhere(stored, "stored", false);
    const auto copiedTree = SavedTree(dir / "moved/elsewhere/Copied.ksv");
    EXPECT_GT(copiedTree.size(), 40u);
    EXPECT_EQ(TreeDifference(copiedTree, SavedTree(dir / "stored/elsewhere/Copied.ksv")), "");
    const std::vector<std::string> held = HeldPaths(moved, dir / "moved/elsewhere");
    EXPECT_EQ(held, HeldPaths(stored, dir / "stored/elsewhere"));
    // Each in the new place, as storing there leaves it.
    for (const std::string& path : held) {
        EXPECT_TRUE(path.empty() || path.rfind("~/Copied/", 0) == 0) << path;
    }

    // Each stored again at a third place: a path left in the old place would miss its file there.
    moved.SetModifiedFlag(TRUE);
    stored.SetModifiedFlag(TRUE);
    fs::create_directories(dir / "third/moved");
    fs::create_directories(dir / "third/stored");
    ASSERT_TRUE(moved.SaveCourseFile(CString(dir / "third/moved/Third.ksv")));
    ASSERT_TRUE(stored.SaveCourseFile(CString(dir / "third/stored/Third.ksv")));
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts()[0].ToUtf8();
    EXPECT_EQ(
        TreeDifference(SavedTree(dir / "third/moved/Third.ksv"), SavedTree(dir / "third/stored/Third.ksv")),
        "");
}

TEST(SaveAsCopy, AnOpenedCourseOfEveryKindSavedElsewhereIsLeftAsStoringItThereLeavesIt) {
    // Opened from the file another document saved and saved elsewhere unchanged, beside its twin
    // opened, marked changed and stored there. The file does not keep a topic picture's own
    // file, only its tile, which a store elsewhere copies anew: with one, the course is stored
    // into memory once (then none is, the built-in feedback sounds it names included).
    for (const bool topicPicture : {true, false}) {
        kvtest::ScopedHome home;
        kvtest::TempDir dir;
        kv::MessageBoxRecorder boxes;
        kvtest::FakeViews views;
        const std::string file = dir / "First.ksv";
        {
            CKestrovaDoc writer;
            MakeEveryMediaKindCourse(writer, dir);
            if (!topicPicture) {
                for (POSITION s = writer.Screens.GetHeadPosition(); s != nullptr;) {
                    CMetaMPage* screen = writer.Screens.GetNext(s);
                    for (CComponentBase* topic : screen->ComponentsOfType(kv::kTopicImage)) {
                        screen->RemoveComponent(topic, FALSE, TRUE);
                    }
                }
            }
            ASSERT_TRUE(writer.SaveCourseFile(CString(file.c_str())));
        }
        const auto saveElsewhere = [&](CKestrovaDoc& doc, const std::string& name, bool changed) {
            EXPECT_TRUE(doc.OpenCourseFile(CString(file.c_str()))) << name;
            doc.SetModifiedFlag(changed ? TRUE : FALSE);
            fs::create_directories(dir / (name + "/elsewhere"));
            views.progress.clear();
            EXPECT_TRUE(doc.SaveCourseFile(CString(dir / (name + "/elsewhere/Copied.ksv")))) << name;
            EXPECT_TRUE(boxes.Texts().empty()) << name;
            return Stores(views);
        };
        CKestrovaDoc opened;
        EXPECT_EQ(saveElsewhere(opened, "opened", false), topicPicture ? 1 : 0);
        CKestrovaDoc stored;
        EXPECT_EQ(saveElsewhere(stored, "stored", true), 1);
        const auto first = kvtest::TreeOf(dir / "First");
        fs::remove(file);
        fs::remove_all(dir / "First");
        // What the store wrote, and beside it only what the copy of the first folder brought (the
        // topic picture's own copy).
        const auto openedTree = SavedTree(dir / "opened/elsewhere/Copied.ksv");
        const auto storedTree = SavedTree(dir / "stored/elsewhere/Copied.ksv");
        EXPECT_GT(storedTree.size(), 40u);
        for (const auto& [name, bytes] : openedTree) {
            EXPECT_TRUE(storedTree.count(name) != 0 ? storedTree.at(name) == bytes : first.count(name) != 0)
                << name << " " << topicPicture;
        }
        for (const auto& [name, bytes] : storedTree) {
            EXPECT_EQ(openedTree.count(name), 1u) << name << " " << topicPicture;
        }
        const std::vector<std::string> held = HeldPaths(opened, dir / "opened/elsewhere");
        std::vector<std::string> expected = HeldPaths(stored, dir / "stored/elsewhere");
        if (!topicPicture) {
            // The copy of the part-identification picture a store made this session.
            expected.back().clear();
        }
        EXPECT_EQ(held, expected) << topicPicture;
        for (const std::string& path : held) {
            EXPECT_TRUE(path.empty() || path.rfind("~/Copied/", 0) == 0) << path;
        }
        // Stored again at a third place, the two write the same.
        opened.SetModifiedFlag(TRUE);
        stored.SetModifiedFlag(TRUE);
        fs::create_directories(dir / "third/opened");
        fs::create_directories(dir / "third/stored");
        ASSERT_TRUE(opened.SaveCourseFile(CString(dir / "third/opened/Third.ksv")));
        ASSERT_TRUE(stored.SaveCourseFile(CString(dir / "third/stored/Third.ksv")));
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_EQ(TreeDifference(SavedTree(dir / "third/opened/Third.ksv"),
                                 SavedTree(dir / "third/stored/Third.ksv")),
                  "")
            << topicPicture;
    }
}

// A text box whose text holds a picture and a character outside ASCII.
CComponentTextbox2* NewTextWithPicture(const kvtest::TempDir& dir) {
    std::string hex;
    for (const unsigned char c : kvtest::ReadBytes(WritePhoto(dir / "media/inline.jpg", 21).ToUtf8())) {
        hex += "0123456789abcdef"[c >> 4];
        hex += "0123456789abcdef"[c & 15];
    }
    auto* box = new CComponentTextbox2(nullptr);
    box->SetDefaultFont(u"Arial", 12, 0);
    box->SetContent(
        CString::FromUtf8("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs24 A picture: "
                          "{\\pict\\jpegblip\\picw64\\pich48 " +
                          hex + "} in a caf\\'e9.\\par}"));
    box->SetPosition(CRect(0, 100, 300, 280), TRUE);
    return box;
}

// Reads the text of every text box and table cell on the main screens, as showing them does.
void ReadEveryText(CKestrovaDoc& doc) {
    for (POSITION s = doc.Screens.GetHeadPosition(); s != nullptr;) {
        CMetaMPage* screen = doc.Screens.GetNext(s);
        for (POSITION c = screen->Components.GetHeadPosition(); c != nullptr;) {
            CComponentBase* object = screen->Components.GetNext(c);
            if (auto* box = dynamic_cast<CComponentTextbox2*>(object)) {
                EXPECT_FALSE(box->GetControl().GetText().IsEmpty());
            } else if (auto* table = dynamic_cast<CComponentTable*>(object)) {
                for (const auto& cell : table->GetCells()) {
                    (void)cell->Edit().GetText();
                }
            }
        }
    }
}

TEST(SaveAsCopy, ACourseOpenedAndSavedInPlaceUnchangedWritesWhatItRead) {
    // A course the program wrote, with an object of every kind that takes media, every stored
    // setting (passwords among them) and a text holding a picture: opened and saved in place with
    // no change, its texts left unread or read as showing them reads them, it writes its file and
    // its project folder again byte for byte.
    for (const bool readTexts : {false, true}) {
        kvtest::ScopedHome home;
        kvtest::TempDir dir;
        kv::MessageBoxRecorder boxes;
        const std::string file = dir / "Course.ksv";
        {
            CKestrovaDoc writer;
            MakeEveryMediaKindCourse(writer, dir);
            kvtest::FillEveryStoredSetting(writer, dir / "media");
            // The size of the page its objects were placed on.
            writer.CourseWidth = kv::GetCoursePageWidth();
            writer.CourseHeight = kv::GetCoursePageHeight();
            writer.Screens.GetHead()->AddComponent(NewTextWithPicture(dir));
            ASSERT_TRUE(writer.SaveCourseFile(CString(file.c_str())));
        }
        const auto written = SavedTree(file);
        CKestrovaDoc doc;
        ASSERT_TRUE(doc.OpenCourseFile(CString(file.c_str())));
        ASSERT_FALSE(doc.IsModified());
        if (readTexts) {
            ReadEveryText(doc);
        }
        ASSERT_TRUE(doc.SaveCourseFile(CString(file.c_str())));
        EXPECT_EQ(TreeDifference(written, SavedTree(file)), "") << readTexts;
        EXPECT_TRUE(boxes.Texts().empty()) << readTexts;
    }
}

TEST(SaveAsCopy, ACourseSavedByCopyWithEveryKindIsWholeOnceTheOldCourseIsGone) {
    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    kv::MessageBoxRecorder boxes;
    kvtest::FakeViews views;
    CKestrovaDoc doc;
    MakeEveryMediaKindCourse(doc, dir);
    const std::string first = dir / "First.ksv";
    ASSERT_TRUE(doc.SaveCourseFile(CString(first.c_str())));
    const std::string copied = dir / "elsewhere/Copied.ksv";
    fs::create_directories(dir / "elsewhere");
    views.progress.clear();
    ASSERT_TRUE(doc.SaveCourseFile(CString(copied.c_str())));
    ASSERT_FALSE(StoredScreens(views));
    const auto copiedTree = SavedTree(copied);

    fs::remove(first);
    fs::remove_all(dir / "First");
    CComponentBase* edited = doc.Screens.GetHead()->Components.GetTail();
    edited->SetPosition(CRect(320, 120, 400, 170), TRUE);
    doc.SetModifiedFlag(TRUE);
    ASSERT_TRUE(doc.SaveCourseFile(CString(copied.c_str())));
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts()[0].ToUtf8();
    // Only the course file and the edited picture's resized copy changed.
    auto savedTree = SavedTree(copied);
    EXPECT_EQ(savedTree.size(), copiedTree.size());
    size_t changed = 0;
    for (const auto& [name, bytes] : savedTree) {
        changed += copiedTree.count(name) == 0 || copiedTree.at(name) != bytes ? 1 : 0;
    }
    EXPECT_LE(changed, 2u);

    CKestrovaDoc reopened;
    ASSERT_TRUE(reopened.OpenCourseFile(CString(copied.c_str())));
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts()[0].ToUtf8();
    EXPECT_EQ(reopened.Screens.GetCount(), doc.Screens.GetCount());
    // Stored elsewhere, it finds every file it reads.
    reopened.SetModifiedFlag(TRUE);
    fs::create_directories(dir / "again");
    ASSERT_TRUE(reopened.SaveCourseFile(CString(dir / "again/Again.ksv")));
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts()[0].ToUtf8();
}

TEST(SaveAsCopy, AFileTheLastStoreCouldNotCopyInIsCopiedInByTheStoreAtTheNewPlace) {
    // The sound was missing when the course was saved: the object kept its own path, outside the
    // project folder. Found again, it is copied in when the course is saved elsewhere.
    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    kv::MessageBoxRecorder boxes;
    kvtest::FakeViews views;
    CKestrovaDoc doc;
    MakeCourse(doc, dir);
    auto* audio = new CComponentAudio();
    audio->SetPlayButton(1);
    const std::string sound = dir / "media/late.mp3";
    audio->SetSoundFile(CString(sound.c_str()));
    doc.Screens.GetHead()->AddComponent(audio);
    ASSERT_TRUE(doc.SaveCourseFile(CString(dir / "Course.ksv")));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    ASSERT_TRUE(doc.IsFileOnDiskCurrent());
    boxes.Clear();
    WriteBytes(sound, "sound");
    fs::create_directories(dir / "elsewhere");
    views.progress.clear();
    ASSERT_TRUE(doc.SaveCourseFile(CString(dir / "elsewhere/Saved.ksv")));
    EXPECT_TRUE(StoredScreens(views));
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts()[0].ToUtf8();
    EXPECT_EQ(audio->GetAudioFile(), CString(dir / "elsewhere/Saved/Sounds/late.mp3"));
    EXPECT_EQ(kvtest::ReadBytes(dir / "elsewhere/Saved/Sounds/late.mp3"), "sound");
}
} // namespace
