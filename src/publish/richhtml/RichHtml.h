// Rich text to the HTML that published pages show. The markup is meant for the inside of a
// double-quoted script string: texts are HTML-escaped, passed through the special-characters
// table and escaped for the string; tags use single quotes.
//
// One line walk serves three forms: the plain converter (paragraph spans, bullet and arabic
// lists), the text box (paragraphs, every numbering kind a list, links) and the table cell
// (paragraphs without a zero margin, bullet and arabic lists, links).
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/rtf/RichEditModel.h"
#include "platform/rtf/Story.h"

#include <functional>
#include <utility>
#include <vector>

namespace kv {
// The link part of a run write.
struct LinkParameters {
    BOOL isLink = FALSE;
    BOOL screenLink = FALSE;
    BOOL scriptLink = FALSE;
    CString target; // screen: publish id; web: address; script: the code
    BOOL popup = FALSE;
    int popupHeight = 0;
    int popupWidth = 0;
    CString title;
};

// What the writers read of the course.
struct RichHtmlSettings {
    CString fontName = u"Arial";
    int fontSizePoints = 12;
    COLORREF fontColor = 0;
    BOOL leftAlignBulletedLists = TRUE;
    BOOL leftAlignNumberedLists = TRUE;
    // Replacements applied to every text, in this order.
    std::vector<std::pair<CString, CString>> specialChars;
    int pageWidth = 1008;
    int pageHeight = 680;
    // The name of the glossary screen with this publish id; false when there is none.
    std::function<bool(const CString& publishId, CString& name)> glossaryName;
};

// The pairs of the application's special-characters table, in file order.
std::vector<std::pair<CString, CString>> ApplicationSpecialChars();

// Link records of a text box or a table cell, by link number.
class RichLinkSource {
public:
    virtual ~RichLinkSource() = default;
    virtual bool HasLinks() const = 0;
    virtual LinkParameters LinkFor(int number) const = 0;
};

enum class RichHtmlForm { Span, TextBox, TableCell };

// One visual line: [start, end), the paragraph mark included on a paragraph's last line.
struct VisualLine {
    int start = 0;
    int end = 0;
};
std::vector<VisualLine> VisualLines(const rtf::Layout& layout);
// The lines of a story laid out at a width in pixels (0: no wrapping).
std::vector<VisualLine> VisualLines(const rtf::Story& story, rtf::Measurer& measurer, int widthPixels);

// The whole walk. links may be null (the plain form ignores them).
CString RichHtml(const rtf::Story& story, const std::vector<VisualLine>& lines, RichHtmlForm form,
                 const RichHtmlSettings& settings, const RichLinkSource* links = nullptr);

// The plain converter over a rich edit model laid out at its view width.
void RichEditToHtml(CString& out, const rtf::RichEditModel& control, const RichHtmlSettings& settings);
// The same markup handed to write; nothing when write is empty. Tags that the special-characters
// table makes are kept here, where RichEditToHtml drops them from line ends.
void WriteRichEditHtml(const std::function<void(const CString&)>& write, const rtf::RichEditModel& control,
                       const RichHtmlSettings& settings);

// Replaces every key of the table by its value, pair after pair.
void ReplaceSpecialChars(CString& text, const RichHtmlSettings& settings);

// Appends one run: an anchor for a link, a style span unless the run is in the course font, the
// text (cleaned markup) escaped in place for the script string.
void AppendRunHtml(CString* out, CString* text, const rtf::CharFormat& format, const LinkParameters& link,
                   const RichHtmlSettings& settings);
// The same through write; nothing when write is empty or the text is empty.
void WriteRunHtml(const std::function<void(const CString&)>& write, CString* text,
                  const rtf::CharFormat& format, const LinkParameters& link,
                  const RichHtmlSettings& settings);

// The list style of a numbering kind ("list-style-type:lower-roman;" ...), empty for others.
CString GetListStyle(int numbering);

// "#RRGGBB" of a colour.
CString HtmlColour(COLORREF colour);
// A text's colour as written: black for the automatic colour.
COLORREF RunColour(const rtf::CharFormat& format);
} // namespace kv
