// CComponentHTML5 (type 47): an HTML5 activity, a start page with its own files, copied into a
// package folder of its own under the project's HTML5Activities folder.
#pragma once

#include "objects/ComponentBase.h"
#include "objects/media/MediaEditWindow.h"

class CComponentHTML5 : public CComponentBase {
    DECLARE_DYNAMIC(CComponentHTML5)

public:
    CComponentHTML5();
    explicit CComponentHTML5(CScrollViewEx* view);

    void SetActivityFile(const CString& path) { m_strActivityFile = path; }
    const CString& GetSourceFile() const { return m_strActivityFile; }
    void SetFolder(const CString& folder) { m_strFolder = folder; }
    const CString& GetFolder() const { return m_strFolder; }
    void SetImportFolder(bool on) { m_bImportFolder = on; }
    // The activity's own size (400 x 400 for a new object), not its box on the screen.
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    void SetActivitySize(int width, int height) { m_nWidth = width, m_nHeight = height; }
    bool GetImportFolder() const { return m_bImportFolder; }

    void SetPosition(const RECT& rect, BOOL repaint) override;
    void UpdateData(BOOL fromWindow) override;
    void Show() override;
    void Hide() override;
    CWnd* GetWnd() override;
    void ShowProperties() override;
    // The edit window on the canvas (none without one).
    kv::ObjectWindow* GetEditWindow() const { return m_editWindow.Window(); }
    // A placeholder naming the kind and its file (MediaPainting.cpp).
    void Draw(CDC* dc) override;
    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;
    void MoveProjectFolder(kv::ProjectFolderMove& move) override;

private:
    // "<start page's title>_<milliseconds>_<screen's outline key>", made a single safe name.
    CString NewPackageName() const;

    CScrollViewEx* m_pParentView = nullptr;
    CString m_strActivityFile;
    int m_nWidth = 400;
    int m_nHeight = 400;
    bool m_bImportFolder = false;
    CString m_strFolder;
    kv::media::MediaEditWindow m_editWindow;
};
