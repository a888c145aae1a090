// The frame's update entries: a snapshot of the Edit view, its document and the frame's flags,
// given to the update rule of the item's id.
#include "app/commands/CommandTable.h"
#include "app/commands/UpdateRules.h"
#include "app/frame/MainFrame.h"
#include "app/frame/ScreenRecorder.h"
#include "app/frame/ShellIds.h"
#include "app/views/PublishFrmVw.h"
#include "document/MetaMPage.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/view/EditFrmVw.h"
#include "importview/ImportFrmVw.h"
#include "objects/ComponentBase.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/ui/commands/CmdUI.h"
#include "platform/ui/desktop/Clipboard.h"

using namespace kv::commands;

namespace {
// Gives null for a null view and for a document of another class alike, so callers need only one
// test. The pointer refers to the course inside the document and must not outlive it.
CKestrovaDoc* CourseOf(CEditFrmVw* ev) {
    auto* doc = ev ? dynamic_cast<CKestrovaDocument*>(ev->GetDocument()) : nullptr;
    return doc ? &doc->Course() : nullptr;
}

// A clipboard that cannot be opened, for instance because another program holds it, counts as
// holding no picture. After a successful open the close must be reached on every path, since an
// open clipboard blocks other programs.
bool ClipboardHoldsPicture(CWnd* owner) {
    if (!OpenClipboard(owner->GetSafeHwnd())) {
        return false;
    }
    bool held = IsClipboardFormatAvailable(CF_HDROP) || IsClipboardFormatAvailable(CF_ENHMETAFILE) ||
                IsClipboardFormatAvailable(CF_DIB);
    CloseClipboard();
    return held;
}

// Fills only the fields that fit the object's class; with no selection the state keeps its
// defaults.
void DescribeSelection(const CComponentBase* object, UpdateState& s) {
    if (!object) {
        return;
    }
    // Walks from the object's own class up through its bases, so the names run from most derived
    // to most basic and a rule can match an object by a base class too.
    for (const CRuntimeClass* cls = object->GetRuntimeClass(); cls; cls = cls->m_pBaseClass) {
        s.selectedClasses.emplace_back(cls->m_lpszClassName);
    }
    s.selectedTypeCode = object->GetType();
    if (const auto* box = dynamic_cast<const CComponentTextbox*>(object)) {
        s.textboxCanUndo = box->GetEdit().CanUndo() != FALSE;
    } else if (const auto* box2 = dynamic_cast<const CComponentTextbox2*>(object)) {
        s.textbox2UndoSteps = box2->GetControl().UndoStepCount();
        s.textbox2CaretInTable = box2->GetControl().IsInTable();
    }
    if (const auto* image = dynamic_cast<const CComponentImage*>(object)) {
        s.pictureFlipcard = image->GetFlipCard() != FALSE;
        s.pictureMagnifier = image->GetMagnifier() != FALSE;
        for (int i = 0; i < 4; ++i) {
            // One slot with a nonzero Effect is enough, and the flag stays set once found: effects
            // 0, 0, 3, 0 turn it true at i = 2, and slot 3 is no longer read.
            s.pictureKenBurnsInUse = s.pictureKenBurnsInUse || image->GetKenBurns(i).Effect != 0;
        }
    }
}
} // namespace

