// CComponentQuestion: what the question kinds share. A question makes its editor panel only while
// its screen is shown, keeps a Valid/Incomplete flag that the panel computes, applies the course's
// question font to the panel and keeps correct-answer and wrong-answer feedback sounds whose files
// live in the project folder's Questions/Audio folder.
#pragma once

#include "objects/ComponentBase.h"
#include "objects/ComponentRoles.h"
#include "questions/ComponentPanel.h"

#include <memory>

namespace kv {
// A question covers the base page, whatever rectangle was stored.
constexpr RECT kQuestionRect{0, 0, 1008, 680};
// The panel's text for "no file chosen".
inline constexpr const char16_t* kBrowseRecord = u"Browse/record...";

// TRUE for RTF: longer than five characters and beginning with "{\rtf" in any case.
bool IsRtfText(const CString& text);
// The dialog resource of a question kind's panel (0 for a code that is not a question kind).
UINT QuestionPanelResource(int typeCode);
} // namespace kv

class CComponentQuestion : public CComponentBase, public kv::ValidityRole, public kv::BranchingMarkRole {
    DECLARE_DYNAMIC(CComponentQuestion)

public:
    ~CComponentQuestion() override;

    // The panel follows the rectangle; the repaint flag is not used.
    void SetPosition(const RECT& rect, BOOL repaint) override;
    // Makes the panel and shows it, except while the screen is in composition mode.
    void Show() override;
    // Takes the panel's values, hides and destroys the panel.
    void Hide() override;
    CWnd* GetWnd() override;
    // The panel as its kind's painter draws it from the object (no window is made), else the
    // placeholder.
    void Draw(CDC* dc) override;

    // Makes the panel when there is none; FALSE when it cannot be made.
    BOOL CreateWnd();
    // How many panel windows this process has made (tests see what work a switch did).
    static long PanelWindowsMade();
    // Pushes the values into the panel once more, then deletes it.
    virtual void DestroyWnd();
    void DrawPreview(CDC* dc);
    void AlignLeft() { Format(kv::ParagraphCommand::AlignLeft); }
    void AlignCenter() { Format(kv::ParagraphCommand::AlignCenter); }
    void AlignRight() { Format(kv::ParagraphCommand::AlignRight); }
    void AlignJustify() { Format(kv::ParagraphCommand::AlignJustify); }
    void IncreaseIndent() { Format(kv::ParagraphCommand::IncreaseIndent); }
    void DecreaseIndent() { Format(kv::ParagraphCommand::DecreaseIndent); }

    // Stores the flag; with notify the Edit view then refreshes the screen's tree item and thumbnail.
    void SetValid(BOOL valid, BOOL notify);
    BOOL IsValid() const override { return m_bValid; }
    BOOL GetBranchingMark() const override { return m_bBranchingMark; }
    void SetBranchingMark(BOOL mark) override { m_bBranchingMark = mark; }

    virtual void SetQuestionFont(const CString& face, int pointSize);
    const CString& GetQuestionFontFace() const { return m_strFontFace; }
    int GetQuestionFontSize() const { return m_nFontSize; }

    kv::ComponentPanel* GetPanel() const { return m_pPanel.get(); }
    CScrollViewEx* GetParentView() const { return m_pParentView; }

    BOOL m_bNonAssessable = FALSE;
    BOOL m_bCorrectUseDefault = TRUE;
    BOOL m_bCorrectSoundOn = FALSE;
    CString m_strCorrectSound; // full path; empty when none
    BOOL m_bWrongUseDefault = TRUE;
    BOOL m_bWrongSoundOn = FALSE;
    CString m_strWrongSound;

protected:
    // Where the panel stands: from the object's top left to the page's bottom right.
    RECT PanelArea() const;
    // parentView is nullptr for the default constructor. The course's sound options apply.
    CComponentQuestion(int typeCode, CScrollViewEx* parentView);

    // Writes the bare name of a feedback sound; unless the keep-paths flag is set, the file is
    // first copied into the media root's Questions/Audio folder and soundPath names the copy.
    void StoreFeedbackSound(CArchive& ar, CString& soundPath);
    // Reads a name; a real name becomes the media root + "/Questions/Audio/" + name.
    void LoadFeedbackSound(CArchive& ar, CString& soundPath);
    // Every kind's store ends so: an open panel shows the new paths.
    void EndStore();
    // Every kind's load ends so: the rectangle is the base page; the panel (if any) is filled.
    void EndLoad();
    // Copies the members of this base into a copy (font, non-assessable, sound settings).
    void CopyBaseTo(CComponentQuestion* copy) const;
    // The last steps of Clone: the source's rectangle, then the values into the copy's panel.
    CComponentBase* FinishClone(CComponentQuestion* copy) const;

    void Format(kv::ParagraphCommand command);

    CString m_strFontFace;
    int m_nFontSize = 0;
    BOOL m_bValid = FALSE;
    BOOL m_bBranchingMark = FALSE;
    bool m_bMakingPanel = false;
    CScrollViewEx* m_pParentView;
    std::unique_ptr<kv::ComponentPanel> m_pPanel;
};
