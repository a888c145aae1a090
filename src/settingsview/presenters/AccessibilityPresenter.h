// The Accessibility page: the assistive elements of the published course, its language and title,
// the grow and shrink buttons and the keyboard focus highlight.
#pragma once

#include "platform/gfx/GdiTypes.h"
#include "settingsview/presenters/PagePresenter.h"

#include <functional>

namespace kv::settings {
class AccessibilityPresenter : public PagePresenter {
public:
    enum Control { kAllow, kLanguage, kTitle, kGrowShrink, kHighlights, kColour, kThickness, kControlCount };
    static constexpr int kThicknessRows = 10; // "1" to "10"

    explicit AccessibilityPresenter(CKestrovaDoc& doc) : PagePresenter(doc, kControlCount) {}

    // Called after the grow and shrink flags change (the navigation-buttons page reloads).
    std::function<void()> buttonsChanged;
    // Called when assistive elements are switched on (the accessibility report).
    std::function<void()> runReport;

    void LoadFromDocument() override;
    // Clears and disables every control, then loads; the course is not changed.
    void SetDefaults() override;
    void Click(int control, bool checked) override;
    void TypeText(int control, const CString& text);
    void ChooseThickness(int row);
    void ChooseColour(COLORREF colour);

    COLORREF Colour() const { return m_colour; }

private:
    void SetGrowShrinkVisible(bool visible);
    void ApplyEnableRule();
    COLORREF m_colour = RGB(255, 255, 0);
};
} // namespace kv::settings
