/*
 * Makes the sample decks by running a Python script through the shell, and runs the extractor
 * programs the same way with their streams redirected to files. The decks are written at the first
 * call of SalesDecks and held in a static until the test program ends. A failed script leaves the
 * folder empty with a reason beside it, so tests can skip. An extractor run gets its own temporary
 * folder, whose files are read back before the call returns.
 */
#include "SalesFixtures.h"

#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <sys/wait.h>

namespace kvtest {
namespace {
struct SalesFolder {
    TempDir dir;
    std::string folder;
    std::string why;
};

// Quotes a word for the shell. A single quote inside closes the quoting, is escaped and opens it
// again: it's becomes 'it'\''s'.
std::string SalesQuoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}
} // namespace

const std::string& SalesDecks(std::string* why) {
    // A failure is kept as well, so the script is not tried again for the next test.
    static std::unique_ptr<SalesFolder> made = [] {
        auto f = std::make_unique<SalesFolder>();
        const std::string script = std::string(KV_TEST_SOURCE_DIR) + "/deckscribe/fixtures/make-sales.py";
        const char* python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
        const std::string out = f->dir / "decks";
        const std::string command =
            std::string(python) + " " + SalesQuoted(script) + " " + SalesQuoted(out) + " >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) {
            f->why = "make-sales.py failed (python3 missing?)";
        } else {
            f->folder = out;
        }
        return f;
    }();
    if (why != nullptr) {
        *why = made->why;
    }
    return made->folder;
}

int RunExtractor(const std::string& program, const std::string& tail, std::string* errors,
                 const std::string& input, std::string* output) {
    TempDir io;
    const std::string in = io.Write("in.txt", input);
    const std::string err = io / "err.txt";
    const std::string outFile = io / "out.txt";
    // Extractors run as the importer starts them: without a display (deckscribe by hand asks on
    // the terminal then).
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + SalesQuoted(program) +
                                (tail.empty() ? std::string() : " " + SalesQuoted(tail)) + " <" +
                                SalesQuoted(in) + " >" + SalesQuoted(outFile) + " 2>" + SalesQuoted(err);
    const int status = std::system(command.c_str());
    if (errors != nullptr) {
        *errors = ReadBytes(err);
    }
    if (output != nullptr) {
        *output = ReadBytes(outFile);
    }
    // The exit status has a meaning only after a normal end.
    if (status == -1 || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}
} // namespace kvtest
