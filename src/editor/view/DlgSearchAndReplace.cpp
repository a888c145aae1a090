/*
 * Searches and replaces text through a flat list of rich edit models collected from one screen at
 * a time. Find keeps its place between clicks: the list and the next index in it, the current
 * text, the position in that text and the last result. When a text has no further match it takes
 * the next text, then the next screen, then offers to start again from the beginning. Replace acts
 * on the match that Find left selected, while Replace All walks the screens on its own and then
 * makes Find start afresh. Searching the whole project moves the Edit view along, because question
 * texts exist only in panels of the shown screen.
 */
#include "editor/view/DlgSearchAndReplace.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/ComponentTypes.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/commands/CmdUI.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/WindowStyles.h"
#include "qeditors/QuestionPanel.h"
#include "questions/ComponentQuestion.h"
#include "richtext/RichEditCtrlEx.h"

#include <algorithm>

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
const DlgItem kFindItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Find What: ", 7, 9, 46, 8},
    {DlgItemKind::EditText, IDC_FIND_WHAT, "", 56, 7, 112, 14, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Replace With:", 7, 27, 46, 8},
    {DlgItemKind::EditText, IDC_REPLACE_WITH, "", 56, 25, 112, 14, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_FIND_MATCH_CASE, "Match case", 7, 47, 80, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_FIND_WHOLE_COURSE, "Search entire project", 7, 61, 100, 10, WS_TABSTOP},
    {DlgItemKind::DefPushButton, IDC_FIND_NEXT, "Find", 177, 7, 50, 14, WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_FIND_REPLACE, "Replace", 177, 24, 50, 14, WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_FIND_REPLACE_ALL, "Replace All", 177, 41, 50, 14, WS_TABSTOP},
    {DlgItemKind::PushButton, IDOK, "Close", 177, 61, 50, 14, WS_TABSTOP},
};

// The object types that make a whole-project Find stop at a screen. Keep them in step with the
// branches of CollectSearchTexts: a screen whose only text is of a type left out here is passed
// over by Find, though Replace All, which does not ask, still reaches it.
const int kFindTextKinds[] = {
    kv::kCompleteParagraph, kv::kFillBlanks, kv::kMatchPairs,   kv::kMultipleChoice, kv::kPartIdentification,
    kv::kTextbox,           kv::kTable,      kv::kFreeFormText, kv::kLikert,         kv::kTrueFalse,
    kv::kTextbox2,          kv::kDropdown};
} // namespace

KV_DIALOG_TEMPLATE(IDD_SEARCH_AND_REPLACE, "Find", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0,
                   234, 82, "MS Sans Serif", 8, kFindItems);

// Walks the page objects in list order and adds the model behind each text. With shown false no
// windows are created, so questions without a panel contribute nothing.
std::vector<kv::editor::SearchText> CollectSearchTexts(CMetaMPage* screen, bool shown) {
    std::vector<kv::editor::SearchText> texts;
    if (screen == nullptr) {
        return texts;
    }
    // Drops null models, so callers need not check, and models already listed, so that a text
    // reached by two ways is not searched or replaced twice. The host flag is true only for the
    // CComponentTextbox2 texts.
    auto add = [&texts](kv::rtf::RichEditModel* model, bool host) {
        const bool listed = std::any_of(texts.begin(), texts.end(), [model](const kv::editor::SearchText& t) {
            return t.model == model;
        });
        if (model != nullptr && !listed) {
            texts.push_back({model, host});
        }
    };
    for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* c = screen->Components.GetNext(pos);
        // The first matching branch wins. TextControlRole is tested last, so an object that also
        // has one of the earlier types is handled by that type's branch.
        if (auto* box = dynamic_cast<CComponentTextbox*>(c)) {
            add(&box->GetEdit(), false);
        } else if (auto* host = dynamic_cast<CComponentTextbox2*>(c)) {
            add(&host->GetControl(), true);
        } else if (auto* table = dynamic_cast<CComponentTable*>(c)) {
            for (const auto& cell : table->GetCells()) {
                add(&cell->Edit(), false);
            }
        } else if (auto* question = dynamic_cast<CComponentQuestion*>(c)) {
            // A question's texts are the rich edits of its panel, which it has while it is shown;
            // one under another panel gets its window, hidden, for the search.
            if (question->GetPanel() == nullptr && shown) {
                question->CreateWnd();
            }
            // The panel is asked for again because CreateWnd may just have made it. If there is
            // still none, or it is of another class, the cast gives null and the question is
            // skipped.
            if (auto* panel = dynamic_cast<CQuestionPanel*>(question->GetPanel())) {
                for (CRichEditCtrlEx* edit : panel->TextEdits()) {
                    add(edit != nullptr ? &edit->Model() : nullptr, false);
                }
            }
        } else if (auto* text = dynamic_cast<kv::TextControlRole*>(c)) {
            std::vector<CRichEditCtrlEx*> controls;
            text->AppendSpellCheckControls(controls);
            for (CRichEditCtrlEx* control : controls) {
                add(&control->Model(), false);
            }
        }
    }
    return texts;
}

