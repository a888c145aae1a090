// CFlashQuestionWindow: the panel of the Flash question (template 430): the movie file, how the
// page embeds it (window mode, background colour, the player version it needs, FlashVars) and
// Non-assessable. Its object holds a panel for its whole life, the window made when shown and
// given up on a screen left long ago; it has no rich edits and no sounds.
#pragma once

#include "platform/ui/controls/Controls.h"
#include "platform/ui/controls/FeatureButtons.h"
#include "qeditors/QuestionPanel.h"
#include "questions/activities/FlashQuestionPanel.h"

class CComponentActivity;
class CComponentFlashQuestion;

class CFlashQuestionWindow : public CQuestionPanel, public kv::FlashQuestionPanel {
    DECLARE_DYNAMIC(CFlashQuestionWindow)

public:
    explicit CFlashQuestionWindow(CWnd* parent);

    void SetActivity(CComponentActivity* owner) { m_pActivity = owner; }

    // A version outside 6 to 10 becomes 8; valid with a movie path.
    void Validate() override;
    // Validate, the owner's flag without notification, the fields into the controls.
    void UpdateStatus();
    void UpdateControls() override { UpdateStatus(); }
    void RenderPreview(CDC* dc, const RECT& rect) override;
    void ExchangeData(BOOL toOwner) override;
    void SetBackgroundColour(COLORREF colour);
    void SetFlashVersion(int version);

    // kv::FlashQuestionPanel
    void TakeMovie(const CString& path) override;
    void TakeFlashVars(const CString& vars) override;
    bool HasWindow() const override { return IsWindow(m_hWnd) != FALSE; }
    // Every value goes into the owner, unless the version box holds no number.
    bool CanGiveUpWindow() const override;

    CString m_strMovie;
    CString m_strWindowMode;
    int m_nFlashVersion = 8;
    CString m_strFlashVars;
    COLORREF m_crBackground = RGB(255, 255, 255);

protected:
    std::vector<CRichEditCtrlEx*> RichEdits() override { return {}; }
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnBrowse();
    void OnChangeMovie();
    void OnChangeFlashVars();
    void OnBackgroundChosen();
    void OnNonAssessableClicked();
    void OnUpdateStatusCommand();

    DECLARE_MESSAGE_MAP()

private:
    CComponentFlashQuestion* Flash() const;
    // Validate, the owner's flag with notification, the fields into the controls.
    void ReportToOwner();

    CComponentActivity* m_pActivity = nullptr;
    CMFCColorButton m_background;
    CSpinButtonCtrl m_spin;
    CComboBox m_windowMode;
};
