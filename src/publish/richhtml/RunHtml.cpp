/*
 * Builds the HTML of one run of formatted text: an optional link anchor, an optional style span,
 * then the text. AppendRunHtml does the work and WriteRunHtml hands the same result to a callback.
 * The run's text must arrive HTML-escaped; here it is only escaped for the script string, and in
 * place, so a text must pass through once. The small helpers turn colours and the
 * special-characters table into what the markup needs.
 */
#include "publish/richhtml/RichHtml.h"

#include "publish/engine/TextEscaping.h"
#include "shell/AppState.h"

namespace kv {
namespace {
// A value inside a double-quoted attribute of markup that itself stands in a script string.
CString QuotedAttribute(const CString& value) {
    // The escapes are undone in the opposite order: the script engine reads the string first, then
    // the HTML parser reads the attribute. So the attribute escape has to be applied first.
    return JsStringEscape(HtmlEscapeAttribute(value));
}
// A script string inside a single-quoted event attribute of such markup.
CString EventString(const CString& value) {
    // Three readers undo these layers from the outside in: the script that holds the markup, the
    // HTML parser, and the script engine that runs the event handler. Swapping or dropping one
    // layer breaks the handler for names with quotes.
    return JsStringEscape(HtmlEscapeAttribute(JsStringEscape(value)));
}

// Returns an empty text when no link can be made, and the caller then writes no closing tag
// either. A screen link is tested before a script link, and whatever is neither is taken as a web
// address.
CString Anchor(const LinkParameters& link, const RichHtmlSettings& settings) {
    const CString title = QuotedAttribute(link.title);
    if (link.screenLink) {
        if (link.target.IsEmpty()) {
            return CString();
        }
        // A target starting with 9000 is settled by the glossary lookup alone: when no name is
        // found the run gets no anchor, even if popup is set.
        if (link.target.Left(4) == u"9000") {
            CString name;
            if (!settings.glossaryName || !settings.glossaryName(link.target, name)) {
                return CString();
            }
            return CString::Formatted(u"<a title=\\\"%s\\\" href='#' class='glossaryLink' "
                                      u"onclick='ksv.glossary(\\\"%s\\\");return false;'>",
                                      title, EventString(name));
        }
        if (link.popup) {
            // The popup is cut to the page size: a width of 1200 on a page 1008 wide becomes 1008.
            const int width = std::min(link.popupWidth, settings.pageWidth);
            const int height = std::min(link.popupHeight, settings.pageHeight);
            return CString::Formatted(
                u"<a title=\\\"%s\\\" href='#' onclick='ksv.popup(\\\"%s\\\",%d,%d);return "
                u"false;'>",
                title, EventString(link.target), width, height);
        }
        return CString::Formatted(
            u"<a title=\\\"%s\\\" href='#' onclick='ksv.gotoNewPage(\\\"%s\\\");return false;'>", title,
            EventString(link.target));
    }
    if (link.scriptLink) {
        CString code = link.target;
        // Code without any semicolon gets one, so that the "return false;" appended below starts a
        // statement of its own: "go()" is written as "go(); return false;".
        if (code.Find(u';') < 0) {
            code += u";";
        }
        return CString::Formatted(u"<a title=\\\"%s\\\" href='#' onclick='%s return false;'>", title,
                                  JsStringEscape(HtmlEscapeAttribute(code)));
    }
    if (link.target.IsEmpty()) {
        return CString();
    }
    return CString::Formatted(u"<a title=\\\"%s\\\" href='%s' target='_blank'>", title,
                              JsStringEscape(HtmlEscapeAttribute(link.target)));
}
} // namespace

std::vector<std::pair<CString, CString>> ApplicationSpecialChars() {
    std::vector<std::pair<CString, CString>> pairs;
    const CMapStringToString& table = GetAppState().m_mapSpecialChars;
    POSITION pos = table.GetStartPosition();
    while (pos != nullptr) {
        CString key, value;
        table.GetNextAssoc(pos, key, value);
        pairs.emplace_back(key, value);
    }
    return pairs;
}

// Each pair works on the result of the pairs before it, so their order matters: with a to b
// followed by b to c, an "a" ends as "c". An empty key is skipped.
void ReplaceSpecialChars(CString& text, const RichHtmlSettings& settings) {
    for (const auto& [key, value] : settings.specialChars) {
        if (!key.IsEmpty()) {
            text.Replace(key, value);
        }
    }
}

// A COLORREF keeps red in its lowest byte, so 0x00CCFF is written as "#FFCC00".
CString HtmlColour(COLORREF c) {
    return CString::Formatted(u"#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
}

COLORREF RunColour(const rtf::CharFormat& f) {
    return f.autoColor ? RGB(0, 0, 0) : f.color;
}

void AppendRunHtml(CString* out, CString* text, const rtf::CharFormat& f, const LinkParameters& link,
                   const RichHtmlSettings& settings) {
    // A run without text writes nothing at all, not even its anchor.
    if (out == nullptr || text == nullptr || text->IsEmpty()) {
        return;
    }
    // The size is in twentieths of a point and the division drops the fraction: 250 gives 12, so
    // it still counts as a 12 point run.
    const int points = f.size / 20;
    const bool courseFace = f.face.CompareNoCase(settings.fontName) == 0;
    const bool courseColour = RunColour(f) == settings.fontColor;
    const bool plain = points == settings.fontSizePoints && courseFace && courseColour && !f.bold &&
                       !f.italic && !f.underline && !f.strike;
    // A bold run exactly two points above the course size, otherwise in the course font, is
    // treated as a heading and gets a relative size. Being bold, it can never be plain as well, so
    // the one closing span below serves both kinds of span.
    const bool heading = points == settings.fontSizePoints + 2 && courseFace && courseColour && f.bold &&
                         !f.italic && !f.underline && !f.strike;
    const CString anchor = link.isLink ? Anchor(link, settings) : CString();
    *out += anchor;
    if (heading) {
        *out += u"<span style='font-size:1.2em; font-weight:bold;'>";
    } else if (!plain) {
        const CString bold = f.bold ? u"font-weight:bold; " : u"";
        const CString italic = f.italic ? u"font-style:italic; " : u"";
        const CString decoration = f.underline && f.strike ? u"text-decoration:line-through underline;"
                                   : f.underline           ? u"text-decoration:underline;"
                                   : f.strike              ? u"text-decoration:line-through;"
                                                           : u"";
        // The face goes into a single-quoted style attribute: no quotes or markup of its own.
        CString face = HtmlEscapeAttribute(f.face);
        // A link's span names no colour, which leaves the colour to the page's link styles.
        if (link.isLink) {
            *out += CString::Formatted(u"<span style='font-size: %dpt; font-family:%s; %s%s%s'>", points,
                                       JsStringEscape(face), bold, italic, decoration);
        } else {
            *out += CString::Formatted(u"<span style='font-size: %dpt; font-family:%s; color: %s; %s%s%s'>",
                                       points, JsStringEscape(face), HtmlColour(RunColour(f)), bold, italic,
                                       decoration);
        }
    }
    *text = JsStringEscape(*text);
    *out += *text;
    if (!plain) {
        *out += u"</span>";
    }
    if (!anchor.IsEmpty()) {
        *out += u"</a>";
    }
}

void WriteRunHtml(const std::function<void(const CString&)>& write, CString* text,
                  const rtf::CharFormat& format, const LinkParameters& link,
                  const RichHtmlSettings& settings) {
    // Returning before the append also leaves the caller's text unescaped.
    if (!write || text == nullptr || text->IsEmpty()) {
        return;
    }
    CString out;
    AppendRunHtml(&out, text, format, link, settings);
    write(out);
}
} // namespace kv
