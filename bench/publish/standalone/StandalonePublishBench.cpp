// A Standalone publish of a generated course of 200 screens (text boxes, tables, true/false
// questions, a glossary) with the installed run-time and theme of the data folder, on two cores.
// Prints the time of the whole run; the goal is under 5 s.
#include "document/CourseTree.h"
#include "document/KestrovaDoc.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "platform/base/system/MessageBox.h"
#include "publish/engine/Publish.h"
#include "publish/questions/PageFileWriters.h"
#include "questions/quiz/ComponentTrueFalse.h"
#include "shell/ProgramInfo.h"

#include <sched.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {
// Generates a course in memory, publishes it once into a temporary folder, and checks the outcome
// by the text of the last message box. The processor limit, data folder, page writers and message
// service are set up before the engine runs. FinalMessage answers boxes in place of a user, so the
// run needs no one at the screen. The published files are counted before the folder is removed,
// and the exit status depends on the message, not on the time.
constexpr int kScreens = 200;

// Keeps the process on the first two processors it may use.
int UseTwoCores() {
    cpu_set_t allowed;
    // CPU_SET only adds bits, so both sets must be emptied before use.
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) {
        return 0;
    }
    cpu_set_t two;
    CPU_ZERO(&two);
    int taken = 0;
    // With processors 3, 5 and 7 allowed, the new set holds 3 and 5 and the result is 2; with one
    // allowed, the result is 1.
    for (int cpu = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &two);
            ++taken;
        }
    }
    // A result of 0 means that the limit could not be set. The benchmark still runs then,
    // unpinned, and prints 0 cores.
    return sched_setaffinity(0, sizeof two, &two) == 0 ? taken : 0;
}

// Replies to each box with its default button and keeps only the latest text, so after the run
// last holds the closing message that main tests.
class FinalMessage : public kv::MessageBoxService {
public:
    int Show(const kv::MessageBoxRequest& request) override {
        last = request.text;
        return kv::MessageBoxDefaultButton(request.type);
    }
    CString last;
};

// Returns the object under its own type, so the caller can go on with methods such as GetEdit.
// Objects are appended, so the order of calls is their order on the screen.
template <class T> T* Place(CMetaMPage* screen, T* object, int left, int top, int right, int bottom) {
    object->SetPosition(CRect(left, top, right, bottom), FALSE);
    object->SetPage(screen);
    screen->Components.AddTail(object);
    return object;
}

void Generate(CKestrovaDoc& doc) {
    doc.Theme = u"Classical";
    doc.CourseName = u"Bench Course";
    doc.BackgroundScreen = new CMetaMPage(90000, u"Background", u"", u"", 0, u"0", 11, -1);
    for (int i = 0; i < kScreens; ++i) {
        // Indexes 3, 7 and so on up to 199 are questions, which makes 50 question screens and 150
        // text screens.
        const bool question = i % 4 == 3;
        auto* screen = new CMetaMPage(i + 1, CString::Formatted(u"Screen %d", i + 1), u"Banner", u"", 0,
                                      CString::Formatted(u"%d", i + 1), question ? 3 : 2, -1);
        screen->SearchWords = {CString::Formatted(u"word%d", i), u"course"};
        if (question) {
            auto* q = new CComponentTrueFalse();
            q->SetWrongFeedback(u"Not quite: \"look again\".");
            q->SetCorrectFeedback(u"Yes.\nWell done.");
            q->SetValid(TRUE, FALSE);
            Place(screen, q, 40, 90, 640, 400);
        } else {
            auto* box = Place(screen, new CComponentTextbox(nullptr), 40, 90, 640, 400);
            box->GetEdit().SetWindowText(CString::Formatted(
                u"Paragraph one of screen %d, long enough to wrap over a few lines of the box.\r"
                u"A second paragraph with \"quotes\" and a back\\slash.\rA third one.",
                i + 1));
            // Indexes 1, 9 and so on up to 193 add a table, 25 in all, placed from 420 down so
            // that it starts below the text box ending at 400.
            if (i % 8 == 1) {
                auto* table = Place(screen,
                                    new CComponentTable(nullptr, 3, 3, 1, 1, 2, RGB(255, 255, 255), u"Data",
                                                        2, FALSE, 0, FALSE, 0, 0),
                                    40, 420, 640, 560);
                table->SetCellText(u"cell", 1, 1);
            }
        }
        doc.Screens.AddTail(screen);
    }
    for (int i = 0; i < 20; ++i) {
        // Numbers from 80000 keep the terms apart from the screens' 1 to 200 and the background's
        // 90000.
        auto* term = new CMetaMPage(80000 + i, CString::Formatted(u"Term %d", i), u"", u"", 0,
                                    CString::Formatted(u"G%d", i + 1), 9, -1);
        auto* box = Place(term, new CComponentTextbox(nullptr), 10, 10, 400, 200);
        box->GetEdit().SetWindowText(u"An explanation of the term.");
        doc.GlossaryScreens.AddTail(term);
    }
}
} // namespace

int main() {
    // Comes first because the limit applies to the calling thread, and threads started later
    // inherit it.
    const int cores = UseTwoCores();
    kv::SetAppFolder(CString(KV_DATA_DIR "/"));
    kv::InstallPageFileWriters();
    FinalMessage messages;
    kv::MessageBoxService* previous = kv::SetMessageBoxService(&messages);
    // The process number in the name keeps two runs at the same time out of each other's folder.
    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / ("kv-publish-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(work);
    double seconds = 0;
    {
        CKestrovaDoc doc;
        doc.SetPathName(CString((work / "Bench Course.ksv").string()));
        Generate(doc);
        kv::CourseTree tree;
        // Filled only after Generate, since before it the document has no screens to take in.
        tree.Fill(doc);
        const CString out((work / "published").string());
        CPublish engine(&doc, out, u"bench", &tree);
        const auto start = std::chrono::steady_clock::now();
        engine.PublishStandalone();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // The service points at a local object, so the former one is put back before messages goes out
    // of scope.
    kv::SetMessageBoxService(previous);
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(work / "published")) {
        files += entry.is_regular_file() ? 1 : 0;
    }
    std::printf("%s\n", messages.last.ToUtf8().c_str());
    std::printf("Standalone publish of %d screens on %d cores: %.2f s, %d files (goal: under 5 s)\n",
                kScreens, cores, seconds, files);
    std::filesystem::remove_all(work);
    // Find must return 0, so the last message has to begin with this text; a different closing
    // message makes the program return 1.
    return messages.last.Find(u"Publish has completed successfully") == 0 ? 0 : 1;
}
