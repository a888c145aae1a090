/*
 * Builds the fragments of question screens by reading text templates and filling their
 * placeholders. The frame's constructor reads the two shared pieces, the question bar and the Done
 * button, and fills them from the screen's layout pictures and the document. Write then merges
 * these pieces and the caller's values into a main template and sends the result out in one call.
 * The free functions prepare the texts, numbers and boxes that go into the placeholders. A frame
 * holds its page by reference and its class name by pointer, so both must outlive it.
 */
#include "publish/questions/QuestionFrame.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/builders/PublishPictures.h"
#include "objects/SnippetTemplate.h"
#include "publish/engine/TextEscaping.h"
#include "questions/ComponentQuestion.h"
#include "richtext/core/RichEditCommands.h"
#include "shell/ButtonStates.h"

namespace kv::questions {
PanelRoundTrip::PanelRoundTrip(CComponentQuestion& question) : m_question(question) {
    if (m_question.GetPanel() == nullptr) {
        m_made = m_question.CreateWnd() != FALSE && m_question.GetPanel() != nullptr;
    }
    m_question.UpdateData(TRUE);
}

PanelRoundTrip::~PanelRoundTrip() {
    if (m_made) {
        m_question.DestroyWnd();
    }
}

bool ReadQuestionTemplate(const char16_t* name, const char* className, LineFeeds lineFeeds, CString& out) {
    out.Empty();
    if (!ReadSnippetTemplate(SnippetTemplatePath(CString(u"questions/") + name), className, out)) {
        return false;
    }
    if (lineFeeds == LineFeeds::Remove) {
        out.Remove(u'\n');
    }
    return true;
}

CString TextInLiteral(const CString& text, const RichHtmlSettings& settings) {
    // The order matters: HTML escaping runs first so that whatever the special-character step
    // inserts is not escaped again, and the script escape runs last so that it covers the finished
    // markup.
    CString html = XmlEscapeText(text);
    ReplaceSpecialChars(html, settings);
    return JsStringEscape(html);
}

namespace {
CString ModelHtml(rtf::RichEditModel& model, const RichHtmlSettings& settings) {
    CString html;
    RichEditToHtml(html, model, settings);
    return html;
}
} // namespace

CString QuestionTextHtml(const CString& stored, const RichHtmlSettings& settings) {
    rtf::RichEditModel model;
    model.SetRTF(stored);
    return ModelHtml(model, settings);
}

CString BlankParagraphHtml(const CString& stored, const RichHtmlSettings& settings) {
    rtf::RichEditModel model;
    model.SetRTF(stored);
    // This must come before the conversion, because the line walk starts a new run at each change
    // of format: a marker with one bold star would otherwise come out in several pieces.
    richtext::HighlightBlanks(model);
    return ModelHtml(model, settings);
}

CString ButtonCaption(const CKestrovaDoc* doc, int button) {
    if (doc == nullptr) {
        return CString();
    }
    const NavButton& b = doc->Buttons[static_cast<size_t>(button)];
    return b.Use ? b.Label : CString();
}

CString Number(int value) {
    return CString::Formatted(u"%d", value);
}

const CComponentBase* LayoutPicture(const PageState& page, int part) {
    return page.screen != nullptr ? page.screen->FindComposeImage(part) : nullptr;
}

void ReplaceBox(CString& text, const char16_t* suffix, const RECT& rect) {
    // The templates want a size, not the right and bottom edges: a rectangle 10, 20, 110, 60 gives
    // left 10, top 20, width 100 and height 40.
    const CRect r(rect);
    const CString s(suffix);
    text.Replace(u"<~left_" + s + u"~>", Number(r.left));
    text.Replace(u"<~top_" + s + u"~>", Number(r.top));
    text.Replace(u"<~width_" + s + u"~>", Number(r.Width()));
    text.Replace(u"<~height_" + s + u"~>", Number(r.Height()));
}

QuestionFrame::QuestionFrame(PageState& page, const char* className) : m_page(page), m_className(className) {
    const CKestrovaDoc* doc = page.context.doc;
    if (doc != nullptr && doc->ShowQBar) {
        m_questionBar = Piece(u"qbar.txt", LineFeeds::Remove);
        if (const CComponentBase* bar = LayoutPicture(page, kQuestionBarPart)) {
            const CRect& r = bar->GetRect();
            m_questionBar.Replace(u"<~left_qb~>", Number(r.left));
            // The bar sits at the lower edge of its picture: with a bottom of 600 and a bar height
            // of 40 the top is 560.
            m_questionBar.Replace(u"<~top_qb~>", Number(r.bottom - doc->QBarHeight));
            m_questionBar.Replace(u"<~width_qb~>", Number(r.Width()));
            // LayoutPicture finds a picture only when the page has a screen, so page.screen is not
            // null here.
            m_questionBar.Replace(u"<~questionlogotitle~>", TextInLiteral(page.screen->GetName(), Rich()));
        }
    }
    m_doneButton = Piece(u"done_btn.txt", LineFeeds::Remove);
    if (const CComponentBase* done = LayoutPicture(page, kDonePart)) {
        // With the course's Done picture, the button shows one of its states, as the theme's buttons do.
        const CSize picture = doc != nullptr ? PublishedButtonPictureSize(*doc, kBtnDone) : CSize(0, 0);
        ReplaceBox(m_doneButton, u"done", OneStateBox(done->GetRect(), picture));
        m_doneButton.Replace(u"<~donelook~>", picture.cx > 0 ? u" kv-done-picture" : u"");
        m_doneButton.Replace(u"<~donebtnlabel~>", TextInLiteral(ButtonCaption(doc, kBtnDone), Rich()));
    }
}

CString QuestionFrame::Piece(const char16_t* name, LineFeeds lineFeeds) const {
    CString text;
    ReadQuestionTemplate(name, m_className, lineFeeds, text);
    return text;
}

void QuestionFrame::Write(TextOutput& out, const char16_t* mainTemplate, int topPart,
                          const std::vector<std::pair<const char16_t*, CString>>& values) const {
    CString text;
    if (!ReadQuestionTemplate(mainTemplate, m_className, LineFeeds::Keep, text)) {
        return;
    }
    const CComponentBase* top = LayoutPicture(m_page, topPart);
    const CComponentBase* bottom = LayoutPicture(m_page, kBottomPart);
    if (top == nullptr || bottom == nullptr) {
        return;
    }
    ReplaceBox(text, u"tp", top->GetRect());
    ReplaceBox(text, u"bp", bottom->GetRect());
    // Each replacement works on the text as filled so far, so a value may itself bring in a
    // placeholder of a later value, of the question bar or of the Done button.
    for (const auto& [placeholder, value] : values) {
        text.Replace(placeholder, value);
    }
    text.Replace(u"<~qbar~>", m_questionBar);
    text.Replace(u"<~donebtn~>", m_doneButton);
    text.TrimRight(u"\n");
    out.WriteString(text);
}
} // namespace kv::questions