// Tells OnReplaceAll whether a screen has to be shown before its texts can be collected. A null
// screen gives false.
bool HasQuestionWithoutPanel(CMetaMPage* screen) {
    for (POSITION pos = screen != nullptr ? screen->Components.GetHeadPosition() : nullptr; pos != nullptr;) {
        auto* question = dynamic_cast<CComponentQuestion*>(screen->Components.GetNext(pos));
        if (question != nullptr && question->GetPanel() == nullptr) {
            return true;
        }
    }
    return false;
}

// Looks only at object types, so it creates no windows and works for screens that are not shown. A
// screen can pass and still yield an empty list; TakeNextText then simply moves on to the next
// one.
bool ScreenHasSearchText(CMetaMPage* screen) {
    if (screen == nullptr) {
        return false;
    }
    return std::any_of(std::begin(kFindTextKinds), std::end(kFindTextKinds),
                       [screen](int kind) { return screen->HasComponentOfType(kind) != FALSE; });
}

BEGIN_MESSAGE_MAP(CDlgSearchAndReplace, CCmdUIDialog)
ON_BN_CLICKED(IDC_FIND_NEXT, &CDlgSearchAndReplace::OnFind)
ON_BN_CLICKED(IDC_FIND_REPLACE, &CDlgSearchAndReplace::OnReplace)
ON_BN_CLICKED(IDC_FIND_REPLACE_ALL, &CDlgSearchAndReplace::OnReplaceAll)
ON_UPDATE_COMMAND_UI(IDC_FIND_NEXT, &CDlgSearchAndReplace::OnUpdateNeedsText)
ON_UPDATE_COMMAND_UI(IDC_FIND_REPLACE, &CDlgSearchAndReplace::OnUpdateNeedsText)
ON_UPDATE_COMMAND_UI(IDC_FIND_REPLACE_ALL, &CDlgSearchAndReplace::OnUpdateNeedsText)
END_MESSAGE_MAP()

CDlgSearchAndReplace::CDlgSearchAndReplace(CKestrovaDoc* course, CEditFrmVw* view, CWnd* parent)
    : CCmdUIDialog(IDD_SEARCH_AND_REPLACE, parent), m_pCourse(course), m_pView(view) {}

void CDlgSearchAndReplace::DoDataExchange(CDataExchange* pDX) {
    CCmdUIDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_FIND_MATCH_CASE, m_bMatchCase);
    DDX_Check(pDX, IDC_FIND_WHOLE_COURSE, m_bWholeCourse);
    DDX_Text(pDX, IDC_REPLACE_WITH, m_strReplace);
    DDX_Text(pDX, IDC_FIND_WHAT, m_strFind);
}

// Reads the control rather than m_strFind, which is only as fresh as the last UpdateData. This
// keeps the three buttons disabled while there is nothing to look for.
void CDlgSearchAndReplace::OnUpdateNeedsText(CCmdUI* pCmdUI) {
    CWnd* edit = GetDlgItem(IDC_FIND_WHAT);
    pCmdUI->Enable(edit != nullptr && edit->GetWindowTextLength() > 0);
}

