// A generated folder that looks like a published course: pages, scripts and style sheets, PNG,
// JPEG and MP3-like media, and the awkward cases (empty, one byte, one repeated byte, random
// bytes, names with blanks and accents, already compressed files). Deterministic.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kvtest {

struct CorpusFile {
    std::string path; // relative, "/" between folders, UTF-8
    std::string bytes;
    bool text = false;   // markup, script or style sheet
    bool stored = false; // an extension the writer stores
};

std::vector<CorpusFile> MakeCourseCorpus();
// Writes the files below root (folders created).
void WriteCorpus(const std::filesystem::path& root, const std::vector<CorpusFile>& files);

} // namespace kvtest
