// kvcourse: a developer tool that shows what a course file holds, for tests and reviews.
//
// Usage:
//   kvcourse dump COURSE.ksv
//   kvcourse publish COURSE.ksv MODE FOLDER [--replace]
//   kvcourse import COURSE.ksv DOCUMENT... [--theme NAME]
//
// Prints the settings block (each stored value in stored order, numbered), the button table, every
// screen of the main, popup and glossary lists and the background screen (id, name, type) and
// every object on it (its kind, rectangle and stored fields), one line a field, on standard output.
// Messages the course shows while it opens go to standard error. On a file that cannot be opened
// it prints the open message and exits with 1; on bad usage with 2.
// publish runs the publisher for MODE (standalone, lan, web, lms, app, remote or 1 to 6) into
// FOLDER and prints its messages; it empties a FOLDER that holds files only with --replace.
// import makes a new course from the documents (Word documents and decks) as the Import view
// does (one document: a linear course; several: one topic each), prints the import's messages, its
// progress through decks ("progress: Slide 2 of 9 imported (LibreOffice: 3.1 s)"), the screens
// made and the pictures it could not place, and saves the course; 1 when the import did not
// complete.
// Installed data (templates, themes, run-time) is read from beside the tool, as the program
// reads its own (the build lays the tool beside the program), or from KV_PROGRAM_FOLDER when set.
// Settings (the app package's customer identifier ...) are the program's own.
#include "CourseDump.h"
#include "CourseImport.h"
#include "CoursePublish.h"

#include "document/KestrovaDoc.h"
#include "document/builders/DocumentBuilders.h"
#include "platform/base/system/LargePages.h"
#include "platform/base/system/MessageBox.h"
#include "shell/ProgramInfo.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
// Writes each message to standard error and answers the default button.
class StderrMessages : public kv::MessageBoxService {
public:
    StderrMessages() : m_previous(kv::SetMessageBoxService(this)) {}
    ~StderrMessages() override { kv::SetMessageBoxService(m_previous); }
    int Show(const kv::MessageBoxRequest& request) override {
        std::fprintf(stderr, "message: %s\n", request.text.ToUtf8().c_str());
        return kv::MessageBoxDefaultButton(request.type);
    }

private:
    kv::MessageBoxService* m_previous;
};
} // namespace

constexpr const char* kUsage =
    "usage: kvcourse dump COURSE.ksv\n"
    "       kvcourse publish COURSE.ksv MODE FOLDER [--replace]\n"
    "       kvcourse import COURSE.ksv DOCUMENT... [--theme NAME]\n"
    "MODE: standalone, lan, web, lms, app, remote (or 1 to 6).\n"
    "Environment: KV_PROGRAM_FOLDER, the program's installed data folder, when kvcourse does not\n"
    "run beside the program (an installed one reads <prefix>/share/kestrova). The settings are the\n"
    "program's, in $XDG_CONFIG_HOME/kestrova.\n";

int main(int argc, char** argv) {
    kv::UseLargeMemoryPages(argv);
    if (const char* programFolder = std::getenv("KV_PROGRAM_FOLDER");
        programFolder != nullptr && *programFolder) {
        kv::SetAppFolder(CString::FromUtf8(programFolder));
    }
    kv::UseProgramProfile();
    kv::InstallTopicButtonConversion();
    if (argc >= 5 && std::strcmp(argv[1], "publish") == 0) {
        const bool replace = argc == 6 && std::strcmp(argv[5], "--replace") == 0;
        if (argc == 5 || replace) {
            return kv::PublishCourseCommand(argv[2], argv[3], argv[4], replace);
        }
    }
    if (argc >= 4 && std::strcmp(argv[1], "import") == 0) {
        std::vector<std::string> documents;
        std::string theme;
        bool usable = true;
        for (int i = 3; i < argc; ++i) {
            if (std::strcmp(argv[i], "--theme") == 0) {
                usable = usable && i + 1 < argc && theme.empty();
                theme = i + 1 < argc ? argv[++i] : "";
            } else {
                documents.emplace_back(argv[i]);
            }
        }
        if (usable && !documents.empty()) {
            return kv::ImportCourseCommand(argv[2], documents, theme);
        }
    }
    if (argc != 3 || std::strcmp(argv[1], "dump") != 0) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    StderrMessages messages;
    CKestrovaDoc doc;
    kv::SettingsCapture settings;
    if (!doc.OpenCourseFile(CString::FromUtf8(argv[2]))) {
        return 1;
    }
    const std::string text = kv::DumpCourse(doc, settings.Text());
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}
