/*
 * Generates the file contents of a made-up course and writes them to disk. MakeCourseCorpus passes
 * one seeded generator through the content builders, so what a builder yields depends on how many
 * numbers were drawn before it; adding, dropping or moving a generated file changes the random
 * content of later ones. The text builders join fixed markup with words and numbers through Put,
 * while the media builders wrap random bytes in format headers. WriteCorpus takes the finished
 * list and generates nothing itself.
 */
#include "ZipCorpus.h"

#include <fstream>
#include <random>
#include <type_traits>

namespace kvtest {
namespace {
// Script and StyleSheet pick with % 28, the number of words here, so the two must stay in step.
// The words start in lower case, which Sentence relies on.
const char* const kWords[] = {"course",  "screen",   "learner", "question", "answer",   "feedback",
                              "correct", "module",   "lesson",  "topic",    "select",   "the",
                              "a",       "to",       "and",     "of",       "your",     "click",
                              "next",    "back",     "score",   "attempt",  "complete", "review",
                              "summary", "glossary", "safety",  "procedure"};

// words must be at least 1, as the first letter is rewritten: 'c' (99) becomes 99 - 97 + 65 = 67,
// 'C'.
std::string Sentence(std::mt19937& rng, int words) {
    std::string s;
    for (int i = 0; i < words; ++i) {
        if (i != 0) {
            s += ' ';
        }
        s += kWords[rng() % (sizeof kWords / sizeof kWords[0])];
    }
    s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s + ".";
}

// Appends each piece in turn (numbers as decimal text).
void Put(std::string&) {}
// A char counts as arithmetic and would come out as its number. Literals are added up to their
// first zero byte, so pieces with zeros inside must be passed as std::string.
template <class T, class... R> void Put(std::string& s, const T& first, const R&... rest) {
    if constexpr (std::is_arithmetic_v<T>) {
        s += std::to_string(first);
    } else {
        s += first;
    }
    Put(s, rest...);
}

std::string Page(std::mt19937& rng, int number) {
    std::string s;
    Put(s, "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Screen ", number,
        "</title>\n<link rel=\"stylesheet\" href=\"../styles/course.css\">\n<script src=\"../scripts/ksv.js\"></script>\n"
        "</head>\n<body onload=\"ksv.updatePage('",
        number, "_1m')\">\n<div id=\"page\" class=\"screen\">\n");
    int objects = 8 + static_cast<int>(rng() % 12);
    for (int i = 0; i < objects; ++i) {
        // Drawn into variables first: the order in which call arguments are evaluated is not
        // fixed, so several draws inside one Put could differ between compilers.
        unsigned left = rng() % 900;
        unsigned top = rng() % 600;
        unsigned width = 100 + rng() % 400;
        unsigned height = 20 + rng() % 200;
        Put(s, "  <div id=\"obj", i, "\" class=\"textbox\" style=\"position:absolute; left:", left,
            "px; top:", top, "px; width:", width, "px; height:", height, "px; z-index:", i + 1, ";\">\n");
        // From 100000 to 999998, so always six digits, which read as a hex colour.
        unsigned color = 100000 + rng() % 899999;
        Put(s, "    <p style=\"font-family:Arial; font-size:14px; color:#", color, ";\">",
            Sentence(rng, 6 + static_cast<int>(rng() % 20)), "</p>\n  </div>\n");
    }
    s += "</div>\n</body>\n</html>\n";
    return s;
}

std::string Script(std::mt19937& rng) {
    std::string s = "// Course run-time\n\"use strict\";\nvar ksv = ksv || {};\n";
    // The index in each function name keeps names apart when a word comes up again.
    for (int i = 0; i < 400; ++i) {
        const char* word = kWords[rng() % 28];
        unsigned attempts = rng() % 5;
        unsigned page = rng() % 50;
        unsigned object = rng() % 30;
        unsigned score = rng() % 10;
        Put(s, "ksv.", word, i, " = function (page, state) {\n  if (!state || state.attempts > ", attempts,
            ") {\n    return ksv.gotoNewPage(page + ", page,
            ");\n  }\n  var el = document.getElementById(\"obj", object,
            "\");\n  el.style.display = \"block\";\n  ksv.score += ", score, ";\n  return true;\n};\n");
    }
    return s;
}

std::string StyleSheet(std::mt19937& rng) {
    std::string s;
    for (int i = 0; i < 300; ++i) {
        const char* word = kWords[rng() % 28];
        unsigned margin = rng() % 20;
        unsigned padding = rng() % 10;
        unsigned color = 100000 + rng() % 899999;
        Put(s, ".", word, "-", i, " {\n  margin: ", margin, "px;\n  padding: ", padding,
            "px 4px;\n  font-family: Arial, Helvetica, sans-serif;\n  color: #", color, ";\n}\n");
    }
    return s;
}

std::string RandomBytes(std::mt19937& rng, std::size_t n) {
    std::string s(n, '\0');
    for (auto& c : s) {
        // Keeps the low eight bits of one draw per byte.
        c = static_cast<char>(rng());
    }
    return s;
}

// Highest byte first: 640 gives 00 00 02 80.
std::string Be32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

// Signature, IHDR and IDAT chunks around compressed-looking data.
std::string PngLike(std::mt19937& rng, std::size_t n) {
    std::string s = "\x89PNG\r\n\x1a\n";
    // The chunk length 13 is two four-byte sizes plus the five bytes after them. Random numbers
    // fill the checksum places of this chunk and the next, so the result only resembles a PNG.
    Put(s, Be32(13), "IHDR", Be32(640), Be32(480), std::string("\x08\x06\x00\x00\x00", 5), Be32(rng()));
    std::string data = RandomBytes(rng, n);
    Put(s, Be32(static_cast<std::uint32_t>(data.size())), "IDAT", data, Be32(rng()));
    Put(s, Be32(0), "IEND", Be32(0xAE426082));
    return s;
}

std::string JpegLike(std::mt19937& rng, std::size_t n) {
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    std::string s("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x48\x00\x48\x00\x00", 20);
    s += std::string("\xFF\xDB\x00\x43\x00", 5);
    // These are 64 table values from 1 to 16. With the id byte and the two length bytes they make
    // up the 0x43 = 67 announced above.
    for (int i = 0; i < 64; ++i) {
        s += static_cast<char>(1 + i / 4);
    }
    s += std::string("\xFF\xDA\x00\x0C\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00", 14);
    std::string scan = RandomBytes(rng, n);
    for (auto& c : scan) {
        // 0xFF starts a marker, so none may appear in the scan before the closing FF D9.
        if (c == '\xFF') {
            c = '\x7F';
        }
    }
    return s + scan + "\xFF\xD9";
}

// An ID3 tag, then frames of a four-byte header and entropy-coded payload.
std::string Mp3Like(std::mt19937& rng, std::size_t frames) {
    // The last byte gives the tag size, 10, matched by the ten zeros that follow.
    std::string s("ID3\x03\x00\x00\x00\x00\x00\x0A", 10);
    s += std::string(10, '\0');
    for (std::size_t i = 0; i < frames; ++i) {
        s += std::string("\xFF\xFB\x90\x64", 4) + RandomBytes(rng, 413);
    }
    return s;
}
} // namespace

std::vector<CorpusFile> MakeCourseCorpus() {
    // The standard fixes the output of mt19937 for a given seed, so the numbers do not vary
    // between platforms.
    std::mt19937 rng(20240601);
    std::vector<CorpusFile> files;
    auto add = [&](std::string path, std::string bytes, bool text = false, bool stored = false) {
        files.push_back({std::move(path), std::move(bytes), text, stored});
    };
    add("index.html", Page(rng, 0), true);
    for (int i = 1; i <= 40; ++i) {
        add("content/page_" + std::to_string(i) + ".html", Page(rng, i), true);
    }
    add("scripts/ksv.js", Script(rng), true);
    add("scripts/pages.js", Script(rng), true);
    add("styles/course.css", StyleSheet(rng), true);
    for (int i = 1; i <= 6; ++i) {
        add("images/picture_" + std::to_string(i) + ".png", PngLike(rng, 20000 + rng() % 60000));
        add("images/photo_" + std::to_string(i) + ".jpg", JpegLike(rng, 30000 + rng() % 90000));
    }
    add("media/narration.mp3", Mp3Like(rng, 600));
    add("media/music.mp3", Mp3Like(rng, 250));
    add("content/empty.txt", "");
    add("content/one.txt", "x");
    // Far longer than deflate's 32 KiB window and its longest match of 258 bytes.
    add("content/repeated.bin", std::string(300 * 1024, '\x7A'));
    add("content/random.bin", RandomBytes(rng, 1024 * 1024));
    add("content/my notes.html", Page(rng, 99), true);
    add("content/caf\xC3\xA9.html", Page(rng, 98), true);
    // The capitals check that the extension is recognised in upper case too.
    add("content/Data.ZIP", RandomBytes(rng, 5000), false, true);
    add("media/movie.gz", RandomBytes(rng, 7000), false, true);
    return files;
}

void WriteCorpus(const std::filesystem::path& root, const std::vector<CorpusFile>& files) {
    for (const CorpusFile& f : files) {
        std::filesystem::path p = root / f.path; // paths are UTF-8, as the file system takes them
        std::filesystem::create_directories(p.parent_path());
        std::ofstream out(p, std::ios::binary);
        out.write(f.bytes.data(), static_cast<std::streamsize>(f.bytes.size()));
    }
}

} // namespace kvtest
