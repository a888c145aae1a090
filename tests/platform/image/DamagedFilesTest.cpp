// Files whose headers ask for far more memory or time than the file can justify fail their load
// cleanly, and the metafile render child keeps what goes wrong inside it away from the program.
#include "platform/image/CxImage.h"
#include "platform/image/Metafile.h"

#include "platform/image/ImageFixtures.h"
#include "platform/base/Sanitizers.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <string>

namespace {
using kv::image::test::Bytes;
using kv::image::test::Fixture;

DWORD TypeOfExtension(const std::string& name) {
    std::string ext = name.substr(name.rfind('.') + 1);
    if (ext == "bmp") return CXIMAGE_FORMAT_BMP;
    if (ext == "gif") return CXIMAGE_FORMAT_GIF;
    if (ext == "jpg") return CXIMAGE_FORMAT_JPG;
    if (ext == "png") return CXIMAGE_FORMAT_PNG;
    if (ext == "ico") return CXIMAGE_FORMAT_ICO;
    if (ext == "tif") return CXIMAGE_FORMAT_TIF;
    if (ext == "tga") return CXIMAGE_FORMAT_TGA;
    if (ext == "pcx") return CXIMAGE_FORMAT_PCX;
    if (ext == "wmf" || ext == "emf") return CXIMAGE_FORMAT_WMF;
    if (ext == "jp2") return CXIMAGE_FORMAT_JP2;
    if (ext == "mng") return CXIMAGE_FORMAT_MNG;
    return CXIMAGE_FORMAT_UNKNOWN;
}

bool SolidRender(const std::uint8_t*, size_t, std::vector<std::uint8_t>& px, int& w, int& h) {
    w = 3;
    h = 2;
    px.assign(static_cast<size_t>(w) * h * 4, 0);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i + 2] = 200; // red
    }
    return true;
}
bool SpinningRender(const std::uint8_t*, size_t, std::vector<std::uint8_t>&, int&, int&) {
    for (volatile unsigned long i = 0;; i = i + 1) {
    }
}
bool GreedyRender(const std::uint8_t*, size_t, std::vector<std::uint8_t>&, int&, int&) { throw std::bad_alloc(); }
bool CrashingRender(const std::uint8_t*, size_t, std::vector<std::uint8_t>&, int&, int&) {
    std::raise(SIGSEGV);
    return false;
}
} // namespace

TEST(DamagedFiles, HeadersAskingForTooMuchFailCleanly) {
    struct Case {
        const char* file;
        const char* error;
    };
    const Case cases[] = {
        {"pcx-huge-lines.pcx", "PCX pixels cut short"},
        {"many-scans.jpg", "JPEG: too many scans"},
        {"wmf-fuzz-found.wmf", "not a metafile"},
        {"wmf-huge-record.wmf", "damaged metafile"},
        {"wmf-huge-record-placeable.wmf", "damaged metafile"},
        {"wmf-many-objects.wmf", "damaged metafile"},
        {"wmf-record-past-end.wmf", "damaged metafile"},
        {"wmf-select-deleted.wmf", "damaged metafile"},
        {"wmf-long-end-record.wmf", "damaged metafile"},
        {"emf-many-records.emf", "damaged metafile"},
        {"emf-many-handles.emf", "damaged metafile"},
        {"emf-huge-frame.emf", "damaged metafile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::vector<unsigned char> b = Bytes(Fixture(c.file));
        ASSERT_FALSE(b.empty());
        CxImage img;
        EXPECT_FALSE(img.Decode(b.data(), b.size(), TypeOfExtension(c.file)));
        EXPECT_STREQ(img.GetLastError(), c.error);
        EXPECT_FALSE(img.IsValid());
    }
}

// Run by CTest a second time under a memory limit (see CMakeLists.txt).
TEST(DamagedFiles, EveryFixtureLoadsOrFailsWithoutCrashing) {
    std::string dir = Fixture("");
    DIR* d = opendir(dir.c_str());
    ASSERT_NE(d, nullptr);
    int files = 0;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        DWORD type = name[0] == '.' ? CXIMAGE_FORMAT_UNKNOWN : TypeOfExtension(name);
        if (type == CXIMAGE_FORMAT_UNKNOWN) {
            continue;
        }
        SCOPED_TRACE(name);
        ++files;
        std::vector<unsigned char> b = Bytes(dir + name);
        for (DWORD asked : {CXIMAGE_FORMAT_UNKNOWN, type}) {
            CxImage img;
            if (img.Decode(b.data(), b.size(), asked)) {
                EXPECT_TRUE(img.IsValid());
            } else {
                EXPECT_STRNE(img.GetLastError(), "");
            }
        }
    }
    closedir(d);
    EXPECT_GT(files, 0);
}