// Builds a fresh snapshot on each call and caches nothing, so a rule sees the values of this
// moment. Whatever is absent, such as the view, the screen or the course, leaves its fields at the
// defaults of UpdateState.
UpdateState CMainFrame::TakeUpdateState() {
    UpdateState s;
    CWnd* active = CurrentStepView();
    if (active && active->IsKindOf(RUNTIME_CLASS(CEditFrmVw))) {
        s.step = Step::Edit;
    } else if (active && active->IsKindOf(RUNTIME_CLASS(CImportFrmVw))) {
        s.step = Step::Import;
    } else if (active && active->IsKindOf(RUNTIME_CLASS(CPublishFrmVw))) {
        s.step = Step::Publish;
    }
    // Read whatever step is current: screen, selection and course values are filled even while
    // Import or Publish is shown, and only s.step tells the rules which view is in front.
    CEditFrmVw* ev = CEditFrmVw::Instance();
    if (ev) {
        if (CMetaMPage* screen = ev->GetCurrentPage()) {
            s.hasScreen = true;
            s.screenType = screen->Type;
            s.compositionMode = screen->CompositionMode != FALSE;
        }
        DescribeSelection(ev->GetSelectedComponent(), s);
        s.multiSelectionCount = ev->GetMultiSelectionCount();
        s.internalClipboardCount = ev->Clipboard().GetClipboardCount();
        s.canInsertScreen = ev->CanInsertScreen();
        s.hasAssessmentFolder = ev->FindAssessmentItem();
        s.hasPopupsOnlyFolder = ev->FindPopupsOnlyItem();
        s.hasGlossaryFolder = ev->FindGlossaryItem();
    }
    CKestrovaDoc* course = CourseOf(ev);
    s.hasDocument = course != nullptr;
    if (course) {
        s.importAllowed = course->ImportAllowed != FALSE;
        s.deviceName = course->DeviceName.ToUtf8();
        s.spellLanguage = course->SpellLanguage;
        s.multipleTopicCourse = course->MultipleTopicCourse;
        s.mainScreensNotEmpty = !course->Screens.IsEmpty();
        s.anyScreenListNotEmpty =
            s.mainScreensNotEmpty || !course->PopupScreens.IsEmpty() || !course->GlossaryScreens.IsEmpty();
        s.previewUsingHtm = course->PreviewUsingHTM != 0;
        s.publishImagesAtStandardResolution = course->PublishImagesAtStandardResolution != 0;
        s.keepClassicTextboxes = course->KeepClassicTextboxes != 0;
    }
    s.showSorter = m_bShowSorter != FALSE;
    s.showBackground = m_bShowBackground != FALSE;
    s.showGrid = m_bShowGrid != FALSE;
    s.rectangleTool = m_bRectangleTool != FALSE;
    s.lineTool = m_bLineTool != FALSE;
    s.circleTool = m_bCircleTool != FALSE;
    // The handle is tested first because this can run before the bar's window exists; such a bar
    // counts as hidden.
    s.standardBarVisible = m_wndStandardBar.m_hWnd && m_wndStandardBar.IsWindowVisible();
    // The Edit view's own bars show only while it is current: their items show the author's
    // choice, which the toggles change at once and the views follow.
    s.formatBarVisible = m_bShowFormatBar != FALSE;
    s.editBarVisible = m_bShowEditBar != FALSE;
    s.alignBarVisible = m_bShowAlignBar != FALSE;
    return s;
}

// Turns one item's id into a rule number, runs that rule on a snapshot and applies the outcome.
// Ids without an entry, or with a rule of 0 or less, leave the item untouched.
void CMainFrame::OnUpdateByRule(CCmdUI* pCmdUI) {
    const CommandEntry* entry = FindCommand(pCmdUI->m_nID);
    if (!entry || entry->rule <= 0) {
        return;
    }
    UpdateState state = TakeUpdateState();
    // These two ask the system; only their own items pay for it.
    if (entry->rule == 31) {
        state.recorderRegistered = kv::app::ScreenRecorderInstalled();
    } else if (entry->rule == 48) {
        state.systemClipboardHasPicture = ClipboardHoldsPicture(this);
    }
    UpdateResult result = ApplyRule(entry->rule, pCmdUI->m_nID, state);
    // Each part of the result is optional. A part the rule left unset is skipped, so the item
    // keeps what it had there instead of being disabled or unchecked.
    if (result.enable) {
        pCmdUI->Enable(*result.enable);
    }
    if (result.check) {
        pCmdUI->SetCheck(*result.check ? 1 : 0);
    }
    if (result.text) {
        pCmdUI->SetText(CString(result.text->c_str()));
    }
    // Visibility goes to the fifth button of the steps bar, not to the item being updated; the
    // count test keeps index 4 in range.
    if (result.visible && m_wndStepsBar.GetCount() > 4) {
        m_wndStepsBar.GetButton(4)->SetVisible(*result.visible);
    }
    // Runs after the visibility step and sets buttons 4 and 5 by the current view and screen, so
    // its choice prevails. FALSE leaves out the frame's layout pass, which would otherwise be
    // repeated from an update handler.
    if (entry->rule == 52 || entry->rule == 54) {
        UpdateToolbarsForView(FALSE);
    }
}
