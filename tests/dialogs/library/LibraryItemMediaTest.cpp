// A screen with a picture, a text box and a shape saved into a content library and inserted into
// another course: the item folder holds the media, and the other course's save takes them over.
#include "dialogs/library/ContentLibrary.h"
#include "shell/ProgramInfo.h"

#include "../../objects/pictures/PictureFixtures.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "objects/ComponentFactory.h"
#include "objects/ComponentRoles.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/simple/ComponentShape.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/base/files/Path.h"
#include "platform/base/files/UserFolders.h"
#include "platform/base/system/MessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
// The built-in feedback sounds every course save copies.
void EnsureDefaultSounds() {
    // Writes placeholder text only where a sound is absent, so sounds already in the application
    // folder keep their content.
    const std::string folder =
        kv::PathJoin(kv::GetAppFolder(), u"source/publish/content/media/default_audio").ToUtf8();
    fs::create_directories(folder);
    for (const char* name : {"ksv_caf.mp3", "ksv_waf.mp3", "ksv_again.mp3"}) {
        if (!fs::exists(folder + "/" + name)) {
            std::ofstream(folder + "/" + name) << "sound " << name;
        }
    }
}

// Paths are relative to the given folder, which lets the images of an item and of a course be
// compared by name although their roots differ.
std::set<std::string> ImagesBelow(const std::string& folder) {
    std::set<std::string> out;
    for (const std::string& f : kvtest::FilesBelow(folder)) {
        if (f.rfind("Images/", 0) == 0) {
            out.insert(f);
        }
    }
    return out;
}