void CDlgSearchAndReplace::CollectScreen(CMetaMPage* screen) {
    m_texts = CollectSearchTexts(screen, IsShown(screen));
    m_nNextText = m_texts.empty() ? -1 : 0;
    // Adds up over all screens since StartSearch, so one empty screen does not undo an earlier one
    // that had text.
    m_bScreenHadText = m_bScreenHadText || !m_texts.empty();
}

// The index counts all screens of the list, including those without text, so m_nScreenIndex + 1
// continues right after the last one taken. If only screens 0 and 3 have text, a call with 1
// passes over 1 and 2, takes 3 and stores 3; a call with 4 returns false and leaves 3 stored.
bool CDlgSearchAndReplace::TakeScreenFrom(int index) {
    if (m_pCourse == nullptr) {
        return false;
    }
    int i = 0;
    for (POSITION pos = m_pCourse->Screens.GetHeadPosition(); pos != nullptr; ++i) {
        CMetaMPage* screen = m_pCourse->Screens.GetNext(pos);
        if (i < index || !ScreenHasSearchText(screen)) {
            continue;
        }
        m_nScreenIndex = i;
        // The screen must be current before its texts are collected, because CollectScreen asks
        // IsShown whether it may create question windows.
        MakeCurrent(screen);
        CollectScreen(screen);
        return true;
    }
    return false;
}

bool CDlgSearchAndReplace::IsShown(const CMetaMPage* screen) const {
    return screen != nullptr && m_pView != nullptr && m_pView->GetCurrentPage() == screen;
}

// Does nothing if the screen is already current. Otherwise the selection is cleared and the old
// screen's components are hidden while that screen is still the current one, and only then is the
// new one set and shown.
void CDlgSearchAndReplace::MakeCurrent(CMetaMPage* screen) {
    if (m_pView == nullptr || screen == nullptr || m_pView->GetCurrentPage() == screen) {
        return;
    }
    m_pView->ClearCanvasSelection();
    if (CMetaMPage* old = m_pView->GetCurrentPage()) {
        old->HideComponents();
    }
    m_pView->SetCurrentPage(screen);
    screen->ShowComponents();
    m_pView->RepaintCanvas();
}

// A whole-project search begins at the first screen with text, not at the one being edited.
bool CDlgSearchAndReplace::StartSearch() {
    m_texts.clear();
    m_nNextText = -1;
    m_bScreenHadText = false;
    if (m_bWholeCourse) {
        TakeScreenFrom(0);
    } else {
        CollectScreen(m_pView ? m_pView->GetCurrentPage() : nullptr);
    }
    m_nSearchPos = 0;
    m_current = {};
    return TakeNextText();
}

// Each round tries the rest of the list, then the next screen, then a new start from the
// beginning. Without matches on a page with two texts, Find gets both, the user is asked, Yes
// gives both once more, and the third time the end is reached it returns false without asking.
bool CDlgSearchAndReplace::TakeNextText() {
    for (;;) {
        if (m_nNextText >= 0 && m_nNextText < static_cast<int>(m_texts.size())) {
            m_current = m_texts[static_cast<size_t>(m_nNextText++)];
            m_nSearchPos = 0;
            m_current.model->SetSel(0, 0);
            return true;
        }
        // Goes round again instead of taking a text at once, because the new screen's list may be
        // empty.
        if (m_bWholeCourse && TakeScreenFrom(m_nScreenIndex + 1)) {
            continue;
        }
        // Ends silently when the page had no text at all, which OnFind reports itself, or when the
        // pass after the last wrap found nothing.
        if ((!m_bWholeCourse && !m_bScreenHadText) || m_bWrappedWithoutMatch) {
            return false;
        }
        const CString question =
            m_bWholeCourse
                ? CString(
                      u"No more matches were found.\nContinue the search from the beginning of this project?")
                : CString(
                      u"No more matches were found.\nContinue the search from the beginning of this page?");
        if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) {
            EndDialog(IDOK);
            return false;
        }
        // OnFind clears this at the next match, which entitles the search to another wrap.
        m_bWrappedWithoutMatch = true;
        if (m_bWholeCourse) {
            if (!TakeScreenFrom(0)) {
                return false;
            }
        } else {
            CollectScreen(m_pView ? m_pView->GetCurrentPage() : nullptr);
        }
    }
}

