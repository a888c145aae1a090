// A screen with a picture, a text box and a shape saved into a content library and inserted into
// another course: the item folder holds the media, and the other course's save takes them over.
#include "shell/ProgramInfo.h"
#include "dialogs/library/ContentLibrary.h"

#include "../../objects/pictures/PictureFixtures.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "objects/ComponentRoles.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/simple/ComponentShape.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Path.h"
#include "platform/base/UserFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
// The built-in feedback sounds every course save copies.
void EnsureDefaultSounds() {
    const std::string folder =
        kv::PathJoin(kv::GetAppFolder(), u"source/publish/content/media/default_audio").ToUtf8();
    fs::create_directories(folder);
    for (const char* name : {"ksv_caf.mp3", "ksv_waf.mp3", "ksv_again.mp3"}) {
        if (!fs::exists(folder + "/" + name)) {
            std::ofstream(folder + "/" + name) << "sound " << name;
        }
    }
}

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
    for (CComponentBase* c : std::initializer_list<CComponentBase*>{picture, text, shape}) {
        ASSERT_TRUE(screen->AddComponent(c));
    }

    ContentLibrary library(&source);
    const std::string catalogue = dir / "port.ksvl";
    ASSERT_TRUE(library.AddItem(CString(catalogue.c_str()), u"Ports", screen, u"Harbour", u"d", u"1", FALSE));
    const std::string itemFolder = dir / "port_Library/port_Item1";
    const std::set<std::string> itemImages = ImagesBelow(itemFolder);
    ASSERT_FALSE(itemImages.empty());

    CKestrovaDoc target;
    target.NextScreenId = 12;
    const int version = target.FileVersion;
    const CString itemFile = library.GetItemFilePath(*library.GetLibrary()->GetItem(0));
    CMetaMPage* inserted = target.InsertLibraryItem(itemFile, nullptr);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->Id, 12);
    EXPECT_EQ(target.NextScreenId, 13);
    EXPECT_EQ(target.FileVersion, version);
    EXPECT_EQ(inserted->Name, CString(u"Harbour"));
    ASSERT_EQ(inserted->Components.GetCount(), 3);
    std::vector<int> types;
    for (POSITION p = inserted->Components.GetHeadPosition(); p != nullptr;) {
        CComponentBase* c = inserted->Components.GetNext(p);
        types.push_back(c->GetType());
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
    for (const std::string& image : itemImages) {
        EXPECT_TRUE(courseImages.count(image)) << image;
    }
    for (const CString& message : boxes.Texts()) {
        ADD_FAILURE() << message.ToUtf8();
    }
}
} // namespace
