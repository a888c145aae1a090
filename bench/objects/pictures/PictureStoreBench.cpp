// Stores 200 pictures of 4000 x 3000 pixels into a project folder (each copied into Images and
// resampled into Images/Resized) and prints the time and the peak memory of the process.
// Usage: picture_store_bench [count]
#include "objects/pictures/ComponentImage.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/File.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/FolderOps.h"
#include "platform/image/CxImage.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

int main(int argc, char** argv) {
    // Text that is not a number gives 0 from atoi and is raised to 1, as a negative count is, so
    // the division by count below never meets zero.
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "kv_picture_store_bench";
    // Clears what an interrupted run left behind; copy_file below throws when its target already
    // exists.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "src");

    CxImage photo(4000, 3000, 24, CXIMAGE_FORMAT_JPG);
    for (long y = 0; y < 3000; ++y) {
        for (long x = 0; x < 4000; ++x) {
            // Each channel wraps at 256: the pixel at x 300, y 10 gets red 44, green 10 and blue
            // 54.
            photo.SetPixelColor(x, y, RGB(x % 256, y % 256, (x + y) % 256));
        }
    }
    const std::filesystem::path first = root / "src" / "photo0.jpg";
    if (!photo.Save(CString(first.string().c_str()), CXIMAGE_FORMAT_JPG)) {
        std::fprintf(stderr, "cannot write %s\n", first.string().c_str());
        return 1;
    }
    // The bitmap is released before the timing, but the peak printed at the end covers the whole
    // process, this setup included.
    photo.Destroy();
    std::vector<std::unique_ptr<CComponentImage>> pictures;
    for (int i = 0; i < count; ++i) {
        const std::filesystem::path file = root / "src" / ("photo" + std::to_string(i) + ".jpg");
        // The first picture uses the saved file itself; the others are copies of it under their
        // own names.
        if (i > 0) {
            std::filesystem::copy_file(first, file);
        }
        auto picture = std::make_unique<CComponentImage>();
        picture->SetPosition(CRect(36, 92, 436, 392), TRUE);
        picture->SetImageFile(CString(file.string().c_str()));
        pictures.push_back(std::move(picture));
    }

    const auto start = std::chrono::steady_clock::now();
    CMemFile file;
    // The archive's bytes stay in memory; the path places the course in the bench folder, which is
    // removed at the end.
    file.SetFilePath(CString((root / "course.ksv").string().c_str()));
    {
        CArchive ar(&file, CArchive::store);
        for (auto& p : pictures) {
            p->SerializeComponent(ar);
        }
        // Closing flushes the archive, so that work falls within the measured time.
        ar.Close();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB, so 204800 is printed as 200.0 MiB.
    std::printf("stored %d pictures of 4000x3000 in %.2f s (%.1f ms each); peak memory %.1f MiB\n", count,
                seconds, 1000.0 * seconds / count, usage.ru_maxrss / 1024.0);
    std::filesystem::remove_all(root);
    return 0;
}
