// Saves and loads a generated course of 500 screens with 20 page objects of real kinds each (rich
// text boxes, tables, multiple-choice questions with a feedback sound) and prints the times.
// Courses: "plain"; "shared", where 4 objects a screen (2,000 in all) show one picture file;
// "distinct", where they show 2,000 different files. Each is saved (first save), saved again
// unchanged, loaded and saved, saved as a program just started would, saved in place (wall time too),
// and saved as a new course into a new folder, in turns with a "cp -r" of the course file and its
// project folder, cp run by itself with no shell between (their ratio printed; "by copy" where the
// save copied the file it had just written); those two are medians of five rounds. Then, five rounds
// in turns with a cp -r each, it is opened and saved as a new course unchanged ("by copy" where it was
// copied, with the screens those saves stored, into memory too: none when the copy was all), and
// opened, marked changed and saved as a new course (stored, for comparison); the pictures
// each save decoded and encoded follow, the file's size after each save, how many texts the load and the save
// after it read, and the fresh pages the load touched. Usage: document_bench [plain|shared|distinct]... (all
// three when none is named). With KV_BENCH_KEEP set, each course's folder is kept (and named) for comparing
// what two builds wrote. Like the program, the bench asks for large heap pages where the system gives them on
// request; GLIBC_TUNABLES=glibc.malloc.hugetlb=0 measures without them. Run it on two cores:
// taskset -c 0,1 build/bench/bench/document/document_bench.
#include "document/DocumentViews.h"
#include "document/KestrovaDoc.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/base/files/CopyLedger.h"
#include "platform/base/files/FileBytes.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/FolderOps.h"
#include "platform/base/files/Path.h"
#include "platform/base/files/UserFolders.h"
#include "platform/base/system/LargePages.h"
#include "platform/base/system/MessageBox.h"
#include "platform/image/CxImage.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "shell/CoursePage.h"
#include "shell/ProgramInfo.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {
constexpr int kScreens = 500;
constexpr int kObjectsPerScreen = 20;
constexpr int kPicturesPerScreen = 4;

enum class Pictures { None, Shared, Distinct };

double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Pages this process has touched for the first time so far: on a virtual machine each costs
// several microseconds, so a first load's time follows the memory it allocates.
long MinorFaults() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Counts the messages (an install without the built-in sounds reports each copy it cannot make).
class QuietBoxes : public kv::MessageBoxService {
public:
    int Show(const kv::MessageBoxRequest& request) override {
        if (count++ == 0) {
            std::printf("  first message: %s\n", request.text.ToUtf8().c_str());
        }
        return IDOK;
    }
    int count = 0;
};

CString WritePhoto(const CString& path, int seed) {
    CxImage picture(320, 240, 24);
    for (long y = 0; y < 240; ++y) {
        for (long x = 0; x < 320; ++x) {
            picture.SetPixelColor(x, y, RGB((x + seed) % 256, (y * 2 + seed) % 256, (x + y) % 256));
        }
    }
    picture.Save(path, CXIMAGE_FORMAT_JPG);
    return path;
}

CComponentBase* NewTextbox(int s, int o) {
    auto* box = new CComponentTextbox2(nullptr);
    box->SetDefaultFont(u"Arial", 12, 0);
    box->SetContent(CString::Formatted(
        u"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue128;}"
        u"\\pard\\f0\\fs24 Paragraph %d of screen %d with {\\b bold}, {\\i italic} and "
        u"{\\cf1 coloured} words that run on for a line or two of text.\\par "
        u"\\pard A second paragraph.\\par}",
        o, s));
    box->SetPosition(CRect(o * 10, o * 5, o * 10 + 300, o * 5 + 80), TRUE);
    return box;
}

CComponentBase* NewTable(int s) {
    auto* table = new CComponentTable(nullptr, 3, 3, 1, 1, 2, RGB(250, 250, 250), u"Summary", 2, TRUE,
                                      RGB(200, 200, 200), FALSE, 0, RGB(9, 9, 9));
    table->SetDefaultFont(u"Arial", 12, 0);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            table->SetCellText(CString::Formatted(u"cell %d.%d.%d", s, r, c), r, c);
        }
    }
    return table;
}

