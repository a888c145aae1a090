// The feedback sound blocks of the question panels: what a block holds, how its controls show
// it, choosing a file (browse or record), and the one player that every play button of a panel
// shares, each button toggling between playing and stopping.
#pragma once

#include "dialogs/controls/AudioPlay.h"
#include "platform/ui/controls/FeatureButtons.h"
#include "qeditors/PanelIds.h"

#include <memory>
#include <string>

class CWnd;

namespace kv::qeditors {
// A correct-answer or wrong-answer sound; the path reads "Browse/record..." while none is chosen.
struct FeedbackSound {
    BOOL on = FALSE;
    BOOL useDefault = TRUE;
    CString path;
};
// The sound of one multiple-choice option: no course default.
struct OptionSound {
    BOOL on = FALSE;
    CString path;
};
struct OptionSoundIds {
    int audio, play, path, browse, record;
};

// True when a path names no file ("Browse/record..." in any case, or nothing).
bool NamesNoSound(const CString& path);

// The block's checks and enabled states; blockOff disables it whatever its settings. An empty
// path becomes "Browse/record..." and the edit shows the path.
void ShowSoundBlock(CWnd& panel, const SoundBlockIds& ids, FeedbackSound& sound, bool blockOff);
// An option's block: its "Audio" box only while option feedback is on, the rest while its sound is.
void ShowOptionSoundBlock(CWnd& panel, const OptionSoundIds& ids, OptionSound& sound, bool optionFeedback);
// Play and record buttons get their pictures (normal, pressed, focused, disabled) and their size.
void LoadSoundButtons(CWnd& panel, CBitmapButton& play, int playId, CBitmapButton& record, int recordId);

// The file dialog for an MP3 file; false when cancelled.
bool BrowseForSound(CString& path);
// The narration recorder without its options; false when it was closed without a recording.
bool RecordSound(CString& path, const CString& folder, const std::string& playbackSink);

class SoundPreview {
public:
    explicit SoundPreview(CWnd* owner) : m_owner(owner) {}
    // A click on a play button: stops a sound that plays (and releases the player), or plays the
    // path (nothing for a path that names no file; the click counts as playing all the same).
    void Toggle(const CString& path);
    bool IsPlaying() const { return m_bPlaying && m_player && m_player->IsPlaying(); }
    bool HasPlayer() const { return m_player != nullptr; }
    const CString& PlayingFile() const;
    void Release();

    BOOL m_bPlaying = FALSE;
    // The audio sink ("" for the desktop's output); tests set "fakesink".
    std::string m_sink;

private:
    CWnd* m_owner;
    std::unique_ptr<CAudioPlay> m_player;
};
} // namespace kv::qeditors
