// CQuestionPanel: what the editor panels of the text questions share. A panel is a child dialog
// of the canvas that lies over its question's rectangle; its question object makes it when the
// screen is shown (or for one drawing call), fills it, takes the edited values back and deletes
// it. The panel shows "Valid" or "Incomplete" and reports the flag to its object, tracks which
// rich edit had the focus last (the Format toolbar's target), carries the two feedback sound
// blocks and draws the thumbnail placeholder.
#pragma once

#include "platform/gfx/CGdiObject.h"
#include "platform/ui/controls/FeatureButtons.h"
#include "platform/ui/dialogs/Dialog.h"
#include "qeditors/SoundBlocks.h"
#include "questions/ComponentPanel.h"

#include <map>
#include <vector>

class CComponentQuestion;
class CRichEditCtrlEx;
struct NMHDR;
namespace kv::qeditors {
class PreviewPainter;
}

class CQuestionPanel : public CDialog, public kv::ComponentPanel {
    DECLARE_DYNAMIC(CQuestionPanel)

public:
    // parent: the canvas window; correctAudioId: the correct-answer block's "Audio" box.
    CQuestionPanel(UINT templateId, CWnd* parent, int correctAudioId, int nonAssessableHelpId);
    ~CQuestionPanel() override;

    // The owner of the panel and of every rich edit of it.
    virtual void SetComponent(CComponentQuestion* owner);
    // The kind's rule: "Valid" and 1, or "Incomplete" and 0.
    virtual void Validate() = 0;
    // The copies into the controls, enabled states, Validate, the report, UpdateData(FALSE).
    virtual void UpdateControls() = 0;

    // Formatting of the rich edit that had the focus last; nothing when that is none of the
    // panel's rich edits. Face, size, lists, alignment and indent leave the kind's option edits.
    void SetFontName(const CString& face);
    void SetFontSize(int points);
    void Bold();
    void Italic();
    void Underline();
    void Strikeout();
    void Bullets();
    void Numbering();
    void AlignLeft();
    void AlignCenter();
    void AlignRight();
    void AlignJustify();
    void IncreaseIndent();
    void DecreaseIndent();
    void SetTextColour(COLORREF colour);
    CRichEditCtrlEx* FocusedRichEdit() const;

    // kv::ComponentPanel
    BOOL CreatePanel(CScrollViewEx* parent, UINT dialogResource) override;
    // The main window's shortcuts work from inside the panel.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    CWnd* GetPanelWindow() override { return this; }
    bool HasPanelWindow() const override { return IsWindow(m_hWnd) != FALSE; }
    void MovePanel(const RECT& rect) override;
    void ShowPanel(BOOL show) override;
    void SetQuestionFont(const CString& face, int pointSize) override;
    void DrawPlaceholder(CDC* dc, const RECT& rect) override;
    void FormatParagraph(kv::ParagraphCommand command) override;

    CComponentQuestion* GetOwner() const { return m_pOwner; }
    BOOL IsInitialised() const { return m_bInitialised; }
    BOOL IsValid() const { return m_bValid; }
    const CString& GetStatusText() const { return m_strStatus; }
    kv::qeditors::SoundPreview& Player() { return m_player; }
    // Every rich edit of the panel, for find and replace.
    std::vector<CRichEditCtrlEx*> TextEdits() { return RichEdits(); }

    // The shared values the object reads and writes.
    CString m_strStatus = u"Incomplete";
    BOOL m_bNonAssessable = FALSE;
    kv::qeditors::FeedbackSound m_correctSound;
    kv::qeditors::FeedbackSound m_wrongSound;
    // Where the recorder puts its files ("" for the program's temporary folder); tests set it.
    CString m_strRecordingFolder;

protected:
    // Every rich edit of the panel, and those that face, size, lists and paragraphs leave alone.
    virtual std::vector<CRichEditCtrlEx*> RichEdits() = 0;
    virtual std::vector<CRichEditCtrlEx*> OptionEdits() { return {}; }
    // Those that face and size leave alone: the option edits unless the kind says otherwise.
    virtual std::vector<CRichEditCtrlEx*> FontFixedEdits() { return OptionEdits(); }

    void DoDataExchange(CDataExchange* pDX) override;
    // The status box, and the Non-assessable box where the template has one: the exchange of
    // templates without the shared sound blocks.
    void ExchangeStatus(CDataExchange* pDX, bool nonAssessable);
    // The steps every panel's OnInitDialog takes, in the order the kind calls them.
    void InitTitle(const CString& title);
    void PrepareRichEdits(const std::vector<CRichEditCtrlEx*>& edits);
    void InitHelpButtons();
    void InitNonAssessable();
    void InitSoundBlocks();
    // Initialised; the data exchange into the controls when asked; mirrored in a right-to-left course.
    BOOL FinishInit(bool updateData);