TEST(LibraryItemMedia, AnItemCarriesItsMediaIntoAnotherCourse) {
    EnsureDefaultSounds();
    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    kv::MessageBoxRecorder boxes;
    const std::string photo = kvtest::WriteGradient(dir / "media/Harbour.jpg", 320, 240, CXIMAGE_FORMAT_JPG);

    CKestrovaDoc source;
    // The id 57 differs from the 12 that the target course will assign, so a copied id would show
    // up.
    auto* screen = new CMetaMPage(57, u"Harbour", u"banner", CString(), 0, u"1", 2, -1);
    source.AddScreen(screen, nullptr, FALSE, FALSE);
    auto* picture = new CComponentImage();
    picture->SetPosition(CRect(40, 100, 200, 220), TRUE);
    picture->SetImageFile(CString(photo.c_str()));
    auto* text = new CComponentTextbox2(nullptr);
    text->SetDefaultFont(u"Arial", 12, 0);
    text->SetContent(u"{\\rtf1\\ansi Library {\\b text}}");
    text->SetPosition(CRect(220, 100, 500, 200), TRUE);
    auto* shape = new CComponentRectangle(nullptr);
    shape->SetPosition(CRect(10, 10, 50, 50), TRUE);
    // The three pointers have different types, so the list type must be spelled out. Their order
    // here is the order expected after insertion.
    for (CComponentBase* c : std::initializer_list<CComponentBase*>{picture, text, shape}) {
        ASSERT_TRUE(screen->AddComponent(c));
    }

    ContentLibrary library(&source);
    const std::string catalogue = dir / "port.ksvl";
    ASSERT_TRUE(library.AddItem(CString(catalogue.c_str()), u"Ports", screen, u"Harbour", u"d", u"1", FALSE));
    // The item folder is derived from the catalogue name: "port.ksvl" puts its first item into
    // "port_Library/port_Item1" beside it.
    const std::string itemFolder = dir / "port_Library/port_Item1";
    const std::set<std::string> itemImages = ImagesBelow(itemFolder);
    // Without this check the image comparison at the end would pass trivially on an empty set.
    ASSERT_FALSE(itemImages.empty());
    // Every folder of the item holds something: only the folders its files need are made.
    for (const auto& e : fs::recursive_directory_iterator(itemFolder)) {
        if (e.is_directory()) {
            EXPECT_FALSE(fs::is_empty(e.path())) << fs::relative(e.path(), itemFolder).string();
        }
    }

    CKestrovaDoc target;
    target.NextScreenId = 12;
    // Taken before the insertion, which must leave the version of the receiving course as it was.
    const int version = target.FileVersion;
    const CString itemFile = library.GetItemFilePath(*library.GetLibrary()->GetItem(0));
    CMetaMPage* inserted = target.InsertLibraryItem(itemFile, nullptr);
    ASSERT_NE(inserted, nullptr);
    // The screen takes the course's next free id and the counter moves on by one, so ids stay
    // unique in the target.
    EXPECT_EQ(inserted->Id, 12);
    EXPECT_EQ(target.NextScreenId, 13);
    EXPECT_EQ(target.FileVersion, version);
    EXPECT_EQ(inserted->Name, CString(u"Harbour"));
    ASSERT_EQ(inserted->Components.GetCount(), 3);
    std::vector<int> types;
    for (POSITION p = inserted->Components.GetHeadPosition(); p != nullptr;) {
        CComponentBase* c = inserted->Components.GetNext(p);
        types.push_back(c->GetType());
        // Until the course is saved, the inserted objects still refer to media in the item folder;
        // nothing has been copied yet. The flag marks this state and the image path shows it by
        // beginning with the item folder.
        EXPECT_TRUE(c->GetMediaBesideArchive());
        if (auto* image = dynamic_cast<kv::ImageRole*>(c)) {
            EXPECT_EQ(image->GetImageFile().Left(static_cast<int>(itemFolder.size())).ToUtf8(), itemFolder);
        }
        if (auto* rich = dynamic_cast<kv::RichTextRole*>(c)) {
            EXPECT_NE(rich->GetRtf().Find(u"Library"), -1);
        }
    }
    EXPECT_EQ(types, (std::vector<int>{kv::kImage, kv::kTextbox2, kv::kRectangle}));

    // The next save of the course copies the item's media into its own project folder.
    const std::string course = dir / "Other.ksv";
    ASSERT_TRUE(target.SaveCourseFile(CString(course.c_str())));
    const std::set<std::string> courseImages = ImagesBelow(dir / "Other");
    // A subset check: the course may hold further images of its own, but none of the item's may be
    // missing.
    for (const std::string& image : itemImages) {
        EXPECT_TRUE(courseImages.count(image)) << image;
    }
    // A message box at any point of the round trip counts as a failure, and its text is reported.
    for (const CString& message : boxes.Texts()) {
        ADD_FAILURE() << message.ToUtf8();
    }
}
// A screen with one object of every kind and no media of its own saves as an item folder that
// holds the item file only: no writer makes a folder it does not fill.
TEST(LibraryItemMedia, AScreenOfEveryKindWithoutMediaMakesNoFolders) {
    EnsureDefaultSounds();
    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    kv::MessageBoxRecorder boxes;
    CKestrovaDoc source;
    auto* screen = new CMetaMPage(3, u"Everything", u"banner", CString(), 0, u"1", 2, -1);
    source.AddScreen(screen, nullptr, FALSE, FALSE);
    int kinds = 0;
    // Probes a range of type codes; a code for which the factory returns null is passed over.
    for (int code = 0; code < 50; ++code) {
        if (CComponentBase* c = kv::CreateComponent(code, nullptr)) {
            c->SetPosition(CRect(10, 10, 110, 90), TRUE);
            // A refused component was not taken over by the screen, so it has to be deleted here.
            if (!screen->AddComponent(c)) {
                delete c;
                continue;
            }
            ++kinds;
        }
    }
    // Guards the point of the test: if the factory or the screen refused most kinds, an item
    // folder without media would prove little.
    ASSERT_GT(kinds, 30);
    ContentLibrary library(&source);
    ASSERT_TRUE(
        library.AddItem(CString((dir / "all.ksvl").c_str()), u"All", screen, u"All", u"d", u"0", FALSE));
    std::vector<std::string> entries;
    // The recursive walk lists directories as well as files, so even an empty folder would appear
    // as an extra entry.
    for (const auto& e : fs::recursive_directory_iterator(dir.path() / "all_Library/all_Item1")) {
        entries.push_back(fs::relative(e.path(), dir.path() / "all_Library/all_Item1").string());
    }
    EXPECT_EQ(entries, (std::vector<std::string>{"all_Item1.kvl"}));
}
} // namespace
