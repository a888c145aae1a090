#include "platform/office/WordDocumentFile.h"

#include "platform/office/DocxWriter.h"
#include "platform/office/LibreOfficeService.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace kv::office {
namespace {
namespace fs = std::filesystem;

bool WordEndsWith(const CString& path, const char16_t* ending) {
    const CString tail(ending);
    return path.GetLength() >= tail.GetLength() && path.Right(tail.GetLength()).CompareNoCase(tail) == 0;
}

// A folder of its own under the temporary folder, removed when the save ends.
class WordScratchFolder {
public:
    WordScratchFolder() {
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / "kv-word-XXXXXX").string();
        if (!ec && mkdtemp(pattern.data()) != nullptr) {
            m_path = pattern;
        }
    }
    ~WordScratchFolder() {
        if (!m_path.empty()) {
            std::error_code ec;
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
    LibreOfficeService service(timeLimitSeconds);
    CString converted;
    if (!service.ConvertToDoc(docx, converted, error)) {
        return false;
    }
    // Copied beside the target and renamed over it, so a failed copy leaves an old file intact.
    const std::string target = path.ToUtf8();
    const std::string partial = target + ".partial-" + std::to_string(getpid());
    std::error_code ec;
    fs::copy_file(fs::u8path(converted.ToUtf8()), fs::u8path(partial), fs::copy_options::overwrite_existing, ec);
    if (!ec) {
        fs::rename(fs::u8path(partial), fs::u8path(target), ec);
    }
    if (ec) {
        std::error_code ignored;
        fs::remove(fs::u8path(partial), ignored);
        error = CString::FromUtf8("cannot write " + target);
        return false;
    }
    return true;
}
} // namespace kv::office