CComponentBase* NewQuestion(int s, const CString& sound) {
    auto* q = new CComponentMultipleChoice(nullptr);
    q->SetQuestionText(CString::Formatted(u"Which answer is right on screen %d?", s));
    CString options[kv::kChoiceOptions] = {u"One", u"Two", u"Three", u"", u""};
    BOOL correct[kv::kChoiceOptions] = {FALSE, TRUE, FALSE, FALSE, FALSE};
    q->SetChoices(options, correct);
    q->SetCorrectFeedback(u"Well done");
    q->m_bCorrectUseDefault = FALSE;
    q->m_bCorrectSoundOn = TRUE;
    q->m_strCorrectSound = sound;
    return q;
}

CComponentBase* NewPicture(int o, const CString& file) {
    auto* picture = new CComponentImage();
    picture->SetPosition(CRect(o * 10, 300, o * 10 + 160, 420), TRUE);
    picture->SetImageFile(file);
    return picture;
}

void BuildCourse(CKestrovaDoc& doc, Pictures pictures, const CString& sources) {
    const CString sound = sources + u"/Right Answer.mp3";
    kv::WriteFileAtomic(sound, std::string(20000, 'a'));
    const CString shared =
        pictures == Pictures::Shared ? WritePhoto(sources + u"/Shared Photo.jpg", 0) : CString();
    for (int s = 0; s < kScreens; ++s) {
        auto* screen = new CMetaMPage(s, CString::Formatted(u"Screen %d", s), u"", u"", 0,
                                      CString::Formatted(u"%d", s + 1), 2, -1);
        const int pictureCount = pictures == Pictures::None ? 0 : kPicturesPerScreen;
        for (int o = 0; o < kObjectsPerScreen; ++o) {
            CComponentBase* object = nullptr;
            if (o < pictureCount) {
                const int n = s * kPicturesPerScreen + o;
                object =
                    NewPicture(o, pictures == Pictures::Shared
                                      ? shared
                                      : WritePhoto(CString::Formatted(u"%s/photo%d.jpg", sources, n), n));
            } else if (o == kObjectsPerScreen - 1) {
                object = NewQuestion(s, sound);
            } else if (o % 5 == 0) {
                object = NewTable(s);
            } else {
                object = NewTextbox(s, o);
            }
            screen->AddComponent(object);
        }
        doc.AddScreen(screen, nullptr, FALSE, FALSE);
    }
}

// Screens stored so far, into a file or into memory: the progress each store shows.
long g_storedScreens = 0;

class CountingProgress : public kv::ProgressDialog {
public:
    void SetStatus(const CString& text) override {
        g_storedScreens += text.Find(u"Saving screen") == 0 ? 1 : 0;
    }
    void StepIt() override {}
    void Close() override {}
};

class CountingViews : public kv::DocumentViews {
public:
    CountingViews() : m_previous(kv::SetDocumentViews(this)) {}
    ~CountingViews() override { kv::SetDocumentViews(m_previous); }
    std::unique_ptr<kv::ProgressDialog> OpenProgress(int) override {
        return std::make_unique<CountingProgress>();
    }

private:
    kv::DocumentViews* m_previous;
};

// The pictures each save decoded and encoded, in the order of the saves.
std::string g_pictureWork;
std::string g_textsRead;
std::string g_sizes;

bool TimedSave(CKestrovaDoc& doc, const CString& path, double& seconds) {
    const long decodes = CxImage::DecodeCount();
    const long encodes = CxImage::EncodeCount();
    const double start = CpuSeconds();
    const bool saved = doc.SaveCourseFile(path) != FALSE;
    seconds = CpuSeconds() - start;
    g_pictureWork += (g_pictureWork.empty() ? "" : ", ") + std::to_string(CxImage::DecodeCount() - decodes) +
                     "/" + std::to_string(CxImage::EncodeCount() - encodes);
    kv::FileStatus written;
    kv::GetFileStatus(path, written);
    g_sizes += (g_sizes.empty() ? "" : ", ") + std::to_string(written.size);
    if (!saved) {
        std::fprintf(stderr, "save failed: %s\n", path.ToUtf8().c_str());
    }
    return saved;
}

