// The Edit view's side of the question flow: the questions asked of the author, and the new
// question, activity or remediation screen shown. The screens are QuestionPresenter's.
#pragma once

#include "dialogs/remediation/DlgRemediation.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "editor/pane/LeftPane.h"
#include "editor/presenters/QuestionPresenter.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "editor/view/ViewScreenInsertion.h"
#include "platform/base/system/MessageBox.h"

namespace kv::editor {
// Answers the presenter's questions with message boxes and dialogs and passes display requests on
// to the Edit view. AddQuestion and AddActivity each make one on the stack for a single command.
class QuestionOverView : public ViewScreenInsertion<QuestionView> {
public:
    using ViewScreenInsertion::ViewScreenInsertion;
    bool AskYesNo(const CString& text) override {
        return AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION) == IDYES;
    }
    bool IsInLastAssessmentTopic(CMetaMPage* screen) override {
        return View().Layout().IsInLastAssessmentTopic(screen) != FALSE;
    }
    void ScrollCanvasToOrigin() override {
        // The canvas may be absent or have no window yet; then there is nothing to scroll.
        if (CScrollViewEx* canvas = View().GetCanvas(); canvas != nullptr && canvas->m_hWnd != nullptr) {
            canvas->ScrollToPosition(CPoint(0, 0));
        }
    }
    // Runs the remediation dialog modally. The answer is written only on OK, so after a cancel the
    // caller's values are unchanged.
    bool AskRemediation(RemediationAnswer& answer) override {
        CDlgRemediation dialog(&View());
        dialog.m_pDoc = View().GetCourse();
        // Capturing this is sound because the dialog is a local of this call and cannot outlive
        // the host.
        dialog.m_caption = [this](CMetaMPage* s) { return View().PaneOps()->ThumbCaptionOf(s); };
        if (dialog.DoModal() != IDOK) {
            return false;
        }
        // The values are matched by position, so their order has to follow the fields of
        // RemediationAnswer.
        answer = {dialog.m_questionScreens, dialog.m_nScreenAfter, dialog.m_nScreenReverse,
                  dialog.m_nPassMark};
        return true;
    }
    void ShowRemediationScreen(CMetaMPage* screen) override { View().ShowInsertedScreen(screen, -1, false); }
};

// Does nothing without a course. The host is declared before the presenter is made, so it lives
// through the whole command.
inline void AddQuestion(CEditFrmVw& view, QuestionKind kind) {
    if (CKestrovaDoc* course = view.GetCourse()) {
        QuestionOverView host(view);
        QuestionPresenter(*course, host).AddQuestion(kind);
    }
}

// Follows the same path as AddQuestion, with the activity given by type code and name.
inline void AddActivity(CEditFrmVw& view, int typeCode, const CString& name) {
    if (CKestrovaDoc* course = view.GetCourse()) {
        QuestionOverView host(view);
        QuestionPresenter(*course, host).AddActivity(typeCode, name);
    }
}
} // namespace kv::editor
