// The Edit view's picture commands (add from a file or the library, replace, alternative and
// title texts, keywords, flip card, Ken Burns effects) and the table commands of the Add Table menu.
#include "dialogs/flipcard/DlgFlipcard.h"
#include "dialogs/graphics/DlgGraphicFromFile.h"
#include "dialogs/graphics/DlgGraphicFromLibrary.h"
#include "dialogs/kenburnsdlg/DlgKenBurnsEffect.h"
#include "dialogs/textbox/DlgInsertTable.h"
#include "dialogs/textbox/DlgInsertTableTX.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/builders/DefaultObjects.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/PictureCommands.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/text/ComponentTable.h"
#include "editor/PictureRules.h"
#include "editor/view/ScrollViewEx.h"
#include "shell/CoursePage.h"
#include "shell/ImageFiles.h"
#include "shell/LibraryPaths.h"
#include "shell/Scaling.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Path.h"

#include <exception>

namespace kv::editor {
// Works on the dialog's own copies and writes to the picture only after OK or the kFlipcardCleared
// result, which is stored the same way as OK. The return value tells the caller whether to mark
// the course as changed.
bool EditPictureFlipcard(CComponentImage& picture) {
    CDlgFlipcard dlg;
    dlg.m_crText = picture.m_crFlipText;
    dlg.m_crBackground = picture.m_crFlipBackground;
    dlg.m_crBorder = picture.m_crFlipBorder;
    dlg.m_bAddBorder = picture.m_bFlipBorder ? 1 : 0;
    dlg.m_bTextFirst = picture.m_bFlipTextFirst ? 1 : 0;
    dlg.m_bIsFlipcard = picture.GetFlipCard() ? 1 : 0;
    // The six numbered strings hold, in order, border thickness, alignment, vertical alignment,
    // font, font size and text. Loading here and storing below must keep the same pairing.
    dlg.m_strBorderThickness = picture.GetFlipcardString1();
    dlg.m_strAlign = picture.GetFlipcardString2();
    dlg.m_strVAlign = picture.GetFlipcardString3();
    dlg.m_strFont = picture.GetFlipcardString4();
    dlg.m_strFontSize = picture.GetFlipcardString5();
    dlg.m_strText = picture.GetFlipcardString6();
    const INT_PTR result = dlg.DoModal();
    // Cancel keeps the picture as it was, whatever was chosen in the dialog.
    if (result != IDOK && result != kFlipcardCleared) {
        return false;
    }
    picture.SetFlipCard(dlg.m_bIsFlipcard ? TRUE : FALSE);
    picture.m_crFlipText = dlg.m_crText;
    picture.m_crFlipBackground = dlg.m_crBackground;
    picture.m_crFlipBorder = dlg.m_crBorder;
    picture.m_bFlipBorder = dlg.m_bAddBorder ? TRUE : FALSE;
    picture.m_bFlipTextFirst = dlg.m_bTextFirst ? TRUE : FALSE;
    picture.SetFlipcardString1(dlg.m_strBorderThickness);
    picture.SetFlipcardString2(dlg.m_strAlign);
    picture.SetFlipcardString3(dlg.m_strVAlign);
    picture.SetFlipcardString4(dlg.m_strFont);
    picture.SetFlipcardString5(dlg.m_strFontSize);
    picture.SetFlipcardString6(dlg.m_strText);
    return true;
}

// Loads all effect records into the dialog and stores them back on OK. Cancel returns false before
// anything in the picture has been touched.
bool EditPictureKenBurns(CComponentImage& picture) {
    CDlgKenBurnsEffect dlg;
    dlg.m_strImageFile = picture.GetImageFile();
    dlg.m_strTitleText = picture.GetTitleText();
    dlg.m_bPlayInSequence = picture.m_bPlayInSequence;
    dlg.m_bClickStarts = picture.m_bStartOnClick;
    // The dialog scales its preview by the picture's rectangle: it is always given.
    dlg.m_rcObject = picture.GetRect();
    for (int i = 0; i < kv::kKenBurnsRecords; ++i) {
        // The cast limits the assignment to the KenBurnsEffect part of the dialog's entry, so
        // whatever else the entry holds is not overwritten.
        static_cast<kv::KenBurnsEffect&>(dlg.m_effects[static_cast<size_t>(i)]) = picture.GetKenBurns(i);
        dlg.m_effects[static_cast<size_t>(i)].bUnscaled = FALSE;
    }
    if (dlg.DoModal() != IDOK) {
        return false;
    }
    picture.SetTitleText(dlg.m_strTitleText);
    // The stored scale is the inverse of the preview's: a preview at 0.5 gives 2.0. A scale of
    // zero or less gives 1.0, which avoids dividing by zero. All records get the same value.
    const float scale = dlg.m_fPreviewScale > 0.0f ? 1.0f / dlg.m_fPreviewScale : 1.0f;
    for (int i = 0; i < kv::kKenBurnsRecords; ++i) {
        const kv::KenBurnsEffect& chosen = dlg.m_effects[static_cast<size_t>(i)];
        kv::KenBurnsEffect& record = picture.KenBurns(i);
        const int effect = chosen.Effect;
        record = chosen;
        record.Effect = picture.GetKenBurns(i).Effect;
        picture.SetKenBurnsEnabled(i, effect);
        record.Scale = scale;
        record.Random = 0;
    }
    picture.m_bPlayInSequence = dlg.m_bPlayInSequence;
    picture.m_bStartOnClick = dlg.m_bClickStarts;
    return true;
}

// Swaps the file and fits the picture's rectangle to it. It marks the thumbnail stale but not the
// course as modified, which is left to the caller. It returns false only for an empty path.
bool ReplacePictureFile(CComponentImage& picture, const CString& path, int sizeClass) {
    if (path.IsEmpty()) {
        return false;
    }
    CEditFrmVw* view = CEditFrmVw::Instance();
    CScrollViewEx* canvas = view ? view->GetCanvas() : nullptr;
    // The picture can be replaced without a view or a canvas window; only the scrolling and
    // repainting depend on this flag.
    const bool live = canvas && canvas->m_hWnd;
    if (view) {
        view->RemoveCanvasTracker();
    }
    const CPoint scroll = live ? canvas->GetScrollPosition() : CPoint(0, 0);
    // The old rectangle is read before the new file is set, because ReplacedPictureRect starts
    // from the place the picture had until now.
    const CRect old = picture.GetRect();
    picture.SetImageFile(path);
    const CRect rect = kv::editor::ReplacedPictureRect(
        old, kv::GetImageFileSize(path), CSize(kv::GetScaledDefaultWidth(sizeClass), kv::GetScaledDefaultHeight(sizeClass)),
        CSize(kv::GetCoursePageWidth(), kv::GetCoursePageHeight()));
    if (live) {
        canvas->Invalidate(FALSE);
        // As in a paste, the canvas stands at its origin while the picture is positioned, and the
        // saved offset is restored straight afterwards.
        canvas->ScrollToPosition(CPoint(0, 0));
    }
    picture.SetPosition(rect, TRUE);
    if (live) {
        canvas->ScrollToPosition(scroll);
        canvas->Invalidate(TRUE);
    }
    if (view && view->GetCurrentPage()) {
        view->GetCurrentPage()->SetThumbDirty(TRUE);
    }
    return true;
}

// The keywords become the alternative text, but only after the library lookup succeeds, so a
// missing file leaves the picture as it was.
bool ReplacePictureFromLibrary(CComponentImage& picture, const CString& name, const CString& keywords, int sizeClass) {
    CString path = name;
    if (path.IsEmpty() || !kv::FindLibraryImage(path)) {
        return false;
    }
    picture.SetAltText(keywords);
    return ReplacePictureFile(picture, path, sizeClass);
}

// An unsaved course has no path and gives an empty folder, as does a missing view or course.
CString CourseFolder() {
    CEditFrmVw* view = CEditFrmVw::Instance();
    CKestrovaDoc* course = view != nullptr ? view->GetCourse() : nullptr;
    return course != nullptr && !course->GetPathName().IsEmpty() ? kv::PathFolder(course->GetPathName()) : CString();
}

// The new values reach the picture only after the dialog was accepted and the chosen file proved
// readable. Until then each early return leaves file, border and texts unchanged.
bool ReplacePictureFromFileDialog(CComponentImage& picture) {
    if (CEditFrmVw* view = CEditFrmVw::Instance()) {
        view->RemoveCanvasTracker();
    }
    CDlgInsertImage dlg;
    dlg.m_strCaption = u"Replace graphic from file";
    // A layout's placeholder is no file of the author's: the dialog starts without it.
    if (!picture.IsPlaceholder()) {
        dlg.m_strPath = picture.GetImageFile();
    }
    dlg.m_strFolder = CourseFolder();
    dlg.m_strAltText = picture.GetAltText();
    dlg.m_strTitleText = picture.GetTitleText();
    dlg.m_bBorder = picture.GetBorder();
    dlg.m_nBorderStyle = picture.GetBorderStyle();
    if (dlg.DoModal() != IDOK || dlg.m_strPath.IsEmpty()) {
        return false;
    }
    if (!IsReadablePicture(dlg.m_strPath)) {
        return false;
    }
    picture.SetBorder(dlg.m_bBorder);
    picture.SetBorderStyle(dlg.m_nBorderStyle);
    picture.SetAltText(dlg.m_strAltText);
    picture.SetTitleText(dlg.m_strTitleText);
    return ReplacePictureFile(picture, dlg.m_strPath, dlg.m_nSize);
}

bool ReplacePictureFromLibraryDialog(CComponentImage& picture) {
    if (CEditFrmVw* view = CEditFrmVw::Instance()) {
        view->RemoveCanvasTracker();
    }
    CDlgUpdateGraphicFromLib dlg;
    if (dlg.DoModal() != IDOK) {
        return false;
    }
    // Only file, keywords and size class are taken from this dialog; border and title text stay as
    // they are.
    return ReplacePictureFromLibrary(picture, dlg.m_strFile, dlg.m_strKeywords, dlg.m_nSize);
}

bool EditPictureAltTitle(CComponentImage& picture) {
    CDlgAltText dlg;
    dlg.m_strAltText = picture.GetAltText();
    dlg.m_strTitleText = picture.GetTitleText();
    if (dlg.DoModal() != IDOK) {
        return false;
    }
    picture.SetAltText(dlg.m_strAltText);
    picture.SetTitleText(dlg.m_strTitleText);
    return true;
}

// A file counts as readable when both its width and height come out positive. The message is shown
// here, so callers just stop on false.
bool IsReadablePicture(const CString& path) {
    const CSize size = kv::GetImageFileSize(path);
    if (size.cx > 0 && size.cy > 0) {
        return true;
    }
    AfxMessageBox(CString::Formatted(u"Unable to read picture file:\n%s", path), MB_OK | MB_ICONEXCLAMATION);
    return false;
}
} // namespace kv::editor

