/*
 * Keeps one list of the screens left last and makes the oldest give up their windows when another
 * screen is shown. The list holds plain pointers, so ForgetScreen has to be called before a screen
 * is deleted.
 */
#include "document/RecentScreens.h"

#include "document/MetaMPage.h"

#include <algorithm>
#include <deque>

namespace kv {
namespace {
// Most recently left first.
std::deque<CMetaMPage*>& LeftScreens() {
    static std::deque<CMetaMPage*> screens;
    return screens;
}
} // namespace

void NoteScreenLeft(CMetaMPage* screen) {
    // Taken out first, so that a screen left twice is listed once.
    ForgetScreen(screen);
    LeftScreens().push_front(screen);
}

void NoteScreenShown(CMetaMPage* screen) {
    ForgetScreen(screen);
    std::deque<CMetaMPage*>& left = LeftScreens();
    while (left.size() > kScreensKeepingWindows) {
        CMetaMPage* oldest = left.back();
        left.pop_back();
        oldest->ReleaseObjectWindows();
    }
}

void ForgetScreen(CMetaMPage* screen) {
    std::deque<CMetaMPage*>& left = LeftScreens();
    left.erase(std::remove(left.begin(), left.end(), screen), left.end());
}
} // namespace kv
