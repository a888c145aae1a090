// The Graphics page: how the document import sizes and chooses pictures, library pictures and
// random Ken Burns effects on them.
#pragma once

#include "settingsview/presenters/PagePresenter.h"

#include <functional>

class CStringList;

namespace kv::settings {
class GraphicsPresenter : public PagePresenter {
public:
    enum Control {
        kSmall,
        kMedium,
        kLarge,
        kRandom,
        kIncludeSourceGraphics,
        kAddBorder,
        kBorderBlack,
        kBorderBevelled,
        kAutoGenerate,
        kTypesLabel,
        kColorPhotos,
        kBWPhotos,
        kPhotoObjects,
        kClipArt,
        kRandomMatching,
        kPrioritise,
        kSetPriorities,
        kKenBurns,
        kKenBurnsInterval,
        kZoomIn,
        kZoomOut,
        kPan,
        kFadeIn,
        kGrow,
        kControlCount
    };
    static constexpr int kIntervalRows = 12; // "1" to "12"

    explicit GraphicsPresenter(CKestrovaDoc& doc) : PagePresenter(doc, kControlCount) {}

    void LoadFromDocument() override;
    // The page's defaults written into the course, then the course's values.
    void SetDefaults() override;
    void Click(int control, bool checked) override;
    // The interval list: a chosen row (0 for "1") or typed text (its leading digits; 0 or none give 1).
    void ChooseInterval(int row);
    void TypeInterval(const CString& text);

    // "Set...": runs `choose` on copies of the available and the prioritised categories; only when
    // it answers true are both copied back.
    using CategoryChooser = std::function<bool(CStringList& available, CStringList& prioritised)>;
    void SetPriorities(const CategoryChooser& choose);

private:
    void EnableBorder();
    void EnableLibrary();
    void EnableKenBurns();
};
} // namespace kv::settings
