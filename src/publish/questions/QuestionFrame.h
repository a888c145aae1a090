// What the question fragment writers share: the panel round trip, the question templates with
// their line-feed rules, the question bar and the Done button, the panel boxes of the screen's
// layout pictures, and the question texts as markup inside a script string literal.
#pragma once

#include "objects/pictures/ComponentComposeImage.h"
#include "publish/pages/PageContext.h"

#include <utility>
#include <vector>

class CComponentBase;
class CKestrovaDoc;
class CComponentQuestion;

namespace kv::questions {
// Layout parts of a question screen: the part numbers (styles) of its composed pictures.
constexpr int kQuestionBarPart = CComponentComposeImage::kQBar;
constexpr int kParagraphTopPart = CComponentComposeImage::kTopPanel;
constexpr int kTopPart = CComponentComposeImage::kTopPanel2;
constexpr int kBottomPart = CComponentComposeImage::kBottomPanel;
constexpr int kDonePart = CComponentComposeImage::kDoneButton;
constexpr int kFirstWordPlacePart = CComponentComposeImage::kPrintBox1;
constexpr int kSecondWordPlacePart = CComponentComposeImage::kPrintBox2;

// While it lives, the question has its editor panel: one is made when there is none (nothing
// without a registered panel) and the panel's values are pulled into the object; a panel made
// here is destroyed again at the end, one that was open before stays open.
class PanelRoundTrip {
public:
    explicit PanelRoundTrip(CComponentQuestion& question);
    ~PanelRoundTrip();
    PanelRoundTrip(const PanelRoundTrip&) = delete;
    PanelRoundTrip& operator=(const PanelRoundTrip&) = delete;

private:
    CComponentQuestion& m_question;
    bool m_made = false;
};

// How a template is read: pieces that go inside a string literal lose their line feeds, pieces
// that are expressions keep them.
enum class LineFeeds { Keep, Remove };

// A template of source/PlaceHolderText/questions, CR LF read as LF. A missing template shows
// "FATAL Error: <className>: Could not open file\n<path>" and gives false with an empty text.
bool ReadQuestionTemplate(const char16_t* name, const char* className, LineFeeds lineFeeds, CString& out);

// Author or course text placed inside a literal's markup: HTML-escaped, the special characters
// applied, escaped for the script string.
CString TextInLiteral(const CString& text, const RichHtmlSettings& settings);
// A stored question text (RTF or plain) converted to markup for a script string.
CString QuestionTextHtml(const CString& stored, const RichHtmlSettings& settings);
// The same for a paragraph with blank markers: each "****" is made one run before conversion.
CString BlankParagraphHtml(const CString& stored, const RichHtmlSettings& settings);

// The caption of a navigation button record (kBtnDone, kBtnPrint ...) when it is shown, else empty.
CString ButtonCaption(const CKestrovaDoc* doc, int button);

// "%d" of a number.
CString Number(int value);

// One fragment in the making: the question bar and the Done button are read when it is made,
// the kind adds its pieces, Write fills the main template.
class QuestionFrame {
public:
    QuestionFrame(PageState& page, const char* className);

    const char* ClassName() const { return m_className; }
    PageState& Page() { return m_page; }
    const RichHtmlSettings& Rich() const { return m_page.context.rich; }
    // A piece template; empty (after the message) when it cannot be read.
    CString Piece(const char16_t* name, LineFeeds lineFeeds) const;

    // Reads the main template and fills it: the panel box from the layout pictures (topPart is
    // 21 or 22, the bottom panel 23), then each placeholder of values in order, then the question
    // bar and the Done button. Writes nothing when the template cannot be read or a panel picture
    // is missing.
    void Write(TextOutput& out, const char16_t* mainTemplate, int topPart,
               const std::vector<std::pair<const char16_t*, CString>>& values) const;

private:
    PageState& m_page;
    const char* m_className;
    CString m_questionBar;
    CString m_doneButton;
};

// The first layout picture of a part on the page's screen, or nullptr.
const CComponentBase* LayoutPicture(const PageState& page, int part);
// Replaces <~left_<suffix>~>, <~top_...~>, <~width_...~> and <~height_...~> by the rectangle.
void ReplaceBox(CString& text, const char16_t* suffix, const RECT& rect);
} // namespace kv::questions
