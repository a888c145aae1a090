// CComponentSilverlight (type 37): an application package (.xap) kept in the project folder
// itself, with its host options.
#pragma once

#include "objects/ComponentBase.h"
#include "objects/media/MediaEditWindow.h"

// Holds the package path and host options as plain values. The setters change only the fields; the
// canvas shows nothing new until UpdateData(FALSE) moves and repaints the edit window.
class CComponentSilverlight : public CComponentBase {
    DECLARE_DYNAMIC(CComponentSilverlight)

public:
    CComponentSilverlight();
    explicit CComponentSilverlight(CScrollViewEx* view);

    void SetSource(const CString& path) { m_strSource = path; }
    const CString& GetSource() const { return m_strSource; }
    void SetInitParams(const CString& params) { m_strInitParams = params; }
    void SetVersion(const CString& version) { m_strVersion = version; }
    void SetEnableAccess(BOOL on) { m_bEnableAccess = on; }
    void SetAllowPopup(BOOL on) { m_bAllowPopup = on; }
    void SetBackground(COLORREF colour) { m_background = colour; }
    const CString& GetInitParams() const { return m_strInitParams; }
    const CString& GetVersion() const { return m_strVersion; }
    BOOL GetEnableAccess() const { return m_bEnableAccess; }
    BOOL GetAllowPopup() const { return m_bAllowPopup; }
    COLORREF GetBackground() const { return m_background; }

    // Only FALSE does anything: it moves the window to m_rect and repaints it.
    void UpdateData(BOOL fromWindow) override;
    void Show() override;
    void Hide() override;
    CWnd* GetWnd() override;
    void ShowProperties() override;
    // The edit window on the canvas (none without one).
    kv::ObjectWindow* GetEditWindow() const { return m_editWindow.Window(); }
    // The rectangle is always taken over, but the window follows only when repaint is set.
    void SetPosition(const RECT& rect, BOOL repaint) override;
    // A placeholder naming the kind and its file (MediaPainting.cpp).
    void Draw(CDC* dc) override;
    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;
    void MoveProjectFolder(kv::ProjectFolderMove& move) override;

    // Replaces what out held, or leaves it untouched when the template cannot be read.
    void GenerateHTML(CString& out);

private:
    CScrollViewEx* m_pParentView = nullptr;
    // Full path of the package. A successful store switches it to the project's copy, unless
    // m_bKeepPaths is set.
    CString m_strSource;
    BOOL m_bEnableAccess = FALSE;
    BOOL m_bAllowPopup = FALSE;
    // Kept as typed; quotes are changed only in the published markup.
    CString m_strInitParams;
    CString m_strVersion = u"2.0";
    COLORREF m_background = RGB(255, 255, 255);
    kv::media::MediaEditWindow m_editWindow;
};
