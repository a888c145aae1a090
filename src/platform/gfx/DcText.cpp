// CDC: fonts and text through pango.
//
// A LOGFONT height below 0 is the character (em) height, above 0 the cell height (ascent + descent),
// both in logical units. Glyphs are laid out without hinting, so a text measures the same on every
// target (windows, memory bitmaps, PDF pages); extents are rounded up to whole device pixels.
#include "platform/gfx/DcInternal.h"
#include "platform/gfx/FontMap.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <list>
#include <map>
#include <mutex>
#include <unordered_map>

using kv::gfx::DcOps;

namespace {

// The caller destroys the returned options. NONANTIALIASED_QUALITY turns smoothing off, and other
// quality values get grey antialiasing.
cairo_font_options_t* FontOptions(BYTE quality) {
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_antialias(o, quality == NONANTIALIASED_QUALITY ? CAIRO_ANTIALIAS_NONE
                                                                          : CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    // With metric hinting off, glyph advances stay fractional, so widths add up without a rounding
    // error per glyph; callers round the total once with Ceil.
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_subpixel_order(o, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    return o;
}

// Pango keeps its own copy of the options, so they are destroyed here. Font sizes in this code are
// set as absolute device sizes, which the resolution does not scale.
void ApplyOptions(PangoContext* ctx, BYTE quality) {
    cairo_font_options_t* o = FontOptions(quality);
    pango_cairo_context_set_font_options(ctx, o);
    pango_cairo_context_set_resolution(ctx, 96);
    cairo_font_options_destroy(o);
}

// A measuring context (a 1 x 1 surface) per thread.
cairo_t* MeasureCairo() {
    // The context holds its own reference to the surface, so dropping the local one leaves it
    // alive. One context per thread means measuring needs no lock.
    thread_local cairo_t* cr = [] {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cairo_t* c = cairo_create(s);
        cairo_surface_destroy(s);
        return c;
    }();
    return cr;
}

// em stays fractional because it is the exact size asked of pango; the other values are whole
// pixels, so line positions built from them are whole steps apart.
struct Metrics {
    double em = 0;  // device pixels
    int ascent = 0; // device pixels, rounded
    int descent = 0;
    int aveWidth = 0;
    int maxWidth = 0;
    int extLeading = 0;
};

// Copies share the desc pointer, so a user of a FontSpec must not free it.
struct FontSpec {
    PangoFontDescription* desc = nullptr; // owned by the cache
    bool underline = false;
    bool strike = false;
    BYTE quality = 0;
    Metrics m;
};

std::string Utf8(const char16_t* s, int n) {
    return kv::Utf16ToUtf8(std::u16string_view(s, static_cast<size_t>(n)));
}

// The caller owns the layout and releases it with g_object_unref, unless it hands it to the cache.
// The options are changed after the layout is created, so pango must be told that the context
// changed before it lays out text.
PangoLayout* NewLayout(cairo_t* cr, const FontSpec& f) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    ApplyOptions(pango_layout_get_context(layout), f.quality);
    pango_layout_context_changed(layout);
    pango_layout_set_font_description(layout, f.desc);
    return layout;
}

// Measures a description whose size is already set in device pixels. Pango's metrics offer no
// maximum width, so the width of a "W" stands for it.
Metrics Measure(PangoFontDescription* desc, BYTE quality) {
    Metrics m;
    PangoLayout* layout = pango_cairo_create_layout(MeasureCairo());
    PangoContext* ctx = pango_layout_get_context(layout);
    ApplyOptions(ctx, quality);
    PangoFontMetrics* fm = pango_context_get_metrics(ctx, desc, pango_language_from_string("en"));
    m.em = pango_font_description_get_size(desc) / static_cast<double>(PANGO_SCALE);
    double asc = pango_font_metrics_get_ascent(fm) / static_cast<double>(PANGO_SCALE);
    double desc_ = pango_font_metrics_get_descent(fm) / static_cast<double>(PANGO_SCALE);
    double height = pango_font_metrics_get_height(fm) / static_cast<double>(PANGO_SCALE);
    m.ascent = static_cast<int>(std::lround(asc));
    m.descent = static_cast<int>(std::lround(desc_));
    m.aveWidth = static_cast<int>(
        std::lround(pango_font_metrics_get_approximate_char_width(fm) / double(PANGO_SCALE)));
    // Built from the rounded parts so the sum agrees with them: ascent 14.4, descent 3.6 and
    // height 19.2 round to 14, 4 and 19, leaving 1. A font that reports a smaller height gets 0.
    m.extLeading = std::max(0, static_cast<int>(std::lround(height)) - m.ascent - m.descent);
    pango_font_metrics_unref(fm);
    pango_layout_set_font_description(layout, desc);
    pango_layout_set_text(layout, "W", -1);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    m.maxWidth = static_cast<int>(std::ceil(logical.width / double(PANGO_SCALE)));
    g_object_unref(layout);
    return m;
}

// Resolves a font at a device em size; cached for the life of the process (fonts are few).
const FontSpec& Resolve(const LOGFONT& lf, double scaleY) {
    // The cache is shared by all threads. std::map never moves its nodes, so a returned reference
    // stays valid after the lock is released and while other fonts are added; LayoutKey relies on
    // that address as the font's identity.
    static std::mutex mutex;
    static std::map<std::string, FontSpec> cache;
    std::string face = Utf8(lf.lfFaceName, static_cast<int>(std::u16string_view(lf.lfFaceName).size()));
    std::string family = kv::gfx::MapFaceName(face);
    int weight = lf.lfWeight == 0 ? FW_NORMAL : std::clamp<int>(lf.lfWeight, 100, 1000);
    // The sign is dropped here, and lfHeight itself is tested again below to tell a cell height
    // from a character height.
    double cell = std::fabs(lf.lfHeight * scaleY);
    if (lf.lfHeight == 0) {
        cell = 16; // the framework's default: a 12-point character height
    }
    char key[512];
    // The key holds whatever shapes the FontSpec, so a new LOGFONT field used below must be added
    // here too. The height flag keeps 20 and -20 apart, since both give a cell of 20. The mapped
    // family is used, so faces that map to the same family share an entry.
    std::snprintf(key, sizeof(key), "%s|%d|%d|%d|%d|%d|%d|%.4f", family.c_str(), weight, lf.lfItalic ? 1 : 0,
                  lf.lfUnderline ? 1 : 0, lf.lfStrikeOut ? 1 : 0, lf.lfQuality, lf.lfHeight > 0 ? 1 : 0,
                  cell);
    // Held through the measuring as well, so two threads cannot build the same entry twice.
    // Measure does not call back into Resolve, so it cannot deadlock.
    std::lock_guard lock(mutex);
    auto it = cache.find(key);
    if (it != cache.end()) {
        return it->second;
    }
    FontSpec f;
    f.desc = pango_font_description_new();
    pango_font_description_set_family(f.desc, family.c_str());
    pango_font_description_set_weight(f.desc, static_cast<PangoWeight>(weight));
    pango_font_description_set_style(f.desc, lf.lfItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    double em = std::max(1.0, cell);
    pango_font_description_set_absolute_size(f.desc, em * PANGO_SCALE);
    f.quality = lf.lfQuality;
    f.m = Measure(f.desc, f.quality);
    if (lf.lfHeight > 0) {
        // A cell height: scale the character height so that ascent + descent fits the cell.
        double total = f.m.ascent + f.m.descent;
        if (total > 0) {
            // The first measurement was taken at em = cell, so the ratio cell / total corrects it.
            // With a cell of 20 that measures 22, em becomes 20 * 20 / 22 = 18.18, and the metrics
            // are then taken again at that size. They are rounded, so their sum can still differ
            // slightly from the cell.
            em = std::max(1.0, cell * cell / total);
            pango_font_description_set_absolute_size(f.desc, em * PANGO_SCALE);
            f.m = Measure(f.desc, f.quality);
        }
    }
    f.underline = lf.lfUnderline != 0;
    f.strike = lf.lfStrikeOut != 0;
    // The cache entry takes over desc; the local copy only goes out of scope.
    return cache.emplace(key, f).first->second;
}

// A DC with no font selected uses the default GUI font. The scale is passed in because a font is
// resolved in device pixels, so the same LOGFONT gives different entries under different mappings.
const FontSpec& FontOf(const kv::gfx::DcState& st, double scaleY) {
    static const LOGFONT fallback = kv::gdi::DefaultGuiFont();
    return Resolve(st.font ? st.font->lf : fallback, scaleY);
}

// Text with '&' prefixes taken out (unless noPrefix); underline attributes mark the prefixed characters.
struct PreparedText {
    std::string utf8;
    // Offsets into utf8, with the end exclusive, as pango attributes expect.
    std::vector<std::pair<int, int>> underlines; // byte ranges
};

// "&&" becomes a literal '&', a '&' before another character marks that character, and a '&' at
// the very end is dropped. "Save &As" gives "Save As" with a mark at 5 and the byte range 5 to 6.
// hidePrefix still removes the '&' but leaves out the underline.
PreparedText Prepare(const char16_t* s, int n, bool noPrefix, bool hidePrefix) {
    PreparedText out;
    std::u16string plain;
    std::vector<int> marks; // indexes into plain
    for (int i = 0; i < n; ++i) {
        if (!noPrefix && s[i] == u'&') {
            // The pair is tested first; otherwise the first '&' would mark the second one for
            // underlining.
            if (i + 1 < n && s[i + 1] == u'&') {
                plain += u'&';
                ++i;
            } else if (i + 1 < n) {
                marks.push_back(static_cast<int>(plain.size()));
            }
            continue;
        }
        plain += s[i];
    }
    std::string utf8;
    // Maps each UTF-16 index to its byte offset, with one extra slot so the last character has an
    // end too. For "é&x" the plain text is "éx", byteAt is 0, 2, 3, and the mark at 1 becomes
    // bytes 2 to 3.
    std::vector<int> byteAt(plain.size() + 1, 0);
    for (size_t i = 0; i <= plain.size(); ++i) {
        byteAt[i] = static_cast<int>(utf8.size());
        if (i < plain.size()) {
            // A high surrogate is converted together with the unit after it, because half a pair
            // has no UTF-8 form of its own. Both units get the offset where the pair starts.
            size_t len = (i + 1 < plain.size() && plain[i] >= 0xD800 && plain[i] <= 0xDBFF) ? 2 : 1;
            utf8 += kv::Utf16ToUtf8(std::u16string_view(plain).substr(i, len));
            if (len == 2) {
                byteAt[i + 1] = byteAt[i];
                ++i;
            }
        }
    }
    out.utf8 = std::move(utf8);
    if (!hidePrefix) {
        for (int m : marks) {
            size_t next = static_cast<size_t>(m) + 1;
            if (next < byteAt.size()) {
                out.underlines.push_back({byteAt[static_cast<size_t>(m)], byteAt[next]});
            }
        }
    }
    return out;
}

// Replaces the text and the whole attribute list, so a layout can be reused without keeping marks
// from its last text. The font's own underline and strikeout get no range and therefore cover the
// full text. The list owns the inserted attributes, and the layout keeps its own reference to the
// list.
void SetText(PangoLayout* layout, const FontSpec& f, const PreparedText& t) {
    pango_layout_set_text(layout, t.utf8.c_str(), static_cast<int>(t.utf8.size()));
    PangoAttrList* attrs = pango_attr_list_new();
    if (f.underline) {
        pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    }
    if (f.strike) {
        pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
    }
    for (auto [b, e] : t.underlines) {
        PangoAttribute* a = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
        a->start_index = static_cast<guint>(b);
        a->end_index = static_cast<guint>(e);
        pango_attr_list_insert(attrs, a);
    }
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
}

// How a text is laid out: the text in a font, on one line or wrapped or shortened into a box.
struct LayoutKey {
    const FontSpec* font = nullptr; // resolved fonts live as long as the process
    std::string utf8;
    std::vector<std::pair<int, int>> underlines;
    bool single = true;
    int wrap = -1; // a PangoWrapMode, -1 for none
    // In device pixels; it is applied only when wrapping or shortening is on.
    int width = -1;
    int ellipsize = PANGO_ELLIPSIZE_NONE;
    // 0 leaves it unset; a negative value is a number of lines, by pango's convention.
    int height = 0;
    // Compares every field, so a new field takes part by itself. It must also be applied in
    // LayoutCache::Get to have an effect.
    bool operator==(const LayoutKey&) const = default;
};

// Only the number of underlines is hashed, not their ranges. Equal keys still hash alike, and
// texts that differ only in the position of a mark are told apart by operator==. Adding 1 turns
// the -1 defaults into 0.
struct LayoutKeyHash {
    size_t operator()(const LayoutKey& k) const {
        size_t h = std::hash<std::string>()(k.utf8);
        for (size_t v :
             {reinterpret_cast<size_t>(k.font), static_cast<size_t>(k.single),
              static_cast<size_t>(k.wrap + 1), static_cast<size_t>(k.width + 1),
              static_cast<size_t>(k.ellipsize), static_cast<size_t>(k.height), k.underlines.size()}) {
            h = h * 31 + v;
        }
        return h;
    }
};

// The texts laid out last, per thread: thumbnails, likenesses and control faces draw and measure
// the same texts again and again. Layouts are made on the measuring context, which lays out as
// every target does (no hinting, the same resolution).
class LayoutCache {
public:
    // The list holds the one reference the cache has to each layout; the index holds only
    // iterators.
    ~LayoutCache() {
        for (auto& [key, layout] : m_order) {
            g_object_unref(layout);
        }
    }
    // The layout of the key (borrowed: valid until the next call).
    PangoLayout* Get(const LayoutKey& key, const FontSpec& f, const PreparedText& text);

private:
    static constexpr size_t kKept = 1024;
    std::list<std::pair<LayoutKey, PangoLayout*>> m_order; // most recent first
    std::unordered_map<LayoutKey, decltype(m_order)::iterator, LayoutKeyHash> m_index;
};

PangoLayout* LayoutCache::Get(const LayoutKey& key, const FontSpec& f, const PreparedText& text) {
    if (auto found = m_index.find(key); found != m_index.end()) {
        // Splicing moves the node to the front without invalidating its iterator, so the index
        // needs no update.
        m_order.splice(m_order.begin(), m_order, found->second);
        return found->second->second;
    }
    PangoLayout* layout = NewLayout(MeasureCairo(), f);
    // In single paragraph mode, line breaks in the text do not start new lines.
    pango_layout_set_single_paragraph_mode(layout, key.single ? TRUE : FALSE);
    SetText(layout, f, text);
    if (key.wrap >= 0) {
        // Pango counts in 1/1024 of a pixel, so a width of 200 is passed as 204800. The height
        // further down is a line count and is passed unscaled.
        pango_layout_set_width(layout, key.width * PANGO_SCALE);
        pango_layout_set_wrap(layout, static_cast<PangoWrapMode>(key.wrap));
    }
    if (key.ellipsize != PANGO_ELLIPSIZE_NONE) {
        pango_layout_set_width(layout, key.width * PANGO_SCALE);
        pango_layout_set_ellipsize(layout, static_cast<PangoEllipsizeMode>(key.ellipsize));
        if (key.height != 0) {
            pango_layout_set_height(layout, key.height);
        }
    }
    m_order.emplace_front(key, layout);
    m_index.emplace(key, m_order.begin());
    // The new entry is at the front, so it is never the one dropped. The index entry goes first
    // because its key is read from the list node, which pop_back destroys.
    if (m_order.size() > kKept) {
        m_index.erase(m_order.back().first);
        g_object_unref(m_order.back().second);
        m_order.pop_back();
    }
    return layout;
}

// One cache per thread, because its layouts belong to that thread's measuring context and are used
// without a lock.
LayoutCache& Layouts() {
    thread_local LayoutCache cache;
    return cache;
}

// The layout of a text in a box (borrowed: valid until the next layout is asked for).
PangoLayout* CachedLayout(LayoutKey key, const FontSpec& f, const PreparedText& text) {
    // Font, text and underlines are filled in here, so the key cannot disagree with what is laid
    // out. Callers set only the box options.
    key.font = &f;
    key.utf8 = text.utf8;
    key.underlines = text.underlines;
    return Layouts().Get(key, f, text);
}

// The single-line layout of a text (borrowed, as above).
PangoLayout* LineLayout(const FontSpec& f, const PreparedText& text) {
    return CachedLayout(LayoutKey{}, f, text);
}

// Uses the logical extents, which count spaces and side bearings that the inked area leaves out.
// The result is in device pixels and fractional.
double LineWidth(PangoLayoutLine* line) {
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    return logical.width / static_cast<double>(PANGO_SCALE);
}

double LayoutWidth(PangoLayout* layout) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return logical.width / static_cast<double>(PANGO_SCALE);
}

// The small allowance keeps floating-point noise from adding a pixel: 50.0000001 gives 50, while
// 50.2 gives 51.
int Ceil(double v) {
    return static_cast<int>(std::ceil(v - 1e-6));
}
} // namespace

// Text without characters has no width but still the font's height. A '&' is measured as an
// ordinary character, as ExtTextOut draws it.
CSize CDC::GetTextExtent(LPCTSTR text, int count) const {
    if (!text || count <= 0) {
        TEXTMETRIC tm;
        GetTextMetrics(&tm);
        return {0, tm.tmHeight};
    }
    kv::gfx::DcTarget* t = m_target.get();
    // DcOps holds a reference to a target, so a temporary one is bound when the DC has none;
    // measuring then works without a surface.
    kv::gfx::DcTarget dummy(kv::gfx::DcTarget::Type::Memory);
    DcOps ops{const_cast<CDC&>(*this), *m_state, t ? *t : dummy};
    const FontSpec& f = FontOf(*m_state, std::fabs(ops.ScaleY()));
    double w = LayoutWidth(LineLayout(f, Prepare(text, count, true, true)));
    double sx = std::fabs(ops.ScaleX()), sy = std::fabs(ops.ScaleY());
    // The width is rounded up in device pixels before it is converted: 50.2 pixels at a scale of 2
    // give 51 / 2 = 25.5, so 26 logical units.
    return {static_cast<int>(std::lround(Ceil(w) / sx)),
            static_cast<int>(std::lround((f.m.ascent + f.m.descent) / sy))};
}

CSize CDC::GetTextExtent(const CString& text) const {
    return GetTextExtent(text.GetString(), text.GetLength());
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* tm) const {
    if (!tm) {
        return FALSE;
    }
    kv::gfx::DcTarget dummy(kv::gfx::DcTarget::Type::Memory);
    DcOps ops{const_cast<CDC&>(*this), *m_state, m_target ? *m_target : dummy};
    double sx = std::fabs(ops.ScaleX()), sy = std::fabs(ops.ScaleY());
    const FontSpec& f = FontOf(*m_state, sy);
    const LOGFONT lf = m_state->font ? m_state->font->lf : kv::gdi::DefaultGuiFont();
    *tm = TEXTMETRIC{};
    tm->tmAscent = static_cast<LONG>(std::lround(f.m.ascent / sy));
    tm->tmDescent = static_cast<LONG>(std::lround(f.m.descent / sy));
    // The sum of the two rounded values, not a separately rounded height, so height always equals
    // ascent plus descent.
    tm->tmHeight = tm->tmAscent + tm->tmDescent;
    // The part of the cell beyond the em height, held at 0 when the em is the larger.
    tm->tmInternalLeading = std::max<LONG>(0, tm->tmHeight - static_cast<LONG>(std::lround(f.m.em / sy)));
    tm->tmExternalLeading = static_cast<LONG>(std::lround(f.m.extLeading / sy));
    tm->tmAveCharWidth = static_cast<LONG>(std::lround(f.m.aveWidth / sx));
    tm->tmMaxCharWidth = static_cast<LONG>(std::lround(f.m.maxWidth / sx));
    // These last fields repeat what the LOGFONT asked for, not what the resolved font has; weight
    // 0 is reported as FW_NORMAL.
    tm->tmWeight = lf.lfWeight == 0 ? FW_NORMAL : lf.lfWeight;
    tm->tmItalic = lf.lfItalic;
    tm->tmUnderlined = lf.lfUnderline;
    tm->tmStruckOut = lf.lfStrikeOut;
    tm->tmCharSet = lf.lfCharSet;
    tm->tmPitchAndFamily = lf.lfPitchAndFamily;
    return TRUE;
}

// Gives the face name that was asked for, not the family MapFaceName puts in its place. The
// returned length excludes the terminator.
int CDC::GetTextFace(CString& face) const {
    const LOGFONT lf = m_state->font ? m_state->font->lf : kv::gdi::DefaultGuiFont();
    face = CString(lf.lfFaceName);
    return face.GetLength();
}

BOOL CDC::TextOut(int x, int y, const CString& text) {
    return ExtTextOut(x, y, 0, nullptr, text, nullptr);
}

BOOL CDC::TextOut(int x, int y, LPCTSTR text, int count) {
    if (!text || count < 0) {
        return FALSE;
    }
    return ExtTextOut(x, y, 0, nullptr, CString(text, count), nullptr);
}

// Works in device pixels between BeginOp and EndOp: rectangle, text background, then glyphs. dx,
// when given, must hold one logical advance for each UTF-16 unit of the text.
BOOL CDC::ExtTextOut(int x, int y, UINT options, const RECT* r, const CString& text, const int* dx) {
    if (!m_target) {
        return FALSE;
    }
    DcOps ops{*this, *m_state, *m_target};
    double sx = std::fabs(ops.ScaleX());
    const FontSpec& f = FontOf(*m_state, std::fabs(ops.ScaleY()));
    cairo_t* cr = m_target->cr;
    bool updateCp = (m_state->textAlign & TA_UPDATECP) != 0;
    // With TA_UPDATECP the x and y arguments are ignored and the text starts at the current
    // position.
    double px = ops.DevX(updateCp ? m_state->cp.x : x), py = ops.DevY(updateCp ? m_state->cp.y : y);
    ops.BeginOp(cr);
    CRect box;
    if (r) {
        box = ops.DevRect(*r);
        if (options & ETO_OPAQUE) {
            kv::gfx::SetSourceColor(cr, m_state->bkColor);
            cairo_rectangle(cr, box.left, box.top, box.Width(), box.Height());
            cairo_fill(cr);
        }
        if (options & ETO_CLIPPED) {
            // Stays in force for the background and the glyphs below, until EndOp restores the
            // context.
            cairo_rectangle(cr, box.left, box.top, box.Width(), box.Height());
            cairo_clip(cr);
        }
    }
    PangoLayout* layout = nullptr;
    if (dx) {
        // The loop below replaces this layout's text for each character, which would spoil a
        // cached layout, so a private one is made.
        layout = NewLayout(cr, f);
        pango_layout_set_single_paragraph_mode(layout, TRUE);
        SetText(layout, f, Prepare(text.GetString(), text.GetLength(), true, true));
    } else {
        layout = LineLayout(f, Prepare(text.GetString(), text.GetLength(), true, true));
    }
    double w = Ceil(LayoutWidth(layout));
    if (dx) {
        // The advances given by the caller set the width used for alignment, the background and
        // the current position, in place of the measured one.
        w = 0;
        for (int i = 0; i < text.GetLength(); ++i) {
            w += dx[i] * sx;
        }
    }
    // TA_CENTER contains the TA_RIGHT bit, and TA_BASELINE contains the TA_BOTTOM bit, so the
    // masked values are compared whole instead of testing single bits.
    UINT h = m_state->textAlign & (TA_CENTER | TA_RIGHT);
    UINT v = m_state->textAlign & TA_BASELINE;
    double left = h == TA_CENTER ? px - w / 2 : h == TA_RIGHT ? px - w : px;
    // Cairo draws from the baseline, so a top-aligned text moves down by the ascent and a
    // bottom-aligned one moves up by the descent.
    double baseline = v == TA_BASELINE ? py : v == TA_BOTTOM ? py - f.m.descent : py + f.m.ascent;
    if (m_state->bkMode == OPAQUE && !(options & ETO_OPAQUE)) {
        kv::gfx::SetSourceColor(cr, m_state->bkColor);
        cairo_rectangle(cr, std::floor(left), baseline - f.m.ascent, w, f.m.ascent + f.m.descent);
        cairo_fill(cr);
    }
    kv::gfx::SetSourceColor(cr, m_state->textColor);
    if (!dx) {
        cairo_move_to(cr, left, baseline);
        pango_cairo_show_layout_line(cr, pango_layout_get_line_readonly(layout, 0));
    } else {
        double cx = left;
        for (int i = 0; i < text.GetLength(); ++i) {
            // Each character is laid out alone, so its place follows dx and not the font's own
            // advances or kerning.
            SetText(layout, f, Prepare(text.GetString() + i, 1, true, true));
            cairo_move_to(cr, cx, baseline);
            pango_cairo_show_layout_line(cr, pango_layout_get_line_readonly(layout, 0));
            cx += dx[i] * sx;
        }
        // Only the private layout is released; the one from LineLayout belongs to the cache.
        g_object_unref(layout);
    }
    ops.EndOp(cr);
    if (updateCp) {
        // Right-aligned text moves the position back by its width, and centred text leaves it
        // alone. The signed scale turns the device advance into the right logical direction.
        double adv = h == TA_RIGHT ? -w : h == TA_CENTER ? 0 : w;
        m_state->cp.x += static_cast<LONG>(std::lround(adv / ops.ScaleX()));
    }
    return TRUE;
}

int CDC::DrawText(const CString& text, RECT* r, UINT format) {
    return DrawText(text.GetString(), text.GetLength(), r, format);
}

// Returns the text height in logical units. With DT_CALCRECT it changes the right and bottom of
// the rectangle instead of drawing, and then needs no target.
int CDC::DrawText(LPCTSTR text, int count, RECT* r, UINT format) {
    if (!r || !text) {
        return 0;
    }
    if (count < 0) {
        count = static_cast<int>(std::u16string_view(text).size());
    }
    kv::gfx::DcTarget dummy(kv::gfx::DcTarget::Type::Memory);
    bool calc = (format & DT_CALCRECT) != 0;
    if (!m_target && !calc) {
        return 0;
    }
    DcOps ops{*this, *m_state, m_target ? *m_target : dummy};
    double sx = ops.ScaleX(), sy = ops.ScaleY();
    const FontSpec& f = FontOf(*m_state, std::fabs(sy));
    CRect box = ops.DevRect(*r);
    // Lines are placed by this height and not by pango's own line spacing, so the measured height
    // and the drawn lines agree.
    int lineHeight = f.m.ascent + f.m.descent + ((format & DT_EXTERNALLEADING) ? f.m.extLeading : 0);
    bool single = (format & DT_SINGLELINE) != 0;
    PreparedText prepared = Prepare(text, count, format & DT_NOPREFIX, format & DT_HIDEPREFIX);

    cairo_t* cr = calc || !m_target ? MeasureCairo() : m_target->cr;
    LayoutKey how;
    how.single = single;
    // DT_SINGLELINE wins over DT_WORDBREAK.
    bool wrap = (format & DT_WORDBREAK) && !single;
    if (wrap) {
        how.width = std::max(1, box.Width());
        // PANGO_WRAP_WORD_CHAR may break inside a word that is too wide for the box;
        // PANGO_WRAP_WORD lets such a word stick out.
        how.wrap = (format & DT_EDITCONTROL) ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD;
    }
    // Measuring skips the shortening, so DT_CALCRECT reports the room the full text needs.
    if ((format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS)) && !calc) {
        how.width = std::max(1, box.Width());
        how.ellipsize = (format & DT_PATH_ELLIPSIS) ? PANGO_ELLIPSIZE_MIDDLE : PANGO_ELLIPSIZE_END;
        if (wrap && lineHeight > 0) {
            // Limits the text to the whole lines that fit: a box of 50 with lines of 20 gives -2,
            // meaning two lines. A box lower than one line still gets one.
            how.height = -std::max(1, box.Height() / lineHeight);
        }
    }
    // Borrowed from the cache, so no other layout may be asked for until the drawing loop is done.
    PangoLayout* layout = CachedLayout(std::move(how), f, prepared);
    int lines = pango_layout_get_line_count(layout);
    // Pango counts one line even for an empty text; here it must take no height.
    if (prepared.utf8.empty()) {
        lines = 0;
    }
    double maxWidth = 0;
    for (int i = 0; i < lines; ++i) {
        maxWidth = std::max(maxWidth, LineWidth(pango_layout_get_line_readonly(layout, i)));
    }
    int textHeight = lines * lineHeight;
    int top = box.top;
    if (single) {
        if (format & DT_VCENTER) {
            top = box.top + (box.Height() - lineHeight) / 2;
        } else if (format & DT_BOTTOM) {
            top = box.bottom - lineHeight;
        }
    }
    int result = static_cast<int>(std::lround(textHeight / std::fabs(sy)));
    if (single && (format & (DT_VCENTER | DT_BOTTOM))) {
        // Measured from the top of the box to the bottom of the text: a line of 20 centred in a
        // box of 40 starts 10 down, so the result is 30 at a scale of 1.
        result = static_cast<int>(std::lround((top - box.top + textHeight) / std::fabs(sy)));
    }
    if (calc) {
        CRect out(box.left, box.top, box.left + Ceil(maxWidth), box.top + textHeight);
        if (lines == 0) {
            out.right = box.left;
        }
        // Back to logical units, keeping the rectangle's left and top.
        POINT br{out.right, out.bottom};
        DPtoLP(&br);
        r->right = br.x;
        // With y growing upwards, the bottom lies at a smaller logical y than the top: a top of
        // 100 and a converted bottom of 60 give 100 - 40 = 60.
        r->bottom = sy < 0 ? r->top - std::abs(br.y - r->top) : br.y;
        return result;
    }
    ops.BeginOp(cr);
    if (!(format & DT_NOCLIP)) {
        cairo_rectangle(cr, box.left, box.top, box.Width(), box.Height());
        cairo_clip(cr);
    }
    for (int i = 0; i < lines; ++i) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout, i);
        double lw = LineWidth(line);
        double x = box.left;
        if (format & DT_CENTER) {
            x = box.left + std::floor((box.Width() - Ceil(lw)) / 2.0);
        } else if (format & DT_RIGHT) {
            x = box.right - Ceil(lw);
        }
        int lineTop = top + i * lineHeight;
        // Only the strip behind each line is filled, not the whole box.
        if (m_state->bkMode == OPAQUE) {
            kv::gfx::SetSourceColor(cr, m_state->bkColor);
            cairo_rectangle(cr, x, lineTop, Ceil(lw), lineHeight);
            cairo_fill(cr);
        }
        kv::gfx::SetSourceColor(cr, m_state->textColor);
        cairo_move_to(cr, x, lineTop + f.m.ascent);
        pango_cairo_show_layout_line(cr, line);
    }
    ops.EndOp(cr);
    (void)sx;
    return result;
}
