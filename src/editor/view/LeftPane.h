// The Edit view's left pane: a child property sheet of two tabs, the thumbnail page (0) and the
// course-tree page (1). Until their pages are given it shows two empty pages; a page given
// replaces the one at its place, before or after the pane's window exists.
#pragma once

#include "platform/ui/PropertySheet.h"

#include <array>
#include <memory>

namespace kv::editor {
enum LeftPanePage { kThumbnailPage = 0, kCourseTreePage = 1 };

class CLeftPane : public CPropertySheet {
    DECLARE_DYNAMIC(CLeftPane)

public:
    CLeftPane();
    ~CLeftPane() override;

    // Takes the page for index 0 or 1 (other indexes are refused: FALSE) and shows it in place of
    // the page there; the active tab stays where it was.
    BOOL ReplacePage(int index, std::unique_ptr<CPropertyPage> page);
    // The page at index 0 or 1, or null.
    CPropertyPage* PageAt(int index) const;
    // The frame's shortcuts work in the pane; the clipboard keys stay with the pane's controls.
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    std::array<std::unique_ptr<CPropertyPage>, 2> m_owned;
};
} // namespace kv::editor
