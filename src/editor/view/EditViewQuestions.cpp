// The question, activity, branching-question and remediation insertions of the Edit view: each
// makes its screen through a document builder after the current screen, then the new screen
// goes into the panes and onto the canvas.
#include "editor/view/EditFrmVw.h"

#include "dialogs/remediation/DlgRemediation.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/builders/ActivityScreens.h"
#include "document/builders/FolderScreens.h"
#include "document/builders/QuestionScreens.h"
#include "editor/pane/LeftPane.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/ComponentTypes.h"
#include "platform/base/MessageBox.h"

#include <functional>

namespace {
constexpr const char16_t* kAccessibilityQuestion =
    u"Accessibility is turned on in this project( see Settings > Accessibility).  It is recommended that you do "
    u"not add this kind of question as it does not support accessibility.\n\nDo you want to continue and add this "
    u"question? ";

bool IsTabletOrPhone(const CString& device) {
    CString lower = device;
    lower.MakeLower();
    return lower.Find(u"ipad") == 0 || lower.Find(u"iphone") == 0;
}

int CountScreensOfType(const CKestrovaDoc& doc, int type) {
    int n = 0;
    for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
        n += doc.Screens.GetNext(pos)->GetType() == type ? 1 : 0;
    }
    return n;
}
} // namespace

