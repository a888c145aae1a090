// Files whose headers ask for far more memory or time than the file can justify fail their load
// cleanly, and the metafile render child keeps what goes wrong inside it away from the program.
#include "platform/image/CxImage.h"
#include "platform/image/Metafile.h"

#include "platform/base/core/Sanitizers.h"
#include "platform/image/ImageFixtures.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <unistd.h>

namespace {
using kv::image::test::Bytes;
using kv::image::test::Fixture;

DWORD TypeOfExtension(const std::string& name) {
    std::string ext = name.substr(name.rfind('.') + 1);
    if (ext == "bmp")
        return CXIMAGE_FORMAT_BMP;
    if (ext == "gif")
        return CXIMAGE_FORMAT_GIF;
    if (ext == "jpg")
        return CXIMAGE_FORMAT_JPG;
    if (ext == "png")
        return CXIMAGE_FORMAT_PNG;
    if (ext == "ico")
        return CXIMAGE_FORMAT_ICO;
    if (ext == "tif")
        return CXIMAGE_FORMAT_TIF;
    if (ext == "tga")
        return CXIMAGE_FORMAT_TGA;
    if (ext == "pcx")
        return CXIMAGE_FORMAT_PCX;
    if (ext == "wmf" || ext == "emf")
        return CXIMAGE_FORMAT_WMF;
    if (ext == "jp2")
        return CXIMAGE_FORMAT_JP2;
    if (ext == "mng")
        return CXIMAGE_FORMAT_MNG;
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
bool GreedyRender(const std::uint8_t*, size_t, std::vector<std::uint8_t>&, int&, int&) {
    throw std::bad_alloc();
}
// As the WMF renderer ends when libwmf's allocation budget runs out.
bool BudgetRender(const std::uint8_t*, size_t, std::vector<std::uint8_t>&, int&, int&) {
    _exit(kv::image::metafile::kChildOutOfMemory);
}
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

namespace {
void PutBe(std::vector<unsigned char>& out, std::uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    }
}

// A JPEG-2000 code stream of the given picture and tile grid (offsets 0), one 8-bit component,
// with a plain coding style, quantisation and an empty tile after its SIZ marker.
std::vector<unsigned char> Codestream(std::uint32_t w, std::uint32_t h, std::uint32_t tw, std::uint32_t th) {
    std::vector<unsigned char> c = {0xFF, 0x4F, 0xFF, 0x51};
    PutBe(c, 41, 2);
    PutBe(c, 0, 2);
    for (std::uint32_t v : {w, h, 0u, 0u, tw, th, 0u, 0u}) {
        PutBe(c, v, 4);
    }
    PutBe(c, 1, 2);
    c.insert(c.end(), {7, 1, 1});
    // COD: no precincts, layer-resolution order, 1 layer, no transform, 5 levels, 64 x 64 blocks.
    c.insert(c.end(), {0xFF, 0x52, 0, 12, 0, 0, 0, 1, 0, 5, 4, 4, 0, 1});
    // QCD: no quantisation, guard bits 2, one exponent per sub-band.
    c.insert(c.end(), {0xFF, 0x5C, 0, 19, 0x40});
    for (int i = 0; i < 16; ++i) {
        c.push_back(0x40);
    }
    c.insert(c.end(), {0xFF, 0x90, 0, 10, 0, 0, 0, 0, 0, 14, 0, 1, 0xFF, 0x93, 0xFF, 0xD9});
    return c;
}

// The code stream in a JP2 file: signature, file type, then the code stream box to the end.
std::vector<unsigned char> Jp2File(const std::vector<unsigned char>& codestream) {
    std::vector<unsigned char> f = {0,   0,   0,   12,  'j', 'P', ' ', ' ', 0x0D, 0x0A, 0x87, 0x0A, 0, 0,
                                    0,   20,  'f', 't', 'y', 'p', 'j', 'p', '2',  ' ',  0,    0,    0, 0,
                                    'j', 'p', '2', ' ', 0,   0,   0,   0,   'j',  'p',  '2',  'c'};
    f.insert(f.end(), codestream.begin(), codestream.end());
    return f;
}
} // namespace

// The picture size and tile count of a JPEG-2000 header are checked before OpenJPEG sets the
// tiles up (some kilobytes each): a small file cannot make it spend memory and time.
TEST(DamagedFiles, JpegTwoThousandSizesAndTilesAreCheckedBeforeTheLibraryReadsThem) {
    struct Case {
        std::uint32_t w, h, tw, th;
        const char* error;
    };
    const Case cases[] = {
        {97, 2490429, 97, 61, "JPEG-2000 size out of range"}, // 40,827 tiles of an impossible height
        {4000, 4000, 16, 16, "JPEG-2000 size out of range"},  // 62,500 tiles of a possible picture
        {32767, 2048, 1, 1, "JPEG-2000 size out of range"},
        {64, 64, 0, 64, "damaged JPEG-2000 file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + " in tiles of " +
                     std::to_string(c.tw) + " x " + std::to_string(c.th));
        for (const std::vector<unsigned char>& b :
             {Codestream(c.w, c.h, c.tw, c.th), Jp2File(Codestream(c.w, c.h, c.tw, c.th))}) {
            CxImage img;
            EXPECT_FALSE(img.Decode(b.data(), b.size(), CXIMAGE_FORMAT_JP2));
            EXPECT_STREQ(img.GetLastError(), c.error);
        }
    }
    // Within the limits the header goes on to the library as before.
    const std::vector<unsigned char> fine = Codestream(64, 64, 64, 64);
    CxImage img;
    if (!img.Decode(fine.data(), fine.size(), CXIMAGE_FORMAT_JP2)) {
        EXPECT_STRNE(img.GetLastError(), "JPEG-2000 size out of range");
    }
}

// A picture of the largest size with next to no data: refused from its header, before the library
// sets up its samples, in every form (raw, in a JP2 box, with an image header box).
TEST(DamagedFiles, AJpegTwoThousandPictureWithoutItsDataIsRefusedAtOnce) {
    const std::string fixture = kvtest::ReadBytes(Fixture("jp2-large-picture-no-data.jp2"));
    ASSERT_EQ(fixture.size(), 94u);
    const std::vector<unsigned char> raw(fixture.begin(), fixture.end());
    std::vector<unsigned char> boxed = Jp2File(raw);
    // An image header box saying more components than a picture has.
    std::vector<unsigned char> header = {0,   0, 0, 45, 'j', 'p', '2', 'h', 0,  0,    0, 22, 'i', 'h', 'd',
                                         'r', 0, 0, 0,  64,  0,   0,   0,   64, 0x40, 0, 7,  7,   0,   0,
                                         0,   0, 0, 15, 'c', 'o', 'l', 'r', 1,  0,    0, 0,  0,   0,   16};
    std::vector<unsigned char> manyComponents = Jp2File(Codestream(64, 64, 64, 64));
    manyComponents.insert(manyComponents.begin() + 32, header.begin(), header.end());
    struct Case {
        const char* name;
        const std::vector<unsigned char>& bytes;
        const char* error;
    };
    const Case cases[] = {{"raw", raw, "JPEG-2000 file too short for its picture size"},
                          {"boxed", boxed, "JPEG-2000 file too short for its picture size"},
                          {"16384 components", manyComponents, "JPEG-2000 size out of range"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = std::chrono::steady_clock::now();
        CxImage img;
        EXPECT_FALSE(img.Decode(c.bytes.data(), c.bytes.size(), CXIMAGE_FORMAT_JP2));
        EXPECT_STREQ(img.GetLastError(), c.error);
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.1);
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

namespace {
void PutLe(std::vector<unsigned char>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    }
}

// A placeable WMF of the given size in pixels at 96 an inch with the given records (each whole,
// size and function included) and an end record.
std::vector<unsigned char> Wmf(int width, int height, const std::vector<std::vector<unsigned char>>& records,
                               unsigned objects = 0) {
    std::vector<unsigned char> f;
    PutLe(f, 0x9AC6CDD7, 4);
    for (std::uint32_t v :
         {0u, 0u, 0u, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), 96u}) {
        PutLe(f, v, 2);
    }
    PutLe(f, 0, 4);
    std::uint16_t checksum = 0;
    for (size_t i = 0; i < 20; i += 2) {
        checksum ^= static_cast<std::uint16_t>(f[i] | (f[i + 1] << 8));
    }
    PutLe(f, checksum, 2);
    std::vector<unsigned char> body;
    size_t largest = 3;
    for (const auto& r : records) {
        body.insert(body.end(), r.begin(), r.end());
        largest = std::max(largest, r.size() / 2);
    }
    body.insert(body.end(), {3, 0, 0, 0, 0, 0});
    PutLe(f, 1, 2);
    PutLe(f, 9, 2);
    PutLe(f, 0x300, 2);
    PutLe(f, static_cast<std::uint32_t>((18 + body.size()) / 2), 4);
    PutLe(f, objects, 2);
    PutLe(f, static_cast<std::uint32_t>(largest), 4);
    PutLe(f, 0, 2);
    f.insert(f.end(), body.begin(), body.end());
    return f;
}

// Rectangle (16, 16) to (48, 48).
const std::vector<unsigned char> kWmfRectangle = {7, 0, 0, 0, 0x1B, 0x04, 48, 0, 48, 0, 16, 0, 16, 0};

bool PrintingRender(const std::uint8_t* d, size_t n, std::vector<std::uint8_t>& px, int& w, int& h) {
    std::printf("printed by the renderer\n");
    std::fputs("more from the renderer\n", stdout);
    return SolidRender(d, n, px, w, h);
}

// What the calls write to this process's standard output while they run.
template <class F> std::string StandardOutputOf(F calls) {
    std::fflush(stdout);
    FILE* capture = std::tmpfile();
    const int saved = dup(STDOUT_FILENO);
    dup2(fileno(capture), STDOUT_FILENO);
    calls();
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    std::string text;
    std::rewind(capture);
    for (int c = std::fgetc(capture); c != EOF; c = std::fgetc(capture)) {
        text += static_cast<char>(c);
    }
    std::fclose(capture);
    return text;
}
} // namespace

// A well-formed metafile larger than the renderer draws is too large, not damaged; a small one
// draws.
TEST(MetafileChild, AWellFormedButCostlyMetafileIsTooLargeNotDamaged) {
    for (const auto& [side, error] :
         {std::pair<int, const char*>{20000, "metafile too large or complex to draw"},
          std::pair<int, const char*>{64, ""}}) {
        const std::vector<unsigned char> b = Wmf(side, side, {kWmfRectangle});
        CxImage img;
        EXPECT_EQ(img.Decode(b.data(), b.size(), CXIMAGE_FORMAT_WMF), *error == 0) << side;
        EXPECT_STREQ(img.GetLastError(), error) << side;
    }
}

// Whatever the libraries print while rendering goes to the log (standard error), never into
// standard output, which scripts read from the course tool.
TEST(MetafileChild, NothingReachesStandardOutput) {
    using namespace kv::image::metafile;
    const std::uint8_t none[1] = {0};
    kv::image::Raster r;
    std::string err;
    bool rendered = false;
    EXPECT_EQ(
        StandardOutputOf([&] { rendered = RenderInChild(PrintingRender, none, 1, ChildLimits{}, r, err); }),
        "");
    EXPECT_TRUE(rendered) << err;
    // A brush of a hatch style libwmf does not know makes it report while drawing.
    const std::vector<unsigned char> brush = {7, 0, 0, 0, 0xFC, 0x02, 2, 0, 0, 0, 255, 0, 99, 0};
    const std::vector<unsigned char> select = {4, 0, 0, 0, 0x2D, 0x01, 0, 0};
    const std::vector<unsigned char> b = Wmf(64, 64, {brush, select, kWmfRectangle}, 1);
    EXPECT_EQ(StandardOutputOf([&] {
                  CxImage img;
                  img.Decode(b.data(), b.size(), CXIMAGE_FORMAT_WMF);
              }),
              "");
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
    // Running out of the child's time or memory says the picture is costly, not damaged.
    EXPECT_FALSE(RenderInChild(SpinningRender, none, 1, tight, r, err));
    EXPECT_EQ(err, "metafile too large or complex to draw");
    ChildLimits shortWait;
    shortWait.wallMilliseconds = 200;
    EXPECT_FALSE(RenderInChild(SpinningRender, none, 1, shortWait, r, err));
    EXPECT_EQ(err, "metafile too large or complex to draw");
    EXPECT_FALSE(RenderInChild(GreedyRender, none, 1, ChildLimits{}, r, err));
    EXPECT_EQ(err, "metafile too large or complex to draw");
    EXPECT_FALSE(RenderInChild(BudgetRender, none, 1, ChildLimits{}, r, err));
    EXPECT_EQ(err, "metafile too large or complex to draw");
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
