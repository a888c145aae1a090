// Draws each installed theme's regular button strip from the loaded button records and the
// theme's pictures: the navigation bar with its buttons and captions, and the sundry buttons.
// The pictures are drawn with rsvg-convert; the committed references are
// tests/settings/themes/reference/<theme>-buttons.png (KV_UPDATE_REFERENCES=1 rewrites them).
#include "platform/base/strings/TextNumbers.h"
#include "platform/image/CxImage.h"
#include "settings/themes/ThemeButtonSets.h"
#include "settings/themes/ThemeFolders.h"
#include "support/ToolCheck.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
// The data folder that the build passes in as KV_DATA_DIR, so the test draws the themes that are
// really shipped and not copies of them.
CString Installed() {
    return CString(KV_DATA_DIR) + "/Themes";
}

// Packs three bytes at a time into 24 bits and writes them as four digits of 6 bits each. The
// picture bytes have to become text because they are placed inside the SVG as data URIs. The loop
// tests i + 2 against the size, so an empty string never enters it and comes out empty.
std::string Base64(const std::string& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        unsigned v =
            (unsigned char)bytes[i] << 16 | (unsigned char)bytes[i + 1] << 8 | (unsigned char)bytes[i + 2];
        out += {digits[v >> 18], digits[(v >> 12) & 63], digits[(v >> 6) & 63], digits[v & 63]};
    }
    // One or two bytes can be left over, and '=' fills the group up to four characters. For "Ma"
    // the 16 bits 01001101 01100001 are read as 19, 22 and 4 (the last padded with two zero bits),
    // which gives "TWE=".
    if (i + 1 == bytes.size()) {
        unsigned v = (unsigned char)bytes[i] << 16;
        out += {digits[v >> 18], digits[(v >> 12) & 63], '=', '='};
    } else if (i + 2 == bytes.size()) {
        unsigned v = (unsigned char)bytes[i] << 16 | (unsigned char)bytes[i + 1] << 8;
        out += {digits[v >> 18], digits[(v >> 12) & 63], digits[(v >> 6) & 63], '='};
    }
    return out;
}

// Width and height from a PNG header; 0, 0 when the file is no PNG.
std::pair<unsigned, unsigned> PngSize(const std::string& bytes) {
    // The PNG signature starts with a byte that is not a letter, so the name is compared from
    // offset 1. Width sits at offset 16 and height at 20, four bytes each, hence at least 24 bytes
    // are needed before they can be read.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) {
        return {0, 0};
    }
    // PNG numbers are stored with the highest byte first. The casts to unsigned char keep a byte
    // of 0x80 or more from being sign-extended into the others. The bytes 00 00 03 F0 give 1008.
    auto be = [&](size_t at) {
        return (unsigned char)bytes[at] << 24 | (unsigned char)bytes[at + 1] << 16 |
               (unsigned char)bytes[at + 2] << 8 | (unsigned char)bytes[at + 3];
    };
    return {static_cast<unsigned>(be(16)), static_cast<unsigned>(be(20))};
}

// A COLORREF keeps red in its lowest byte, so printing the whole number would swap red and blue.
// RGB(0, 0, 255) is 0xFF0000 as a number but must become "#0000FF". The buffer holds exactly '#',
// six digits and the closing null.
std::string Hex(COLORREF c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return buf;
}

// How many pixels of two pictures of one size differ by more than tolerance in some channel.
int DifferingPixels(const std::string& aPath, const std::string& bPath, int tolerance) {
    CxImage a(CString::FromUtf8(aPath), CXIMAGE_FORMAT_PNG);
    CxImage b(CString::FromUtf8(bPath), CXIMAGE_FORMAT_PNG);
    // -1 means the pictures could not be compared at all. Callers must test for it separately,
    // because it would slip under any upper limit on the count.
    if (!a.IsValid() || !b.IsValid() || a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight()) {
        return -1;
    }
    int differing = 0;
    for (long y = 0; y < static_cast<long>(a.GetHeight()); ++y) {
        for (long x = 0; x < static_cast<long>(a.GetWidth()); ++x) {
            const RGBQUAD p = a.GetPixelColor(x, y, false);
            const RGBQUAD q = b.GetPixelColor(x, y, false);
            // The channels are promoted to int before the subtraction, so the difference may be
            // negative until abs. The limit itself still passes: with a tolerance of 48, a
            // difference of 48 is ignored and 49 counts. A pixel counts once however many channels
            // differ.
            if (std::abs(p.rgbRed - q.rgbRed) > tolerance || std::abs(p.rgbGreen - q.rgbGreen) > tolerance ||
                std::abs(p.rgbBlue - q.rgbBlue) > tolerance) {
                ++differing;
            }
        }
    }
    return differing;
}

