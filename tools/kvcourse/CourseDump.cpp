/*
 * Turns an opened course into plain text that can be compared line by line. A SettingsCapture has
 * to exist before the course is opened, since it collects the settings values through the field
 * stream observer as they pass; its text is then handed to DumpCourse. That function appends
 * settings, buttons and screens to one string and masks passwords last, over the finished text, so
 * the settings block is covered too.
 */
#include "CourseDump.h"

#include "ScreenTypeName.h"
#include "document/FieldStream.h"
#include "document/KestrovaDoc.h"
#include "objects/ComponentBase.h"
#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"

#include <vector>

namespace kv {
class SettingsCapture::Observer final : public FieldStreamObserver {
public:
    // A new stream drops what an earlier one left, so Text shows the values of the last stream
    // started, not a mix of several.
    void StreamStarted() override { values.clear(); }
    void FieldValue(const CString& text) override { values.push_back(text); }

    std::vector<CString> values;
};

// m_observer is declared before m_previous, so it is set when the second initialiser registers it;
// swapping the two members in the header would register an unset pointer.
SettingsCapture::SettingsCapture()
    : m_observer(new Observer), m_previous(SetFieldStreamObserver(m_observer)) {}

SettingsCapture::~SettingsCapture() {
    // Unregistered first, deleted second, so that no deleted observer stays registered. Captures
    // that overlap must end in reverse order of creation, as each puts back the observer it found.
    SetFieldStreamObserver(m_previous);
    delete m_observer;
}

std::string SettingsCapture::Text() const {
    TextFieldDump out;
    int n = 0;
    for (const CString& value : m_observer->values) {
        out.Field(("setting " + std::to_string(++n)).c_str(), value);
    }
    return out.Text();
}

namespace {
void DumpButtons(const CKestrovaDoc& doc, std::string& text) {
    text += "buttons:\n";
    for (size_t i = 0; i < doc.Buttons.size(); ++i) {
        const NavButton& b = doc.Buttons[i];
        TextFieldDump out("    ");
        out.Flag("use theme image", b.UseThemeImage != 0);
        out.Field("label", b.Label);
        out.Flag("use", b.Use != 0);
        out.Field("image", b.Image);
        out.Field("image over", b.ImageOver);
        out.Field("image inactive", b.ImageInactive);
        out.Field("image mode", b.ImageMode);
        out.Field("rect", b.Rect);
        out.Field("option", b.Option);
        // The fields are gathered in a dump of their own and go under this heading line. Buttons
        // count from 0, screens and objects from 1.
        text += "  button: " + std::to_string(i) + "\n" + out.Text();
    }
}

void DumpScreen(const CMetaMPage& screen, const char* list, int index, std::string& text) {
    text += "screen: " + std::string(list) + " " + std::to_string(index) + "\n";
    TextFieldDump fields("  ");
    fields.Field("id", screen.GetId());
    fields.Field("name", screen.GetName());
    fields.Field("type", CString::Formatted(u"%d %s", screen.GetType(), ScreenTypeName(screen.GetType())));
    text += fields.Text();
    int n = 0;
    for (POSITION pos = screen.Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* object = screen.Components.GetNext(pos);
        const char* name = ComponentClassName(object->GetType());
        text += "  object: " + std::to_string(++n) + " " + (name ? name : "(unknown kind)") + "\n";
        TextFieldDump out("    ");
        out.Field("type code", object->GetType());
        out.Field("rect", static_cast<const RECT&>(object->GetRect()));
        object->DumpFields(out);
        text += out.Text();
    }
}

void DumpList(const CScreenList& list, const char* name, std::string& text) {
    int index = 0;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        DumpScreen(*list.GetNext(pos), name, ++index, text);
    }
}

// Lines whose value is one of the course's passwords in the clear.
std::string MaskPasswords(const CKestrovaDoc& doc, const std::string& text) {
    std::vector<std::string> secrets;
    for (const CString* p : {&doc.LANDbPassword, &doc.WebASPDbPassword, &doc.PayPalPassword,
                             &doc.WebPHPPassword, &doc.SignInPassword}) {
        // An empty password is skipped, or every empty field would be shown as a password.
        if (!p->IsEmpty()) {
            TextFieldDump escaped("");
            escaped.Field("", *p);
            // The secret goes through the same dump class as the fields, so it is spelled as in
            // the text. "abc" comes out as ": abc\n", 6 characters; 6 - 3 = 3 characters from
            // position 2 leave "abc".
            secrets.push_back(escaped.Text().substr(2, escaped.Text().size() - 3)); // ": value\n"
        }
    }
    std::string out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        // The first ": " ends the field name, so a value that holds ": " itself is still compared
        // whole.
        const size_t colon = line.find(": ");
        if (colon != std::string::npos) {
            for (const std::string& secret : secrets) {
                if (line.compare(colon + 2, std::string::npos, secret) == 0) {
                    line = line.substr(0, colon + 2) + "(password)";
                }
            }
        }
        out += line + "\n";
        start = end + 1;
    }
    return out;
}
} // namespace

std::string DumpCourse(const CKestrovaDoc& doc, const std::string& settings) {
    std::string text;
    TextFieldDump head("");
    head.Field("course", doc.GetPathName());
    head.Field("version", doc.FileVersion);
    text += head.Text();
    text += "settings:\n" + settings;
    DumpButtons(doc, text);
    DumpList(doc.Screens, "main", text);
    DumpList(doc.PopupScreens, "popup", text);
    DumpList(doc.GlossaryScreens, "glossary", text);
    if (doc.BackgroundScreen != nullptr) {
        DumpScreen(*doc.BackgroundScreen, "background", 1, text);
    }
    return MaskPasswords(doc, text);
}
} // namespace kv
