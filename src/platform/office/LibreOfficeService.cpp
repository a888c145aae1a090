/*
 * Converts documents by running soffice without a window on a private copy of the source. Convert
 * finds the program, makes the service's folder on first use, copies the document into a numbered
 * job folder there, runs the command through RunWithTimeLimit and judges success by the output
 * file. The folder also holds the LibreOffice profile, which later conversions use again. A result
 * lives until the next conversion that gets as far as clearing the previous job folder, or until
 * End removes everything.
 */
#include "platform/office/LibreOfficeService.h"

#include "platform/base/files/Path.h"
#include "platform/base/strings/UrlEncoding.h"
#include "platform/base/system/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <system_error>
#include <thread>

extern char** environ;

namespace kv::office {
namespace fs = std::filesystem;

int RunWithTimeLimit(const std::vector<CString>& args, int timeLimitSeconds) {
    if (args.empty()) {
        return -1;
    }
    std::vector<std::string> narrow;
    narrow.reserve(args.size());
    for (const CString& a : args) {
        // The narrow strings own the bytes that argv points to. The vector is complete before the
        // first pointer is taken, so no later growth moves them.
        narrow.push_back(a.ToUtf8());
    }
    std::vector<char*> argv;
    for (std::string& a : narrow) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const pid_t pid = SpawnInOwnGroup(argv.data(), &actions);
    posix_spawn_file_actions_destroy(&actions);
    if (pid < 0) {
        return -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeLimitSeconds);
    int status = 0;
    for (;;) {
        // Polls without blocking, because a blocking wait could not keep the time limit. The child
        // is looked at before the clock, so a program that has just finished is not reported as
        // timed out.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            break;
        }
        if (done < 0 && errno != EINTR) {
            return -1;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            EndProcessGroup(pid, 10000);
            // Collects the ended child so that it does not stay behind as a zombie; a wait broken
            // off by a signal is repeated.
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            return -2;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Helpers the program left behind in its group end with it, before its files are removed.
    EndProcessGroup(pid, 10000);
    if (WIFEXITED(status)) {
        // The program's own exit code is passed on as it is. An end by a signal gives 128 plus its
        // number, so signal 9 gives 137.
        return WEXITSTATUS(status);
    }
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

namespace {
std::string OfficeFileUrl(const std::string& path) {
    return "file://" + PercentEncodePath(path);
}
} // namespace

LibreOfficeService::LibreOfficeService(int timeLimitSeconds) : m_timeLimit(timeLimitSeconds) {}

LibreOfficeService::~LibreOfficeService() {
    End();
}

CString LibreOfficeService::FindProgram() {
    if (const char* own = std::getenv("KV_SOFFICE"); own != nullptr && *own != 0) {
        // A KV_SOFFICE that cannot be executed gives an empty path, and PATH is not searched then.
        return access(own, X_OK) == 0 ? CString::FromUtf8(own) : CString();
    }
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    // The <= lets an empty last entry through to the normal exit. For "/opt/bin::/usr/bin" the
    // middle entry is empty and skipped, so the current folder is not searched.
    while (start <= dirs.size()) {
        const std::size_t colon = dirs.find(':', start);
        const std::string dir =
            dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        if (!dir.empty()) {
            const std::string candidate = dir + "/soffice";
            if (access(candidate.c_str(), X_OK) == 0) {
                return CString::FromUtf8(candidate);
            }
        }
        if (colon == std::string::npos) {
            break;
        }
        start = colon + 1;
    }
    return CString();
}

bool LibreOfficeService::Prepare(CString& error) {
    if (!m_folder.IsEmpty()) {
        return true;
    }
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "kv-office-XXXXXX").string();
    // mkdtemp replaces the six X in place, so pattern holds the real path afterwards. The folder
    // it makes is open to its owner alone.
    if (ec || mkdtemp(pattern.data()) == nullptr) {
        error = u"no temporary folder can be made for the conversion";
        return false;
    }
    m_folder = CString::FromUtf8(pattern) + u"/";
    return true;
}

bool LibreOfficeService::ConvertToDocx(const CString& source, CString& docxPath, CString& error) {
    return Convert(source, "docx:MS Word 2007 XML", "docx", docxPath, error,
                   u"LibreOffice (soffice) is not installed; it is needed to read .doc and .rtf documents");
}

bool LibreOfficeService::ConvertToDoc(const CString& source, CString& docPath, CString& error) {
    return Convert(source, "doc:MS Word 97", "doc", docPath, error,
                   u"LibreOffice (soffice) is not installed; it is needed to write .doc documents");
}

bool LibreOfficeService::Convert(const CString& source, const char* filter, const char* outExtension,
                                 CString& outPath, CString& error, const CString& missingProgram) {
    outPath.Empty();
    // Cleared first, so that after a failure before the run LastSeconds does not give the time of
    // an earlier conversion.
    m_lastSeconds = 0;
    const CString program = FindProgram();
    if (program.IsEmpty()) {
        error = missingProgram;
        return false;
    }
    if (!Prepare(error)) {
        return false;
    }
    std::error_code ec;
    const fs::path sourcePath(NativePath(source));
    if (!fs::is_regular_file(sourcePath, ec)) {
        error = u"the file cannot be found or is not a regular file";
        return false;
    }
    // The document is converted from a copy under a fixed name, so that no name of the author's
    // reaches LibreOffice's command line or decides the output's name.
    const std::string root = m_folder.ToUtf8();
    // Removes the previous job, and with it the file whose path the last call returned. The
    // profile lies beside the job folders and stays.
    if (m_conversions > 0) {
        fs::remove_all(root + "job" + std::to_string(m_conversions), ec);
    }
    const std::string job = root + "job" + std::to_string(++m_conversions) + "/";
    fs::create_directories(job + "out", ec);
    std::string extension = sourcePath.extension().string();
    for (char& c : extension) {
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char can have.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    static const char* const known[] = {".doc", ".rtf", ".docx", ".txt", ".ppt", ".pptx", ".pdf"};
    if (std::find(std::begin(known), std::end(known), extension) == std::end(known)) {
        // The extension becomes part of the command line, so one outside the list is replaced.
        // "Report.RTF" is copied as source.rtf, "letter.bak" as source.doc.
        extension = ".doc";
    }
    const std::string input = job + "source" + extension;
    fs::copy_file(sourcePath, input, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        error = u"the document cannot be copied for the conversion";
        return false;
    }
    const std::vector<CString> args = {
        program,
        CString::FromUtf8("-env:UserInstallation=" + OfficeFileUrl(root + "profile")),
        u"--headless",
        u"--invisible",
        u"--nologo",
        u"--norestore",
        u"--nodefault",
        u"--nolockcheck",
        u"--convert-to",
        CString::FromUtf8(filter),
        u"--outdir",
        CString::FromUtf8(job + "out"),
        CString::FromUtf8(input),
    };
    const auto began = std::chrono::steady_clock::now();
    const int result = RunWithTimeLimit(args, m_timeLimit);
    m_lastSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    m_totalSeconds += m_lastSeconds;
    fs::remove(input, ec);
    // The output takes the input's base name, so source.rtf converted to docx is expected at
    // out/source.docx. The separate folder keeps it from meeting the input.
    const std::string output = job + "out/source." + outExtension;
    if (result == -2) {
        error =
            CString::Formatted(u"LibreOffice did not finish the conversion within %d seconds", m_timeLimit);
        return false;
    }
    if (result == -1) {
        error = u"LibreOffice (soffice) cannot be started";
        return false;
    }
    // An exit code other than -1 and -2 is not looked at; what counts is whether the output file
    // is there.
    if (!fs::is_regular_file(output, ec)) {
        error = u"LibreOffice could not convert the document";
        return false;
    }
    outPath = CString::FromUtf8(output);
    return true;
}

void LibreOfficeService::End() {
    if (m_folder.IsEmpty()) {
        return;
    }
    std::error_code ec;
    fs::remove_all(fs::u8path(m_folder.ToUtf8()), ec);
    m_folder.Empty();
}
} // namespace kv::office
