/*
 * Copies a screen object by object: a new screen is made from the source's names and type, each
 * object is cloned in list order, text-backed clones get a new file number, and the result goes on
 * the new screen. The document gets the screen only at the end, when it is complete. An object
 * that cannot be copied is dropped without stopping the rest.
 */
#include "document/builders/DuplicateScreen.h"

#include "document/KestrovaDoc.h"
#include "document/builders/BuilderSupport.h"
#include "objects/text/ComponentHTMLEditor.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"

namespace kv {
namespace {
// The HTML text box has no clone of its own; its copy takes the text and the place.
CComponentBase* CopyHtmlTextbox(const CComponentHTMLEditor& source) {
    auto* copy = new CComponentHTMLEditor(builders::Canvas());
    copy->SetHtml(source.GetHtml());
    copy->SetPosition(source.GetRect(), TRUE);
    return copy;
}

// Gives a text-backed copy a file of its own.
void RenameFiles(CKestrovaDoc& doc, CComponentBase* copy) {
    // All four kinds draw on the same TakeTextFileNumber counter; other kinds take no number and
    // pass through unchanged.
    if (auto* box = dynamic_cast<CComponentTextbox*>(copy)) {
        box->SetRtfFile(builders::TextFileName(builders::TakeTextFileNumber(doc)));
    } else if (auto* box2 = dynamic_cast<CComponentTextbox2*>(copy)) {
        box2->SetRtfFile(builders::TextFileName(builders::TakeTextFileNumber(doc)));
    } else if (auto* html = dynamic_cast<CComponentHTMLEditor*>(copy)) {
        html->SetFileName(builders::TextFileName(builders::TakeTextFileNumber(doc)));
    } else if (auto* table = dynamic_cast<CComponentTable*>(copy)) {
        table->SetCellFileBase(builders::CellFileBase(builders::TakeTextFileNumber(doc)));
    }
}
} // namespace

CMetaMPage* DuplicateScreen(CKestrovaDoc& doc, CMetaMPage* source, const CString& outlineKey,
                            CMetaMPage* after) {
    if (source == nullptr) {
        return nullptr;
    }
    builders::ScrollCanvasToOrigin();
    // The source document and the assessable value are not carried over: the copy gets an empty
    // string and 0.
    CMetaMPage* screen = builders::NewScreen(doc, source->Name, source->BannerName, CString(), 0, outlineKey,
                                             source->GetType());
    for (POSITION pos = source->Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* original = source->Components.GetNext(pos);
        CComponentBase* copy = original->Clone(TRUE);
        if (copy == nullptr) {
            if (auto* html = dynamic_cast<CComponentHTMLEditor*>(original)) {
                copy = CopyHtmlTextbox(*html);
            }
        }
        if (copy == nullptr) {
            continue;
        }
        // The new file name is set before the copy joins the screen, so the screen never holds two
        // owners of one file.
        RenameFiles(doc, copy);
        builders::AddToScreen(screen, copy);
    }
    builders::InsertAfter(doc, screen, after);
    return screen;
}
} // namespace kv
