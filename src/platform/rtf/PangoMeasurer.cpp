/*
 * Measures text with pango and supplies the font descriptions, drawn sizes and context that
 * drawing shares, so that both work from the same font setup. Advances converts UTF-16 to UTF-8,
 * lets pango shape it as one layout, then maps the width of each character back to its UTF-16 unit
 * and turns it into twips. Font metrics are cached per face, drawn size, weight and slant. One
 * mutex guards the cache and the measuring calls.
 */
#include "platform/rtf/PangoMeasurer.h"

#include "platform/gfx/FontMap.h"
#include "platform/rtf/Measurer.h"

#include <pango/pangocairo.h>

#include <map>
#include <mutex>
#include <string>
#include <tuple>

namespace kv::rtf {

int DrawnSize(const CharFormat& f) {
    // Sub- and superscripts take two thirds of the size: 240 twips become 160.
    return f.script == Script::None ? f.size : f.size * 2 / 3;
}

PangoFontDescription* NewFontDescription(const CharFormat& f) {
    PangoFontDescription* d = pango_font_description_new();
    std::string face = kv::gfx::MapFaceName(f.face.ToUtf8());
    pango_font_description_set_family(d, face.c_str());
    // Pango takes sizes in 1/PANGO_SCALE of a point, and a point is 20 twips, so 240 twips become
    // 12 * PANGO_SCALE.
    pango_font_description_set_size(d, DrawnSize(f) * PANGO_SCALE / 20);
    pango_font_description_set_weight(d, f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, f.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return d;
}

// The context is built on the first call and kept for the life of the process; callers must not
// unref it.
PangoContext* MeasuringContext() {
    static PangoContext* ctx = [] {
        PangoFontMap* map = pango_cairo_font_map_new();
        PangoContext* c = pango_font_map_create_context(map);
        // The context holds its own reference to the font map, so the local one can go.
        g_object_unref(map);
        pango_cairo_context_set_resolution(c, 72.0);
        cairo_font_options_t* o = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(c, o);
        cairo_font_options_destroy(o);
        // Without this pango may round glyph positions to whole units, which would lose the
        // fractional widths that Advances relies on.
        pango_context_set_round_glyph_positions(c, FALSE);
        return c;
    }();
    return ctx;
}

namespace {

using MetricsKey = std::tuple<std::u16string, int, bool, bool>;

class PangoMeasurer : public Measurer {
public:
    FontMetrics Metrics(const CharFormat& f) override {
        std::lock_guard<std::mutex> g(m_lock);
        // The key holds the drawn size, so a superscript at 240 twips shares its entry with plain
        // text at 160.
        MetricsKey k{f.face.str(), DrawnSize(f), f.bold, f.italic};
        auto it = m_metrics.find(k);
        if (it != m_metrics.end()) {
            return it->second;
        }
        PangoFontDescription* d = NewFontDescription(f);
        PangoFontMetrics* m = pango_context_get_metrics(MeasuringContext(), d, nullptr);
        FontMetrics r{pango_font_metrics_get_ascent(m) * 20 / PANGO_SCALE,
                      pango_font_metrics_get_descent(m) * 20 / PANGO_SCALE};
        pango_font_metrics_unref(m);
        pango_font_description_free(d);
        m_metrics[k] = r;
        return r;
    }

    void Advances(const CharFormat& f, std::u16string_view text, std::vector<int>& out) override {
        std::lock_guard<std::mutex> g(m_lock);
        // The zero fill also gives the second unit of each surrogate pair its advance of 0, since
        // no width is ever stored there.
        out.assign(text.size(), 0);
        if (text.empty()) {
            return;
        }
        // UTF-8 with the UTF-16 index of each code point
        std::string utf8;
        std::vector<int> cpToUnit;
        for (size_t i = 0; i < text.size(); ++i) {
            char32_t c = text[i];
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                text[i + 1] <= 0xDFFF) {
                // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The
                // extra ++i skips the second unit.
                c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
                cpToUnit.push_back(static_cast<int>(i));
                ++i;
            } else {
                if (c >= 0xD800 && c <= 0xDFFF) {
                    // A lone surrogate has no UTF-8 form. Its replacement is still one code point,
                    // so cpToUnit stays in step with the text.
                    c = 0xFFFD;
                }
                cpToUnit.push_back(static_cast<int>(i));
            }
            if (c < 0x80) {
                utf8 += static_cast<char>(c);
            } else if (c < 0x800) {
                utf8 += static_cast<char>(0xC0 | (c >> 6));
                utf8 += static_cast<char>(0x80 | (c & 0x3F));
            } else if (c < 0x10000) {
                utf8 += static_cast<char>(0xE0 | (c >> 12));
                utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                utf8 += static_cast<char>(0x80 | (c & 0x3F));
            } else {
                utf8 += static_cast<char>(0xF0 | (c >> 18));
                utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
                utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                utf8 += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        PangoLayout* layout = pango_layout_new(MeasuringContext());
        PangoFontDescription* d = NewFontDescription(f);
        pango_layout_set_font_description(layout, d);
        pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
        // logical widths of each character, run by run
        std::vector<int> units(text.size(), 0);
        PangoLayoutIter* it = pango_layout_get_iter(layout);
        do {
            PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it);
            if (!run) {
                // A null run marks the end of a line. In a do-while, continue goes to the
                // condition, so the iterator still moves on.
                continue;
            }
            const int startByte = run->item->offset;
            const int nChars = run->item->num_chars;
            std::vector<int> widths(static_cast<size_t>(nChars), 0);
            pango_glyph_item_get_logical_widths(run, utf8.data(), widths.data());
            // The run's offset is in bytes, while cpToUnit is indexed by code point.
            int cp = static_cast<int>(g_utf8_pointer_to_offset(utf8.data(), utf8.data() + startByte));
            // Runs come in visual order, so right-to-left text may arrive out of story order;
            // writing through cpToUnit puts each width back at its own character.
            for (int k = 0; k < nChars && cp + k < static_cast<int>(cpToUnit.size()); ++k) {
                units[static_cast<size_t>(cpToUnit[static_cast<size_t>(cp + k)])] =
                    widths[static_cast<size_t>(k)];
            }
        } while (pango_layout_iter_next_run(it));
        pango_layout_iter_free(it);
        // twips from the running total, so that rounding does not add up along a line
        long long total = 0;
        int shown = 0;
        for (size_t i = 0; i < units.size(); ++i) {
            total += units[i];
            // With PANGO_SCALE 1024, three widths of 1000 give running totals of 20, 39 and 59
            // twips, so advances of 20, 19 and 20. Rounding each alone would give 60 in total.
            int now = static_cast<int>((total * 20 + PANGO_SCALE / 2) / PANGO_SCALE);
            out[i] = now - shown;
            shown = now;
        }
        pango_font_description_free(d);
        g_object_unref(layout);
    }

private:
    std::mutex m_lock;
    std::map<MetricsKey, FontMetrics> m_metrics;
};

} // namespace

// One instance serves all callers, so they share its metrics cache and its lock.
Measurer& PangoTextMeasurer() {
    static PangoMeasurer m;
    return m;
}

} // namespace kv::rtf
