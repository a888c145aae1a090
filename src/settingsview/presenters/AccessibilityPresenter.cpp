/*
 * Mirrors the course's accessibility settings in page controls and writes edits back as they
 * happen. Handlers update the control state first and then the document, and ApplyEnableRule
 * derives from the ticked boxes what can be used. The grow and shrink buttons share one box, whose
 * tick can differ from the stored flags while assistive elements are off.
 */
#include "settingsview/presenters/AccessibilityPresenter.h"

#include "document/KestrovaDoc.h"

namespace kv::settings {
void AccessibilityPresenter::LoadFromDocument() {
    CKestrovaDoc& doc = Doc();
    Check(kAllow, doc.Accessibility != 0);
    Edit(kLanguage).text = doc.AccessibilityLanguage;
    Edit(kTitle).text = doc.AccessibilityTitle;
    // While assistive elements are off both flags are 0 whatever the box says, so the box keeps
    // the author's choice for when they are switched on again.
    if (doc.Accessibility != 0) {
        Check(kGrowShrink, doc.Buttons[kv::kBtnShrink].Use != 0);
    }
    Check(kHighlights, doc.KeyboardHighlights != 0);
    m_colour = doc.HighlightColor;
    // The rows count from 0: a thickness of 4 selects row 3. A value outside 1 to 10 leaves the
    // earlier selection standing.
    if (doc.HighlightThickness >= 1 && doc.HighlightThickness <= kThicknessRows) {
        Edit(kThickness).selection = doc.HighlightThickness - 1;
    }
    ApplyEnableRule();
}

// Clearing first matters for what loading may skip: the grow and shrink box while assistive
// elements are off, and the thickness row when the stored value is out of range, which then stays
// at row 3, "4".
void AccessibilityPresenter::SetDefaults() {
    for (int c = 0; c < kControlCount; ++c) {
        Check(c, false);
        Edit(c).text.Empty();
        Enable(c, false);
    }
    m_colour = RGB(255, 255, 0);
    Edit(kThickness).selection = 4 - 1;
    LoadFromDocument();
}

void AccessibilityPresenter::Click(int control, bool checked) {
    CKestrovaDoc& doc = Doc();
    if (control == kAllow) {
        Check(kAllow, checked);
        Store(doc.Accessibility, checked ? 1 : 0);
        // Must come before the reload below. Switching off zeroes both flags but leaves the box
        // ticked; switching on writes 1 back from that tick, and only then does LoadFromDocument
        // read the flag into the box.
        SetGrowShrinkVisible(View(kGrowShrink).checked && checked);
        if (checked && runReport) {
            runReport();
        }
        LoadFromDocument();
    } else if (control == kGrowShrink) {
        Check(kGrowShrink, checked);
        SetGrowShrinkVisible(checked);
    } else if (control == kHighlights) {
        Check(kHighlights, checked);
        Store(doc.KeyboardHighlights, checked ? 1 : 0);
        ApplyEnableRule();
    }
}

void AccessibilityPresenter::TypeText(int control, const CString& text) {
    if (control == kLanguage) {
        Edit(kLanguage).text = text;
        Store(Doc().AccessibilityLanguage, text);
    } else if (control == kTitle) {
        Edit(kTitle).text = text;
        Store(Doc().AccessibilityTitle, text);
    }
}

void AccessibilityPresenter::ChooseThickness(int row) {
    if (row < 0 || row >= kThicknessRows) {
        return;
    }
    Edit(kThickness).selection = row;
    Store(Doc().HighlightThickness, row + 1);
}

void AccessibilityPresenter::ChooseColour(COLORREF colour) {
    m_colour = colour;
    Store(Doc().HighlightColor, colour);
}

// Writes both button records together, so loading needs to look at the shrink button only.
void AccessibilityPresenter::SetGrowShrinkVisible(bool visible) {
    CKestrovaDoc& doc = Doc();
    Store(doc.Buttons[kv::kBtnShrink].Use, visible ? 1 : 0);
    Store(doc.Buttons[kv::kBtnGrow].Use, visible ? 1 : 0);
    if (buttonsChanged) {
        buttonsChanged();
    }
}

void AccessibilityPresenter::ApplyEnableRule() {
    const bool allowed = View(kAllow).checked;
    for (Control c : {kLanguage, kTitle, kGrowShrink, kHighlights}) {
        Enable(c, allowed);
    }
    // Stays enabled whatever the state, or the page could not be switched on again.
    Enable(kAllow, true);
    // Colour and thickness need both boxes: with highlights ticked but assistive elements off they
    // remain disabled.
    Enable(kColour, allowed && View(kHighlights).checked);
    Enable(kThickness, allowed && View(kHighlights).checked);
}
} // namespace kv::settings