// Works byte by byte on UTF-8. That is enough because the bytes of a multi-byte character are all
// 0x80 or above and can never be mistaken for '&' or '<'.
std::string Escape(const CString& s) {
    std::string out;
    for (char c : s.ToUtf8()) {
        out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
    }
    return out;
}

// The normal state (top third) of a button picture at x, y.
std::string Picture(const std::string& file, int x, int y, int w, int h) {
    // The nested svg has a viewBox one third as high as the picture, and its hidden overflow cuts
    // off the two lower states. An 80 by 120 picture gets the viewBox 0 0 80 40. With
    // preserveAspectRatio set to none that part is stretched to w by h, so the record's size
    // decides what is drawn, not the picture's.
    std::string png = kvtest::ReadBytes(file);
    auto [pw, ph] = PngSize(png);
    std::ostringstream s;
    s << "<svg x='" << x << "' y='" << y << "' width='" << w << "' height='" << h << "' viewBox='0 0 " << pw
      << ' ' << ph / 3 << "' preserveAspectRatio='none' overflow='hidden'><image width='" << pw
      << "' height='" << ph << "' href='data:image/png;base64," << Base64(png) << "'/></svg>";
    return s.str();
}

// The text is anchored at its middle, so x is the centre of the button moved by the font's offset:
// 900 + 80 / 2 + 4 = 944. SVG places text by its baseline, which is why the font size is added to
// the top edge.
std::string Caption(const ButtonFontFromXML& f, const CString& label, int x, int y, int w) {
    std::ostringstream s;
    s << "<text x='" << x + w / 2 + f.m_nXOffset << "' y='" << y + f.m_nYOffset + kv::LeadingInt(f.m_strSize)
      << "' text-anchor='middle' font-family='" << Escape(f.m_strName) << "' font-size='"
      << Escape(f.m_strSize) << "' font-weight='" << Escape(f.m_strWeight) << "' fill='" << Hex(f.m_crNormal)
      << "'>" << Escape(label) << "</text>";
    return s.str();
}
} // namespace

