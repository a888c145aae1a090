/*
 * Adds one setting, case sensitivity, to the shared paragraph panel. The panel's flag stands
 * between the check box and the question object: it is loaded from the object, shown in the box,
 * and written back either with the other values or at once when the box is clicked.
 */
#include "qeditors/FillBlanksWindow.h"

#include "qeditors/PanelDrawing.h"
#include "qeditors/ParagraphIds.h"
#include "questions/quiz/ComponentFillBlanks.h"

using namespace kv::qeditors;

IMPLEMENT_DYNAMIC(CFillBlanksWindow, CParagraphPanel)

// "Case sensitive" holds the id the other panels give the correct answer's "Audio" box.
BEGIN_MESSAGE_MAP(CFillBlanksWindow, CParagraphPanel)
ON_BN_CLICKED(para::IDC_CASE_SENSITIVE, &CFillBlanksWindow::OnCaseSensitive)
END_MESSAGE_MAP()

CFillBlanksWindow::CFillBlanksWindow(CWnd* parent)
    : CParagraphPanel(IDD_FILL_BLANKS, parent, 1612, u"Fill in Blanks Question") {}

void CFillBlanksWindow::UpdateKindControls() {
    CheckDlgButton(para::IDC_CASE_SENSITIVE, m_bCaseSensitive ? BST_CHECKED : BST_UNCHECKED);
}

void CFillBlanksWindow::OnCaseSensitive() {
    m_bCaseSensitive = IsDlgButtonChecked(para::IDC_CASE_SENSITIVE) == BST_CHECKED ? TRUE : FALSE;
    // With no owner, or one of another kind, the cast gives null and the click changes the panel's
    // flag alone.
    if (auto* owner = dynamic_cast<CComponentFillBlanks*>(m_pOwner)) {
        owner->SetCaseSensitive(m_bCaseSensitive);
    }
}

void CFillBlanksWindow::TakeKindValues(CComponentParagraphQuestion& owner) {
    if (auto* q = dynamic_cast<CComponentFillBlanks*>(&owner)) {
        q->SetCaseSensitive(m_bCaseSensitive);
    }
}

void CFillBlanksWindow::PutKindValues(const CComponentParagraphQuestion& owner) {
    if (const auto* q = dynamic_cast<const CComponentFillBlanks*>(&owner)) {
        m_bCaseSensitive = q->GetCaseSensitive();
    }
}

void CFillBlanksWindow::PreviewKindControls(PreviewPainter& painter) {
    painter.CheckBox(para::IDC_CASE_SENSITIVE, 200);
}

std::vector<int> CFillBlanksWindow::PreviewLabels() const {
    std::vector<int> ids = CParagraphPanel::PreviewLabels();
    // The hint goes fourth, after the first three labels of the base list, which must therefore
    // hold at least three.
    ids.insert(ids.begin() + 3, para::IDC_HINT);
    return ids;
}
