// Text layout for the controls the layer draws itself.
#include "platform/ui/window/NativePeer.h"

#include <wx/graphics.h>
#include <wx/hashmap.h>

#include <unordered_map>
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

// Text widths by font and scale, kept for the run: the labels of panels of one kind are measured
// once, not at every paint of every panel. Bounded: emptied when full.
class TextWidths {
public:
    explicit TextWidths(wxDC& dc) : m_dc(dc) {
        const wxFont font = dc.GetFont();
        if (font.IsOk()) {
            double sx = 1;
            double sy = 1;
            dc.GetUserScale(&sx, &sy);
            m_font = font.GetNativeFontInfoDesc() << '|' << sx << '|' << sy << '|';
        }
    }

    int Width(const wxString& text) { return Measured(text, false); }
    int LineHeight() { return Measured(wxString(), true); }

private:
    int Measured(const wxString& text, bool height) {
        if (m_font.empty()) {
            return height ? m_dc.GetCharHeight() : m_dc.GetTextExtent(text).x;
        }
        static std::unordered_map<wxString, int, wxStringHash, wxStringEqual> known;
        // The line height and the widths have keys of their own: no text is taken for the other.
        const wxString key = (height ? wxString("h|") : wxString("w|")) + m_font + text;
        if (auto it = known.find(key); it != known.end()) {
            return it->second;
        }
        if (known.size() >= kMaxKnown) {
            known.clear();
        }
        const int value = height ? m_dc.GetCharHeight() : m_dc.GetTextExtent(text).x;
        known.emplace(key, value);
        return value;
    }

    static constexpr std::size_t kMaxKnown = 20000;
    wxDC& m_dc;
    wxString m_font;
};

wxString Ellipsize(TextWidths& widths, const wxString& text, int width) {
    if (widths.Width(text) <= width) {
        return text;
    }
    wxString s = text;
    while (!s.empty() && widths.Width(s + "...") > width) {
        s.RemoveLast();
    }
    return s + "...";
}

std::vector<wxString> WrapWords(TextWidths& widths, const wxString& paragraph, int width) {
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
        if (!current.empty() && widths.Width(candidate) > width) {
            out.push_back(current);
            current = word;
        } else {
            current = candidate;
        }
        // A single word wider than the box is broken between characters.
        while (widths.Width(current) > width && current.length() > 1) {
            size_t fit = current.length() - 1;
            while (fit > 1 && widths.Width(current.Left(fit)) > width) {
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

// One line at (x, y) as wxDC::DrawText draws it, without the text extent a graphics context's
// DrawText measures again for the device context's bounding box, which no control reads.
void DrawLine(wxDC& dc, const wxString& text, int x, int y) {
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (gc == nullptr || text.empty() || text.find('\n') != wxString::npos) {
        dc.DrawText(text, x, y);
        return;
    }
    const wxCompositionMode mode = gc->GetCompositionMode();
    gc->SetCompositionMode(wxCOMPOSITION_OVER);
    if (dc.GetBackgroundMode() == wxBRUSHSTYLE_TRANSPARENT) {
        gc->DrawText(text, x, y);
    } else {
        gc->DrawText(text, x, y, gc->CreateBrush(wxBrush(dc.GetTextBackground())));
    }
    gc->SetCompositionMode(mode);
}
} // namespace

std::vector<wxString> WrapWords(wxDC& dc, const wxString& paragraph, int width) {
    TextWidths widths(dc);
    return WrapWords(widths, paragraph, width);
}

void DrawControlText(wxDC& dc, const CString& text, const CRect& rect, UINT format) {
    TextWidths widths(dc);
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
            std::vector<wxString> wrapped = WrapWords(widths, stripped.text, std::max(rect.Width(), 1));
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
                wxString e = Ellipsize(widths, stripped.text, rect.Width());
                if (e != stripped.text) {
                    stripped.text = e;
                    stripped.underline = -1;
                }
            }
            lines.push_back(stripped);
        }
    }
    const int lineHeight = widths.LineHeight();
    int total = lineHeight * static_cast<int>(lines.size());
    int y = rect.top;
    if (format & tf::VCenter) {
        y = rect.top + (rect.Height() - total) / 2;
    } else if (format & tf::Bottom) {
        y = rect.bottom - total;
    }
    dc.SetClippingRegion(ToWx(rect));
    for (const Line& l : lines) {
        int x = rect.left;
        if (format & tf::Center) {
            x = rect.left + (rect.Width() - widths.Width(l.text)) / 2;
        } else if (format & tf::Right) {
            x = rect.right - widths.Width(l.text);
        }
        DrawLine(dc, l.text, x, y);
        if (l.underline >= 0 && l.underline < static_cast<int>(l.text.length())) {
            int ux = x + widths.Width(l.text.Left(static_cast<size_t>(l.underline)));
            int uw = widths.Width(l.text.Mid(static_cast<size_t>(l.underline), 1));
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
