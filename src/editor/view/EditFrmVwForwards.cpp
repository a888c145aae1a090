// Commands of the Edit view that hand the work to the document, the canvas or the left pane, and
// the text measure the main-menu and banner layouts share.
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/pane/LeftPane.h"
#include "editor/pane/PropPageTree.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/ComponentBase.h"
#include "platform/base/strings/TextNumbers.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/window/Paint.h"

namespace {
// Gives the document object with its commands, where GetCourse gives the course data inside it.
// Null when there is no document or it is of another class.
CKestrovaDocument* CourseOf(CEditFrmVw& view) {
    return dynamic_cast<CKestrovaDocument*>(view.GetDocument());
}
} // namespace

// The spell checks and the accessibility report are the document's.
void CEditFrmVw::OnToolsSpellCheckProject() {
    if (CKestrovaDocument* doc = CourseOf(*this)) {
        doc->OnToolsSpellCheckProject();
    }
}

void CEditFrmVw::OnToolsSpellCheckThisPage() {
    if (CKestrovaDocument* doc = CourseOf(*this)) {
        doc->OnToolsSpellCheckThisPage();
    }
}

void CEditFrmVw::OnToolsCheckAccessibility() {
    if (CKestrovaDocument* doc = CourseOf(*this)) {
        doc->OnToolsAccessibilityReport();
    }
}

void CEditFrmVw::EditRemediation() {
    // Does nothing unless the current screen is a remediation screen.
    if (m_pCurrentPage != nullptr && m_pCurrentPage->GetType() == kv::pt_remediation) {
        PaneOps()->TreePage().EditRemediation(m_pCurrentPage);
    }
}

void CEditFrmVw::SetSpellingLanguage(UINT commandId) {
    if (CKestrovaDoc* course = GetCourse()) {
        // The menu command id itself is stored as the language, so GetSpellingLanguage returns the
        // same id and a menu can compare it directly.
        course->SpellLanguage = static_cast<int>(commandId);
    }
}

UINT CEditFrmVw::GetSpellingLanguage() const {
    CKestrovaDoc* course = GetCourse();
    // 0 stands for no course.
    return course ? static_cast<UINT>(course->SpellLanguage) : 0;
}

void CEditFrmVw::OnSaveScreenToLibrary() {
    CKestrovaDoc* course = GetCourse();
    // Tested before the dialog opens, so the user is not asked for a file that could not be
    // written.
    if (m_pCurrentPage == nullptr || course == nullptr) {
        return;
    }
    // FALSE makes this a Save dialog. A name typed without an extension gets "kvl", and replacing
    // an existing file has to be confirmed.
    CFileDialog dialog(FALSE, u"kvl", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       u"Library Files (*.kvl) |*.kvl||", this);
    if (dialog.DoModal() != IDOK) {
        return;
    }
    course->SaveScreenAsLibraryItem(dialog.GetPathName(), m_pCurrentPage);
}

void CEditFrmVw::RemoveCanvasTracker() {
    if (m_pCanvas) {
        m_pCanvas->RemoveTracker(TRUE);
    }
}

CScrollViewEx* CEditFrmVw::ClearCanvasSelection() {
    if (m_pCanvas) {
        m_pCanvas->ClearSelection();
    }
    // Returned so that the caller can go on with the canvas; null when there is none.
    return m_pCanvas;
}

void CEditFrmVw::MeasureTextInCourseFont(const CString& text, CRect& rect, int fontStyle) {
    CKestrovaDoc* course = GetCourse();
    // rect stays as it was without a course or with a style outside the font tables, which
    // fontStyle indexes below.
    if (course == nullptr || fontStyle < 0 || fontStyle >= kv::kFontStyleCount) {
        return;
    }
    const int points = kv::LeadingInt(course->FontSizePoints[fontStyle]);
    // Before the canvas exists the view itself supplies the screen DC that the memory DC is
    // modelled on.
    CWnd* reference = m_pCanvas ? static_cast<CWnd*>(m_pCanvas) : static_cast<CWnd*>(this);
    CClientDC client(reference);
    CDC dc;
    dc.CreateCompatibleDC(&client);
    CFont font;
    // Measures at two points above the stored size: 10 points at 96 dpi gives 12 * 96 / 72 = 16.
    // The minus sign asks for character height and not cell height.
    font.CreateFont(-MulDiv(points + 2, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                    FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                    DEFAULT_PITCH, course->FontName[fontStyle]);
    CFont* old = dc.SelectObject(&font);
    CString measured = text + CString(u" ");
    // DT_CALCRECT draws nothing; it keeps the left and top of rect and moves its right and bottom.
    dc.DrawText(measured, &rect, DT_CALCRECT | DT_SINGLELINE);
    // font is declared after dc and so is destroyed first. It must be out of the DC by then,
    // because GDI does not delete a selected font properly.
    dc.SelectObject(old);
}

// The drawing tools arm the canvas.
void CEditFrmVw::OnRectangle() {
    // As with the other two tools, the command does nothing while there is no canvas.
    if (m_pCanvas) {
        m_pCanvas->SetRectangleTool();
    }
}
void CEditFrmVw::OnLine() {
    if (m_pCanvas) {
        m_pCanvas->SetLineTool();
    }
}
void CEditFrmVw::OnCircle() {
    if (m_pCanvas) {
        m_pCanvas->SetEllipseTool();
    }
}
