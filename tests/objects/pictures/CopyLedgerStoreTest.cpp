// Stores that consult the copy ledger write what stores that read every picture again write: the
// same records and the same project files, through first saves, unchanged saves, edited sources,
// resized objects and saves into another project.
#include "PictureFixtures.h"

#include "objects/pictures/ComponentImage.h"
#include "objects/pictures/PictureBorder.h"
#include "platform/base/files/CopyLedger.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/system/MessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <memory>

namespace {
using Contents = std::vector<std::pair<std::string, std::string>>;

struct Step {
    std::vector<std::string> records;
    Contents project;
    Contents otherProject;
};

void SetModified(const std::string& path, std::int64_t seconds) {
    ASSERT_TRUE(kv::SetFileModifiedTime(CString(path.c_str()), seconds));
}

// Runs the same edits and stores in a fresh folder; forgetful clears the ledger before each store,
// so that every store reads its pictures as it did before there was a ledger.
std::vector<Step> RunStores(bool forgetful) {
    kv::GetCopyLedger().Clear();
    kvtest::TempDir dir;
    const std::time_t now = std::time(nullptr);
    const std::string course = dir / "c/course.ksv";
    const std::string other = dir / "d/other.ksv";
    const std::string shared = kvtest::WriteGradient(dir / "src/Shared.jpg", 120, 90, CXIMAGE_FORMAT_JPG);
    const std::string lens = kvtest::WriteGradient(dir / "src/lens.png", 64, 48, CXIMAGE_FORMAT_PNG);
    const std::string framed = kvtest::WriteGradient(dir / "src/framed.jpg", 100, 50, CXIMAGE_FORMAT_JPG);
    for (const std::string& source : {shared, lens, framed}) {
        SetModified(source, now - 100);
    }

    std::vector<std::unique_ptr<CComponentImage>> pictures;
    auto add = [&](const std::string& file, const CRect& rect) -> CComponentImage& {
        pictures.push_back(std::make_unique<CComponentImage>());
        pictures.back()->SetPosition(rect, TRUE);
        pictures.back()->SetImageFile(CString(file.c_str()));
        return *pictures.back();
    };
    add(shared, CRect(0, 0, 150, 80));
    add(shared, CRect(10, 10, 160, 90));
    add(shared, CRect(0, 0, 60, 40)); // the shared resized copy ends at this size
    add(lens, CRect(0, 0, 64, 48)).SetMagnifier(TRUE);
    CComponentImage& bordered = add(framed, CRect(0, 0, 100, 50));
    bordered.SetBorder(TRUE);
    bordered.SetBorderStyle(kv::kBorderBevel);

    std::vector<Step> steps;
    auto storeAll = [&](const std::string& to) {
        Step step;
        for (auto& picture : pictures) {
            if (forgetful) {
                kv::GetCopyLedger().Clear();
            }
            step.records.push_back(kvtest::StoreRecord(*picture, to));
        }
        step.project = kvtest::ContentsBelow(dir / "c/course");
        step.otherProject = kvtest::ContentsBelow(dir / "d/other");
        steps.push_back(step);
    };
    storeAll(course); // first save
    storeAll(course); // unchanged
    // The project copy of the shared picture is painted over with a picture of its size.
    kvtest::WritePicture(dir / "c/course/Images/shared.jpg", 120, 90, CXIMAGE_FORMAT_JPG,
                         [](int x, int) { return RGB(x, 0, 0); });
    SetModified(dir / "c/course/Images/shared.jpg", now + 100);
    storeAll(course);
    pictures[2]->SetPosition(CRect(0, 0, 90, 70), TRUE);
    storeAll(course);
    storeAll(other); // save as
    storeAll(other);
    bordered.SetBorderStyle(kv::kBorderBlack);
    storeAll(other);
    return steps;
}

// The files that one listing holds and the other lacks or holds with other bytes.
std::set<std::string> Differing(const Contents& a, const Contents& b) {
    std::set<std::string> out;
    for (const auto& entry : a) {
        const auto it =
            std::find_if(b.begin(), b.end(), [&](const auto& e) { return e.first == entry.first; });
        if (it == b.end() || it->second != entry.second) {
            out.insert(entry.first);
        }
    }
    for (const auto& entry : b) {
        if (std::none_of(a.begin(), a.end(), [&](const auto& e) { return e.first == entry.first; })) {
            out.insert(entry.first);
        }
    }
    return out;
}

TEST(CopyLedgerStore, StoresWriteWhatStoresThatReadEveryPictureWrite) {
    kvtest::FakePictureCourse course;
    kv::MessageBoxRecorder boxes;
    const std::vector<Step> reading = RunStores(true);
    const std::vector<Step> ledger = RunStores(false);
    ASSERT_EQ(ledger.size(), reading.size());
    for (size_t i = 0; i < ledger.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ledger[i].records, reading[i].records);
        EXPECT_EQ(Differing(ledger[i].project, reading[i].project), std::set<std::string>{});
        EXPECT_EQ(Differing(ledger[i].otherProject, reading[i].otherProject), std::set<std::string>{});
    }
    EXPECT_TRUE(boxes.Texts().empty());
}
} // namespace
