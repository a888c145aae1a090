// The Background page: the course's own background colour and picture, the background audio,
// the logo and the top, navigation and progress bars.
#pragma once

#include "platform/gfx/GdiTypes.h"
#include "settingsview/presenters/PagePresenter.h"

#include <functional>

namespace kv::settings {
// The file dialogs' filters.
inline constexpr const char16_t* kBackgroundPictureFilter =
    u"Picture Files (*.bmp,*.gif,*.jpg,*jpeg)|*.bmp;*.gif;*.jpg;*.jpeg|All Files (*.*)|*.*||";
inline constexpr const char16_t* kBackgroundAudioFilter = u"Audio Files (*.mp3)|*.mp3||";
inline constexpr const char16_t* kLogoPictureFilter =
    u"Picture Files (*.bmp,*.gif,*.jpg,*.jpeg,*.png)|*.bmp;*.gif;*.jpg;*.jpeg;*.png|All Files (*.*)|*.*||";

// What the progress-bar dialog edits.
struct ProgressBarOptions {
    BOOL horizontal = 1;
    BOOL shadow = 1;
    CString theme;
    BOOL moveWithTopic = 0;
};

class BackgroundPagePresenter : public PagePresenter {
public:
    enum Control {
        kUseBackground,
        kBackgroundText,
        kColourLabel,
        kColour,
        kImageText,
        kImage,
        kBrowseImage,
        kClearImage,
        kAsIs,
        kResize,
        kCentre,
        kTile,
        kEditBackground,
        kAudio,
        kAudioText,
        kAudioFile,
        kBrowseAudio,
        kClearAudio,
        kLoop,
        kLogo,
        kLogoText,
        kLogoFile,
        kBrowseLogo,
        kClearLogo,
        kSwap,
        kShowTop,
        kShowNav,
        kBarsHelp,
        kShowProgress,
        kEditProgress,
        kRelocate,
        kControlCount
    };

    explicit BackgroundPagePresenter(CKestrovaDoc& doc) : PagePresenter(doc, kControlCount) {}

    // The Edit view's background screen must be built again (the bars were swapped).
    std::function<void()> backgroundToRebuild;

    void LoadFromDocument() override;
    // The page's first set-up: the background settings of the course open at program start.
    void SetDefaults() override;
    void Click(int control, bool checked) override;
    // A path typed or chosen for kImage, kAudioFile or kLogoFile; stored only when it differs.
    void TypePath(int control, const CString& path);
    // "Clear" of the picture, the audio or the logo.
    void ClearPath(int control);
    void ChooseColour(COLORREF colour);
    COLORREF Colour() const { return m_colour; }

    // "Edit...": what the dialog opens with (also copies the horizontal option into the previous
    // one), and what OK gives back.
    ProgressBarOptions OpenProgressBar();
    void StoreProgressBar(const ProgressBarOptions& options);

private:
    void EnableGroups();
    COLORREF m_colour = RGB(255, 255, 255);
};
} // namespace kv::settings
