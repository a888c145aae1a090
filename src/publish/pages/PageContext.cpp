/*
 * Gathers what one publish run needs into a PageContext and turns text into the script literals
 * that page files are made of. MakePageContext takes the run's values from the engine but keeps
 * pointers to its document and two of its report fields, so the engine must outlive the context.
 * SnippetLiterals passes a filled snippet through ReadLiterals, which undoes existing quoting, and
 * then quotes it afresh line by line through Literal.
 */
#include "publish/pages/PageContext.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "platform/base/files/Path.h"
#include "platform/base/strings/TextNumbers.h"
#include "publish/engine/Publish.h"
#include "publish/engine/TextEscaping.h"
#include "shell/CoursePage.h"

namespace kv {
CMetaMPage* PageContext::ScreenOf(int screenId) const {
    return doc != nullptr ? doc->FindScreenInAllLists(screenId) : nullptr;
}

CString PageContext::PublishIdOf(int screenId) const {
    const CMetaMPage* screen = ScreenOf(screenId);
    return screen != nullptr ? screen->GetPublishId() : CString();
}

CString PageContext::ContentPath(const CString& relative) const {
    return PathJoin(PathJoin(targetFolder, u"content"), relative);
}

RichHtmlSettings CourseRichSettings(const CKestrovaDoc* doc) {
    RichHtmlSettings s;
    s.specialChars = ApplicationSpecialChars();
    s.pageWidth = GetCoursePageWidth();
    s.pageHeight = GetCoursePageHeight();
    // Without a document the font, list and glossary fields keep their defaults.
    if (doc == nullptr) {
        return s;
    }
    s.fontName = doc->FontName[0];
    s.fontSizePoints = LeadingInt(doc->FontSizePoints[0]);
    s.fontColor = doc->FontColor[0];
    s.leftAlignBulletedLists = doc->LeftAlignBulletedLists;
    s.leftAlignNumberedLists = doc->LeftAlignNumberedLists;
    // The lambda holds the bare document pointer, so the settings must not be used after the
    // document is gone. When no glossary screen matches, name is left as it was.
    s.glossaryName = [doc](const CString& id, CString& name) {
        const CMetaMPage* screen = doc->FindGlossaryScreenByPublishId(id);
        if (screen == nullptr) {
            return false;
        }
        name = screen->GetName();
        return true;
    };
    return s;
}

PageContext MakePageContext(CPublish& engine) {
    PageContext c;
    c.doc = engine.GetDocument();
    c.targetFolder = engine.GetTargetFolder();
    c.prefix = engine.GetCoursePrefix();
    c.mode = engine.GetPublishMode();
    c.preview = engine.IsPreview() != FALSE;
    c.rich = CourseRichSettings(c.doc);
    c.incompleteScreens = &engine.IncompleteScreens;
    c.backgroundVideoSkipped = &engine.BackgroundVideoSkipped;
    return c;
}

// A kind without entries writes nothing. Each block ends in a comma and a line end, so the result
// goes straight in front of another header member.
CString ExtraHeader::Text() const {
    CString text;
    if (!argues.empty()) {
        text += u"\"argues\": {\n";
        for (size_t i = 0; i < argues.size(); ++i) {
            text += argues[i] + (i + 1 < argues.size() ? u",\n" : u"\n");
        }
        text += u"},\n";
    }
    if (!slideshows.empty()) {
        text += u"\"slideshows\": [\n";
        for (size_t i = 0; i < slideshows.size(); ++i) {
            text += slideshows[i] + (i + 1 < slideshows.size() ? u",\n" : u"\n");
        }
        text += u"],\n";
    }
    return text;
}

void PageState::AddScript(const CString& quotedEntry) {
    if (!scripts.IsEmpty()) {
        scripts += u", ";
    }
    scripts += quotedEntry;
}

CString Literal(const CString& text) {
    return u"\"" + JsStringEscape(text) + u"\"";
}

namespace {
// Reads a sum of string literals back into its text. The literals are taken as the templates write
// them, one a line: a quote ends a literal only where a "+" and the next literal, or the end of the
// text, follow it; any other quote, and a line end inside a literal, belong to the text (values
// filled into a literal template unescaped). False when the text is not a literal.
bool ReadLiterals(const CString& text, CString& out) {
    const int n = text.GetLength();
    const auto space = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    int i = 0;
    while (i < n && space(text[i])) {
        ++i;
    }
    if (i >= n || text[i] != u'"') {
        return false;
    }
    out.Empty();
    ++i;
    while (i < n) {
        const char16_t c = text[i];
        if (c == u'\\' && i + 1 < n) {
            const char16_t e = text[i + 1];
            i += 2;
            switch (e) {
            case u'n':
                out += u'\n';
                break;
            case u'r':
                out += u'\r';
                break;
            case u't':
                out += u'\t';
                break;
            case u'u':
                if (i + 4 <= n) {
                    char16_t unit = 0;
                    for (int k = 0; k < 4; ++k) {
                        const char16_t h = text[i + k];
                        unit = static_cast<char16_t>(unit * 16 +
                                                     (h <= u'9' ? h - u'0' : (h | 0x20) - u'a' + 10));
                    }
                    out += unit;
                    i += 4;
                }
                break;
            default:
                out += e;
                break;
            }
            continue;
        }
        // In "a" + "b" the quote after a is followed by a plus and a quote, so reading goes on at
        // b and gives ab. In "say "hi" now" the quote before hi is followed by a letter, so it
        // stays in the text.
        if (c == u'"') {
            int j = i + 1;
            while (j < n && space(text[j])) {
                ++j;
            }
            if (j >= n) {
                return true;
            }
            if (text[j] == u'+') {
                int k = j + 1;
                while (k < n && space(text[k])) {
                    ++k;
                }
                if (k < n && text[k] == u'"') {
                    i = k + 1;
                    continue;
                }
            }
        }
        out += c;
        ++i;
    }
    // Text that runs out before a closing quote still counts as read.
    return true;
}
} // namespace

CString SnippetLiterals(const CString& snippet) {
    CString text;
    if (!ReadLiterals(snippet, text)) {
        text = snippet;
    }
    text.Replace(u"\r\n", u"\n");
    while (!text.IsEmpty() && text.Right(1) == u"\n") {
        text = text.Left(text.GetLength() - 1);
    }
    CString out;
    int start = 0;
    // The line feeds only separate the literals and are not carried into them. An empty text still
    // passes once and yields an empty literal, so the result can always be joined with a plus.
    while (true) {
        const int lf = text.Find(u'\n', start);
        const CString line = lf < 0 ? text.Mid(start) : text.Mid(start, lf - start);
        out += Literal(line);
        if (lf < 0) {
            break;
        }
        out += u" + \n";
        start = lf + 1;
    }
    return out;
}

// The script engine undoes its escape before the HTML parser sees the attribute, so the HTML
// escape goes on first and the script escape last.
CString AttributeInLiteral(const CString& value) {
    return JsStringEscape(HtmlEscapeAttribute(value));
}
} // namespace kv
