/*
 * Generates Word documents, import cases and decks with Python scripts, and converts single files
 * of them with soffice. Each set is made on the first request and kept in a function-local static
 * for the rest of the program; a failure is kept the same way, so a script is not run again.
 * Callers get a folder, or an empty path with the reason. The conversions start from these
 * folders, write their result beside the source and return a result that already exists without
 * starting soffice.
 */
#include "platform/office/OfficeFixtures.h"

#include "platform/office/LibreOfficeService.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace kvtest {
namespace {
// The result of one script run. On success folder is a path inside dir, so dir has to live as long
// as the path is used; on failure folder stays empty and why holds the reason.
struct FixtureFolder {
    TempDir dir;
    std::string folder;
    std::string why;
};

// The documents a fixture script writes into a folder of the program's temporary folder.
std::unique_ptr<FixtureFolder> MadeBy(const char* script, const char* folder, const char* failure,
                                      const char* arguments = "") {
    auto f = std::make_unique<FixtureFolder>();
    const std::string path = std::string(KV_TEST_SOURCE_DIR) + "/import/fixtures/" + script;
    // The system's python, where Debian's python3-docx is.
    const char* python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    // The quotes let paths with spaces through the shell. The arguments are appended bare, so they
    // must bring their own leading space, as " --bench 30" does.
    const std::string out = f->dir / folder;
    const std::string command =
        std::string(python) + " '" + path + "' '" + out + "'" + arguments + " >/dev/null 2>&1";
    // A missing python lands here as well, since the shell then returns a non-zero status. The
    // output is discarded, so the caller's fixed text is the reason given.
    if (std::system(command.c_str()) != 0) {
        f->why = failure;
    } else {
        f->folder = out;
    }
    return f;
}

FixtureFolder& Fixtures() {
    // Initialised once, even when threads race for it, and the references handed out stay good
    // until the program ends.
    static std::unique_ptr<FixtureFolder> made =
        MadeBy("make-fixtures.py", "docs", "make-fixtures.py failed (python3-docx missing?)");
    return *made;
}
FixtureFolder& DeckFolder() {
    // With the 30-slide decks of the bench, for the tests of whole imports.
    static std::unique_ptr<FixtureFolder> made =
        MadeBy("make-deck.py", "decks", "make-deck.py failed (python3 missing?)", " --bench 30");
    return *made;
}
FixtureFolder& CaseFolder() {
    static std::unique_ptr<FixtureFolder> made =
        MadeBy("make-import-cases.py", "cases", "make-import-cases.py failed (python3-docx missing?)");
    return *made;
}
} // namespace

const std::string& ImportCaseFixtures(std::string* why) {
    // On success this writes an empty reason, which clears an older one. Without why, a failure
    // shows only as the empty folder.
    if (why != nullptr) {
        *why = CaseFolder().why;
    }
    return CaseFolder().folder;
}

const std::string& DeckFixtures(std::string* why) {
    if (why != nullptr) {
        *why = DeckFolder().why;
    }
    return DeckFolder().folder;
}

// Unlike DeckFixtures, this needs a why that is not null, because the failures below write through
// it.
std::string ConvertedDeckFixture(const std::string& name, std::string* why) {
    const std::string& folder = DeckFixtures(why);
    if (folder.empty()) {
        return {};
    }
    // Only the last ending is replaced: "deck.pptx" gives "deck.ppt".
    const std::string target = folder + "/" + std::filesystem::path(name).stem().string() + ".ppt";
    if (std::filesystem::exists(target)) {
        return target;
    }
    if (kv::office::LibreOfficeService::FindProgram().IsEmpty()) {
        *why = "soffice is not installed";
        return {};
    }
    // The profile lies beside the deck folder, not in it, so that the folder holds no profile
    // files.
    const std::string profile = DeckFolder().dir / "profile-ppt";
    const std::vector<CString> args = {kv::office::LibreOfficeService::FindProgram(),
                                       CString("-env:UserInstallation=file://" + profile),
                                       u"--headless",
                                       u"--norestore",
                                       u"--convert-to",
                                       u"ppt:MS PowerPoint 97",
                                       u"--outdir",
                                       CString(folder),
                                       CString(folder + "/" + name)};
    // An exit code of 0 is not enough, the file must be there too. A run ended at the 180 s limit
    // returns -2 and fails here.
    if (kv::office::RunWithTimeLimit(args, 180) != 0 || !std::filesystem::exists(target)) {
        *why = "soffice could not convert " + name;
        return {};
    }
    return target;
}

const std::string& WordFixtures(std::string* why) {
    if (why != nullptr) {
        *why = Fixtures().why;
    }
    return Fixtures().folder;
}

std::string ConvertedFixture(const std::string& name, const std::string& format, std::string* why) {
    const std::string& folder = WordFixtures(why);
    if (folder.empty()) {
        return {};
    }
    // The target is also the key for reuse: "layer.docx" as "rtf" is layer.rtf, and a second
    // request finds it.
    const std::string target = folder + "/" + std::filesystem::path(name).stem().string() + "." + format;
    if (std::filesystem::exists(target)) {
        return target;
    }
    if (kv::office::LibreOfficeService::FindProgram().IsEmpty()) {
        *why = "soffice is not installed";
        return {};
    }
    const std::string profile = Fixtures().dir / ("profile-" + format);
    // Every format but "doc" gets the RTF filter while the target keeps the format's own ending,
    // so another format would fail at the check for the target.
    const std::string filter = format == "doc" ? "doc:MS Word 97" : "rtf";
    const std::vector<CString> args = {kv::office::LibreOfficeService::FindProgram(),
                                       CString("-env:UserInstallation=file://" + profile),
                                       u"--headless",
                                       u"--norestore",
                                       u"--convert-to",
                                       CString(filter),
                                       u"--outdir",
                                       CString(folder),
                                       CString(folder + "/" + name)};
    if (kv::office::RunWithTimeLimit(args, 180) != 0 || !std::filesystem::exists(target)) {
        *why = "soffice could not convert " + name;
        return {};
    }
    return target;
}
} // namespace kvtest
