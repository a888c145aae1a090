// The operations of the rich-text control host (TXWrapper, MyTXWrapper) on the control's model,
// without a window: content as bytes in a format, lengths and line rectangles, the HTML body for
// the publisher, and the height estimate and overflow split that the importer uses.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/rtf/RichTextControl.h"

#include <string>

namespace kv::richtext {

using rtf::RichTextControl;

// What a cut took away: the text as RTF and as plain text.
struct CutContent {
    std::string rtf;
    CString text;
};

// The text between the body start tag and "</body>" of an HTML page into body. Without "<body"
// or "</body>" body is left as it was; a "<body" without ">" shows "Unable to find end of <body
// tag" and leaves it too.
void ExtractBodyFromHtml(const CString& html, CString& body);

class RichTextHost {
public:
    explicit RichTextHost(RichTextControl& control) : m_control(control) {}
    RichTextControl& Control() { return m_control; }

    // Screen-update suppression: on while the selection is moved invisibly. Guards restore it on
    // every exit.
    bool IsUpdateSuppressed() const { return m_suppressed > 0; }
    class Suppression {
    public:
        explicit Suppression(RichTextHost& h) : m_host(h) { ++m_host.m_suppressed; }
        ~Suppression() { --m_host.m_suppressed; }
        Suppression(const Suppression&) = delete;
        Suppression& operator=(const Suppression&) = delete;

    private:
        RichTextHost& m_host;
    };

    // The number of characters of the whole text; the selection is left as it was.
    int GetTextLength();
    // Zero bytes empty the control and succeed; otherwise the control loads them in the format
    // (4 HTML is export only, 5 RTF, 8 native), replacing the selection or everything.
    bool LoadFromBytes(const char* data, size_t size, int format, bool selectionOnly);
    bool LoadFromString(const std::string& bytes, int format, bool selectionOnly) {
        return LoadFromBytes(bytes.data(), bytes.size(), format, selectionOnly);
    }
    // The content (or the selection) in the format; false and empty for a format it cannot write.
    bool SaveToBytes(std::string& out, int format, bool selectionOnly) const;
    // Left, top, right, bottom of a line in twips; empty for a line that does not exist.
    void GetLineRect(int line, CRect& rect) const;

    // The caret to the end, formatting on the selection, the text inserted there.
    void SetText(const CString& text);
    // The selection replaced by nothing.
    void ClearText();
    // The trailing run of bold lines of the face and size, up to the caret; empty without one.
    CString GetTrailingRun(const CString& face, int points);
    // The paragraph of the last line is a bulleted list; the selection is kept.
    bool IsLastLineBulleted();
    // The body of the HTML export (ExtractBodyFromHtml).
    void ExtractBody(CString& body) const;
    // The estimated height of the content in pixels exceeds clientHeight.
    bool FitToContent(int clientHeight);
    // The text from the split point to the end; nothing is removed.
    CString SplitOverflow(int clientHeight);
    // Cuts from the split point to the end into cut, then gives the remaining text the face and
    // size the cut part began with. False, cutting nothing, when nothing overflows.
    bool MoveOverflow(int clientHeight, CutContent& cut);
    // Where the text after position p is split: after the next paragraph end, else after the next
    // sentence end, else (at the very start) after the first space; -1 when there is none.
    long SplitPointFrom(long p) const;

private:
    RichTextControl& m_control;
    int m_suppressed = 0;
};

} // namespace kv::richtext