    // What the kinds' Validate ends with: the flag, and the status box's text with it ("Valid" or
    // "Incomplete").
    void SetStatus(bool valid);
    // Validate, the owner's SetValid with notification, UpdateData(FALSE).
    void Report();
    // The same with the status box alone refreshed: while a number box is typed in, the full
    // exchange would put the last number back under the caret.
    void ReportStatus();
    // The correct-answer and wrong-answer blocks by the rule, blockOff disabling both.
    void ShowFeedbackSounds(bool blockOff);
    kv::qeditors::SoundBlockIds CorrectSoundIds() const {
        return kv::qeditors::kCorrectSoundIds(m_nCorrectAudioId);
    }
    // The course's default correct or wrong sound.
    CString CourseSound(bool correct) const;
    // Non-assessable and the two feedback sounds, into the owner and back.
    void TakeSharedValues(CComponentQuestion& owner) const;
    void PutSharedValues(const CComponentQuestion& owner);
    // The two sound blocks of the preview, each control as the rules draw it.
    void PreviewFeedbackSounds(kv::qeditors::PreviewPainter& painter);
    // The preview's title, non-assessable box and status box; and the status and non-assessable
    // help buttons.
    void PreviewStatusBlock(kv::qeditors::PreviewPainter& painter);
    void PreviewHelpButtons(kv::qeditors::PreviewPainter& painter);
    // The text of the edit: RTF when the text is RTF, else the whole content as plain text.
    void LoadText(CRichEditCtrlEx& edit, const CString& text);
    // The text to store from the edit: the text it was loaded with while its content is the same
    // (a plain text stays plain, a stored RTF stays as it came), else the edit's RTF.
    CString TakeText(CRichEditCtrlEx& edit) const;
    // The sound path to store from the one shown: a stored "none" (empty or the placeholder) stays
    // as it was while the panel shows the placeholder.
    static CString StoredSoundPath(const CString& shown, const CString& stored);
    // TakeText, the edit wholly selected around the streaming and its selection at the end.
    CString TakeRtf(CRichEditCtrlEx& edit) const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg LRESULT OnSelectComponent(WPARAM wParam, LPARAM lParam);
    void OnSetFocusRichEdit(UINT id);
    void OnSelChangeRichEdit(UINT id, NMHDR* pNMHDR, LRESULT* pResult);
    void OnAuthorEdit(UINT id);
    BOOL OnToolTipText(UINT id, NMHDR* pNMHDR, LRESULT* pResult);
    void OnUpdateStatus();
    void OnNonAssessable();
    void OnStatusHelp();
    void OnNonAssessableHelp();
    void OnCorrectAudioEnable();
    void OnWrongAudioEnable();
    void OnCorrectAudioDefault();
    void OnWrongAudioDefault();
    void OnCorrectAudioOwnFile();
    void OnWrongAudioOwnFile();
    void OnBrowseCorrectAudio();
    void OnBrowseWrongAudio();
    void OnRecordCorrectAudio();
    void OnRecordWrongAudio();
    void OnPlayCorrectAudio();
    void OnPlayWrongAudio();

    CComponentQuestion* m_pOwner = nullptr;
    CWnd* m_pParent;
    COLORREF m_crFace;
    COLORREF m_crWhite = RGB(255, 255, 255);
    COLORREF m_crCorrectFeedback;
    CBrush m_brCorrectFeedback;
    COLORREF m_crWrongFeedback;
    CBrush m_brWrongFeedback;
    COLORREF m_crIncomplete = RGB(255, 0, 0);
    CBrush m_brIncomplete;
    COLORREF m_crValid;
    CBrush m_brValid;
    BOOL m_bInitialised = FALSE;
    BOOL m_bValid = FALSE;
    CWnd* m_pFocusWnd = nullptr;
    kv::qeditors::SoundPreview m_player;

    DECLARE_MESSAGE_MAP()

private:
    // What each edit was loaded with, and its RTF then.
    struct LoadedText {
        CString text;
        CString rtf;
    };
    std::map<const CRichEditCtrlEx*, LoadedText> m_loadedTexts;
    void ForwardMouse(UINT message, CPoint point);
    void CharFormat(void (CRichEditCtrlEx::*op)());
    void ParagraphFormat(void (CRichEditCtrlEx::*op)());
    bool IsOptionEdit(const CRichEditCtrlEx* edit);
    bool IsFontFixedEdit(const CRichEditCtrlEx* edit);
    void OnAudioEnable(kv::qeditors::FeedbackSound& sound, int audioId);
    void OnAudioDefault(kv::qeditors::FeedbackSound& sound, const kv::qeditors::SoundBlockIds& ids,
                        bool correct);
    void OnAudioOwnFile(kv::qeditors::FeedbackSound& sound, const kv::qeditors::SoundBlockIds& ids);
    void OnPlay(const kv::qeditors::FeedbackSound& sound, bool correct);

    int m_nCorrectAudioId;
    int m_nNonAssessableHelpId;
    CFont m_titleFont;
    CBitmapButton m_statusHelp;
    CBitmapButton m_nonAssessableHelp;
    CBitmapButton m_correctPlay;
    CBitmapButton m_correctRecord;
    CBitmapButton m_wrongPlay;
    CBitmapButton m_wrongRecord;
    // The client width the controls were last mirrored about (0: not mirrored).
    int m_nMirrorWidth = 0;
};
