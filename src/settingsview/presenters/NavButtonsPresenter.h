// The navigation-buttons sheet: one page per button (visibility, label, theme image or the
// author's three pictures, swipe) and the host page's "always on top" option.
#pragma once

#include "settingsview/presenters/PagePresenter.h"

#include <functional>
#include <vector>

namespace kv::settings {
// The sheet's defaults at its creation: every button visible and theme based without pictures,
// Glossary, Outline, Help, Shrink, Grow and Search hidden, the built-in labels, 6 seconds between
// screens. The course is not marked modified.
void SetButtonSheetDefaults(CKestrovaDoc& doc);

// Tab labels, descriptions and label choices by button number.
CString ButtonTabLabel(int button);
CString ButtonDescription(int button);
std::vector<CString> ButtonLabelChoices(int button);
// The swipe box's caption; empty for buttons without one (all but Next, Back and Menu).
CString ButtonSwipeCaption(int button);
// Shown by the "?" of the swipe box.
CString SwipeHelpText();

class ButtonsHostPresenter : public PagePresenter {
public:
    enum Control { kAlwaysOnTop, kControlCount };
    explicit ButtonsHostPresenter(CKestrovaDoc& doc) : PagePresenter(doc, kControlCount) {}
    void LoadFromDocument() override;
    void Click(int control, bool checked) override;
};

class ButtonPagePresenter : public PagePresenter {
public:
    enum Control {
        kVisible,
        kLabel,
        kThemeBased,
        kCustom,
        kNormal,
        kOver,
        kInactive,
        kBrowseNormal,
        kBrowseOver,
        kBrowseInactive,
        kSwipe,
        kSwipeHelp,
        kAlwaysOnTop,
        kControlCount
    };

    ButtonPagePresenter(CKestrovaDoc& doc, int button);

    // Reloads of the pages that show the Next, Back and Menu rules.
    std::function<void()> refreshInteractivity;
    std::function<void()> refreshAssessment;
    // The button's panel shows the course again (Next: with its reachability, NextReachable()).
    std::function<void()> refreshPanel;
    // The preview is to be drawn again.
    std::function<void()> previewChanged;

    int Button() const { return m_button; }
    // The label box's rows: a blank entry, the button's choices, labels typed or stored.
    const std::vector<CString>& LabelChoices() const { return m_choices; }
    // Shrink and Grow have no Visible box (the Accessibility page sets them).
    bool ShowsVisibleBox() const;
    bool ShowsSwipe() const { return !ButtonSwipeCaption(m_button).IsEmpty(); }
    // Next can be reached: visible, or by a swipe.
    bool NextReachable() const;

    // Shows the button's record; rebuild refills the label choices.
    void LoadPage(bool rebuild);
    void LoadFromDocument() override { LoadPage(true); }
    void Click(int control, bool checked) override;
    void ChooseLabel(int row);
    void TypeLabel(const CString& text);
    // A picture edit's text (kNormal, kOver, kInactive), typed or chosen with Browse.
    void TypePicture(int control, const CString& path);

private:
    void ApplyEnableRules();
    void Preview();

    int m_button;
    std::vector<CString> m_choices;
};
} // namespace kv::settings
