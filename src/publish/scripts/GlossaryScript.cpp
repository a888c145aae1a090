/*
 * Writes the glossary as script text, one push call per screen, after two variables for its font.
 * Each entry is a single string literal that gathers the screen's name and the text of its boxes.
 * Objects that hold no text are passed over.
 */
#include "publish/scripts/GlossaryScript.h"

#include "document/KestrovaDoc.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/base/strings/TextNumbers.h"
#include "publish/engine/PublishFile.h"
#include "publish/engine/TextEscaping.h"

namespace kv::scripts {
namespace {
// Line breaks removed (the lines run together), then escaped for a script string.
CString OneLine(CString text) {
    text.Replace(u"\r", u"");
    text.Replace(u"\n", u"");
    return JsStringEscape(text);
}

// The flag tells an empty text box from an object that is no text box: the first still adds its
// blank to the entry, the second adds nothing.
CString PlainText(CComponentBase* object, bool& isText) {
    isText = true;
    if (auto* box2 = dynamic_cast<CComponentTextbox2*>(object); box2 != nullptr) {
        rtf::RichTextControl& control = box2->GetControl();
        // The plain text is read by selecting it, so the control is left with a changed selection.
        control.SetSelStart(0);
        control.SetSelLength(99999);
        return control.GetSelectedText();
    }
    if (auto* box = dynamic_cast<CComponentTextbox*>(object); box != nullptr) {
        return box->GetEdit().GetText();
    }
    isText = false;
    return CString();
}
} // namespace

void WriteGlossaryScript(const CKestrovaDoc& doc, TextOutput& out) {
    out.WriteString(CString::Formatted(u"var fontsize = \"%dpt\";\n", LeadingInt(doc.FontSizePoints[3])));
    out.WriteString(u"var fontfamily = \"" + JsStringEscape(doc.FontName[3]) + u", " +
                    JsStringEscape(doc.FontFamily[3]) + u"\";\n");
    for (POSITION pos = doc.GlossaryScreens.GetHeadPosition(); pos != nullptr;) {
        const CMetaMPage* screen = doc.GlossaryScreens.GetNext(pos);
        if (screen == nullptr || screen->Components.IsEmpty()) {
            continue;
        }
        // The literal opened here is closed after the loop: the name Atom with the boxes
        // "Smallest" and "unit" gives ksvGlossary.push("Atom:::Smallest unit ");.
        CString entry = u"ksvGlossary.push(\"" + OneLine(screen->GetName()) + u":::";
        for (POSITION c = screen->Components.GetHeadPosition(); c != nullptr;) {
            bool isText = false;
            const CString text = PlainText(screen->Components.GetNext(c), isText);
            if (isText) {
                entry += OneLine(text) + u" ";
            }
        }
        out.WriteString(entry + u"\");\n");
    }
}
} // namespace kv::scripts
