// The Edit step view: the screen editor. The main frame forwards editing commands to the one
// instance, whichever step view is shown.
#pragma once

#include "platform/gfx/GdiTypes.h"
#include "platform/ui/FormView.h"

#include <string>
#include <vector>

class CComponentBase;
class CMetaMPage;

class CEditFrmVw : public CFormView {
    DECLARE_DYNCREATE(CEditFrmVw)

public:
    CEditFrmVw();
    ~CEditFrmVw() override;
    // The Edit view of the program, null while none exists.
    static CEditFrmVw* Instance();

    // The screen shown on the canvas; null while none is.
    CMetaMPage* GetCurrentScreen() const { return m_pCurrentScreen; }
    // Whether the selected page object takes the numbering styles of the Numbering button.
    bool SelectionTakesNumbering() const { return false; }
    // The canvas's selected page object is set to none.
    void ClearCanvasSelection() {}
    // Brings the main menu screen up to date (topics and thumbnail) and shows the current screen.
    void RebuildMainMenu() { ++m_nMainMenuRefreshes; }
    // Builds the background screen from the theme.
    void BuildBackgroundScreen() { ++m_nBackgroundBuilds; }

    void SetCurrentScreen(CMetaMPage* screen) { m_pCurrentScreen = screen; }

    // The canvas's selected page object (null for none), its multi-selection and the internal
    // page-object clipboard.
    CComponentBase* m_pSelected = nullptr;
    std::vector<CComponentBase*> m_multiSelection;
    std::vector<CComponentBase*> m_clipboard;
    // Display options of the canvas.
    BOOL m_bShowBackground = TRUE;
    BOOL m_bShowGrid = FALSE;

    // Course-tree questions of the update rules.
    bool CanInsertScreen() const { return false; }
    bool FindAssessmentItem() const { return false; }
    bool FindPopupsOnlyItem() const { return false; }
    bool FindGlossaryItem() const { return false; }

    void SetPaneVisible(BOOL visible) { m_bSorterVisible = visible; }
    void CopyComponent(CComponentBase* object, BOOL clearFirst) {
        if (clearFirst) {
            m_clipboard.clear();
        }
        m_clipboard.push_back(object);
        Record("CopyComponent");
    }
    void OnCutObjects() { Record("OnCutObjects"); }
    void OnCopyObjects() { Record("OnCopyObjects"); }
    void OnPasteObjects() { Record("OnPasteObjects"); }
    void OnPaste() { Record("OnPaste"); }
    void OnRectangle() { Record("OnRectangle"); }
    void OnLine() { Record("OnLine"); }
    void OnCircle() { Record("OnCircle"); }
    void ApplyTextColour(COLORREF colour) { Record("ApplyTextColour", colour); }
    void SetFontName(const CString&) { Record("SetFontName"); }
    void SetFontSize(int points) { Record("SetFontSize", static_cast<UINT>(points)); }
    void RepaintCanvas() {}