namespace {
constexpr const char16_t* kGraphicsNoScreen = u"You must select a screen before inserting a new graphic.";
constexpr const char16_t* kGraphicsNoPicture = u"Please select an image.";

CComponentImage* SelectedPicture(CEditFrmVw& view) {
    // The cast gives nullptr both when nothing is selected and when the selected object is not a
    // picture, so callers treat the two cases alike.
    return dynamic_cast<CComponentImage*>(view.GetSelectedComponent());
}

// The selected picture, or nullptr after the "select an image" message.
CComponentImage* GraphicsRequirePicture(CEditFrmVw& view) {
    CComponentImage* picture = SelectedPicture(view);
    if (picture == nullptr) {
        AfxMessageBox(CString(kGraphicsNoPicture), MB_OK);
    }
    return picture;
}

// A picture the author changed: its screen's thumbnail is stale and the course has unsaved changes.
void GraphicsMarkChanged(CEditFrmVw& view) {
    if (CMetaMPage* screen = view.GetCurrentPage()) {
        screen->SetThumbDirty(TRUE);
    }
    if (CKestrovaDoc* course = view.GetCourse()) {
        course->SetModifiedFlag(TRUE);
    }
}
} // namespace

void CEditFrmVw::OnAddGraphicFromFile() {
    // The command is recorded before any check, so the trace shows it even when the command then
    // does nothing.
    Record("OnAddGraphicFromFile");
    CKestrovaDoc* course = GetCourse();
    if (course == nullptr || m_pCurrentPage == nullptr) {
        AfxMessageBox(CString(kGraphicsNoScreen), MB_OK);
        return;
    }
    // The dialog is inside the block as well, so a standard exception from choosing, checking or
    // inserting the picture ends in one message.
    try {
        CDlgInsertImage dlg;
        dlg.m_strFolder = kv::editor::CourseFolder();
        // The order of the tests matters: a cancelled dialog or an empty path ends quietly, and
        // only a file that was really chosen can bring up the unreadable-file message.
        if (dlg.DoModal() != IDOK || dlg.m_strPath.IsEmpty() || !kv::editor::IsReadablePicture(dlg.m_strPath)) {
            return;
        }
        kv::InsertImageComponent(*course, dlg.m_strPath, dlg.m_strAltText, dlg.m_nSize, dlg.m_strTitleText, dlg.m_bBorder,
                                 dlg.m_nBorderStyle);
    } catch (const std::exception&) {
        AfxMessageBox(CString(u"Caught exception on Insert Graphic From File"), MB_OK | MB_ICONEXCLAMATION);
    }
}