// Text boxes and table cells whose stored text has been read, of all of them.
std::string TextsRead(CKestrovaDoc& doc) {
    int read = 0;
    int all = 0;
    for (POSITION s = doc.Screens.GetHeadPosition(); s != nullptr;) {
        CMetaMPage* screen = doc.Screens.GetNext(s);
        for (POSITION c = screen->Components.GetHeadPosition(); c != nullptr;) {
            CComponentBase* object = screen->Components.GetNext(c);
            if (auto* box = dynamic_cast<CComponentTextbox2*>(object)) {
                ++all;
                read += box->GetControl().IsReadPending() ? 0 : 1;
            } else if (auto* table = dynamic_cast<CComponentTable*>(object)) {
                for (const auto& cell : table->GetCells()) {
                    ++all;
                    read += cell->IsReadPending() ? 0 : 1;
                }
            }
        }
    }
    return std::to_string(read) + " of " + std::to_string(all);
}

double WallSeconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Figures of a few milliseconds that swing with the disk: the median of this many rounds.
constexpr int kRounds = 5;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Before each timed copy, what earlier ones left for the system to write is written (cp leaves all
// it copied, a Save As all but its course file), so that neither pays for what the other left.
void StartWithNothingToWriteBack() {
    ::sync();
}

// "cp -r" of the course file and its project folder into target, run as itself (no shell
// between, which would add its own start to the anchor); its wall time is added to walls.
// False when it cannot run or fails.
bool CopyByCp(const CString& file, const CString& project, const CString& target,
              std::vector<double>& walls) {
    const std::string args[] = {"cp", "-r", file.ToUtf8(), project.ToUtf8(), target.ToUtf8() + "/"};
    char* argv[] = {const_cast<char*>(args[0].c_str()), const_cast<char*>(args[1].c_str()),
                    const_cast<char*>(args[2].c_str()), const_cast<char*>(args[3].c_str()),
                    const_cast<char*>(args[4].c_str()), nullptr};
    StartWithNothingToWriteBack();
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = 0;
    const bool ran = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ) == 0 &&
                     waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    walls.push_back(WallSeconds(start));
    return ran;
}

// The built-in feedback sounds that every save copies, where an installed program has them.
void EnsureDefaultSounds() {
    const CString folder = kv::PathJoin(kv::GetAppFolder(), u"source/publish/content/media/default_audio");
    kv::CreateDirectoryPath(folder);
    for (const char16_t* name : {u"ksv_caf.mp3", u"ksv_waf.mp3", u"ksv_again.mp3"}) {
        if (!kv::IsExistingFile(kv::PathJoin(folder, name))) {
            kv::WriteFileAtomic(kv::PathJoin(folder, name), std::string(8000, 's'));
        }
    }
}

