/*
 * Draws the shared look of objects on a device context and supplies words for it. PaintPlaceholder
 * fills and frames the box, then hands the label to PaintCentredText, which selects a font, draws
 * one line and puts the context's former font, mode and colour back. ComponentKindLabel touches no
 * context: it turns a type code into text that a caller can use as the label.
 */
#include "objects/ObjectPainting.h"

#include "objects/ComponentTypes.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/gfx/SysColors.h"

namespace kv {
void PaintCentredText(CDC& dc, const RECT& area, const CString& text, const CString& face, int fontHeight,
                      COLORREF colour) {
    CFont font;
    CFont* oldFont = nullptr;
    // An empty face, a zero height and a failed CreateFont all lead to the stock GUI font. Both
    // branches keep the font that was selected before, so the restore at the end is the same for
    // either.
    if (!face.IsEmpty() && fontHeight != 0 &&
        font.CreateFont(fontHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                        face.GetString())) {
        oldFont = dc.SelectObject(&font);
    } else {
        oldFont = static_cast<CFont*>(dc.SelectStockObject(DEFAULT_GUI_FONT));
    }
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF oldColour = dc.SetTextColor(colour);
    // DrawText takes a rectangle it may write to, so it gets a copy of the caller's const one.
    CRect r(area);
    // DT_VCENTER works only together with DT_SINGLELINE; DT_NOPREFIX keeps an "&" in the text from
    // turning into an underline.
    dc.DrawText(text, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc.SetTextColor(oldColour);
    dc.SetBkMode(oldMode);
    // The old font goes back before the local CFont is destroyed, since a font must not be deleted
    // while a context still has it selected.
    dc.SelectObject(oldFont);
}

void PaintPlaceholder(CDC& dc, const RECT& box, const CString& label) {
    CRect r(box);
    // The fill has to come first: the edge lies inside the same box and would be painted over.
    dc.FillSolidRect(&r, ::GetSysColor(COLOR_3DFACE));
    dc.DrawEdge(&r, EDGE_SUNKEN, BF_RECT);
    PaintCentredText(dc, r, label, CString(), 0, ::GetSysColor(COLOR_BTNTEXT));
}

// Some codes share one text, such as kTextbox and kTextbox2. A new kind needs a case here, or it
// gets the empty string of the default branch.
CString ComponentKindLabel(int code) {
    switch (code) {
    case kCompleteParagraph:
        return u"Complete the paragraph";
    case kFillBlanks:
        return u"Fill in the blanks";
    case kMatchPairs:
        return u"Match the pairs";
    case kMultipleChoice:
        return u"Multiple choice";
    case kPartIdentification:
        return u"Part identification";
    case kButton:
        return u"Button";
    case kTextbox:
    case kTextbox2:
        return u"Text box";
    case kImage:
        return u"Graphic";
    case kVideo:
        return u"Video";
    case kAudio:
        return u"Audio";
    case kRectangle:
        return u"Rectangle";
    case kLine:
        return u"Line";
    case kEllipse:
        return u"Ellipse";
    case kSmallTopic:
    case kLargeTopic:
        return u"Topic button";
    case kLink:
        return u"Link";
    case kTable:
        return u"Table";
    case kMedia:
        return u"Media";
    case kFreeFormText:
        return u"Free-form text";
    case kHTMLEditor:
        return u"HTML text";
    case kFlashQuestion:
        return u"Flash question";
    case kYouTube:
        return u"YouTube video";
    case kRemediation:
        return u"Remediation";
    case kFlashVideo:
        return u"Flash video";
    case kLikert:
        return u"Likert slider";
    case kPDF:
        return u"PDF document";
    case kCrossword:
        return u"Crossword";
    case kTrueFalse:
        return u"True/false";
    case kWordsearch:
        return u"Word search";
    case kTicTacKnow:
        return u"Tic-tac-toe quiz";
    case kJigsaw:
        return u"Jigsaw";
    case kSlider:
        return u"Sliding puzzle";
    case kHangman:
        return u"Hangman";
    case kMemory:
        return u"Memory";
    case kSilverlight:
        return u"Silverlight";
    case kBackgroundImage:
        return u"Background part";
    case kTopicImage:
    case kTopicTCImage:
        return u"Topic picture";
    case kTopicLabel:
        return u"Topic label";
    case kComposeImage:
        return u"Question part";
    case kDropdown:
        return u"Dropdown";
    case kSlideshow:
        return u"Slideshow";
    case kFacebookComments:
        return u"Comments box";
    case kHTML5:
        return u"HTML5 activity";
    case kMagnifier:
        return u"Magnifier";
    case kMCBranching:
        return u"Branching multiple choice";
    default:
        return CString();
    }
}
} // namespace kv
