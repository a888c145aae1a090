// Text layout for the controls the layer draws itself.
#include "platform/ui/window/NativePeer.h"

#include <vector>

namespace kv::ui {
namespace {
struct Line {
    wxString text;
    int underline = -1; // index of the mnemonic character, -1 for none
};

// Removes '&' prefixes: "&&" is a literal ampersand, "&x" underlines x.
Line StripPrefix(const wxString& s, bool noPrefix) {
    Line line;
    if (noPrefix) {
        line.text = s;
        return line;
    }
    for (size_t i = 0; i < s.length(); ++i) {
        if (s[i] == '&' && i + 1 < s.length()) {
            if (s[i + 1] == '&') {
                line.text += '&';
                ++i;
                continue;
            }
            if (line.underline < 0) {
                line.underline = static_cast<int>(line.text.length());
            }
            continue;
        }
        line.text += s[i];
    }
    return line;
}

wxString Ellipsize(wxDC& dc, const wxString& text, int width) {
    if (dc.GetTextExtent(text).x <= width) {
        return text;
    }
    wxString s = text;
    while (!s.empty() && dc.GetTextExtent(s + "...").x > width) {
        s.RemoveLast();
    }
    return s + "...";
}
} // namespace

std::vector<wxString> WrapWords(wxDC& dc, const wxString& paragraph, int width) {
    std::vector<wxString> out;
    wxString current;
    size_t i = 0;
    while (i < paragraph.length()) {
        size_t j = i;
        while (j < paragraph.length() && paragraph[j] != ' ') {
            ++j;
        }
        wxString word = paragraph.Mid(i, j - i);
        wxString candidate = current.empty() ? word : current + " " + word;
        if (!current.empty() && dc.GetTextExtent(candidate).x > width) {
            out.push_back(current);
            current = word;
        } else {
            current = candidate;
        }
        // A single word wider than the box is broken between characters.
        while (dc.GetTextExtent(current).x > width && current.length() > 1) {
            size_t fit = current.length() - 1;
            while (fit > 1 && dc.GetTextExtent(current.Left(fit)).x > width) {
                --fit;
            }
            out.push_back(current.Left(fit));
            current = current.Mid(fit);
        }
        i = j;
        while (i < paragraph.length() && paragraph[i] == ' ') {
            ++i;
        }
    }
    out.push_back(current);
    return out;
}

void DrawControlText(wxDC& dc, const CString& text, const CRect& rect, UINT format) {
    wxString all = ToWx(text);
    all.Replace("\r\n", "\n");
    bool noPrefix = (format & tf::NoPrefix) != 0;
    std::vector<wxString> paragraphs;
    if (format & tf::SingleLine) {
        wxString one = all;
        one.Replace("\n", " ");
        paragraphs.push_back(one);
    } else {
        size_t start = 0;
        while (true) {
            size_t nl = all.find('\n', start);
            if (nl == wxString::npos) {
                paragraphs.push_back(all.Mid(start));
                break;
            }
            paragraphs.push_back(all.Mid(start, nl - start));
            start = nl + 1;
        }
    }
    std::vector<Line> lines;
    for (const wxString& p : paragraphs) {
        Line stripped = StripPrefix(p, noPrefix);
        if ((format & tf::WordBreak) && !(format & tf::SingleLine)) {
            std::vector<wxString> wrapped = WrapWords(dc, stripped.text, std::max(rect.Width(), 1));
            int consumed = 0;
            for (const wxString& w : wrapped) {
                Line l;
                l.text = w;
                if (stripped.underline >= consumed &&
                    stripped.underline < consumed + static_cast<int>(w.length())) {
                    l.underline = stripped.underline - consumed;
                }
                consumed += static_cast<int>(w.length()) + 1;
                lines.push_back(l);
            }
        } else {
            if (format & tf::EndEllipsis) {
                wxString e = Ellipsize(dc, stripped.text, rect.Width());
                if (e != stripped.text) {
                    stripped.text = e;
                    stripped.underline = -1;
                }
            }
            lines.push_back(stripped);
        }
    }
    int lineHeight = dc.GetCharHeight();
    int total = lineHeight * static_cast<int>(lines.size());
    int y = rect.top;
    if (format & tf::VCenter) {
        y = rect.top + (rect.Height() - total) / 2;
    } else if (format & tf::Bottom) {
        y = rect.bottom - total;
    }
    dc.SetClippingRegion(ToWx(rect));
    for (const Line& l : lines) {
        int w = dc.GetTextExtent(l.text).x;
        int x = rect.left;
        if (format & tf::Center) {
            x = rect.left + (rect.Width() - w) / 2;
        } else if (format & tf::Right) {
            x = rect.right - w;
        }
        dc.DrawText(l.text, x, y);
        if (l.underline >= 0 && l.underline < static_cast<int>(l.text.length())) {
            int ux = x + dc.GetTextExtent(l.text.Left(static_cast<size_t>(l.underline))).x;
            int uw = dc.GetTextExtent(l.text.Mid(static_cast<size_t>(l.underline), 1)).x;
            wxPen old = dc.GetPen();
            dc.SetPen(wxPen(dc.GetTextForeground()));
            dc.DrawLine(ux, y + lineHeight - 2, ux + uw, y + lineHeight - 2);
            dc.SetPen(old);
        }
        y += lineHeight;
    }
    dc.DestroyClippingRegion();
}

COLORREF ParentBackground(HWND h) {
    HWND p = IsWindow(h) ? ParentOrOwner(h) : nullptr;
    if (!IsWindow(p)) {
        return RGB(240, 240, 240);
    }
    return p->background != 0xFFFFFFFF ? p->background : DefaultBackground(p);
}
} // namespace kv::ui
