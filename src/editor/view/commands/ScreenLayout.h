// The Edit view's layout of the background screen, the main menu and the theme's buttons on the
// page, with the state of the background's layout.
#pragma once

#include "editor/screens/ElementLayout.h"
#include "platform/base/strings/CString.h"
#include "platform/gfx/GdiTypes.h"

#include <vector>

class CEditFrmVw;
class CComponentBase;
class CMetaMPage;

namespace kv::editor {
class ScreenLayout {
public:
    explicit ScreenLayout(CEditFrmVw& view);

    void UpdateMenuLinks();
    void RebuildMainMenu();
    void RebuildMainMenu(BOOL full, BOOL silent);
    void BuildBackgroundScreen();
    // The page element layout of the course (src/editor/screens/ElementLayout.h).
    void LayoutNavButtons();
    // After a course-size change: every page object rescaled by the larger of the two side ratios
    // and moved back onto the page; the theme's buttons placed for the new page size.
    void RescaleCourseLayout(int oldWidth, int oldHeight, int width, int height);
    void RepositionThemeButtons();
    CRect GetElementRect(const std::vector<CComponentBase*>& old, int code);
    BOOL IsInLastAssessmentTopic(CMetaMPage* screen);
    // The page size the background screen's parts were last laid out for; the next build puts
    // every part at its theme default after a reset.
    void SetBackgroundLayoutSize(int width, int height) {
        m_background.width = width;
        m_background.height = height;
    }
    void ResetBackgroundLayout() { m_background.reset = TRUE; }
    // How often the main menu was rebuilt and the background screen built.
    int MainMenuRefreshes() const { return m_mainMenuRefreshes; }
    int BackgroundBuilds() const { return m_backgroundBuilds; }

private:
    CEditFrmVw& m_view;
    BackgroundLayoutState m_background;
    int m_mainMenuRefreshes = 0;
    int m_backgroundBuilds = 0;
};
} // namespace kv::editor
