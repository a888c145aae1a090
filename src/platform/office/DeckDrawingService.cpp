/*
 * Drives one helper process that runs a Python script, which in turn drives LibreOffice, by
 * sending it one line of tab-separated fields for each request and reading one line back. Open
 * starts the process when needed and loads a deck; the store and export calls then work on the
 * deck that is open. Two members remember failures, so that a start that failed or a deck that
 * hung is not tried again for every picture. A session object publishes one service through a
 * global pointer for as long as it lives.
 */
#include "platform/office/DeckDrawingService.h"

#include "platform/base/files/Path.h"
#include "platform/office/DeckDocument.h"
#include "platform/office/LibreOfficeService.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>

namespace kv::office {
namespace {
// Borrowed, not owned: it points into the outermost live DeckDrawingSession and is null when there
// is none.
DeckDrawingService* g_sessionService = nullptr;

// Points to LibreOffice's 1/100 mm.
std::string DeckHundredthsOfMm(float points) {
    // 72 points are 2540 units. A value that is not finite or too large is sent as 0, which keeps
    // lround within its range.
    const double v = static_cast<double>(points) * 2540.0 / 72.0;
    return std::isfinite(v) && std::fabs(v) < 1e9 ? std::to_string(std::lround(v)) : "0";
}

// Adds the time of its scope to a total when it is destroyed, so every return path is counted.
// Start and Request each make one and neither calls the other, so no second is counted twice.
class DeckClock {
public:
    explicit DeckClock(double& total) : m_total(total), m_start(std::chrono::steady_clock::now()) {}
    ~DeckClock() {
        m_total += std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    }
    DeckClock(const DeckClock&) = delete;
    DeckClock& operator=(const DeckClock&) = delete;

private:
    double& m_total;
    std::chrono::steady_clock::time_point m_start;
};
} // namespace

DeckDrawingService::DeckDrawingService(int timeLimitSeconds)
    : m_timeLimit(timeLimitSeconds), m_process(timeLimitSeconds) {}

DeckDrawingService::~DeckDrawingService() {
    End();
}

bool DeckDrawingService::Start(CString& error) {
    if (m_process.IsRunning()) {
        return true;
    }
    // An earlier failure is reported again without a new attempt, until End or an Open of another
    // deck clears it.
    if (!m_startError.IsEmpty()) {
        error = m_startError;
        return false;
    }
    DeckClock clock(m_seconds);
    const CString soffice = LibreOfficeService::FindProgram();
    const CString python = HelperProcess::FindPython();
    if (soffice.IsEmpty() || python.IsEmpty()) {
        m_startError = soffice.IsEmpty() ? u"LibreOffice (soffice), which draws the slides, is not installed"
                                         : u"python3, which drives LibreOffice, is not installed";
        error = m_startError;
        return false;
    }
    m_folder = m_process.MakeFolder(CString(), u"kv-deck-", "deck_bridge.py", kDeckBridgeScript);
    if (m_folder.IsEmpty()) {
        m_startError = u"no temporary folder can be made for drawing the slides";
        error = m_startError;
        return false;
    }
    const std::string folder = m_folder.ToUtf8() + "/";
    // The process id and the folder's own name go into the pipe name, so that services running
    // side by side do not meet on one pipe.
    const std::string pipe = "kvdeck" + std::to_string(getpid()) + "_" +
                             std::filesystem::u8path(m_folder.ToUtf8()).filename().string();
    const CString shared = m_profile.Acquire();
    // When no shared profile can be had, LibreOffice gets a private one inside the session folder.
    const std::string profile = shared.IsEmpty() ? folder + "profile" : shared.ToUtf8();
    std::string first;
    // The script must say READY within the time limit before any request is sent. If nothing was
    // read, first stays empty and the general message below is used.
    if (!m_process.Spawn({python.ToUtf8(), folder + "deck_bridge.py", soffice.ToUtf8(), profile, pipe,
                          std::to_string(m_timeLimit)}) ||
        !m_process.ReadLine(first, m_timeLimit) || first != "READY") {
        m_startError = first == "NOUNO" ? u"the LibreOffice bridge for Python (python3-uno) is not installed"
                                        : u"LibreOffice, which draws the slides, did not start";
        error = m_startError;
        // End empties m_startError, so the reason is kept aside and put back; without that, every
        // later picture would start LibreOffice again.
        const CString keep = m_startError;
        End();
        m_startError = keep;
        return false;
    }
    return true;
}

// Sends one finished line and reads its reply. No reply means the process is lost and is ended,
// while an ERR reply fails only this request and leaves the process running for the next.
bool DeckDrawingService::Request(const std::string& line, CString& error) {
    DeckClock clock(m_seconds);
    std::string reply;
    if (!m_process.Send(line, reply)) {
        // A LibreOffice that went away or hangs is ended and not started again for this deck (the
        // rest of its pictures fail at once); the next deck starts a new one.
        error = CString::Formatted(u"LibreOffice, which draws the slides, stopped answering and was ended "
                                   u"(a drawing may take at most %d seconds)",
                                   m_timeLimit);
        // Only the process is ended here. The service's own End would also empty m_openDeck, which
        // has yet to be copied to m_failedDeck, and the start error that makes later requests for
        // this deck fail at once.
        m_process.End();
        m_startError = error;
        m_failedDeck = m_openDeck;
        m_openDeck.Empty();
        return false;
    }
    const std::vector<std::string> f = HelperProcess::Fields(reply);
    if (f[0] == "OK") {
        return true;
    }
    error = f[0] == "ERR" && f.size() == 2 ? CString::FromUtf8(f[1])
                                           : CString(u"LibreOffice gave an answer that cannot be read");
    return false;
}

bool DeckDrawingService::Open(const CString& deckPath, CString& error) {
    if (IsOpen(deckPath) && m_process.IsRunning()) {
        return true;
    }
    // A hang counts only against the deck it happened on: after deck A hangs, A fails at once when
    // asked for again, but B clears the error and starts a new process. A missing program leaves
    // m_failedDeck empty, so its error stays for every deck.
    if (!m_failedDeck.IsEmpty() && m_failedDeck != deckPath) {
        m_failedDeck.Empty();
        m_startError.Empty();
    }
    // Emptied before anything can fail, so that IsOpen does not go on naming the previous deck
    // after a failed Open.
    m_openDeck.Empty();
    if (!Start(error)) {
        return false;
    }
    // LibreOffice opens the deck through a link of a plain name, whatever bytes its own name holds.
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target = fs::absolute(fs::path(kv::NativePath(deckPath)), ec);
    const CString ending = kv::PathExtension(deckPath).MakeLowerAscii();
    // The counter gives each Open a new link name, since a link cannot be made over an existing
    // one. The ending is kept in lower case.
    const CString link = CString::Formatted(u"%s/deck%d%s", m_folder, ++m_links, ending);
    fs::create_symlink(target, fs::path(link.ToUtf8()), ec);
    if (ec) {
        error = u"the deck cannot be handed to LibreOffice";
        return false;
    }
    m_openDeck = deckPath; // so that a LibreOffice that stops answering here is known to stop on it
    if (!Request("OPEN\t" + HelperProcess::Escape(link.ToUtf8()) + "\n", error)) {
        m_openDeck.Empty();
        return false;
    }
    return true;
}

bool DeckDrawingService::StorePptx(CString& pptxPath, CString& error) {
    const CString path = CString::Formatted(u"%s/deck%d.pptx", m_folder, ++m_stores);
    if (!Request("STORE\t" + HelperProcess::Escape(path.ToUtf8()) + "\n", error)) {
        return false;
    }
    // Set only after an OK, so the caller's path is untouched on failure.
    pptxPath = path;
    return true;
}

bool DeckDrawingService::ExportShape(bool onMaster, int slideNumber, const DeckShape& shape, int width,
                                     int height, const CString& pngPath, CString& error) {
    // The fields are, in order, the page kind, slide number, shape name, four measures, pixel size
    // and target file. Names and paths are escaped because a tab or line break inside them would
    // split the request. With onMaster the slide number still counts, as it tells which master is
    // meant.
    std::string line = std::string("SHAPE\t") + (onMaster ? "master" : "slide") + "\t" +
                       std::to_string(slideNumber) + "\t" + HelperProcess::Escape(shape.name.ToUtf8());
    for (float v : {shape.left, shape.top, shape.width, shape.height}) {
        line += "\t" + DeckHundredthsOfMm(v);
    }
    line += "\t" + std::to_string(width) + "\t" + std::to_string(height) + "\t" +
            HelperProcess::Escape(pngPath.ToUtf8()) + "\n";
    return Request(line, error);
}

bool DeckDrawingService::ExportSlide(int slideNumber, int width, int height, const CString& pngPath,
                                     CString& error) {
    // Drawn into the session folder, then copied to its place (a name of any bytes).
    const CString scratch = ScratchPath(u"slide.png");
    if (!Request("SLIDE\t" + std::to_string(slideNumber) + "\t" + std::to_string(width) + "\t" +
                     std::to_string(height) + "\t" + HelperProcess::Escape(scratch.ToUtf8()) + "\n",
                 error)) {
        return false;
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::copy_file(fs::path(scratch.ToUtf8()), fs::path(kv::NativePath(pngPath)),
                  fs::copy_options::overwrite_existing, ec);
    // The scratch file is removed whether or not the copy worked; a separate error code keeps the
    // copy's result for the check below.
    std::error_code ignored;
    fs::remove(fs::path(scratch.ToUtf8()), ignored);
    if (ec) {
        error = u"the slide picture cannot be written";
        return false;
    }
    return true;
}

void DeckDrawingService::CloseDeck() {
    if (!m_openDeck.IsEmpty() && m_process.IsRunning()) {
        CString ignored;
        // A failure to close is not reported to the caller, but Request still ends a process that
        // does not answer and remembers the deck.
        Request("CLOSE\n", ignored);
    }
    m_openDeck.Empty();
}

void DeckDrawingService::End() {
    m_openDeck.Empty();
    m_failedDeck.Empty();
    // The process goes before the profile is released, since LibreOffice may be running on it.
    // With both errors emptied as well, a later Open can start afresh.
    m_process.End();
    m_profile.Release();
    m_folder.Empty();
    m_startError.Empty();
}

DeckDrawingSession::DeckDrawingSession(int timeLimitSeconds)
    : m_own(timeLimitSeconds), m_current(g_sessionService) {
    // Only the outermost session registers its own service; a nested one has found a service in
    // m_current and uses that.
    if (m_current == nullptr) {
        g_sessionService = &m_own;
    }
}

DeckDrawingSession::~DeckDrawingSession() {
    if (m_current == nullptr) {
        // The pointer is cleared before the service ends, so Current never hands out a service
        // that is being taken down.
        g_sessionService = nullptr;
        m_own.End();
    }
}

DeckDrawingService* DeckDrawingSession::Current() {
    return g_sessionService;
}
} // namespace kv::office
