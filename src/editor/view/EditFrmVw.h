// CEditFrmVw: the Edit step of the main window. A form view that holds, in a splitter, the left
// pane (thumbnails and course tree) and the editing canvas. It owns the current screen, the
// internal clipboard of page objects and of one copied screen, the editor's keys and the message
// map through which the main frame, the toolbars and the button bar reach the editor's commands.
#pragma once

#include "document/CourseTree.h"
#include "editor/pane/PropertySheetView.h"
#include "editor/presenters/ScreenClipboard.h"
#include "platform/base/collections/Array.h"
#include "platform/gfx/GdiTypes.h"
#include "platform/ui/framework/FormView.h"
#include "platform/ui/itemviews/TreeCtrl.h"
#include "shell/widgets/SSplitter.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CPublish;
struct LibraryScreenRecord;
struct BranchRecord;
class CComponentBase;
namespace kv {
class ScreenLayoutService;
}
class CKestrovaDoc;
class CMetaMPage;
class COleDataObject;
class COleDropTarget;
class CPrintInfo;
class CScrollViewEx;
class CTreeCtrl;
class CListCtrl;
namespace kv::editor {
class PrintPresenter;
class ScreenPictures;
class LeftPane;
class LeftPaneHost;
} // namespace kv::editor

class CEditFrmVw : public CFormView {
    DECLARE_DYNCREATE(CEditFrmVw)

public:
    CEditFrmVw();
    ~CEditFrmVw() override;
    // The Edit view of the program, null while none exists.
    static CEditFrmVw* Instance();

    // The course the view shows (null before the frame gives it a document).
    CKestrovaDoc* GetCourse() const;

    // The current screen (not owned; null allowed).
    void SetCurrentPage(CMetaMPage* screen);
    CMetaMPage* GetCurrentPage() const { return m_pCurrentPage; }
    // The same, by the names the shell uses.
    void SetCurrentScreen(CMetaMPage* screen) { SetCurrentPage(screen); }
    CMetaMPage* GetCurrentScreen() const { return m_pCurrentPage; }

    // The left pane (its window exists from the first initial update) and the canvas (null
    // before the first initial update).
    CPropertySheetView* GetLeftPane() const { return m_pLeftPane.get(); }
    CScrollViewEx* GetCanvas() const { return m_pCanvas; }
    // The canvas tells the view when it goes with its window.
    void CanvasDestroyed(CScrollViewEx* canvas);
    CSSplitter& GetSplitter() { return m_wndSplitter; }
    // Puts the left pane's page at index (kv::editor::kThumbnailPage or kCourseTreePage) in place
    // of the one there, whether the pane exists yet or not (the page is kept for it until then).
    BOOL SetLeftPanePage(int index, std::unique_ptr<CPropertyPage> page);
    CPropertyPage* GetLeftPanePage(int index) const;

    // The canvas's selection and the internal clipboard, as the frame's commands read them.
    CComponentBase* GetSelectedComponent() const;
    int GetMultiSelectionCount() const;
    int GetClipboardCount() const { return static_cast<int>(m_clipboard.GetSize()); }
    // Selects an object on the canvas as its edit window would (message 0x13A2); null clears.
    void SelectComponent(CComponentBase* object);

    // The internal page-object clipboard.
    void CopyComponent(CComponentBase* object, BOOL clearFirst);
    void ClearClipboard();
    // The clone at index, null at or past the end; a negative index throws CInvalidArgException.
    CComponentBase* GetClipboardItem(int index) const;
    CMetaMPage* GetCopiedScreen() const { return m_screenClipboard.Copied(); }
    // Copy and paste of a screen (command 32935 and Ctrl+C, 32936 and Ctrl+V).
    void OnCopyScreen();
    void OnPasteScreen();
    // The copied screen is forgotten (its screen is being deleted).
    void ForgetScreen(CMetaMPage* screen);

    // TRUE when prefix is strictly shorter than text and text begins with it, ignoring case.
    static BOOL StartsWithNoCase(const CString& text, const CString& prefix);

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Display options of the canvas (View > Background, View > Grid).
    BOOL m_bShowBackground = TRUE;
    BOOL m_bShowGrid = FALSE;
    void RepaintCanvas();
    void SetPaneVisible(BOOL visible);
    BOOL m_bSorterVisible = TRUE;

