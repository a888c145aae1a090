// The Construction page: how a course is built from an imported document (objective screens, the
// question-density warning, new screens at page breaks and headings), published list indents,
// the start screen and an expiry date.
#pragma once

#include "platform/base/system/Time.h"
#include "settingsview/presenters/PagePresenter.h"

namespace kv::settings {
class ConstructionPresenter : public PagePresenter {
public:
    enum Control {
        kObjectiveScreens,
        kWarnTooLow,
        kScreenCount,
        kScreenCountSpin,
        kScreenCountLabel,
        kForceNewPage,
        kPageBreaks,
        kWordHeadings,
        kLeftBulleted,
        kLeftNumbered,
        kNoStartScreen,
        kSetExpiry,
        kExpiryDate,
        kExpiryMessage,
        kControlCount
    };
    static constexpr int kMinScreens = 0;
    static constexpr int kMaxScreens = 10;

    explicit ConstructionPresenter(CKestrovaDoc& doc);

    void LoadFromDocument() override;
    // Writes the page's import defaults into the course, then loads.
    void SetDefaults() override;
    void Click(int control, bool checked) override;

    // The number box: typing marks the course modified once the page is set up; leaving it stores
    // a whole number (false: not a whole number, nothing stored); an arrow step stores its number.
    void TypeScreenCount(const CString& text);
    bool LeaveScreenCount();
    void StepScreenCount(int value);

    // The date picker: a moment before now puts the picker back to now and stores nothing.
    void ChooseExpiryDate(CTime chosen);
    CTime ExpiryDateShown() const { return m_dateShown; }
    void LeaveExpiryMessage(const CString& text);

private:
    void ApplyEnableRules();
    CTime m_dateShown;
    bool m_settingUp = true;
};
} // namespace kv::settings
