/*
 * Supplies the steps that the course builders share, from finding the canvas and numbering screens
 * and text files to making a text box and handing it to a screen. A builder usually makes an
 * object on the canvas, gives it a position, font and file name, and then passes it to
 * AddToScreen, which settles who owns it. The counters live in the document and move forward on
 * each request, so a number is used up even if the object is later refused.
 */
#include "document/builders/BuilderSupport.h"

#include "document/DocumentViews.h"
#include "document/KestrovaDoc.h"
#include "document/PageTypes.h"
#include "objects/EditorServices.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/base/strings/TextNumbers.h"

namespace kv::builders {
CScrollViewEx* Canvas() {
    return kv::GetCanvasView();
}

void ScrollCanvasToOrigin() {
    if (kv::EditorServices* editor = kv::GetEditorServices()) {
        editor->ScrollCanvasToOrigin();
    }
}

CMetaMPage* CurrentScreen() {
    kv::DocumentViews& views = kv::GetDocumentViews();
    // The edit view is tested first, so callers get a null pointer when no such view exists and
    // can stop before they create anything.
    return views.HasEditView() ? views.GetCurrentScreen() : nullptr;
}

CMetaMPage* NewScreen(CKestrovaDoc& doc, const CString& name, const CString& bannerName,
                      const CString& sourceDocument, int assessable, const CString& outlineKey, int type) {
    const int id = doc.NextScreenId++;
    // The new screen belongs to no list yet; it must still be given to the document, for instance
    // with InsertAfter.
    return new CMetaMPage(id, name, bannerName, sourceDocument, assessable, outlineKey, type, -1);
}

void InsertAfter(CKestrovaDoc& doc, CMetaMPage* screen, CMetaMPage* after) {
    // Without a preceding screen the type is -1, which selects neither special list, so the screen
    // goes to the main one.
    const int type = after != nullptr ? after->GetType() : -1;
    doc.AddScreen(screen, after, type == kv::pt_popups_only, type == kv::pt_glossary);
}

int TakeTextFileNumber(CKestrovaDoc& doc) {
    return doc.NextTextboxNumber++;
}

CString TextFileName(int number) {
    return CString::Formatted(u"tb%d.rtf", number);
}

CString CellFileBase(int number) {
    return CString::Formatted(u"t%d", number);
}

const CString& MainFontFace(const CKestrovaDoc& doc) {
    return doc.FontName[0];
}

int MainFontPoints(const CKestrovaDoc& doc) {
    return kv::LeadingInt(doc.FontSizePoints[0]);
}

COLORREF MainFontColour(const CKestrovaDoc& doc) {
    return doc.FontColor[0];
}

CComponentBase* MakeStandardTextbox(CKestrovaDoc& doc, const CRect& rect, bool placeholder) {
    return MakeTextbox(doc, rect, placeholder, doc.KeepClassicTextboxes != FALSE);
}

namespace {
// The two text box classes are handled by one template because they share these setter names. The
// position and font are set before the placeholder text goes in.
template <class Box>
CComponentBase* FillTextbox(CKestrovaDoc& doc, Box* box, const CRect& rect, bool placeholder) {
    box->SetPosition(rect, TRUE);
    box->SetDefaultFont(MainFontFace(doc), MainFontPoints(doc), MainFontColour(doc));
    // With the counter at 7 the box gets tb7.rtf and the counter becomes 8.
    box->SetRtfFile(TextFileName(TakeTextFileNumber(doc)));
    if (placeholder) {
        PutText(box, kPlaceholderText);
    }
    return box;
}
} // namespace

CComponentBase* MakeTextbox(CKestrovaDoc& doc, const CRect& rect, bool placeholder, bool classic) {
    if (classic) {
        return FillTextbox(doc, new CComponentTextbox(Canvas()), rect, placeholder);
    }
    return FillTextbox(doc, new CComponentTextbox2(Canvas()), rect, placeholder);
}

void PutText(CComponentBase* textbox, const CString& text) {
    // The control box is tested first in each of these helpers; an object of neither kind is left
    // untouched.
    if (auto* box2 = dynamic_cast<CComponentTextbox2*>(textbox)) {
        box2->GetControl().SetWholeText(text);
    } else if (auto* box = dynamic_cast<CComponentTextbox*>(textbox)) {
        kv::rtf::RichEditModel& edit = box->GetEdit();
        const long end = edit.GetTextLength();
        // An empty selection at the end makes the replacement an append, so text already in the
        // box stays.
        edit.SetSel(end, end);
        edit.ReplaceSel(text);
    }
}

namespace {
CHARFORMAT2 BoldFormat() {
    CHARFORMAT2 cf{};
    cf.cbSize = sizeof cf;
    cf.dwMask = CFM_BOLD;
    cf.dwEffects = CFE_BOLD;
    return cf;
}

// Gives the number of characters before the first CR or LF: "Title\r\nBody" gives 5, text without
// a break gives its full length, and empty text gives 0.
long FirstLineEnd(const CString& text) {
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            return i;
        }
    }
    return text.GetLength();
}
} // namespace

void MakeFirstLineBold(CComponentBase* textbox) {
    if (auto* box2 = dynamic_cast<CComponentTextbox2*>(textbox)) {
        kv::rtf::RichTextControl& control = box2->GetControl();
        // The start is set before the length, because the length counts from it. The selection
        // stays on the first line afterwards; CaretToStart removes it.
        control.SetSelStart(0);
        control.SetSelLength(FirstLineEnd(control.GetWholeText()));
        control.SetSelectionCharFormat(BoldFormat());
    } else if (auto* box = dynamic_cast<CComponentTextbox*>(textbox)) {
        kv::rtf::RichEditModel& edit = box->GetEdit();
        edit.SetSel(0, FirstLineEnd(edit.GetText()));
        edit.SetSelectionCharFormat(BoldFormat());
    }
}

void CaretToStart(CComponentBase* textbox) {
    if (auto* box2 = dynamic_cast<CComponentTextbox2*>(textbox)) {
        box2->GetControl().SetSelStart(0);
    } else if (auto* box = dynamic_cast<CComponentTextbox*>(textbox)) {
        box->GetEdit().SetSel(0, 0);
    }
}

// Takes ownership in every case: the screen keeps the object, or it is deleted here. After FALSE
// the caller's pointer is no longer valid.
BOOL AddToScreen(CMetaMPage* screen, CComponentBase* object) {
    if (screen == nullptr || object == nullptr) {
        delete object;
        return FALSE;
    }
    if (!screen->AddComponent(object)) {
        delete object;
        return FALSE;
    }
    return TRUE;
}
} // namespace kv::builders