bool Run(const char* name, Pictures pictures) {
    QuietBoxes quiet;
    CountingViews views;
    kv::SetMessageBoxService(&quiet);
    const CString folder = kv::CreateTempFolder(kv::GetTempFolder(), u"kv-bench-");
    const CString sources = folder + u"/sources";
    kv::CreateDirectoryPath(sources);
    const CString path = folder + u"/bench.ksv";

    CKestrovaDoc doc;
    doc.OnNewDocument();
    BuildCourse(doc, pictures, sources);

    double firstSave = 0;
    double save = 0;
    double saveAs = 0;
    if (!TimedSave(doc, path, firstSave) || !TimedSave(doc, path, save)) {
        return false;
    }
    CKestrovaDoc loaded;
    const long faultsBefore = MinorFaults();
    double start = CpuSeconds();
    if (!loaded.OpenCourseFile(path)) {
        std::fprintf(stderr, "load failed\n");
        return false;
    }
    const double load = CpuSeconds() - start;
    const long loadFaults = MinorFaults() - faultsBefore;
    double loadedSave = 0;
    if (!TimedSave(loaded, path, loadedSave)) {
        return false;
    }
    g_textsRead = TextsRead(loaded);
    // A program just started knows none of the files yet.
    kv::GetCopyLedger().Clear();
    double freshSave = 0;
    if (!TimedSave(loaded, path, freshSave)) {
        return false;
    }
    std::vector<double> inPlaceCpu;
    std::vector<double> inPlaceWalls;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        double cpu = 0;
        if (!TimedSave(loaded, path, cpu)) {
            return false;
        }
        inPlaceWalls.push_back(WallSeconds(start));
        inPlaceCpu.push_back(cpu);
    }
    const double inPlace = Median(inPlaceCpu);
    const double inPlaceWall = Median(inPlaceWalls);
    // Save As into a new, empty folder, beside "cp -r" of the course file and its project folder
    // into another one, in turns. Each Save As starts from the course the last one wrote.
    bool byCopy = true;
    bool cpFailed = false;
    std::vector<double> saveAsCpu;
    std::vector<double> saveAsWalls;
    std::vector<double> cpWalls;
    for (int round = 0; round < kRounds; ++round) {
        const CString as = folder + u"/as" + CString::FromUtf8(std::to_string(round));
        const CString cpTarget = folder + u"/cp" + CString::FromUtf8(std::to_string(round));
        kv::CreateDirectoryPath(as);
        kv::CreateDirectoryPath(cpTarget);
        byCopy = byCopy && loaded.IsFileOnDiskCurrent();
        StartWithNothingToWriteBack();
        const auto wallStart = std::chrono::steady_clock::now();
        double cpu = 0;
        if (!TimedSave(loaded, as + u"/copy.ksv", cpu)) {
            return false;
        }
        saveAsWalls.push_back(WallSeconds(wallStart));
        saveAsCpu.push_back(cpu);
        cpFailed |= !CopyByCp(path, folder + u"/bench", cpTarget, cpWalls);
    }
    saveAs = Median(saveAsCpu);
    const double saveAsWall = Median(saveAsWalls);
    const double cp = Median(cpWalls);

    // Opened and saved as a new course unchanged: a file read as a store writes it is copied with
    // its project folder. A file that no store writes, left in the project folder, says whether
    // it was; the screens the saves stored (into memory too), whether the course was stored.
    const CString marker = u"/Images/bench marker.txt";
    kv::WriteFileAtomic(folder + u"/bench" + marker, "marker");
    // Opened (and marked changed when asked) and saved as a new course into folder/sub.
    auto openAndSaveAs = [&](const CString& sub, bool markChanged, double& cpu, double& wall) {
        CKestrovaDoc doc;
        if (!doc.OpenCourseFile(path)) {
            std::fprintf(stderr, "load failed\n");
            return false;
        }
        if (markChanged) {
            doc.SetModifiedFlag(TRUE);
        }
        kv::CreateDirectoryPath(folder + u"/" + sub);
        StartWithNothingToWriteBack();
        const auto start = std::chrono::steady_clock::now();
        if (!TimedSave(doc, folder + u"/" + sub + u"/copy.ksv", cpu)) {
            return false;
        }
        wall = WallSeconds(start);
        return true;
    };
    // Both, each beside a cp -r of the course, in turns.
    std::vector<double> openedCpu, openedWalls, storedCpu, storedWalls, cpOpenedWalls;
    bool openedByCopy = true;
    long openedStores = 0;
    for (int round = 0; round < kRounds; ++round) {
        const CString n = CString::FromUtf8(std::to_string(round));
        double cpu = 0;
        double wall = 0;
        const long storesBefore = g_storedScreens;
        if (!openAndSaveAs(u"opened" + n, false, cpu, wall)) {
            return false;
        }
        openedStores += g_storedScreens - storesBefore;
        openedCpu.push_back(cpu);
        openedWalls.push_back(wall);
        openedByCopy = openedByCopy && kv::IsExistingFile(folder + u"/opened" + n + u"/copy" + marker);
        const CString cpTarget = folder + u"/cpo" + n;
        kv::CreateDirectoryPath(cpTarget);
        cpFailed |= !CopyByCp(path, folder + u"/bench", cpTarget, cpOpenedWalls);
        if (!openAndSaveAs(u"stored" + n, true, cpu, wall)) {
            return false;
        }
        storedCpu.push_back(cpu);
        storedWalls.push_back(wall);
    }
    const double openedSaveAs = Median(openedCpu);
    const double openedSaveAsWall = Median(openedWalls);
    const double storedSaveAs = Median(storedCpu);
    const double storedSaveAsWall = Median(storedWalls);
    const double cpOpened = Median(cpOpenedWalls);

    kv::FileStatus status;
    kv::GetFileStatus(path, status);
    std::printf("%s: %d screens x %d objects, file %lld bytes, %d screens loaded, %d messages\n", name,
                kScreens, kObjectsPerScreen, static_cast<long long>(status.size),
                static_cast<int>(loaded.Screens.GetCount()), quiet.count);
    std::printf(
        "  first save %.3f s, save %.3f s, load %.3f s, save after load %.3f s, after a restart %.3f s (CPU)\n",
        firstSave, save, load, loadedSave, freshSave);
    std::printf("  save in place %.3f s CPU, %.3f s wall (medians of %d)\n", inPlace, inPlaceWall, kRounds);
    std::printf(
        "  save as into a new folder%s %.3f s CPU, %.3f s wall; cp -r of the course file and its project "
        "folder %.3f s wall%s (medians of %d, in turns); save as / cp -r %.2f\n",
        byCopy ? " (by copy)" : "", saveAs, saveAsWall, cp, cpFailed ? " (failed)" : "", kRounds,
        cp > 0 ? saveAsWall / cp : 0.0);
    std::printf("  open, then save as into a new folder%s %.3f s CPU, %.3f s wall, %ld screens stored in %d "
                "rounds; cp -r %.3f s wall; save as / cp -r %.2f (medians of %d, in turns)\n",
                openedByCopy ? " (by copy)" : "", openedSaveAs, openedSaveAsWall, openedStores, kRounds,
                cpOpened, cpOpened > 0 ? openedSaveAsWall / cpOpened : 0.0, kRounds);
    std::printf("  open, mark changed, then save as into a new folder (stored) %.3f s CPU, %.3f s wall; "
                "save as / cp -r %.2f\n",
                storedSaveAs, storedSaveAsWall, cpOpened > 0 ? storedSaveAsWall / cpOpened : 0.0);
    std::printf("  pages the load touched first: %ld (4 KB each)\n", loadFaults);
    std::printf("  pictures decoded/encoded by each save: %s\n", g_pictureWork.c_str());
    std::printf("  texts read after loading and saving: %s\n", g_textsRead.c_str());
    std::printf("  file bytes after each save: %s\n", g_sizes.c_str());
    g_sizes.clear();
    g_pictureWork.clear();
    kv::SetMessageBoxService(nullptr);
    if (std::getenv("KV_BENCH_KEEP") != nullptr) {
        std::printf("  kept in %s\n", folder.ToUtf8().c_str());
    } else {
        kv::RemoveFolderTree(folder);
    }
    return true;
}
} // namespace

int main(int argc, char** argv) {
    kv::UseLargeMemoryPages(argv); // as the program starts
    const struct {
        const char* name;
        Pictures pictures;
    } courses[] = {{"plain", Pictures::None}, {"shared", Pictures::Shared}, {"distinct", Pictures::Distinct}};
    EnsureDefaultSounds();
    bool ok = true;
    for (const auto& course : courses) {
        bool wanted = argc < 2;
        for (int i = 1; i < argc; ++i) {
            wanted = wanted || std::strcmp(argv[i], course.name) == 0;
        }
        if (wanted) {
            ok = Run(course.name, course.pictures) && ok;
        }
    }
    return ok ? 0 : 1;
}
