// A keystroke in the second text box holding 300 lines and 20 pictures: the character typed at
// the end and the overflow test (FitToContent) that the box runs after each change. Prints the
// times.
#include "richtext/core/RichTextHost.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
    kv::rtf::RichTextControl control;
    kv::richtext::RichTextHost host(control);
    CString text;
    for (int i = 0; i < 300; ++i) {
        text += CString::Formatted(u"Line %d of the text box, with a few words to wrap.\r", i);
    }
    control.SetSelStart(-1);
    control.SetSelectedText(text);
    const CString picture = argc > 1 ? CString::FromUtf8(argv[1]) : CString(KV_DATA_DIR "/bitmaps/561.png");
    for (int i = 0; i < 20; ++i) {
        control.InsertPicture(picture, control.LineStart(i * 15), 1, 0, 0, 100, 100, 3, 40, 40, 40, 40);
    }
    std::vector<double> times;
    for (int i = 0; i < 50; ++i) {
        const auto a = Clock::now();
        control.SetSelStart(-1);
        control.SetSelectedText(u"x");
        (void)host.FitToContent(400);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
    }
    std::sort(times.begin(), times.end());
    std::printf("keystroke + FitToContent, 300 lines, 20 pictures: median %.2f ms, worst %.2f ms\n",
                times[times.size() / 2], times.back());
    return 0;
}
