/*
 * Picks the saving format from the name's ending. Any name not ending in ".doc" is written
 * directly as Office Open XML; a ".doc" is first written as .docx into a scratch folder, converted
 * by LibreOffice, and only then copied over the target. Each step must succeed before the next
 * starts, so the target is touched last.
 */
#include "platform/office/WordDocumentFile.h"

#include "platform/base/files/FileBytes.h"
#include "platform/base/files/FileOps.h"
#include "platform/office/DocxWriter.h"
#include "platform/office/LibreOfficeService.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace kv::office {
namespace {
namespace fs = std::filesystem;

// Tells the two endings apart: the last four characters of "report.docx" are "docx", which do not
// match ".doc".
bool WordEndsWith(const CString& path, const char16_t* ending) {
    const CString tail(ending);
    return path.GetLength() >= tail.GetLength() && path.Right(tail.GetLength()).CompareNoCase(tail) == 0;
}

// A folder of its own under the temporary folder, removed when the save ends.
class WordScratchFolder {
public:
    WordScratchFolder() { m_path = kv::CreateTempFolder(kv::GetTempFolder(), u"kv-word-").ToUtf8(); }
    ~WordScratchFolder() {
        if (!m_path.empty()) {
            std::error_code ec;
            // The error code overload reports a failed removal without throwing a filesystem error
            // out of the destructor.
            fs::remove_all(m_path, ec);
        }
    }
    WordScratchFolder(const WordScratchFolder&) = delete;
    WordScratchFolder& operator=(const WordScratchFolder&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};
} // namespace

CString WordDocumentPath(const CString& chosen) {
    if (WordEndsWith(chosen, u".docx") || WordEndsWith(chosen, u".doc")) {
        return chosen;
    }
    // The ending is added, not replaced: "report.txt" becomes "report.txt.docx".
    return chosen + u".docx";
}

bool SaveWordDocument(const DocxWriter& document, const CString& path, CString& error, int timeLimitSeconds) {
    if (!WordEndsWith(path, u".doc")) {
        return document.Save(path, error);
    }
    WordScratchFolder scratch;
    if (scratch.Path().empty()) {
        error = u"no temporary folder can be made for the document";
        return false;
    }
    const CString docx = CString::FromUtf8(scratch.Path() + "/document.docx");
    if (!document.Save(docx, error)) {
        return false;
    }
    // Declared after scratch and so destroyed before it: the folder with the source document
    // outlasts the converter.
    LibreOfficeService service(timeLimitSeconds);
    CString converted;
    if (!service.ConvertToDoc(docx, converted, error)) {
        return false;
    }
    // Written beside the target and renamed over it, so a failed write leaves an old file intact.
    if (!kv::CopyFileAtomic(converted, path)) {
        error = u"cannot write " + path;
        return false;
    }
    return true;
}
} // namespace kv::office
