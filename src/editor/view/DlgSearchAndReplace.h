// "Find": finds and replaces text in every text of the current screen (text boxes, table cells,
// the texts of question panels), or of every screen of the course, moving the Edit view from
// screen to screen as it goes.
#pragma once

#include "editor/course/TextSearch.h"
#include "platform/ui/dialogs/Dialog.h"

#include <vector>

class CKestrovaDoc;
class CMetaMPage;
class CEditFrmVw;

constexpr UINT IDD_SEARCH_AND_REPLACE = 306;
constexpr int IDC_FIND_WHAT = 1325;
constexpr int IDC_REPLACE_WITH = 1326;
constexpr int IDC_FIND_MATCH_CASE = 1440;
constexpr int IDC_FIND_WHOLE_COURSE = 1441;
constexpr int IDC_FIND_REPLACE_ALL = 1442;
constexpr int IDC_FIND_NEXT = 1444;
constexpr int IDC_FIND_REPLACE = 1445;

// The texts of a screen in the order of its page objects; each text once. On the shown screen a
// question whose panel waits under another gets its window, hidden, for its texts.
std::vector<kv::editor::SearchText> CollectSearchTexts(CMetaMPage* screen, bool shown);
// Whether a screen holds an object with text (text boxes, tables and questions with text).
bool ScreenHasSearchText(CMetaMPage* screen);

class CDlgSearchAndReplace : public CCmdUIDialog {
public:
    CDlgSearchAndReplace(CKestrovaDoc* course, CEditFrmVw* view, CWnd* parent = nullptr);

    BOOL m_bMatchCase = FALSE;
    BOOL m_bWholeCourse = FALSE;
    CString m_strReplace;
    CString m_strFind;
    int m_nReplacements = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnFind();
    afx_msg void OnReplace();
    afx_msg void OnReplaceAll();
    afx_msg void OnUpdateNeedsText(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // The screen's texts become the ones searched.
    void CollectScreen(CMetaMPage* screen);
    // The next screen of the main list, from index on, that has text; shown in the Edit view.
    bool TakeScreenFrom(int index);
    // Shows the screen in the Edit view as its current screen.
    void MakeCurrent(CMetaMPage* screen);
    bool IsShown(const CMetaMPage* screen) const;
    // The next text; false when the search is over (the dialog may have been ended).
    bool TakeNextText();
    bool StartSearch();

    CKestrovaDoc* m_pCourse;
    CEditFrmVw* m_pView;
    std::vector<kv::editor::SearchText> m_texts;
    int m_nNextText = -1;
    int m_nScreenIndex = -1;
    kv::editor::SearchText m_current;
    long m_nSearchPos = 0;
    BOOL m_bFirstSearch = TRUE;
    long m_nLastResult = -1;
    bool m_bScreenHadText = false;
    // A whole pass since the last wrap found nothing: the next wrap ends the search.
    bool m_bWrappedWithoutMatch = false;
};
