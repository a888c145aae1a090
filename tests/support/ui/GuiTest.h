// Tests of windows: a fixture that starts the window system (once per program, under Xvfb in
// `make test`), answers modal dialogs only through queued handlers, and checks that a test
// leaves no window behind.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/ui/window/Wnd.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Texts in test messages.
inline void PrintTo(const CString& text, std::ostream* out) {
    *out << '"' << text.ToUtf8() << '"';
}

namespace kvtest {
class GuiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Windows that existed when the test began; more at the end is a leak.
    int m_windowsBefore = 0;
};

// Writes a PNG of the window to the screenshot folder (build/.../screenshots/<name>.png) and
// returns its path ("" when it could not be taken).
std::string Screenshot(CWnd* w, const std::string& name);
// Processes waiting events; waits (up to timeoutMs) until the predicate holds.
void Pump();
template <class P> bool WaitFor(P predicate, int timeoutMs = 3000);
bool WaitForImpl(bool (*fn)(void*), void* ctx, int timeoutMs);
template <class P> bool WaitFor(P predicate, int timeoutMs) {
    return WaitForImpl([](void* c) { return (*static_cast<P*>(c))(); }, &predicate, timeoutMs);
}
} // namespace kvtest