    // The page size the background screen's parts were last laid out for, and whether the next
    // build puts every part at its theme default.
    int m_nBackgroundLayoutWidth = 0;
    int m_nBackgroundLayoutHeight = 0;
    BOOL m_bResetBackgroundLayout = TRUE;
    // Index of the current screen's thumbnail, -1 for none; the selected course-tree item.
    int m_nCurrentThumb = -1;
    HTREEITEM m_hCurrentTreeItem = nullptr;

    // Forwards of the Edit view (to the document, the canvas and the left pane).
    void OnSearchAndReplace();
    void OnToolsSpellCheckThisPage();
    void OnToolsSpellCheckProject();
    void SetSpellingLanguage(UINT commandId);
    UINT GetSpellingLanguage() const;
    void SetDocOption(UINT commandId) { SetSpellingLanguage(commandId); }
    void EditRemediation();
    void OnToolsCheckAccessibility();
    void OnShowAllSearchWords();
    void OnSaveScreenToLibrary();
    void OnSaveLibraryItem() { OnSaveScreenToLibrary(); }
    // The content-library commands (EditViewLibrary.cpp).
    void SaveToLibrary();
    void RemoveCanvasTracker();
    CScrollViewEx* ClearCanvasSelection();
    // Tab between the panes: from the course tree or thumbnails to the canvas and back; false
    // when from is in no pane or no other pane can take the focus.
    bool FocusNextPane(CWnd* from, bool back);
    // Widens and heightens rect to the single-line extent of text plus one blank in the course's
    // font style (0 main body ... 5 footer); nothing is drawn.
    void MeasureTextInCourseFont(const CString& text, CRect& rect, int fontStyle);

    // Canvas commands reached through the view.
    void OnRectangle();
    void OnLine();
    void OnCircle();
    void OnCutObjects();
    void OnCopyObjects();
    void OnPasteObjects();
    // Runs an insertion command and selects the object it added to the current screen, if any.
    void SelectAdded(const std::function<void()>& insert);

    // Questions of the update rules about the left pane (filled with the course tree).
    bool CanInsertScreen() const;
    bool FindAssessmentItem() const;
    bool FindPopupsOnlyItem() const;
    bool FindGlossaryItem() const;
    // Whether the selected page object takes the numbering styles of the Numbering button (the
    // second text box kind).
    bool SelectionTakesNumbering() const;

    // The left pane's pages and the operations on them (src/editor/pane); made on first use.
    kv::editor::LeftPane* PaneOps();

    // Operations of the left pane, the background and main-menu screens, insertions, media,
    // pictures and the preview.
    CTreeCtrl* GetCourseTree();
    CListCtrl* GetThumbList();
    void RefreshThumbList();
    void LabelThumbs();
    void ResetView();
    void LeaveCurrentScreen(bool rebuildBackground);
    // A screen just made: into the panes and onto the canvas, the course modified, the tree
    // renumbered and the screen lists rebuilt.
    void ShowAddedScreen(CMetaMPage* screen);
    void AddScreenToPanes(CMetaMPage* screen);
    void NumberScreens();
    void RebuildPageLists();
    void UpdateMenuLinks();
    void UpdateCurrentThumb();
    void UpdateThumb(CMetaMPage* screen);
    void BuildThumbnails();
    void FillCourseTree();
    void UpdateScreenTreeItem(CMetaMPage* screen, BOOL valid);
    void InsertTopicContent();
    // The screen's position in the thumbnail list; -1 for none.
    int GetThumbnailIndex(CMetaMPage* screen);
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
    CString NextOutlineId(const CString& id) const;
    CString NextChildId() const;
    BOOL CanAddScreenAtSelection() const;
    BOOL GetNewScreenId(const CString& currentId, CString& newId);
    // The clipboard's picture saved as a 24-bit BMP file, with its size; FALSE when the clipboard
    // holds no picture or the file cannot be written.
    BOOL SaveClipboardImage(const CString& file, int& width, int& height);
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    BOOL OnPreparePrinting(CPrintInfo* pInfo);

