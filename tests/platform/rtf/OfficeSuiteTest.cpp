// The engine against the office suite (soffice, headless) on the documents of office/: Word
// documents and hand-written RTF the engine never wrote. The suite converts each document to
// text and to RTF; the engine reads that RTF and writes its own, which the suite converts again.
//
// Text is compared line by line, one line a paragraph, after this normalisation:
// - leading and trailing blanks of a line are dropped (the suite indents list items);
// - a list label stands before its text with one space; a bullet counts as "•" whatever its
//   character (the suite's text shows its own bullets by level, not the document's);
// - each table cell's paragraphs are lines of their own; a cell covered by a horizontal merge
//   gives no line, one covered by a vertical merge an empty line (as the suite writes them);
// - empty lines at the end are dropped.
#include "RtfTestSupport.h"
#include "support/ToolCheck.h"

#include "platform/rtf/Layout.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

#include <gtest/gtest.h>

using namespace kv::rtf;
namespace fs = std::filesystem;

namespace {

const char* const kDocuments[] = {"formats.docx", "lists.docx",     "tabs-breaks.docx",
                                  "tables.docx",  "list-forms.rtf", "misc.rtf"};

std::string Stem(const std::string& name) {
    return name.substr(0, name.rfind('.'));
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t");
    size_t b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// A line that starts with one character beyond ASCII and a space starts with a bullet.
std::string NormalLine(const std::string& line) {
    std::string t = Trim(line);
    size_t space = t.find(' ');
    if (space != std::string::npos && space > 0 && space <= 4) {
        const std::u16string label = kv::Utf8ToUtf16(t.substr(0, space));
        if (label.size() == 1 && label[0] >= 0x80) {
            t = "\xE2\x80\xA2" + t.substr(space);
        }
    }
    return t;
}

std::vector<std::string> Finish(std::vector<std::string> lines) {
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

// The suite's text export, split into normalised lines.
std::vector<std::string> SuiteLines(const std::string& text) {
    std::string t = text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text;
    std::vector<std::string> lines;
    size_t a = 0;
    while (a <= t.size()) {
        size_t b = t.find('\n', a);
        if (b == std::string::npos) {
            b = t.size();
        }
        lines.push_back(NormalLine(t.substr(a, b - a)));
        a = b + 1;
    }
    return Finish(lines);
}

// The story as lines, with the list labels our layout gives.
std::vector<std::string> OurLines(const Story& s) {
    FixedMeasurer m(100);
    Layout layout(s, m, 100000);
    std::vector<std::string> lines;
    std::vector<const TableRow*> rows; // open rows, innermost last
    std::vector<int> cellOf;           // the cell each open row is in
    for (int i = 0; i < s.ParagraphCount(); ++i) {
        const int a = s.ParagraphStart(i), b = s.ParagraphEnd(i);
        const char16_t mark = b < s.Length() ? s.CharAt(b) : 0;
        std::u16string text;
        for (int k = a; k < b; ++k) {
            const char16_t c = s.CharAt(k);
            if (!s.CharFormatAt(k).hidden && c != kObjectChar) {
                text += c == kLineBreak ? u'\n' : c;
            }
        }
        bool covered = false;
        if (!rows.empty() && rows.back()) {
            const auto& cells = rows.back()->cells;
            const int cell = cellOf.back();
            covered = cell < static_cast<int>(cells.size()) &&
                      cells[static_cast<size_t>(cell)].hMerge == TableCell::Merge::Continue;
        }
        if (mark == kRowStart) {
            const Anchor* an = s.AnchorAt(b);
            rows.push_back(an ? std::get_if<TableRow>(&an->data) : nullptr);
            cellOf.push_back(0);
        } else if (mark == kRowEnd) {
            if (!rows.empty()) {
                rows.pop_back();
                cellOf.pop_back();
            }
            continue;
        } else if (mark == kCellMark && !cellOf.empty()) {
            ++cellOf.back();
        }
        if (mark == kRowStart && text.empty()) {
            continue; // the empty paragraph a table begins with
        }
        if (covered && text.empty()) {
            continue;
        }
        const ParaFormat& pf = s.ParaFormatOf(i);
        CString label = NumberText(pf, layout.NumberOf(i));
        if (pf.numbering == PFN_BULLET && !label.IsEmpty()) {
            label = u"\u2022";
        }
        std::string line = label.IsEmpty() ? "" : label.ToUtf8() + " ";
        lines.push_back(NormalLine(line + kv::Utf16ToUtf8(text)));
    }
    return Finish(lines);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) {
        out += l + "\n";
    }
    return out;
}

// Rows of a story: per row, its visible cells, each as "c" or, in a vertical merge, "v+" (first)
// or "v-" (covered).
std::vector<std::string> TableShape(const Story& s) {
    std::vector<std::string> shape;
    for (const Anchor& an : s.Anchors()) {
        if (const TableRow* row = std::get_if<TableRow>(&an.data)) {
            std::string r;
            for (const TableCell& c : row->cells) {
                if (c.hMerge == TableCell::Merge::Continue) {
                    continue;
                }
                r += c.vMerge == TableCell::Merge::Start      ? "v+ "
                     : c.vMerge == TableCell::Merge::Continue ? "v- "
                                                              : "c ";
            }
            shape.push_back(r);
        }
    }
    return shape;
}

// The visible characters of a story with their bold, italic and size, for comparing formats.
std::string Formats(const Story& s) {
    std::string out;
    for (int k = 0; k < s.Length(); ++k) {
        const char16_t c = s.CharAt(k);
        const CharFormat& f = s.CharFormatAt(k);
        if (f.hidden || IsParagraphEnd(c) || c == kObjectChar || c == u' ') {
            continue;
        }
        char buf[64];
        std::snprintf(buf, sizeof(buf), "%s%s%d ", f.bold ? "b" : "", f.italic ? "i" : "", f.size);
        out += kv::Utf16ToUtf8(std::u16string(1, c)) + buf;
    }
    return out;
}

// Runs the suite once over a folder: converts every listed file to the given filter into out.
bool Convert(const fs::path& profile, const fs::path& dir, const std::string& filter, const std::string& out,
             const std::vector<std::string>& files) {
    std::string cmd = "cd '" + dir.string() + "' && HOME='" + profile.string() + "' timeout 300 soffice " +
                      "-env:UserInstallation=file://" + (profile / "user").string() +
                      " --headless --norestore --convert-to '" + filter + "' --outdir '" + out + "'";
    for (const std::string& f : files) {
        cmd += " '" + f + "'";
    }
    cmd += " > '" + (profile / "soffice.log").string() + "' 2>&1";
    return std::system(cmd.c_str()) == 0;
}

// What the program's own editor makes: lists of neighbours (list id 0) of every kind, a numbered
// list that goes on after a paragraph without a number, scripts and a right tab.
Story EditorStory() {
    Story s;
    CharFormat plain;
    s.Insert(0, u"Typed by an author: E = mc", plain);
    CharFormat sup = plain;
    sup.script = Script::Super;
    s.Insert(s.Length(), u"2", sup);
    CharFormat bold = plain;
    bold.bold = true;
    s.Insert(s.Length(), u" and ", plain);
    s.Insert(s.Length(), u"bold", bold);
    s.Insert(s.Length(), u" words.\r", plain);
    const struct {
        const char16_t* text;
        WORD numbering, style, start;
        const char16_t* bullet;
    } items[] = {{u"dot", PFN_BULLET, PFNS_PLAIN, 1, u"\u2022"},
                 {u"dash", PFN_BULLET, PFNS_PLAIN, 1, u"-"},
                 {u"from four", PFN_ARABIC, PFNS_PERIOD, 4, u""},
                 {u"five", PFN_ARABIC, PFNS_PERIOD, 4, u""},
                 {u"a paragraph of item five", PFN_ARABIC, PFNS_NONUMBER, 4, u""},
                 {u"six", PFN_ARABIC, PFNS_PERIOD, 4, u""},
                 {u"letter", PFN_LCLETTER, PFNS_PAREN, 1, u""},
                 {u"next letter", PFN_LCLETTER, PFNS_PAREN, 1, u""},
                 {u"roman from two", PFN_UCROMAN, PFNS_PARENS, 2, u""}};
    for (const auto& it : items) {
        const int at = s.Length();
        s.Insert(at, std::u16string(it.text) + u"\r", plain);
        ParaFormat pf;
        pf.numbering = it.numbering;
        pf.numberingStyle = it.style;
        pf.numberingStart = it.start;
        if (*it.bullet)
            pf.bulletText = it.bullet;
        pf.startIndent = 360;
        pf.offset = 360;
        s.SetParaFormat(s.ParagraphOf(at), pf);
    }
    const int at = s.Length();
    s.Insert(at, u"Name\t12.50", plain);
    ParaFormat tabs;
    tabs.AddTab(4000, TabAlign::Right);
    s.SetParaFormat(s.ParagraphOf(at), tabs);
    return s;
}

struct Document {
    std::string name;
    bool original = true;                     // false: made here, the suite has no text of it
    std::vector<std::string> suiteText;       // the suite's text of the original
    Story read;                               // our reading of the suite's (or the hand-written) RTF
    std::string ours;                         // what we write from it
    std::vector<std::string> suiteTextOfOurs; // the suite's text of what we wrote
    Story readBack;                           // our reading of the suite's RTF of what we wrote
};

struct SuiteRun {
    bool available = false;
    std::string error;
    std::vector<Document> documents;
};

// The conversions take some seconds each: they run once for all the checks.
const SuiteRun& Suite() {
    static SuiteRun run = [] {
        SuiteRun r;
        if (std::system("command -v soffice > /dev/null 2>&1") != 0) {
            return r;
        }
        r.available = true;
        static kvtest::TempDir dir; // lives as long as the process, so do the files
        const fs::path root = dir.path();
        const fs::path profile = root / "profile";
        fs::create_directories(profile);
        const fs::path source = fs::path(KV_TEST_SOURCE_DIR) / "platform/rtf/office";
        std::vector<std::string> docx, all;
        for (const char* name : kDocuments) {
            fs::copy_file(source / name, root / name);
            all.push_back(name);
            if (Stem(name) + ".docx" == name) {
                docx.push_back(name);
            }
        }
        // 1. the suite's RTF of each Word document
        if (!Convert(profile, root, "rtf", (root / "suite-rtf").string(), docx)) {
            r.error = "soffice could not convert the Word documents to RTF";
            return r;
        }
        // 2. we read the RTF and write ours
        std::vector<std::string> ours;
        for (const char* name : kDocuments) {
            Document d;
            d.name = name;
            const bool isDocx = Stem(name) + ".docx" == name;
            const std::string rtf = kvtest::ReadBytes(
                isDocx ? (root / "suite-rtf" / (Stem(name) + ".rtf")).string() : (root / name).string());
            if (!ReadRtf(rtf, d.read, rtftest::ControlOptions())) {
                r.error = std::string("no RTF for ") + name;
                return r;
            }
            d.ours = WriteRtf(d.read);
            dir.Write("ours/" + Stem(name) + ".ours.rtf", d.ours);
            ours.push_back("ours/" + Stem(name) + ".ours.rtf");
            r.documents.push_back(std::move(d));
        }
        {
            Document d;
            d.name = "editor.rtf";
            d.original = false;
            d.read = EditorStory();
            d.ours = WriteRtf(d.read);
            dir.Write("ours/editor.ours.rtf", d.ours);
            ours.push_back("ours/editor.ours.rtf");
            r.documents.push_back(std::move(d));
        }
        // 3. the suite's text of the originals and of ours; 4. its RTF of ours
        std::vector<std::string> toText = all;
        toText.insert(toText.end(), ours.begin(), ours.end());
        if (!Convert(profile, root, "txt:Text (encoded):UTF8", (root / "text").string(), toText) ||
            !Convert(profile, root, "rtf", (root / "suite-rtf-of-ours").string(), ours)) {
            r.error = "soffice could not convert to text or RTF";
            return r;
        }
        for (Document& d : r.documents) {
            const std::string stem = Stem(d.name);
            d.suiteText = SuiteLines(kvtest::ReadBytes((root / "text" / (stem + ".txt")).string()));
            d.suiteTextOfOurs =
                SuiteLines(kvtest::ReadBytes((root / "text" / (stem + ".ours.txt")).string()));
            ReadRtf(kvtest::ReadBytes((root / "suite-rtf-of-ours" / (stem + ".ours.rtf")).string()),
                    d.readBack, rtftest::ControlOptions());
        }
        return r;
    }();
    return run;
}

// The suite is part of the build environment (scripts/install-deps.sh): in CI its absence fails.
#define REQUIRE_SUITE()                                                                                      \
    do {                                                                                                     \
        if (!Suite().available) {                                                                            \
            KV_REQUIRE_OR_SKIP("soffice is not installed");                                                  \
        }                                                                                                    \
        ASSERT_EQ(Suite().error, "");                                                                        \
    } while (0)

} // namespace

// One test, so that the suite's conversions (some seconds each) run once:
// (a) what we read from each document is the suite's text of it, list labels included;
// (b) the suite reads what we write with the same text, list labels, formats and table shape;
// (c) each document, as we read it, survives our own write and read unchanged.
TEST(RtfWriter, TheOfficeSuiteReadsWhatWeWrite) {
    REQUIRE_SUITE();
    for (const Document& d : Suite().documents) {
        SCOPED_TRACE(d.name);
        const std::string ours = Joined(OurLines(d.read));
        if (d.original) {
            EXPECT_EQ(ours, Joined(d.suiteText)) << "(a) our reading against the suite's text";
        }
        EXPECT_EQ(Joined(d.suiteTextOfOurs), ours) << "(b) the suite's text of what we wrote";
        EXPECT_EQ(Joined(OurLines(d.readBack)), ours) << "(b) the suite's RTF of what we wrote";
        EXPECT_EQ(Formats(d.readBack), Formats(d.read)) << "(b) bold, italic and sizes";
        EXPECT_EQ(TableShape(d.readBack), TableShape(d.read)) << "(b) table shape";
        Story back;
        ASSERT_TRUE(ReadRtf(d.ours, back, rtftest::ControlOptions()));
        EXPECT_EQ(rtftest::Difference(back, d.read), "") << "(c) our own write and read";
    }
}
