// The picture work a course save does: a save of unchanged pictures decodes and encodes nothing,
// in the same process, after a restart (nothing remembered), after a load and into a new folder,
// and writes the same bytes as the save before; a new picture shown by several objects is
// decoded once.
#include "PictureFixtures.h"
#include "shell/ProgramInfo.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/pictures/PictureBorder.h"
#include "platform/base/files/CopyLedger.h"
#include "platform/base/files/Path.h"
#include "platform/base/system/MessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

namespace {
// Writes small text files in place of the default sounds. A sound that already exists is kept, and
// the files stay after the test.
void SaveWorkDefaultSounds() {
    const std::string folder =
        kv::PathJoin(kv::GetAppFolder(), u"source/publish/content/media/default_audio").ToUtf8();
    std::filesystem::create_directories(folder);
    for (const char* name : {"ksv_caf.mp3", "ksv_waf.mp3", "ksv_again.mp3"}) {
        if (!std::filesystem::exists(folder + "/" + name)) {
            std::ofstream(folder + "/" + name) << "sound " << name;
        }
    }
}

struct SaveWork {
    long decodes = 0;
    long encodes = 0;
};

// The counters are running totals, so the work of the action is the difference of two readings.
// Decoding and encoding done earlier, such as writing the source pictures, does not count.
SaveWork Measure(const std::function<void()>& action) {
    const long decodes = CxImage::DecodeCount();
    const long encodes = CxImage::EncodeCount();
    action();
    return {CxImage::DecodeCount() - decodes, CxImage::EncodeCount() - encodes};
}

// The files that one listing holds and the other lacks or holds with other bytes.
std::set<std::string> SaveWorkDiffering(const std::vector<std::pair<std::string, std::string>>& a,
                                        const std::vector<std::pair<std::string, std::string>>& b) {
    // With a = {x:1, y:2} and b = {y:3, z:4} the result is {x, y, z}: x is missing on the right, y
    // differs and z is missing on the left.
    std::map<std::string, std::string> left(a.begin(), a.end());
    std::map<std::string, std::string> right(b.begin(), b.end());
    std::set<std::string> out;
    for (const auto& [name, bytes] : left) {
        const auto it = right.find(name);
        if (it == right.end() || it->second != bytes) {
            out.insert(name);
        }
    }
    // Only names missing on the left are left to find, since changed bytes were caught by the
    // first pass.
    for (const auto& [name, bytes] : right) {
        if (left.count(name) == 0) {
            out.insert(name);
        }
    }
    return out;
}

CComponentImage* AddPicture(CMetaMPage& screen, const std::string& file, const CRect& rect) {
    auto* picture = new CComponentImage();
    picture->SetPosition(rect, TRUE);
    picture->SetImageFile(CString(file.c_str()));
    // EXPECT is used because ASSERT needs a function that returns void, and this one returns the
    // picture.
    EXPECT_TRUE(screen.AddComponent(picture));
    return picture;
}

TEST(PictureSaveWork, UnchangedPicturesAreNeitherDecodedNorEncodedAndTheFilesStayTheSame) {
    SaveWorkDefaultSounds();
    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    kv::MessageBoxRecorder boxes;
    const std::string shared = kvtest::WriteGradient(dir / "src/Shared.jpg", 120, 90, CXIMAGE_FORMAT_JPG);
    const std::string logo = kvtest::WriteGradient(dir / "src/logo.png", 64, 48, CXIMAGE_FORMAT_PNG);
    const std::string framed = kvtest::WriteGradient(dir / "src/framed.jpg", 100, 50, CXIMAGE_FORMAT_JPG);
    const std::string coursePath = dir / "c/Course.ksv";
    const std::string project = dir / "c/Course";

    CKestrovaDoc doc;
    // Three screens with four pictures each give twelve objects from three source files. The
    // shared picture appears twice on each screen in rectangles of one size, the logo has a
    // rectangle of its own size, and the framed one adds a border.
    for (int s = 0; s < 3; ++s) {
        auto* screen = new CMetaMPage(s + 1, CString::Formatted(u"Screen %d", s), u"", u"", 0,
                                      CString::Formatted(u"%d", s + 1), 2, -1);
        doc.AddScreen(screen, nullptr, FALSE, FALSE);
        AddPicture(*screen, shared, CRect(0, 0, 150, 80));
        AddPicture(*screen, shared, CRect(200, 0, 350, 80));
        AddPicture(*screen, logo, CRect(0, 100, 64, 148));
        CComponentImage* bordered = AddPicture(*screen, framed, CRect(0, 200, 100, 250));
        bordered->SetBorder(TRUE);
        bordered->SetBorderStyle(kv::kBorderBevel);
    }
    // The lambda returns void so that ASSERT_TRUE can be used in it; a failed save ends the
    // lambda, not the test.
    auto save = [&](CKestrovaDoc& d, const std::string& path) {
        ASSERT_TRUE(d.SaveCourseFile(CString(path.c_str())));
    };
    const SaveWork first = Measure([&] { save(doc, coursePath); });
    // The first save has to encode something, otherwise the zero counts further down would prove
    // nothing.
    EXPECT_GT(first.encodes, 0);
    const std::string course = kvtest::ReadBytes(coursePath);
    const auto images = kvtest::ContentsBelow(project + "/Images");
    // An empty listing would make each later comparison of the images pass without comparing a
    // file.
    ASSERT_FALSE(images.empty());

    // Each way to save an unchanged course again, into its own folder.
    CKestrovaDoc loaded;
    // The steps run in this order and build on each other: all write to the same course path, and
    // the last one fills the loaded document that Save As uses below.
    const struct {
        const char* name;
        std::function<void()> save;
    } unchanged[] = {
        {"save again", [&] { save(doc, coursePath); }},
        {"save after a restart",
         [&] {
             // Clearing the ledger drops what this process remembers of its copies, which is the
             // state after a restart. The save then has to recognise the unchanged files without
             // that memory.
             kv::GetCopyLedger().Clear();
             save(doc, coursePath);
         }},
        {"load and save",
         [&] {
             kv::GetCopyLedger().Clear();
             // The load runs inside the measured action, so opening the course may not decode a
             // picture either.
             ASSERT_TRUE(loaded.OpenCourseFile(CString(coursePath.c_str())));
             save(loaded, coursePath);
         }},
    };
    for (const auto& step : unchanged) {
        SCOPED_TRACE(step.name);
        const SaveWork work = Measure(step.save);
        EXPECT_EQ(work.decodes, 0);
        EXPECT_EQ(work.encodes, 0);
        // Comparing inside EXPECT_TRUE keeps a failure from printing the whole course file.
        EXPECT_TRUE(kvtest::ReadBytes(coursePath) == course);
        // Comparing a set of names with the empty set makes a failure list the files that differ.
        EXPECT_EQ(SaveWorkDiffering(kvtest::ContentsBelow(project + "/Images"), images),
                  std::set<std::string>{});
    }

    // Save As after a restart: the copies are carried over as they are.
    kv::GetCopyLedger().Clear();
    const std::string otherPath = dir / "d/Other.ksv";
    const SaveWork saveAs = Measure([&] { save(loaded, otherPath); });
    EXPECT_EQ(saveAs.decodes, 0);
    EXPECT_EQ(saveAs.encodes, 0);
    // The course file has the same bytes under another name and folder, so nothing in it may
    // depend on where it is saved.
    EXPECT_TRUE(kvtest::ReadBytes(otherPath) == course);
    EXPECT_EQ(SaveWorkDiffering(kvtest::ContentsBelow(dir / "d/Other/Images"), images),
              std::set<std::string>{});
    // The ledger is not cleared here, so this covers a repeated save into the new folder.
    const SaveWork again = Measure([&] { save(loaded, otherPath); });
    EXPECT_EQ(again.decodes, 0);
    EXPECT_EQ(again.encodes, 0);

    // A new picture shown by three objects of one size is read once: its copy and its resized copy
    // are written once.
    const std::string fresh = kvtest::WriteGradient(dir / "src/fresh.jpg", 80, 60, CXIMAGE_FORMAT_JPG);
    CMetaMPage* firstScreen = loaded.Screens.GetHead();
    // The 80 x 60 picture goes into rectangles of 40 x 30, so a resized copy is needed besides the
    // plain one, and the three objects can share both.
    for (int i = 0; i < 3; ++i) {
        AddPicture(*firstScreen, fresh, CRect(0, 300, 40, 330));
    }
    // The older pictures must still add nothing, so the counts below belong to the new picture
    // alone.
    const SaveWork changed = Measure([&] { save(loaded, otherPath); });
    EXPECT_EQ(changed.decodes, 1);
    EXPECT_EQ(changed.encodes, 2);
    // A message box shown at any point since the recorder was made fails the test with its text.
    for (const CString& text : boxes.Texts()) {
        ADD_FAILURE() << text.ToUtf8();
    }
}
} // namespace