    void OnNewScreen();
    void OnImportNewDocument();
    // A glossary screen for the term with its text, the glossary folder's last child.
    void AddGlossaryScreen(const CString& term, const CString& text);
    void OnInsertCompleteParagraph();
    void OnFillInTheBlanks();
    void OnMatchThePairs();
    void OnMultipleChoice();
    void OnInsertTrueFalse();
    void OnInsertPartsIdentification();
    void OnInsertFreeFormText();
    void OnInsertFlashQuestion();
    void OnInsertLikertQuestion();
    void AddDropdownQuestion();
    void OnAddBranchingQuestion();
    void OnImportCsvQuestions();
    // The new screen leaves the old one, goes into the panes and onto the canvas; its first object
    // of selectType (-1 none) becomes the canvas's selection. The question flow also draws its
    // thumbnail and updates the sub-menu links.
    // With updateLists false the thumbnail labels, screen numbers, page lists and menu links are
    // left for UpdateScreenLists, after the last of several insertions.
    void ShowInsertedScreen(CMetaMPage* screen, int selectType, bool questionFlow, bool updateLists = true);
    void UpdateScreenLists(bool questionFlow);
    void AddCrossword();
    void AddWordsearch();
    void AddTicTacKnow();
    void AddJigsaw();
    void AddSlider();
    void AddHangman();
    void AddMemory();
    void AddSlideshow();
    void InsertFromLibrary();
    // Appends one record per screen of the course tree from first (null: the top level) and its
    // following siblings, each before its children, with its depth below the top level.
    void CollectScreens(std::vector<LibraryScreenRecord>& out, const kv::CourseTree::Item* first, int depth);
    void OnAddTableButton();
    void AddMedia(UINT kind);
    void OnAddHTML5Activity();
    void OnAddExcelChart();
    void OnAddLinkButton();
    void OnAddGraphicFromFile();
    void OnAddGraphicFromLibrary();
    void OnReplaceGraphicFromFile();
    void OnReplaceGraphicFromLibrary();
    void OnReplaceAltTitleText();
    void OnKenBurnsEffect();
    void OnFlipcard();
    void OnMagnifier();
    void OnSearchWords();
    void AddFinalPerformanceScreens();
    void AddPopupsOnlyFolder();
    void AddGlossaryFolder();
    // The branching commands under the names of the command table: DatabaseBranching2 is the
    // branching setup (33379), DatabaseBranching the overview of all branches (33382).
    void DatabaseBranching();
    void DatabaseBranching2();
    // Opens the editor of the screens' branch assignments (also the canvas's 33380).
    void OnBranchingSetup();
    // Opens the read-only overview of the branches of each tree.
    void OnShowAllBranches();
    // Appends the screens that can be assigned to branches, with copies of their assignments, from
    // start (null: the first top-level item) and its following siblings, each before its children.
    void CollectBranchScreens(std::vector<std::pair<CMetaMPage*, std::vector<BranchRecord>>>& out,
                              const kv::CourseTree::Item* start, bool allowQuestions);
    void OnAddRemediation();
    void OnPreview();
    // Test seam: gets the preview's engine and screen in place of the preview run.
    std::function<void(CPublish& engine, CMetaMPage* screen)> PreviewRunOverride;
    void OnAddScreens();
    void OnAddQuestion();
    void OnAddActivity();
    void OnAddText();
    void OnInsertHtmlTextbox();
    void OnAddMediaButton();
    void OnEditGraphic();
    void OnKeywords();
    void OnBold();
    void OnItalic();
    void OnUnderline();
    void OnStrikeout();
    void OnBulleting();
    void OnNumbering();
    void OnNumberingArabic();
    void OnNumberingLowerRoman();
    void OnNumberingUpperRoman();
    void OnNumberingLowerLetter();
    void OnNumberingUpperLetter();
    void OnAlignLeft();
    void OnCentre();
    void OnAlignRight();
    void OnJustify();
    void OnIncreaseIndent();
    void OnDecreaseIndent();
    void OnFillColor();
    void OnLineColor();
    void OnLineStyle();
    void OnTableAddToTextbox();
    void OnTableProperties();
    void OnTableDelete();
    void OnTableAddToScreen();
    void OnLinkInsert();
    void OnLinkEdit();
    void OnLinkDelete();
    void OnPaste();
    // The chart picture the Excel chart dialog left on the system clipboard, as Paste does it.
    void PasteChartPicture(int flag, const CString& name);
    // A picture of the system clipboard, and dropped or copied files, at a page point; filled by
    // the picture and drop commands.
    void PasteImage(int x, int y, int flag, const CString& name);
    void DropFiles(COleDataObject* data, DWORD effect, CPoint point);
    // Drops onto the view (points in the view's client coordinates).
    DWORD OnDragEnter(COleDataObject* data, DWORD keyState, CPoint point);
    DWORD OnDragOver(COleDataObject* data, DWORD keyState, CPoint point);
    BOOL OnDrop(COleDataObject* data, DWORD effect, CPoint point);
    BOOL IsDroppableFileList(COleDataObject* data);
    // The dropped files at a page point; FALSE when the data holds no file list.
    BOOL InsertDroppedFiles(COleDataObject* data, CPoint point);
    void PrintToWord();
    void ApplyTextColour(COLORREF colour);
    void SetFontName(const CString& face);
    void SetFontSize(int points);
    void OnCaptureScreenshot();
    void OnAlignLefts();
    void OnAlignRights();
    void OnAlignTops();
    void OnAlignBottoms();
    void OnAlignCenters();
    void OnAlignMiddles();
    void OnCenterVertical();
    void OnCenterHorizontal();
    void OnCenterBoth();
    void OnAddSpeechBubble();
    // A speech bubble text box of the shape on the current screen; nothing without one.
    void AddSpeechBubble(int shape);
    LRESULT OnColourChosen(WPARAM wParam, LPARAM lParam);
    LRESULT OnLineStyleChosen(WPARAM wParam, LPARAM lParam);
    // What a colour reply changes on a rectangle or ellipse: the fill (Fill Color) or the
    // outline (Line Color), until the next of the two commands.
    BOOL m_bColourTargetFill = TRUE;

