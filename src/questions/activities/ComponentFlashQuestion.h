// CComponentFlashQuestion (type 20): a question that is an author-made Flash movie, embedded with
// its window mode, background colour, FlashVars and required player version. A question kind,
// scored unless non-assessable, built like the activities: its panel lives as long as it does.
// Storing copies the movie into the project's Questions folder.
#pragma once

#include "questions/ComponentActivity.h"

namespace kv {
constexpr int kFlashWindowModeVersion = 1000008;
constexpr int kFlashSettingsVersion = 10000019;
constexpr int kFlashNonAssessableVersion = 10000048;
constexpr int kDefaultFlashVersion = 8;
} // namespace kv

class CComponentFlashQuestion : public CComponentActivity {
    DECLARE_DYNAMIC(CComponentFlashQuestion)

public:
    // Dynamic creation: window mode and FlashVars empty, white, version 8, non-assessable.
    CComponentFlashQuestion();
    // Window mode "window", FlashVars empty, white, version 8, assessed.
    explicit CComponentFlashQuestion(CScrollViewEx* parentView);

    // Valid when a movie is named; a version outside 6 to 10 first goes back to 8.
    BOOL CheckComplete();

    void SetSWFFile(const CString& file);
    const CString& GetSWFFile() const { return m_strSWFFile; }
    // Both also set the panel's field and its status.
    void SetFlashVars(const CString& vars);
    const CString& GetFlashVars() const { return m_strFlashVars; }
    void SetBackgroundColour(COLORREF colour) { m_crBackground = colour; }
    COLORREF GetBackgroundColour() const { return m_crBackground; }
    void SetFlashVersion(int version) { m_nFlashVersion = version; }
    int GetFlashVersion() const { return m_nFlashVersion; }
    void SetWindowMode(const CString& mode) { m_strWindowMode = mode; }
    const CString& GetWindowMode() const { return m_strWindowMode; }
    void SetNonAssessable(BOOL on) { m_bNonAssessable = on; }
    BOOL GetNonAssessable() const { return m_bNonAssessable; }

    // Shows the panel, also in composition mode; makes its window first when it has none.
    void Show() override;
    // The panel's window, or nullptr while it has none.
    CWnd* GetWnd() override;
    // With a panel the panel exchanges the values; without one FALSE validates the members.
    void UpdateData(BOOL fromPanel) override;
    // The copy keeps the movie and non-assessable; its other settings are the defaults.
    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;
    void MoveProjectFolder(kv::ProjectFolderMove& move) override;

    // Without the screen's framed box (compose style 27) the template stays as it was read.
    void ReplacePlaceholders(CString& text) override;

protected:
    CString GetTemplateName() const override { return u"question_flash.txt"; }
    CString GetTemplatePath() const override { return u"questions/" + GetTemplateName(); }
    int GetHeadingStyle() const override { return 27; }

private:
    // Copies the movie into root/Questions under its stripped, lower-case name; the name to
    // store, or "" without a movie.
    CString CopyMovie(const CString& root);

    CString m_strSWFFile;
    CString m_strWindowMode = u"window";
    CString m_strFlashVars;
    COLORREF m_crBackground = RGB(255, 255, 255);
    int m_nFlashVersion = kv::kDefaultFlashVersion;
    BOOL m_bNonAssessable = FALSE;
};