TEST(MetafileChild, PixelsComeBackAndLimitsFailTheLoad) {
    using namespace kv::image::metafile;
    const std::uint8_t none[1] = {0};
    kv::image::Raster r;
    std::string err;
    ASSERT_TRUE(RenderInChild(SolidRender, none, 1, ChildLimits{}, r, err)) << err;
    EXPECT_EQ(r.width, 3);
    EXPECT_EQ(r.Color(2, 1), (RGBQUAD{0, 0, 200, 255}));

    ChildLimits tight;
    tight.cpuSeconds = 1;
    tight.wallMilliseconds = 5000;
    EXPECT_FALSE(RenderInChild(SpinningRender, none, 1, tight, r, err));
    EXPECT_EQ(err, "damaged metafile");
    ChildLimits shortWait;
    shortWait.wallMilliseconds = 200;
    EXPECT_FALSE(RenderInChild(SpinningRender, none, 1, shortWait, r, err));
    EXPECT_FALSE(RenderInChild(GreedyRender, none, 1, ChildLimits{}, r, err));
    EXPECT_EQ(err, "damaged metafile");
}

#if !defined(KV_ASAN)
// The address-space limit (sanitized builds have none: their shadow memory needs terabytes).
namespace {
// Asks for 640 MB, more than the child may add: without the limit it would render.
bool HungryRender(const std::uint8_t* d, size_t n, std::vector<std::uint8_t>& px, int& w, int& h) {
    auto* big = static_cast<volatile char*>(std::malloc(size_t(640) << 20));
    if (!big) {
        return false;
    }
    big[0] = 1;
    std::free(const_cast<char*>(big));
    return SolidRender(d, n, px, w, h);
}
} // namespace

TEST(MetafileChild, MemoryBeyondTheLimitFailsTheLoad) {
    using namespace kv::image::metafile;
    const std::uint8_t none[1] = {0};
    kv::image::Raster r;
    std::string err;
    EXPECT_FALSE(RenderInChild(HungryRender, none, 1, ChildLimits{}, r, err));
    ChildLimits roomy;
    roomy.addressSpace = 2ull << 30;
    EXPECT_TRUE(RenderInChild(HungryRender, none, 1, roomy, r, err)) << err;
}
#endif

TEST(MetafileChild, ACrashFailsTheLoadOrEndsTheProgramWhenFatal) {
    using namespace kv::image::metafile;
    const std::uint8_t none[1] = {0};
    kv::image::Raster r;
    std::string err;
    EXPECT_FALSE(RenderInChild(CrashingRender, none, 1, ChildLimits{}, r, err));
    EXPECT_EQ(err, "damaged metafile");
    // Limits are the child's own business even when failures are fatal.
    kv::image::SetMetafileChildFailuresFatal(true);
    EXPECT_FALSE(RenderInChild(GreedyRender, none, 1, ChildLimits{}, r, err));
    kv::image::SetMetafileChildFailuresFatal(false);
    EXPECT_DEATH(
        {
            kv::image::SetMetafileChildFailuresFatal(true);
            RenderInChild(CrashingRender, none, 1, ChildLimits{}, r, err);
        },
        "metafile render child (died|exited)");
}
