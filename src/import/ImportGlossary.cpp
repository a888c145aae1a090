/*
 * Turns styled paragraphs of Word documents into glossary screens. A term paragraph opens an
 * entry, description paragraphs add to it, and the next term or the end of the document sends it
 * to the Edit view. Without a registered view the documents are still read, but no screen is made
 * and the count stays 0.
 */
#include "import/ImportGlossary.h"

#include "import/ImportServices.h"
#include "import/SourceDocImporter.h"
#include "platform/base/system/MessageBox.h"
#include "platform/office/WordApplication.h"

#include <filesystem>

namespace {
enum GlossaryKind { kGlossaryNone, kGlossaryTerm, kGlossaryDescription };

// The ending is compared without regard to case, so "TERMS.DOCX" passes. With the error code, a
// failed file check gives false instead of throwing.
bool GlossaryReadable(const CString& path) {
    CString lower = path;
    lower.MakeLowerAscii();
    if (lower.Right(4) != u".doc" && lower.Right(5) != u".docx") {
        return false;
    }
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::u8path(path.ToUtf8()), ec);
}
} // namespace

int CImportGlossary::Import(const CStringList& documents) {
    if (documents.IsEmpty()) {
        return 0;
    }
    kv::import::ImportEditView* view = kv::import::GetImportEditView();
    kv::office::WordApplication word;
    int count = 0;
    auto finish = [&](const CString& term, const CString& description) {
        if (view != nullptr) {
            view->MakeGlossaryScreen(term.IsEmpty() ? CString(u"No Glossary Item Name") : term, description);
            ++count;
        }
    };
    for (POSITION pos = documents.GetHeadPosition(); pos != nullptr;) {
        const CString path = documents.GetNext(pos);
        if (path.IsEmpty() || !GlossaryReadable(path)) {
            continue;
        }
        CString error;
        std::unique_ptr<kv::office::WordDocument> doc = word.Open(path, error);
        if (!doc) {
            AfxMessageBox(CString::Formatted(u"The document %s could not be imported:\n\n%s", path, error));
            continue;
        }
        // Declared per document, so an entry cannot run on from one file into the next.
        CString term, description;
        GlossaryKind kind = kGlossaryNone;
        for (const kv::office::WordParagraph& p : doc->paragraphs) {
            const CString text = CSourceDocImporter::CleanWordText(p.text);
            if (p.style.CompareNoCase(u"kv_glossary") == 0) {
                // Only an entry that has a description is finished. Term A, then term B, then a
                // description makes one screen, for B; A is overwritten.
                if (kind == kGlossaryDescription) {
                    finish(term, description);
                    term.Empty();
                    description.Empty();
                }
                kind = kGlossaryTerm;
                term = text;
                term.Remove(u'\n');
            } else if (p.style.CompareNoCase(u"kv_description") == 0) {
                kind = kGlossaryDescription;
                description += text;
            }
        }
        // No further term follows the last entry, so it has to be sent here.
        if (kind == kGlossaryDescription) {
            finish(term, description);
        }
    }
    word.Quit();
    return count;
}
