// Converting documents our own readers cannot read (.doc, .rtf) to Office Open XML and our own
// .docx documents to the old binary Word format, with LibreOffice run headless. One service serves one import
// run: it keeps a private LibreOffice profile under a temporary folder of its own, converts one document per
// call in a child process that is ended when it outlives the time limit, and removes every temporary file
// when it ends.
#pragma once

#include "platform/base/strings/CString.h"

#include <vector>

namespace kv::office {
class LibreOfficeService {
public:
    explicit LibreOfficeService(int timeLimitSeconds = 120);
    ~LibreOfficeService();
    LibreOfficeService(const LibreOfficeService&) = delete;
    LibreOfficeService& operator=(const LibreOfficeService&) = delete;

    // The soffice program found in PATH (KV_SOFFICE overrides it), or empty.
    static CString FindProgram();

    // Converts the document to a .docx file inside the service's folder (valid until the next
    // conversion or End). FALSE with the reason in error.
    bool ConvertToDocx(const CString& source, CString& docxPath, CString& error);
    // A word-processor document (.docx) to the binary Word 97 format (.doc).
    bool ConvertToDoc(const CString& source, CString& docPath, CString& error);
    // Removes the temporary folder (the profile included); the next conversion makes a new one.
    void End();

    // Seconds the last conversion took.
    double LastSeconds() const { return m_lastSeconds; }
    // Seconds all conversions of this service took.
    double TotalSeconds() const { return m_totalSeconds; }

private:
    bool Prepare(CString& error);
    bool Convert(const CString& source, const char* filter, const char* outExtension, CString& outPath,
                 CString& error, const CString& missingProgram);

    int m_timeLimit;
    CString m_folder; // ends with '/'
    int m_conversions = 0;
    double m_lastSeconds = 0;
    double m_totalSeconds = 0;
};

// Runs a program (argument vector, no shell) in a process group of its own with its output on
// /dev/null; past the time limit the whole group is killed. 0 on a clean exit; -1 when it cannot
// be started; -2 on time-out; otherwise its exit status (128 + signal).
int RunWithTimeLimit(const std::vector<CString>& args, int timeLimitSeconds);
} // namespace kv::office