    int m_nMainMenuRefreshes = 0;
    int m_nBackgroundBuilds = 0;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnUpdateNeedsPicture(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    void CreatePanes();
    void AlignOnCanvas(int mode);
    // Ctrl+F1 .. Ctrl+F12: a layout screen after the current one.
    void AddLayoutScreen(UINT key);
    // Ctrl+Alt+F1 .. F10: the question kinds.
    bool InsertQuestionForKey(UINT key);
    // A current screen for a paste or a drop: a blank screen "1" is made in a course without a
    // menu; false in a menu-based course without a current screen.
    bool EnsureScreenForInsertion();
    // A point of the view's client area in page coordinates of the canvas (its scroll added).
    CPoint DropPointOnPage(CPoint viewPoint);
    // Where the clipboard's objects that go beside what was copied are pasted on the screen.
    CSize PasteShiftOnScreen(const CMetaMPage& screen) const;

    BOOL m_bFirstTime = TRUE;
    CTypedPtrArray<CPtrArray, CComponentBase*> m_clipboard;
    kv::editor::ScreenClipboard m_screenClipboard;
    // Destroyed after the pane's sheet and pages, which call into them.
    std::unique_ptr<kv::editor::LeftPaneHost> m_pPaneHost;
    std::unique_ptr<kv::editor::LeftPane> m_pPaneOps;
    std::unique_ptr<CPropertySheetView> m_pLeftPane;
    CScrollViewEx* m_pCanvas = nullptr;
    CMetaMPage* m_pCurrentPage = nullptr;
    // The builders ask the view's element layout while it exists (EditViewScreens.cpp).
    void InstallLayoutService();
    void RemoveLayoutService();
    std::unique_ptr<kv::ScreenLayoutService> m_pLayoutService;
    // Screen pictures (app package screenshots) drawn by the canvas for as long as it lives.
    std::unique_ptr<kv::editor::ScreenPictures> m_pScreenPictures;
    CSSplitter m_wndSplitter;
    // Files from the desktop dropped on the view (EditViewPictures.cpp).
    void RegisterDropTarget();
    std::unique_ptr<COleDropTarget> m_pDropTarget;
    // The print dialog's choice, kept from OnPreparePrinting, and the screens of the job running
    // (EditViewPrinting.cpp).
    kv::editor::PrintPresenter& Printing();
    std::unique_ptr<kv::editor::PrintPresenter> m_pPrinting;
};
