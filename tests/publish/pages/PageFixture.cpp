/*
 * Prepares the input of the page tests and reads their output back through node. The constructor
 * fills the fixture's program folder with templates, TestContext makes the output folders and the
 * context a writer needs, and PlaceObject puts objects on a screen. After a page is written,
 * ReadPage runs node on it through Run and turns the printed JSON strings back into plain text
 * with Unjson.
 */
#include "publish/pages/PageFixture.h"

#include "document/MetaMPage.h"
#include "objects/ComponentBase.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace kvtest {
namespace {
// Takes the first and last characters for the quotes and drops them unread; a line of fewer than
// three characters gives an empty string.
std::string Unjson(const std::string& line) {
    // The JSON strings node prints hold only the escapes JSON.stringify writes.
    std::string out;
    for (size_t i = 1; i + 1 < line.size(); ++i) {
        if (line[i] != '\\') {
            out += line[i];
            continue;
        }
        const char c = line[++i];
        switch (c) {
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case 'u': {
            // Here i stands on the u, so the four hex digits begin at i + 1. Adding 4 leaves i on
            // the last digit, and the loop's own step moves past it.
            const unsigned v = static_cast<unsigned>(std::stoul(line.substr(i + 1, 4), nullptr, 16));
            out += CString(std::u16string(1, static_cast<char16_t>(v))).ToUtf8();
            i += 4;
            break;
        }
        default:
            out += c;
            break;
        }
    }
    return out;
}
} // namespace

PageInstall::PageInstall() {
    const std::filesystem::path from = std::filesystem::path(KV_DATA_DIR) / "source" / "PlaceHolderText";
    const std::filesystem::path to = std::filesystem::path(Root()) / "source" / "PlaceHolderText";
    // The copy would not create missing parent folders, so the whole target path is made first.
    std::filesystem::create_directories(to);
    std::filesystem::copy(from, to,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    Write("source/PlaceHolderText/Media/audio_button_play.txt",
          "<a id=\"play<~num~>\" href=\"#\" title=\"<~title~>\" style=\"position:absolute; left:<~left~>px; "
          "top:<~top~>px; width:<~width~>px; height:<~height~>px;\"><~playbtnlabel~></a>\n");
    Write(
        "source/PlaceHolderText/Media/audio_button_stop.txt",
        "\"<a id='stop<~num~>' href='#' title='<~title~>' style='position:absolute; left:<~left2~>px; top:<~top2~>px; "
        "width:<~width2~>px; height:<~height2~>px;'><~stopbtnlabel~></a>\"\n");
    Write(
        "source/PlaceHolderText/Media/html5activity.txt",
        "<iframe src=\"media/html5activities/<~src~>\" style=\"position:absolute; left:<~left~>px; top:<~top~>px; "
        "width:<~width~>px; height:<~height~>px;\"></iframe>\n");
}

CComponentBase* PlaceObject(CMetaMPage* screen, CComponentBase* object, const CRect& rect) {
    object->SetPosition(rect, FALSE);
    object->SetPage(screen);
    screen->Components.AddTail(object);
    return object;
}

kv::PageContext TestContext(FixtureCourse& course, const std::string& folder, int mode) {
    kv::PageContext c;
    // The context keeps a pointer into the course, so the course must outlive it.
    c.doc = &course.doc;
    c.targetFolder = CString(folder);
    c.prefix = u"course";
    c.mode = mode;
    c.rich = kv::CourseRichSettings(&course.doc);
    std::filesystem::create_directories(folder + "/content/images");
    std::filesystem::create_directories(folder + "/content/media");
    return c;
}

// Gives -1 both when the pipe cannot be opened and when the shell is ended by a signal. Only
// standard output is captured, so callers that want error text add 2>&1.
std::pair<int, std::string> Run(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return {-1, out};
    }
    char buf[4096];
    size_t n = 0;
    // Reads to the end before pclose, so the child can finish writing all its output.
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) {
        out.append(buf, n);
    }
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

bool NodeMissing() {
    return Run("node --version >/dev/null 2>&1").first != 0;
}

PageRead ReadPage(const std::string& path) {
    PageRead r;
    // The path stands in single quotes for the shell, so it must not contain one itself.
    r.check = Run("node --check '" + path + "' 2>&1").first;
    const auto [code, text] =
        Run("node '" KV_TEST_SOURCE_DIR "/publish/pages/page-read.js' '" + path + "' 2>&1");
    std::istringstream lines(text);
    std::string first, second, third;
    std::getline(lines, first);
    std::getline(lines, second);
    std::getline(lines, third);
    if (code != 0 || first == "error") {
        // A first line "error" means the script reported a failure, with the message as JSON on
        // the second line. With other failures the whole output is kept as it came.
        r.error = first == "error" ? Unjson(second) : text;
        return r;
    }
    r.keys = first;
    r.contents = Unjson(second);
    r.scripts = Unjson(third);
    return r;
}
} // namespace kvtest
