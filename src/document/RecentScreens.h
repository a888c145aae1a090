// The screens the author left last keep their objects' windows, hidden, for a quick return; a
// screen left longer ago gives them up when another is shown (its objects keep all their windows
// showed and make them again when their screen is shown). Without this every screen visited kept
// its windows to the end of the run.
#pragma once

#include <cstddef>

class CMetaMPage;

namespace kv {
inline constexpr std::size_t kScreensKeepingWindows = 8;

// The screen's objects were hidden: it is now the screen left last.
void NoteScreenLeft(CMetaMPage* screen);
// The screen is shown: it leaves the list, and screens left before the last
// kScreensKeepingWindows give up their objects' windows.
void NoteScreenShown(CMetaMPage* screen);
// The screen goes: it leaves the list, nothing else.
void ForgetScreen(CMetaMPage* screen);
} // namespace kv