void CEditFrmVw::OnAddGraphicFromLibrary() {
    Record("OnAddGraphicFromLibrary");
    CKestrovaDoc* course = GetCourse();
    if (course == nullptr || m_pCurrentPage == nullptr) {
        AfxMessageBox(CString(kGraphicsNoScreen), MB_OK);
        return;
    }
    CDlgInsertGraphicFromLib dlg;
    if (dlg.DoModal() != IDOK) {
        return;
    }
    CString path = dlg.m_strFile;
    // A file the library lookup does not find ends the command without a message.
    if (path.IsEmpty() || !kv::FindLibraryImage(path)) {
        return;
    }
    // The library dialog has no separate texts, so the keywords serve as both alternative text and
    // title.
    kv::InsertImageComponent(*course, path, dlg.m_strKeywords, dlg.m_nSize, dlg.m_strKeywords, dlg.m_bBorder,
                             dlg.m_nBorderStyle);
}

void CEditFrmVw::OnReplaceGraphicFromFile() {
    Record("OnReplaceGraphicFromFile");
    CComponentImage* picture = GraphicsRequirePicture(*this);
    // GraphicsRequirePicture has already told the author when no picture is selected. The course
    // is marked only if the replacement really took place, so a cancelled dialog leaves no unsaved
    // change.
    if (picture != nullptr && kv::editor::ReplacePictureFromFileDialog(*picture)) {
        GraphicsMarkChanged(*this);
    }
}

