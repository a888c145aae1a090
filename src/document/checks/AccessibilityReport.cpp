/*
 * Walks the main, glossary and popup screen lists in that order, notes a screen label for each
 * component that blocks accessibility, and turns the notes into one message. Question screens are
 * searched for three question types and the other screens for images without alternative text, so
 * an image on a question screen adds no entry. The text function returns an empty string when
 * nothing was noted, and the display function relies on that to stay silent.
 */
#include "document/checks/AccessibilityReport.h"

#include "document/DocumentViews.h"
#include "document/KestrovaDoc.h"
#include "document/PageTypes.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentImage.h"
#include "platform/base/system/MessageBox.h"

#include <vector>

namespace kv::checks {
namespace {
// One survey is filled by three SurveyList calls, so the labels stand in walk order and are not
// sorted.
struct Survey {
    std::vector<int> paragraphs; // complete the paragraph and dropdown
    std::vector<int> blanks;
    std::vector<int> parts;
    std::vector<int> pictures; // pictures without alternative text
};

void SurveyList(CScreenList& list, DocumentViews& views, Survey& out) {
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        CMetaMPage* screen = list.GetNext(pos);
        const int label = views.GetThumbnailIndex(screen) + 1;
        const bool question = screen->Type == pt_question || screen->Type == pt_branching_question;
        for (POSITION p = screen->Components.GetHeadPosition(); p != nullptr;) {
            CComponentBase* c = screen->Components.GetNext(p);
            const int type = c->GetType();
            if (question) {
                if (type == kCompleteParagraph || type == kDropdown) {
                    // An entry is added per component, not per screen: two dropdowns on the screen
                    // labelled 3 are reported as "3, 3".
                    out.paragraphs.push_back(label);
                } else if (type == kFillBlanks) {
                    out.blanks.push_back(label);
                } else if (type == kPartIdentification) {
                    out.parts.push_back(label);
                }
            } else if (type == kImage) {
                auto* image = dynamic_cast<CComponentImage*>(c);
                if (image != nullptr && image->GetAltText().IsEmpty()) {
                    out.pictures.push_back(label);
                }
            }
        }
    }
}

// Labels 2 and 5 give the heading followed by "2, 5". No line break is added after the numbers, so
// each later heading brings its own in front.
void AppendList(CString& text, const char16_t* heading, const std::vector<int>& labels) {
    if (labels.empty()) {
        return;
    }
    text += heading;
    for (size_t i = 0; i < labels.size(); ++i) {
        CString number;
        number.Format(u"%d", labels[i]);
        text += (i == 0 ? CString() : CString(u", ")) + number;
    }
}
} // namespace

CString AccessibilityReportText(CKestrovaDoc& doc) {
    DocumentViews& views = GetDocumentViews();
    Survey survey;
    SurveyList(doc.Screens, views, survey);
    SurveyList(doc.GlossaryScreens, views, survey);
    SurveyList(doc.PopupScreens, views, survey);
    // This test has to come before the introduction is written, which would make the text
    // non-empty even for a project with nothing to report.
    if (survey.paragraphs.empty() && survey.blanks.empty() && survey.parts.empty() &&
        survey.pictures.empty()) {
        return CString();
    }
    CString text;
    text.Format(u"Accessibility is %s (see Settings > Accessibility).\n\n",
                doc.Accessibility ? u"ON" : u"OFF");
    text += u"The project contains the following non-accessibility-compatible screens:\n\n";
    AppendList(text, u"* Complete Paragraph questions: ", survey.paragraphs);
    AppendList(text, u"\n* Fill Blanks questions: ", survey.blanks);
    AppendList(text, u"\n* Part Identification questions: ", survey.parts);
    AppendList(text, u"\n* Screens with images which have no alternate text: ", survey.pictures);
    return text;
}

void ShowAccessibilityReport(CKestrovaDoc& doc) {
    const CString text = AccessibilityReportText(doc);
    if (!text.IsEmpty()) {
        AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
    }
}
} // namespace kv::checks