    // Editing commands the main frame forwards; each records its name until the screen editor fills it in.
    void PrintToWord() { Record("PrintToWord"); }
    void OnSearchAndReplace() { Record("OnSearchAndReplace"); }
    void OnNewScreen() { Record("OnNewScreen"); }
    void OnImportNewDocument() { Record("OnImportNewDocument"); }
    void OnInsertCompleteParagraph() { Record("OnInsertCompleteParagraph"); }
    void OnFillInTheBlanks() { Record("OnFillInTheBlanks"); }
    void OnMatchThePairs() { Record("OnMatchThePairs"); }
    void OnMultipleChoice() { Record("OnMultipleChoice"); }
    void OnInsertTrueFalse() { Record("OnInsertTrueFalse"); }
    void OnInsertPartsIdentification() { Record("OnInsertPartsIdentification"); }
    void OnInsertFreeFormText() { Record("OnInsertFreeFormText"); }
    void OnInsertFlashQuestion() { Record("OnInsertFlashQuestion"); }
    void OnInsertLikertQuestion() { Record("OnInsertLikertQuestion"); }
    void AddDropdownQuestion() { Record("AddDropdownQuestion"); }
    void InsertFromLibrary() { Record("InsertFromLibrary"); }
    void AddCrossword() { Record("AddCrossword"); }
    void AddHangman() { Record("AddHangman"); }
    void AddJigsaw() { Record("AddJigsaw"); }
    void AddMemory() { Record("AddMemory"); }
    void AddSlider() { Record("AddSlider"); }
    void AddTicTacKnow() { Record("AddTicTacKnow"); }
    void AddWordsearch() { Record("AddWordsearch"); }
    void AddSlideshow() { Record("AddSlideshow"); }
    void OnAddTableButton() { Record("OnAddTableButton"); }
    void AddMedia(UINT kind) { Record("AddMedia", kind); }
    void OnAddHTML5Activity() { Record("OnAddHTML5Activity"); }
    void OnAddExcelChart() { Record("OnAddExcelChart"); }
    void OnAddLinkButton() { Record("OnAddLinkButton"); }
    void OnAddGraphicFromFile() { Record("OnAddGraphicFromFile"); }
    void OnAddGraphicFromLibrary() { Record("OnAddGraphicFromLibrary"); }
    void OnReplaceGraphicFromFile() { Record("OnReplaceGraphicFromFile"); }
    void OnReplaceGraphicFromLibrary() { Record("OnReplaceGraphicFromLibrary"); }
    void OnReplaceAltTitleText() { Record("OnReplaceAltTitleText"); }
    void OnKenBurnsEffect() { Record("OnKenBurnsEffect"); }
    void OnFlipcard() { Record("OnFlipcard"); }
    void OnMagnifier() { Record("OnMagnifier"); }
    void OnSearchWords() { Record("OnSearchWords"); }
    void AddFinalPerformanceScreens() { Record("AddFinalPerformanceScreens"); }
    void AddPopupsOnlyFolder() { Record("AddPopupsOnlyFolder"); }
    void AddGlossaryFolder() { Record("AddGlossaryFolder"); }
    void SaveToLibrary() { Record("SaveToLibrary"); }
    // The document's spell checks and accessibility report.
    void OnToolsSpellCheckProject();
    void OnToolsSpellCheckThisPage();
    void SetDocOption(UINT kind) { Record("SetDocOption", kind); }
    void EditRemediation() { Record("EditRemediation"); }
    void OnToolsCheckAccessibility();
    void OnShowAllSearchWords() { Record("OnShowAllSearchWords"); }
    void DatabaseBranching2() { Record("DatabaseBranching2"); }
    void DatabaseBranching() { Record("DatabaseBranching"); }
    void OnAddBranchingQuestion() { Record("OnAddBranchingQuestion"); }
    void OnAddRemediation() { Record("OnAddRemediation"); }
    void OnPreview() { Record("OnPreview"); }
    void OnAddScreens() { Record("OnAddScreens"); }
    void OnAddQuestion() { Record("OnAddQuestion"); }
    void OnAddActivity() { Record("OnAddActivity"); }
    void OnAddText() { Record("OnAddText"); }
    void OnAddMediaButton() { Record("OnAddMediaButton"); }
    void OnEditGraphic() { Record("OnEditGraphic"); }
    void OnKeywords() { Record("OnKeywords"); }
    void OnItalic() { Record("OnItalic"); }
    void OnUnderline() { Record("OnUnderline"); }
    void OnBold() { Record("OnBold"); }
    void OnFillColor() { Record("OnFillColor"); }
    void OnLineColor() { Record("OnLineColor"); }
    void OnLineStyle() { Record("OnLineStyle"); }
    void OnBulleting() { Record("OnBulleting"); }
    void OnNumbering() { Record("OnNumbering"); }
    void OnDecreaseIndent() { Record("OnDecreaseIndent"); }
    void OnIncreaseIndent() { Record("OnIncreaseIndent"); }
    void OnAlignLeft() { Record("OnAlignLeft"); }
    void OnCentre() { Record("OnCentre"); }
    void OnAlignRight() { Record("OnAlignRight"); }
    void OnJustify() { Record("OnJustify"); }
    void OnNumberingLowerRoman() { Record("OnNumberingLowerRoman"); }
    void OnSaveLibraryItem() { Record("OnSaveLibraryItem"); }
    void OnStrikeout() { Record("OnStrikeout"); }
    void OnNumberingArabic() { Record("OnNumberingArabic"); }
    void OnNumberingUpperLetter() { Record("OnNumberingUpperLetter"); }
    void OnNumberingLowerLetter() { Record("OnNumberingLowerLetter"); }
    void OnNumberingUpperRoman() { Record("OnNumberingUpperRoman"); }
    // Commands of the editing canvas, reached through the view.
    void OnCaptureScreenshot() { Record("OnCaptureScreenshot"); }
    void OnAlignLefts() { Record("OnAlignLefts"); }
    void OnAlignRights() { Record("OnAlignRights"); }
    void OnAlignTops() { Record("OnAlignTops"); }
    void OnAlignBottoms() { Record("OnAlignBottoms"); }
    void OnAlignCenters() { Record("OnAlignCenters"); }
    void OnAlignMiddles() { Record("OnAlignMiddles"); }
    void OnCenterVertical() { Record("OnCenterVertical"); }
    void OnCenterHorizontal() { Record("OnCenterHorizontal"); }
    void OnCenterBoth() { Record("OnCenterBoth"); }
    void OnAddSpeechBubble() { Record("OnAddSpeechBubble"); }

    // The editing commands that reached this view, newest last, with their arguments.
    std::vector<std::string> m_commandLog;
    BOOL m_bSorterVisible = TRUE;

    int m_nMainMenuRefreshes = 0;
    int m_nBackgroundBuilds = 0;

private:
    void Record(const char* name) { m_commandLog.emplace_back(name); }
    void Record(const char* name, UINT argument) {
        m_commandLog.push_back(std::string(name) + " " + std::to_string(argument));
    }
    CMetaMPage* m_pCurrentScreen = nullptr;

protected:
    // The form paints in the main window's look colours.
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()
};