void CEditFrmVw::OnReplaceGraphicFromLibrary() {
    Record("OnReplaceGraphicFromLibrary");
    CComponentImage* picture = GraphicsRequirePicture(*this);
    if (picture != nullptr && kv::editor::ReplacePictureFromLibraryDialog(*picture)) {
        GraphicsMarkChanged(*this);
    }
}

void CEditFrmVw::OnReplaceAltTitleText() {
    Record("OnReplaceAltTitleText");
    CComponentImage* picture = GraphicsRequirePicture(*this);
    if (picture != nullptr && kv::editor::EditPictureAltTitle(*picture)) {
        GraphicsMarkChanged(*this);
    }
}

void CEditFrmVw::OnKeywords() {
    Record("OnKeywords");
    CComponentImage* picture = GraphicsRequirePicture(*this);
    if (picture == nullptr) {
        return;
    }
    CDlgKeywords dlg;
    dlg.m_strKeyword = picture->GetKeywords();
    // The keywords are written, and the course marked, only on OK.
    if (dlg.DoModal() == IDOK) {
        picture->SetKeywords(dlg.m_strKeyword);
        GraphicsMarkChanged(*this);
    }
}

void CEditFrmVw::OnFlipcard() {
    Record("OnFlipcard");
    // Uses SelectedPicture directly, so without a picture this command does nothing and shows no
    // message, unlike the replace commands. The Ken Burns command behaves the same way.
    CComponentImage* picture = SelectedPicture(*this);
    if (picture != nullptr && kv::editor::EditPictureFlipcard(*picture)) {
        GraphicsMarkChanged(*this);
    }
}

void CEditFrmVw::OnKenBurnsEffect() {
    Record("OnKenBurnsEffect");
    CComponentImage* picture = SelectedPicture(*this);
    if (picture != nullptr && kv::editor::EditPictureKenBurns(*picture)) {
        GraphicsMarkChanged(*this);
    }
}

void CEditFrmVw::OnTableAddToScreen() {
    Record("OnTableAddToScreen");
    CKestrovaDoc* course = GetCourse();
    if (course == nullptr || m_pCurrentPage == nullptr) {
        return;
    }
    // This course setting picks the kind of object: a classic table with its full set of borders
    // and colours, or a newer text box that takes only rows and columns from its dialog.
    if (course->KeepClassicTextboxes) {
        CDlgInsertTable dlg;
        if (dlg.DoModal() != IDOK) {
            return;
        }
        // The settings are filled only after OK and carry the look of the table; the row and
        // column counts travel separately.
        kv::TableSettings settings;
        settings.TableBorder = dlg.m_nTableBorder;
        settings.CellBorder = dlg.m_nCellBorder;
        settings.CellPadding = dlg.m_nCellPadding;
        settings.TableBackground = dlg.m_crTableBackground;
        settings.Summary = dlg.m_strSummary;
        settings.HeaderCells = dlg.m_nHeaderCells;
        settings.SetColours = dlg.m_bSetColours;
        settings.HeaderBackground = dlg.m_crHeaderBackground;
        settings.OldStyleBorders = dlg.m_bOldStyleBorders;
        settings.TableBorderColour = dlg.m_crTableBorder;
        settings.CellBorderColour = dlg.m_crCellBorder;
        kv::InsertTable(*course, dlg.m_nRows, dlg.m_nColumns, settings);
        return;
    }
    CDlgInsertTableTX dlg;
    if (dlg.DoModal() != IDOK) {
        return;
    }
    // This path also passes a starting position, built from the two scaling helpers, which the
    // classic table call does not.
    kv::InsertTextbox2Component(*course, dlg.m_nRows, dlg.m_nColumns, CPoint(kv::ScaleX36(), kv::ScaleY60Plus32()));
}
