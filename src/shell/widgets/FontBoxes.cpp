/*
 * Keeps one process-wide callback in an atomic; ShowSelectionFont loads it once, so the pointer
 * tested is the one called.
 */
#include "shell/widgets/FontBoxes.h"

#include <atomic>

namespace kv::app {
namespace {
std::atomic<SelectionFontSink> g_fontSink{nullptr};
} // namespace

void SetSelectionFontSink(SelectionFontSink sink) {
    g_fontSink.store(sink);
}

void ShowSelectionFont(const CString& face, int points) {
    if (SelectionFontSink sink = g_fontSink.load()) {
        sink(face, points);
    }
}
} // namespace kv::app