// The family's common flow: the feedback pair, the outline id, the builder, then the panes.
void CEditFrmVw::InsertQuestionScreen(bool asksAccessibility, int selectType,
                                      const std::function<CMetaMPage*(const CString&, const CString&,
                                                                      const CString&)>& build) {
    CKestrovaDoc* course = GetCourse();
    if (course == nullptr) {
        return;
    }
    if (asksAccessibility && course->Accessibility &&
        AfxMessageBox(CString(kAccessibilityQuestion), MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return;
    }
    const bool assessment = IsInLastAssessmentTopic(m_pCurrentPage) != FALSE;
    const CString correct = assessment ? course->AssmntFeedBackCorrect : course->FeedBackCorrect;
    const CString wrong = assessment ? course->AssmntFeedBackWrong : course->FeedBackWrong;
    CString id;
    if (!GetNewScreenId(m_pCurrentPage ? m_pCurrentPage->GetOutlineKey() : CString(), id)) {
        return;
    }
    CMetaMPage* screen = build(id, correct, wrong);
    if (screen == nullptr) {
        return;
    }
    ShowInsertedScreen(screen, selectType, true);
}

void CEditFrmVw::ShowInsertedScreen(CMetaMPage* screen, int selectType, bool questionFlow) {
    if (m_pCurrentPage != nullptr) {
        UpdateThumb(m_pCurrentPage);
        m_pCurrentPage->HideComponents();
        ClearCanvasSelection();
    }
    AddScreenToPanes(screen);
    LabelThumbs();
    screen->ShowComponents();
    if (selectType >= 0 && m_pCanvas != nullptr) {
        for (CComponentBase* c : screen->ComponentsOfType(selectType)) {
            m_pCanvas->SetSelectedDirectly(c);
            break;
        }
    }
    NumberScreens();
    RebuildPageLists();
    if (questionFlow) {
        UpdateCurrentThumb();
    }
    if (CKestrovaDoc* course = GetCourse()) {
        course->SetModifiedFlag(TRUE);
    }
    if (questionFlow) {
        UpdateMenuLinks();
    }
}

void CEditFrmVw::OnInsertCompleteParagraph() {
    Record("OnInsertCompleteParagraph");
    InsertQuestionScreen(true, kv::kCompleteParagraph, [this](const CString& id, const CString& ok, const CString& no) {
        return kv::AddCompleteParagraphScreen(
            *GetCourse(), u"Complete Paragraph", id, m_pCurrentPage,
            u"Click and drag these words to the correct location to complete the paragraph below.", CString(),
            kv::TenTexts{}, ok, no);
    });
}

void CEditFrmVw::OnFillInTheBlanks() {
    Record("OnFillInTheBlanks");
    InsertQuestionScreen(true, -1, [this](const CString& id, const CString& ok, const CString& no) {
        return kv::AddFillBlanksScreen(*GetCourse(), u"Fill in Blanks", id, m_pCurrentPage,
                                       u"Type the missing words in the paragraph below.", CString(), kv::TenTexts{},
                                       ok, no);
    });
}

void CEditFrmVw::OnMatchThePairs() {
    Record("OnMatchThePairs");
    InsertQuestionScreen(false, -1, [this](const CString& id, const CString& ok, const CString& no) {
        return kv::AddMatchPairsScreen(*GetCourse(), u"Match Pairs", id, m_pCurrentPage,
                                       u"Click on each item and then on the match in the next column.",
                                       kv::FiveTexts{}, kv::FiveTexts{}, kv::FiveTexts{}, kv::FiveTexts{}, ok, no,
                                       TRUE);
    });
}

void CEditFrmVw::OnMultipleChoice() {
    Record("OnMultipleChoice");
    InsertQuestionScreen(false, -1, [this](const CString& id, const CString& ok, const CString& no) {
        return kv::AddMultipleChoiceScreen(*GetCourse(), u"Multiple Choice", id, m_pCurrentPage, CString(),
                                           kv::FiveTexts{}, kv::FiveFlags{}, ok, no, FALSE);
    });
}

void CEditFrmVw::OnInsertTrueFalse() {
    Record("OnInsertTrueFalse");
    InsertQuestionScreen(false, -1, [this](const CString& id, const CString& ok, const CString& no) {
        const kv::FiveTexts options{u"TRUE", u"FALSE", CString(), CString(), CString()};
        const kv::FiveFlags flags{FALSE, TRUE, FALSE, FALSE, FALSE};
        return kv::AddTrueFalseScreen(*GetCourse(), u"True False", id, m_pCurrentPage, CString(), options, flags, ok,
                                      no, TRUE, u"Mark the following statement as True or False.");
    });
}

void CEditFrmVw::OnInsertPartsIdentification() {
    Record("OnInsertPartsIdentification");
    InsertQuestionScreen(true, -1, [this](const CString& id, const CString& ok, const CString& no) {
        return kv::AddPartIdentificationScreen(*GetCourse(), u"Parts Identification", id, m_pCurrentPage, CString(),
                                               CString(), {}, ok, no, 1, 1, 1, RGB(0, 255, 0));
    });
}

void CEditFrmVw::OnInsertFreeFormText() {
    Record("OnInsertFreeFormText");
    InsertQuestionScreen(false, -1, [this](const CString& id, const CString&, const CString&) {
        return kv::AddFreeFormTextScreen(*GetCourse(), m_pCurrentPage, id);
    });
}

void CEditFrmVw::OnInsertFlashQuestion() {
    Record("OnInsertFlashQuestion");
    if (GetCourse() == nullptr || IsTabletOrPhone(GetCourse()->DeviceName)) {
        return;
    }
    InsertQuestionScreen(false, -1, [this](const CString& id, const CString&, const CString&) {
        return kv::AddFlashQuestionScreen(*GetCourse(), u"Flash question", id, m_pCurrentPage, CString(), 8,
                                          u"window", RGB(255, 255, 255), CString());
    });
}

void CEditFrmVw::OnInsertLikertQuestion() {
    Record("OnInsertLikertQuestion");
    InsertQuestionScreen(false, -1, [this](const CString& id, const CString& ok, const CString& no) {
        kv::LikertSettings s;
        s.Start = 0.0f;
        s.End = 10.0f;
        s.StartLabel = u"Start";
        s.EndLabel = u"End";
        s.CorrectValue = 5.0f;
        s.Decimals = 10;
        s.CorrectFeedback = ok;
        s.WrongFeedback = no;
        s.Tolerance = 0.0f;
        s.Markers = 10;
        return kv::AddLikertScreen(*GetCourse(), u"Likert question", id, m_pCurrentPage, s);
    });
}

void CEditFrmVw::AddDropdownQuestion() {
    Record("AddDropdownQuestion");
    InsertQuestionScreen(true, kv::kDropdown, [this](const CString& id, const CString& ok, const CString& no) {
        return kv::AddDropdownScreen(*GetCourse(), u"Dropdown", id, m_pCurrentPage,
                                     u"Select the correct words from the drop downs to complete the paragraph below.",
                                     CString(), kv::TenTexts{}, ok, no);
    });
}

void CEditFrmVw::OnAddBranchingQuestion() {
    Record("OnAddBranchingQuestion");
    InsertQuestionScreen(false, -1, [this](const CString& id, const CString&, const CString&) {
        CKestrovaDoc& course = *GetCourse();
        const CString name =
            CString::Formatted(u"Branching Question - %d", CountScreensOfType(course, kv::pt_branching_question) + 1);
        return kv::AddBranchingQuestionScreen(course, name, id, m_pCurrentPage, CString(), kv::FiveTexts{},
                                              kv::FiveTexts{}, u"Thank you.");
    });
}

void CEditFrmVw::InsertActivityScreen(int typeCode, const CString& name) {
    CKestrovaDoc* course = GetCourse();
    if (course == nullptr) {
        return;
    }
    CString id;
    if (!GetNewScreenId(m_pCurrentPage ? m_pCurrentPage->GetOutlineKey() : CString(), id)) {
        return;
    }
    if (typeCode == kv::kCrossword && m_pCanvas != nullptr && m_pCanvas->m_hWnd != nullptr) {
        m_pCanvas->ScrollToPosition(CPoint(0, 0));
    }
    if (CMetaMPage* screen = kv::AddActivityScreen(*course, typeCode, name, id, m_pCurrentPage)) {
        ShowInsertedScreen(screen, -1, true);
    }
}

void CEditFrmVw::AddCrossword() {
    Record("AddCrossword");
    InsertActivityScreen(kv::kCrossword, u"Crossword puzzle");
}
void CEditFrmVw::AddWordsearch() {
    Record("AddWordsearch");
    InsertActivityScreen(kv::kWordsearch, u"Wordsearch game");
}
void CEditFrmVw::AddTicTacKnow() {
    Record("AddTicTacKnow");
    InsertActivityScreen(kv::kTicTacKnow, u"TicTacKnow game");
}
void CEditFrmVw::AddJigsaw() {
    Record("AddJigsaw");
    InsertActivityScreen(kv::kJigsaw, u"Jigsaw puzzle");
}
void CEditFrmVw::AddSlider() {
    Record("AddSlider");
    InsertActivityScreen(kv::kSlider, u"Slider puzzle");
}
void CEditFrmVw::AddHangman() {
    Record("AddHangman");
    InsertActivityScreen(kv::kHangman, u"Hangman game");
}
void CEditFrmVw::AddMemory() {
    Record("AddMemory");
    InsertActivityScreen(kv::kMemory, u"Memory game");
}

void CEditFrmVw::OnAddRemediation() {
    Record("OnAddRemediation");
    CKestrovaDoc* course = GetCourse();
    if (course == nullptr || m_pCurrentPage == nullptr) {
        return;
    }
    CDlgRemediation dialog(this);
    dialog.m_pDoc = course;
    dialog.m_caption = [this](CMetaMPage* s) { return PaneOps()->ThumbCaptionOf(s); };
    if (dialog.DoModal() != IDOK) {
        return;
    }
    CString id;
    if (!GetNewScreenId(m_pCurrentPage->GetOutlineKey(), id)) {
        return;
    }
    CList<int, int> questions;
    for (int q : dialog.m_questionScreens) {
        questions.AddTail(q);
    }
    const CString name = CString::Formatted(u"Remediation - %d", course->CountRemediationScreens() + 1);
    if (CMetaMPage* screen = kv::AddRemediationScreen(*course, name, id, m_pCurrentPage, questions,
                                                      dialog.m_nScreenAfter, dialog.m_nScreenReverse,
                                                      dialog.m_nPassMark)) {
        ShowInsertedScreen(screen, -1, false);
    }
}
