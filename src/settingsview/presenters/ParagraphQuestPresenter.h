// The Questions page: whether importing a whole document creates "Complete the Paragraph" and
// "Dropdown" questions by itself, how often and with how many missing words.
#pragma once

#include "settingsview/presenters/PagePresenter.h"

namespace kv::settings {
class ParagraphQuestPresenter : public PagePresenter {
public:
    enum Control {
        kDragDrop,
        kDropdown,
        kOptionTexts,
        kInterval,
        kIntervalSpin,
        kWordCount,
        kWordCountSpin,
        kRandom,
        kControlCount
    };
    static constexpr int kMaxInterval = 100;
    static constexpr int kMinWords = 2;
    static constexpr int kMaxWords = 10;

    explicit ParagraphQuestPresenter(CKestrovaDoc& doc) : PagePresenter(doc, kControlCount) {}

    void LoadFromDocument() override;
    void SetDefaults() override;
    void Click(int control, bool checked) override;
    // kInterval or kWordCount: typing stores, leaving holds the number to the spin's range.
    void Type(int control, const CString& text) override;
    bool Leave(int control) override;

private:
    void ApplyEnablingRule();
};
} // namespace kv::settings