TEST(ButtonStrip, EachThemeDrawsItsRegularStripFromTheLoadedRecords) {
    // Asking for the version first tells a machine without the tool apart from a drawing that
    // fails further down.
    if (std::system("rsvg-convert --version > /dev/null 2>&1") != 0) {
        KV_REQUIRE_OR_SKIP("rsvg-convert is not installed");
    }
    std::unique_ptr<SundryControlsFromXML> controls;
    CString message;
    ASSERT_EQ(kv::LoadSundryControls(Installed(), controls, message), kv::SundryControlsLoad::Loaded);
    const SundryControlFromXML* navBar = controls->FindControl(kControlNavBar);
    ASSERT_TRUE(navBar);
    // The size index of the regular buttons. It has to agree with the buttons/regular folder used
    // below, or the bar and the pictures would belong to different sizes.
    const int regular = 2;
    const int barTop = navBar->Get(regular, 0, kFieldTop, 0);
    const int barHeight = navBar->Get(regular, 0, kFieldHeight, 0);
    const int width = 1008;
    // The 60 rows under the bar hold the sundry buttons.
    const int height = barHeight + 60;

    kvtest::TempDir dir;
    for (const CString& theme : kv::EnumerateThemes(Installed())) {
        kv::ThemeButtonSettings s;
        // The sizes in s are left as constructed, while the pictures come from the regular folder.
        // Both must stand for the same size for boxes and pictures to match.
        kv::LoadThemeButtonSets(Installed(), theme, s);
        ASSERT_TRUE(s.NavButtonSet && s.SundryButtonSet) << theme.ToUtf8();
        const std::string folder = kv::GetThemeFolder(Installed(), theme).ToUtf8();
        const std::string buttons = folder + "/buttons/regular/";
        std::ostringstream svg;
        svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << width << "' height='" << height << "'>"
            << "<rect width='" << width << "' height='" << height << "' fill='#FFFFFF'/>";
        std::string nav = kvtest::ReadBytes(folder + "/nav.png");
        svg << "<image width='" << width << "' height='" << barHeight << "' preserveAspectRatio='none' "
            << "href='data:image/png;base64," << Base64(nav) << "'/>";
        const ButtonFontFromXML& navFont = s.NavButtonSet->m_fonts[ButtonsFromXML::kNavFont];
        for (const auto& b : s.NavButtonSet->m_buttons) {
            // Keeps the kinds up to grow, plus search. Done, play, stop, print and unknown types
            // are passed over, since they have no nav_ picture.
            if (b->m_nType > kButtonGrow && b->m_nType != kButtonSearch) {
                continue;
            }
            // Button tops are measured from the same origin as the bar's own top, whereas the
            // drawing starts at the bar.
            int y = b->m_nTop - barTop;
            svg << Picture(buttons + "nav_" + b->m_strType.ToUtf8() + ".png", b->m_nLeft, y, b->m_nWidth,
                           b->m_nHeight)
                << Caption(navFont, b->m_strLabel, b->m_nLeft, y, b->m_nWidth);
        }
        const ButtonFontFromXML& sundryFont = s.SundryButtonSet->m_fonts[ButtonsFromXML::kSundryFont];
        int x = 8;
        for (int kind : {kButtonDone, kButtonPrint, kButtonPlay, kButtonStop}) {
            const ButtonFromXML* b = s.SundryButtonSet->FindButton(kind);
            ASSERT_TRUE(b) << kind;
            // Centres the button in the 60 rows below the bar: one that is 40 high starts 10 rows
            // down.
            int y = barHeight + (60 - b->m_nHeight) / 2;
            svg << Picture(buttons + "btn_" + b->m_strType.ToUtf8() + ".png", x, y, b->m_nWidth,
                           b->m_nHeight);
            // Only done and print carry a caption; play and stop are drawn as bare pictures.
            if (kind == kButtonDone || kind == kButtonPrint) {
                svg << Caption(sundryFont, b->m_strLabel, x, y, b->m_nWidth);
            }
            x += b->m_nWidth + 12;
        }
        svg << "</svg>";

        const std::string name = theme.ToUtf8() + "-buttons";
        std::string svgPath = dir.Write(name + ".svg", svg.str());
        std::string pngPath = dir / (name + ".png");
        ASSERT_EQ(std::system(("rsvg-convert -o '" + pngPath + "' '" + svgPath + "'").c_str()), 0);
        std::string drawn = kvtest::ReadBytes(pngPath);
        EXPECT_EQ(PngSize(drawn), std::make_pair(unsigned(width), unsigned(height))) << name;

        std::string reference =
            std::string(KV_TEST_SOURCE_DIR) + "/settings/themes/reference/" + name + ".png";
        // Rewriting happens before the comparison, so in an update run the checks below compare
        // the drawing with itself. Any value other than exactly "1" leaves the references alone.
        if (const char* update = std::getenv("KV_UPDATE_REFERENCES"); update && std::string(update) == "1") {
            std::filesystem::create_directories(std::filesystem::path(reference).parent_path());
            std::ofstream(reference, std::ios::binary) << drawn;
        }
        EXPECT_EQ(PngSize(kvtest::ReadBytes(reference)), PngSize(drawn)) << reference;
        // Text rendering may move an edge pixel between versions of the drawing tools; anything
        // more (a wrong picture, caption, colour or place) changes far more pixels than this.
        const int differing = DifferingPixels(reference, pngPath, 48);
        EXPECT_GE(differing, 0) << reference;
        // One pixel in 500 may differ. With a bar 60 high the drawing is 1008 by 120, so up to 241
        // pixels pass.
        EXPECT_LE(differing, width * height / 500)
            << name << ": " << differing << " pixels differ from " << reference;
    }
}
