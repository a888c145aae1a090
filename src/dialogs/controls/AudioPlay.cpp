/*
 * Wraps a sound player and creates a zero-sized child window when the parent already has a window.
 */
#include "dialogs/controls/AudioPlay.h"

CAudioPlay::CAudioPlay(CWnd* parent, const char* sinkElement) : m_player(sinkElement) {
    if (parent && parent->m_hWnd) {
        m_control.CreateEx(0, nullptr, u"Audio player", WS_CHILD, CRect(0, 0, 0, 0), parent, 1);
    }
}

// Playback stops before the window goes; the window may not have been created.
CAudioPlay::~CAudioPlay() {
    m_player.Stop();
    if (m_control.m_hWnd) {
        m_control.DestroyWindow();
    }
}

void CAudioPlay::Play(const CString& file) {
    m_fileName = file;
    m_player.Play(file);
}

void CAudioPlay::Stop() {
    m_player.Stop();
}

BOOL CAudioPlay::IsPlaying() {
    return m_player.IsPlaying() ? TRUE : FALSE;
}
