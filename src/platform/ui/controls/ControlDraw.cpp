// Text layout for the controls the layer draws itself.
#include "platform/ui/window/NativePeer.h"

#include <wx/font.h>
#include <wx/fontutil.h>
#include <wx/hashmap.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <functional>
#include <unordered_map>
#include <vector>

namespace kv::ui {
namespace {
// One line ready to draw, with the prefixes already removed. The underline index counts characters
// of this text, not of the caller's string.
struct Line {
    wxString text;
    int underline = -1; // index of the mnemonic character, -1 for none
};

// Removes '&' prefixes: "&&" is a literal ampersand, "&x" underlines x.
Line StripPrefix(const wxString& s, bool noPrefix) {
    // "Save && E&xit" becomes "Save & Exit" with underline 8, the place of the x: the index is the
    // length of the output at the moment the prefix is met, so earlier removed prefixes do not
    // shift it.
    Line line;
    if (noPrefix) {
        line.text = s;
        return line;
    }
    for (size_t i = 0; i < s.length(); ++i) {
        // An ampersand at the very end has nothing to underline, fails this test and is kept as an
        // ordinary character.
        if (s[i] == '&' && i + 1 < s.length()) {
            if (s[i + 1] == '&') {
                line.text += '&';
                ++i;
                continue;
            }
            // The first single ampersand sets the mnemonic. Later ones are dropped from the text
            // without moving it.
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
    // Builds the part of the key that stands for the font and the user scale. It is read once, so
    // the context's font and scale must not change while this object is in use.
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
        // Without a valid font there is no key to file a result under, so the text is measured
        // directly and nothing is kept.
        if (m_font.empty()) {
            return height ? m_dc.GetCharHeight() : m_dc.GetTextExtent(text).x;
        }
        // Shared by all instances, which are short-lived: a width measured in one paint is found
        // again in the next. There is no lock, so measuring belongs on one thread.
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

// Drops characters from the end until the rest plus the dots fits. At 10 pixels a character and a
// width of 60, "Filename" becomes "Fil...". When not even the dots fit, the result is the dots
// alone.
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

// Fills lines greedily. At 10 pixels a character and a width of 50, "ab cd efghijk" gives "ab cd",
// "efghi" and "jk". Words are rejoined with one space, so runs of spaces shrink to one and leading
// spaces vanish.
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
            // At least one character is taken even if it is wider than the box, so each round
            // shortens the rest and the loop ends.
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
    // Also runs for an empty paragraph, which yields one empty line, so blank lines in a text keep
    // their height.
    out.push_back(current);
    return out;
}

// What a line's layout depends on: the context's scale and font options, the font and the text.
struct LayoutKey {
    cairo_matrix_t scale{};
    unsigned long surfaceOptions = 0;
    unsigned long ownOptions = 0;
    const PangoFontDescription* font = nullptr; // the kept layout's own copy once kept
    bool underlined = false;
    bool struck = false;
    wxString text;

    // The matrix's translation is left out of the comparison on purpose of reuse: the same text at
    // another offset has the same shape and shares one layout. Fonts are compared by content, not
    // by pointer.
    bool operator==(const LayoutKey& o) const {
        return scale.xx == o.scale.xx && scale.yx == o.scale.yx && scale.xy == o.scale.xy &&
               scale.yy == o.scale.yy && surfaceOptions == o.surfaceOptions && ownOptions == o.ownOptions &&
               underlined == o.underlined && struck == o.struck && text == o.text &&
               pango_font_description_equal(font, o.font);
    }
};

// The skew terms of the matrix are not hashed. Keys that differ only there land in the same bucket
// and are told apart by the equality test, while equal keys still hash alike.
struct LayoutKeyHash {
    std::size_t operator()(const LayoutKey& k) const {
        std::size_t h = wxStringHash()(k.text);
        for (const std::size_t part :
             {static_cast<std::size_t>(pango_font_description_hash(k.font)), std::size_t{k.surfaceOptions},
              std::size_t{k.ownOptions}, std::hash<double>()(k.scale.xx), std::hash<double>()(k.scale.yy),
              std::size_t{k.underlined} * 2 + std::size_t{k.struck}}) {
            h = h * 1000003u ^ part;
        }
        return h;
    }
};

// Holds one layout reference and one font copy without a destructor, so copies are shallow and
// whoever empties the cache must release both.
struct KeptLine {
    PangoLayout* layout = nullptr;
    PangoFontDescription* font = nullptr;
};

LayoutKey KeyOf(cairo_t* cr, const wxFont& font, const wxString& text) {
    static cairo_font_options_t* const options = cairo_font_options_create(); // reused: one thread paints
    LayoutKey key;
    cairo_get_matrix(cr, &key.scale);
    cairo_surface_get_font_options(cairo_get_target(cr), options);
    key.surfaceOptions = cairo_font_options_hash(options);
    cairo_get_font_options(cr, options);
    key.ownOptions = cairo_font_options_hash(options);
    // Borrowed from the wxFont, so the key is good for a lookup while that font lives. KeptLayout
    // replaces the pointer before it stores the key.
    key.font = font.GetNativeFontInfo()->description;
    key.underlined = font.GetUnderlined();
    key.struck = font.GetStrikethrough();
    key.text = text;
    return key;
}

// Layouts of lines by context, font and text, kept for the run as their widths are: a panel's
// captions are shaped once, not at every paint. Bounded: emptied when full.
PangoLayout* KeptLayout(cairo_t* cr, const wxFont& font, const wxString& text) {
    // The map owns the layouts. Callers get a borrowed pointer, must not release it, and should
    // not hold it across another call, which may empty the map.
    static std::unordered_map<LayoutKey, KeptLine, LayoutKeyHash> kept;
    constexpr std::size_t kMaxKept = 4000;
    LayoutKey key = KeyOf(cr, font, text);
    if (auto it = kept.find(key); it != kept.end()) {
        return it->second.layout;
    }
    if (kept.size() >= kMaxKept) {
        // After this loop the stored keys point at freed fonts, so the map must be cleared before
        // anything is looked up in it.
        for (auto& [unused, line] : kept) {
            g_object_unref(line.layout);
            pango_font_description_free(line.font);
        }
        kept.clear();
    }
    KeptLine line;
    line.font = pango_font_description_copy(key.font);
    line.layout = pango_cairo_create_layout(cr);
    pango_layout_set_font_description(line.layout, line.font);
    const wxScopedCharBuffer utf8 = text.utf8_str();
    // Pango takes the length in bytes of UTF-8, not in characters: "é" counts as 2.
    pango_layout_set_text(line.layout, utf8.data(), static_cast<int>(utf8.length()));
    // Underline and strikethrough are layout attributes, not part of the font description, which
    // is why the key carries flags for them.
    font.GTKSetPangoAttrs(line.layout);
    // The key now points at the copy that lives as long as the entry. The copy equals the
    // original, so the key's hash is unchanged.
    key.font = line.font;
    kept.emplace(std::move(key), line);
    return line.layout;
}

// One line at (x, y) as wxDC::DrawText draws it, from its kept layout, and without the text
// extent a graphics context's DrawText measures again for a bounding box no control reads.
void DrawLine(wxDC& dc, const wxString& text, int x, int y) {
    cairo_t* cr = CairoOf(dc);
    const wxFont font = dc.GetFont();
    // The kept layout serves plain single lines on a cairo context. Other cases, such as a line
    // break or a filled text background, go to the toolkit's own drawing.
    if (cr == nullptr || !font.IsOk() || text.empty() || text.find('\n') != wxString::npos ||
        dc.GetBackgroundMode() != wxBRUSHSTYLE_TRANSPARENT) {
        dc.DrawText(text, x, y);
        return;
    }
    PangoLayout* layout = KeptLayout(cr, font, text);
    const wxColour colour = dc.GetTextForeground();
    // The operator and source set here are undone by the restore, so later drawing on the context
    // finds its own settings.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source_rgba(cr, colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0,
                          colour.Alpha() / 255.0);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
}
} // namespace

std::vector<wxString> WrapWords(wxDC& dc, const wxString& paragraph, int width) {
    TextWidths widths(dc);
    return WrapWords(widths, paragraph, width);
}

// Works in stages: split into paragraphs, strip prefixes, wrap or shorten, then place and draw
// each line. All measuring goes through one TextWidths, so repeated paints mostly reuse known
// widths.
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
        // Text after the last break is a paragraph too, so "a\n" gives "a" and an empty one, and
        // empty text gives a single empty paragraph.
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
        // SingleLine wins over WordBreak. The wrap width is kept at 1 or more for empty or
        // inverted rectangles.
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
                // Once the text is cut, the mnemonic may lie in the removed part, so the underline
                // is given up.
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
        // Two lines of 16 in a rectangle with top 10 and height 40 start at 10 + (40 - 32) / 2 =
        // 14. Text taller than the rectangle starts above it and is clipped at both ends.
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
            // The underline starts after the measured width of the characters before the mnemonic
            // and is as wide as that character.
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
    // 0xFFFFFFFF marks a parent with no background colour of its own, for which the default for
    // that window is asked. A control without a valid parent or owner gets light grey.
    return p->background != 0xFFFFFFFF ? p->background : DefaultBackground(p);
}
} // namespace kv::ui
