/*
 * Ties the import and publishing settings of a course to the controls of one page. The plain check
 * boxes are driven by a table of control and document flag that both loading and Click walk
 * through, so another such box needs an enum value and a row. ApplyEnableRules then works out from
 * the ticks which dependent controls are usable. The screen count and the expiry date have their
 * own methods, because their input can be turned down before it reaches the document.
 */
#include "settingsview/presenters/ConstructionPresenter.h"

#include "document/KestrovaDoc.h"

namespace kv::settings {
namespace {
// The flag is a pointer to a CourseSettings member and is applied to the document directly, so
// CKestrovaDoc has to keep deriving from CourseSettings.
struct ConstructionFlagBox {
    ConstructionPresenter::Control control;
    BOOL CourseSettings::*flag;
};
// kNoStartScreen is not in the table because its tick is the inverse of ShowStartPage; loading and
// Click handle it separately.
const ConstructionFlagBox kConstructionFlagBoxes[] = {
    {ConstructionPresenter::kObjectiveScreens, &CourseSettings::CreateObjectivePages},
    {ConstructionPresenter::kWarnTooLow, &CourseSettings::WarnInteractTooLow},
    {ConstructionPresenter::kForceNewPage, &CourseSettings::ForceNewPage},
    {ConstructionPresenter::kPageBreaks, &CourseSettings::UseSrcPageBreaks},
    {ConstructionPresenter::kWordHeadings, &CourseSettings::UseSrcWordHeadings},
    {ConstructionPresenter::kLeftBulleted, &CourseSettings::LeftAlignBulletedLists},
    {ConstructionPresenter::kLeftNumbered, &CourseSettings::LeftAlignNumberedLists},
    {ConstructionPresenter::kSetExpiry, &CourseSettings::SetExpiryDate},
};

} // namespace

// Starts at the current time, so the picker has a date to show for a course without one.
ConstructionPresenter::ConstructionPresenter(CKestrovaDoc& doc)
    : PagePresenter(doc, kControlCount), m_dateShown(CTime::GetCurrentTime()) {}

void ConstructionPresenter::LoadFromDocument() {
    CKestrovaDoc& doc = Doc();
    for (const ConstructionFlagBox& box : kConstructionFlagBoxes) {
        Check(box.control, doc.*box.flag != 0);
    }
    Check(kNoStartScreen, doc.ShowStartPage == 0);
    Edit(kScreenCount).text.Format("%d", doc.ContentScreenCount);
    // A time of 0 stands for no expiry date; the picker then keeps the date it had.
    if (doc.ExpiryDate.GetTime() != 0) {
        m_dateShown = doc.ExpiryDate;
    }
    Edit(kExpiryMessage).text = doc.ExpiryMessage;
    ApplyEnableRules();
}

// The list alignment, start screen and expiry settings are not reset here; the load shows them as
// the document has them.
void ConstructionPresenter::SetDefaults() {
    CKestrovaDoc& doc = Doc();
    doc.WarnInteractTooLow = 1;
    doc.UseSrcPageBreaks = 1;
    doc.UseSrcWordHeadings = 1;
    doc.CreateObjectivePages = 0;
    doc.ContentScreenCount = 4;
    doc.ForceNewPage = 0;
    LoadFromDocument();
    // Cleared after the load, so text that reaches TypeScreenCount during set-up does not mark the
    // course modified.
    m_settingUp = false;
}

void ConstructionPresenter::Click(int control, bool checked) {
    CKestrovaDoc& doc = Doc();
    if (control == kNoStartScreen) {
        Check(kNoStartScreen, checked);
        Store(doc.ShowStartPage, checked ? 0 : 1);
        return;
    }
    for (const ConstructionFlagBox& box : kConstructionFlagBoxes) {
        if (box.control == control) {
            Check(control, checked);
            Store(doc.*box.flag, checked ? 1 : 0);
            ApplyEnableRules();
        }
    }
}

// The text is not parsed yet; the document keeps its old number until LeaveScreenCount.
void ConstructionPresenter::TypeScreenCount(const CString& text) {
    Edit(kScreenCount).text = text;
    if (!m_settingUp) {
        MarkModified();
    }
}

// When the text does not parse, the box keeps what was typed and the document its earlier number.
bool ConstructionPresenter::LeaveScreenCount() {
    int value = 0;
    if (!ParseWholeNumber(View(kScreenCount).text, value)) {
        return false;
    }
    Store(Doc().ContentScreenCount, value);
    return true;
}

void ConstructionPresenter::StepScreenCount(int value) {
    // Stepping stops at the limits: 11 becomes 10 and -1 becomes 0.
    value = Clamp(value, kMinScreens, kMaxScreens);
    Edit(kScreenCount).text.Format("%d", value);
    Store(Doc().ContentScreenCount, value);
}

void ConstructionPresenter::ChooseExpiryDate(CTime chosen) {
    const CTime now = CTime::GetCurrentTime();
    // A past moment changes just the date shown; the document keeps its earlier ExpiryDate. The
    // clock is read once, so the test and the reset use the same moment.
    if (chosen < now) {
        m_dateShown = now;
        return;
    }
    m_dateShown = chosen;
    Store(Doc().ExpiryDate, chosen);
}

void ConstructionPresenter::LeaveExpiryMessage(const CString& text) {
    Edit(kExpiryMessage).text = text;
    Store(Doc().ExpiryMessage, text);
}

// Reads the ticks, so they must be up to date first. Disabling a control does not clear its value:
// the page-break flag stays stored while kForceNewPage is off.
void ConstructionPresenter::ApplyEnableRules() {
    const bool warn = View(kWarnTooLow).checked;
    Enable(kScreenCount, warn);
    Enable(kScreenCountSpin, warn);
    Enable(kScreenCountLabel, warn);
    const bool newScreens = View(kForceNewPage).checked;
    Enable(kPageBreaks, newScreens);
    Enable(kWordHeadings, newScreens);
    const bool expiry = View(kSetExpiry).checked;
    Enable(kExpiryDate, expiry);
    Enable(kExpiryMessage, expiry);
}
} // namespace kv::settings