void CDlgSearchAndReplace::OnFind() {
    UpdateData(TRUE);
    BeginWaitCursor();
    if (m_bFirstSearch) {
        m_bFirstSearch = FALSE;
        if (!StartSearch()) {
            EndWaitCursor();
            if (!m_bWholeCourse && !m_bScreenHadText) {
                AfxMessageBox(u"There is no TextBox in this page", MB_OK | MB_ICONINFORMATION);
                // Lets the next click build the list again, since the user may have moved to
                // another page or ticked the whole project by then.
                m_bFirstSearch = TRUE;
            }
            return;
        }
    } else if (m_current.model == nullptr && !TakeNextText()) {
        EndWaitCursor();
        return;
    }
    // Runs through as many texts as it takes to reach a match. A result of 0 is a match at the
    // very start of a text; only negative results mean none.
    for (;;) {
        m_nLastResult = kv::editor::FindNextInText(m_current, m_strFind, m_nSearchPos, m_bMatchCase != FALSE);
        if (m_nLastResult >= 0) {
            m_nSearchPos = m_nLastResult;
            m_bWrappedWithoutMatch = false;
            break;
        }
        // Removes the selection from the finished text and forgets it. If no other text follows,
        // the empty m_current makes Replace do nothing and the next Find ask for a new text.
        m_current.model->SetSel(0, 0);
        m_current = {};
        if (!TakeNextText()) {
            break;
        }
    }
    EndWaitCursor();
}

// Replaces only a match that Find has left and does not search on. Afterwards m_nLastResult is -1,
// so a second click changes nothing until Find has matched again, and the search resumes from the
// end position that the replacement reported.
void CDlgSearchAndReplace::OnReplace() {
    UpdateData(TRUE);
    long end = 0;
    if (m_current.model != nullptr && m_nLastResult >= 0 &&
        kv::editor::ReplaceSelectionInText(m_current, m_strReplace, end)) {
        m_nSearchPos = end;
        m_nLastResult = -1;
        ++m_nReplacements;
        if (m_pCourse != nullptr) {
            m_pCourse->SetModifiedFlag(TRUE);
        }
    }
}

void CDlgSearchAndReplace::OnReplaceAll() {
    UpdateData(TRUE);
    BeginWaitCursor();
    // Replace counts in the same member, so it is reset here for the message to give this run's
    // number only.
    m_nReplacements = 0;
    // Remembered because replaceIn may switch the view to other screens, and the user should end
    // up where they began.
    CMetaMPage* const shown = m_pView != nullptr ? m_pView->GetCurrentPage() : nullptr;
    auto replaceIn = [this](CMetaMPage* screen) {
        // A question's texts are in its panel, which it has only while its screen is shown.
        if (HasQuestionWithoutPanel(screen)) {
            MakeCurrent(screen);
        }
        for (const kv::editor::SearchText& text : CollectSearchTexts(screen, IsShown(screen))) {
            const int n = kv::editor::ReplaceAllInText(text, m_strFind, m_strReplace, m_bMatchCase != FALSE);
            m_nReplacements += n;
            if (n > 0) {
                // Only screens that really changed get a stale thumbnail.
                screen->SetThumbDirty(TRUE);
            }
        }
    };
    if (m_bWholeCourse && m_pCourse != nullptr) {
        for (POSITION pos = m_pCourse->Screens.GetHeadPosition(); pos != nullptr;) {
            replaceIn(m_pCourse->Screens.GetNext(pos));
        }
        // Questions keep their panels' texts when their screen is left.
        MakeCurrent(shown);
    } else if (m_pView != nullptr && m_pView->GetCurrentPage() != nullptr) {
        replaceIn(m_pView->GetCurrentPage());
    }
    // The search starts again after the texts changed under it.
    m_bFirstSearch = TRUE;
    m_current = {};
    m_nLastResult = -1;
    if (m_nReplacements > 0 && m_pCourse != nullptr) {
        m_pCourse->SetModifiedFlag(TRUE);
    }
    if (m_pView != nullptr) {
        m_pView->RepaintCanvas();
    }
    EndWaitCursor();
    AfxMessageBox(CString::Formatted(u"%d replacements were made.", m_nReplacements),
                  MB_OK | MB_ICONINFORMATION);
}
