// The rich edit control's costs on its model: a keystroke at the end of a 50-page text until the
// visible part is painted again, and pasting 100 KB of RTF. Prints the times.
#include "platform/rtf/EditingRules.h"
#include "platform/rtf/RichEditModel.h"

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace kv::rtf;
using Clock = std::chrono::steady_clock;

namespace {

double Ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// About 50 pages: 46 lines of 90 characters a page in paragraphs of six lines, some bold runs.
std::string Pages(int pages) {
    const char* words[] = {"course", "learning", "screen", "question",
                           "answer", "module",   "lesson", "review"};
    std::string r = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs24 ";
    unsigned seed = 3;
    for (int p = 0; p < pages * 46 / 6; ++p) {
        for (int w = 0; w < 90; ++w) {
            seed = seed * 1103515245u + 12345u;
            const int k = static_cast<int>((seed >> 16) % 8);
            r += k == 3 ? std::string("{\\b ") + words[k] + "} " : std::string(words[k]) + " ";
        }
        r += "\\par\r\n";
    }
    return r + "}";
}

} // namespace

int main() {
    RichEditModel m;
    m.SetViewSize(600, 400);
    m.SetRTF(CString::FromUtf8(Pages(50)));
    m.SetSel(-1, -1);
    m.LineScroll(m.GetLineCount());
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 600, 400);
    cairo_t* cr = cairo_create(surface);
    std::vector<double> times, layouts;
    for (int i = 0; i < 50; ++i) {
        const auto a = Clock::now();
        editing::TypeText(m, CString(u"x"));
        m.LineScroll(m.GetLineCount()); // keep the caret in view: lays the text out again
        layouts.push_back(Ms(a, Clock::now()));
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        m.Draw(cr, 0, 0);
        cairo_surface_flush(surface);
        times.push_back(Ms(a, Clock::now()));
    }
    std::sort(times.begin(), times.end());
    std::sort(layouts.begin(), layouts.end());
    std::printf("keystroke to repaint at the end of 50 pages (%d characters): median %.2f ms, worst %.2f ms"
                " (of which layout: median %.2f ms)\n",
                static_cast<int>(m.GetTextLength()), times[times.size() / 2], times.back(),
                layouts[layouts.size() / 2]);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);

    std::string rtf = Pages(30);
    rtf.resize(std::min<size_t>(rtf.size(), 100 * 1024 - 1));
    rtf += "}";
    RichEditModel target;
    target.SetViewSize(600, 400);
    target.SetWindowText("Before after");
    target.SetSel(7, 7);
    const auto a = Clock::now();
    target.ReplaceSelWithRTF(CString::FromUtf8(rtf), TRUE);
    target.GetLineCount(); // laid out for the repaint
    std::printf("pasting %zu bytes of RTF: %.2f ms (%d characters)\n", rtf.size(), Ms(a, Clock::now()),
                static_cast<int>(target.GetTextLength()));
    return 0;
}
