// The Templates page: the layout new content screens get when a course is built from a document.
#pragma once

#include "settingsview/presenters/PagePresenter.h"

namespace kv::settings {
class TemplatesPresenter : public PagePresenter {
public:
    enum Control { kLayoutList, kControlCount };
    static constexpr int kLayoutCount = 16;
    static constexpr int kDefaultLayout = 10;

    explicit TemplatesPresenter(CKestrovaDoc& doc) : PagePresenter(doc, kControlCount) {}

    static CString ListText(int layout);
    static CString Description(int layout);

    // Selects the stored layout; a value outside the sixteen shows and holds "Random from 1 to 10".
    void LoadFromDocument() override;
    // The page's own default (layout 10), then the course's value.
    void SetDefaults() override;
    // The author chose a row of the list.
    void Choose(int layout);

    int Layout() const { return View(kLayoutList).selection; }
};
} // namespace kv::settings
