// A writer of course files for the tests, spelled out byte by byte from the file layout, with no
// code of the document: legacy fixtures of any version, damaged files and raw records.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kvtest {
// Little-endian bytes in the archive's forms.
class Bytes {
public:
    Bytes& u8(std::uint8_t v);
    Bytes& u16(std::uint16_t v);
    Bytes& u32(std::uint32_t v);
    Bytes& i32(std::int32_t v) { return u32(static_cast<std::uint32_t>(v)); }
    Bytes& i64(std::int64_t v);
    // The written string form: FF FE FF, the length, UTF-16LE units.
    Bytes& str(const std::u16string& s);
    Bytes& str(const char* utf8);
    // The 8-bit form of older files: the length, then the bytes.
    Bytes& str8(const std::string& s);
    // The archive count form.
    Bytes& count(std::uint32_t n);
    Bytes& rect(int l, int t, int r, int b) { return i32(l).i32(t).i32(r).i32(b); }
    Bytes& raw(const std::string& b) {
        data += b;
        return *this;
    }
    Bytes& raw(const Bytes& b) { return raw(b.data); }
    std::string data;
};

struct LegacyObject {
    Bytes bytes; // the type code and the record
};

struct LegacyBranch {
    int treeIndex = 0;
    std::string treeKey;
    int treeScreenId = -1;
    std::vector<int> numbers;
};

struct LegacyScreen {
    int id = 0;
    std::string name = "Screen";
    std::string banner;
    std::string source;
    int assessable = 0;
    std::string outlineKey = "1";
    int type = 2;
    int mainMenu = 0;
    int menuBuilt = 0;
    std::vector<Bytes> objects;
    std::vector<std::string> searchWords;
    std::vector<LegacyBranch> branches;
};

struct LegacyCourse {
    // 1000000 or less: an unversioned file whose first value is NextScreenId.
    int version = 10000086;
    // For unversioned files: the layout with the identity fields and without the two strings
    // before the theme (the one the loader's second attempt reads).
    bool retryLayout = false;
    int nextScreenId = 7;
    int nextTextboxNumber = 3;
    int importAllowed = 1;
    int spellLanguage = 32958;
    // Values of the settings block by member name (FontName0 for FontName[0]); u32 items not named
    // are 0, strings empty, except CourseWidth 1008 and CourseHeight 680.
    std::map<std::string, std::uint32_t> u;
    std::map<std::string, std::u16string> s;
    std::vector<std::u16string> graphicsCategories;
    std::vector<std::vector<std::string>> topics; // five strings each
    std::vector<std::string> glossaryDocuments;
    std::vector<std::string> databaseBranches;
    std::vector<LegacyScreen> mainScreens;
    std::vector<LegacyScreen> popupScreens;
    std::vector<LegacyScreen> glossaryScreens;
    LegacyScreen background{.id = 0, .name = "Background", .outlineKey = "B1", .type = 11};
};

// The whole file.
std::string WriteLegacyCourse(const LegacyCourse& course);
// One screen record as the given version stores it.
Bytes WriteLegacyScreen(const LegacyScreen& screen, int version, bool mainList, bool retryLayout);
// An object of the test shape kind (code 10): rectangle, colour, caption.
Bytes ShapeRecord(int l, int t, int r, int b, std::uint32_t colour, const char* caption);
} // namespace kvtest
