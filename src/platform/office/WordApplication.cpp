/*
 * Opens a document by choosing a reader from the ending of its path, and fills a transfer buffer
 * with a copied range or picture. Text and docx files are read directly, while doc and rtf files
 * are checked, converted to docx and then read by the same docx reader. The converter belongs to
 * the application object and is ended by Quit, which the destructor also calls.
 */
#include "platform/office/WordApplication.h"

#include "platform/office/SourceFile.h"
#include "platform/office/WordReaders.h"

namespace kv::office {
namespace {
// The last dot must follow the last slash: "/a.b/notes" has its dot in a folder name and gives an
// empty ending, while "X.DOC" gives "doc".
CString WordAppEnding(const CString& path) {
    const int dot = path.ReverseFind(u'.');
    const int slash = path.ReverseFind(u'/');
    if (dot < 0 || dot < slash) {
        return CString();
    }
    CString ending = path.Mid(dot + 1);
    return ending.MakeLowerAscii();
}
} // namespace

WordApplication::WordApplication(int conversionTimeLimitSeconds) : m_converter(conversionTimeLimitSeconds) {}

WordApplication::~WordApplication() {
    Quit();
}

// Judges by the ending alone, without touching the file. The list has to match the branches of
// Open.
bool WordApplication::IsWordDocument(const CString& path) {
    const CString e = WordAppEnding(path);
    return e == u"doc" || e == u"docx" || e == u"rtf" || e == u"txt";
}

std::unique_ptr<WordDocument> WordApplication::Open(const CString& path, CString& error) {
    auto doc = std::make_unique<WordDocument>();
    const CString ending = WordAppEnding(path);
    bool ok = false;
    if (ending == u"txt") {
        ok = ReadPlainText(path, *doc, error);
    } else if (ending == u"docx") {
        ok = ReadDocx(path, *doc, error);
    } else if (ending == u"doc" || ending == u"rtf") {
        // The converter reads any bytes as some document: an empty or unreadable file is refused
        // before it is asked.
        const bool readable = ending == u"doc" ? CheckLegacyOfficeFile(path, u"Word document", true, error)
                                               : CheckSourceFile(path, u"Word document", error);
        CString converted;
        // The chain stops at the first step that fails, so error keeps the reason of that step.
        ok =
            readable && m_converter.ConvertToDocx(path, converted, error) && ReadDocx(converted, *doc, error);
    } else {
        error = u"the file is not a Word document";
    }
    if (!ok) {
        return nullptr;
    }
    // The path asked for, not that of the converted copy.
    doc->path = path;
    return doc;
}

void WordApplication::Quit() {
    m_converter.End();
}

void WordApplication::CopyRange(const WordDocument& doc, int start, int end, TransferBuffer& buffer) {
    // Clearing first also drops an earlier picture, so the buffer holds either a range or a
    // picture.
    buffer.Clear();
    buffer.rtf = RangeAsRtf(doc, start, end);
}

void WordApplication::CopyPicture(const WordPicture& picture, TransferBuffer& buffer) {
    buffer.Clear();
    buffer.picture = picture.bytes;
    buffer.pictureExtension = picture.extension;
}
} // namespace kv::office
