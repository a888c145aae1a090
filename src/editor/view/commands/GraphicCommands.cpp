// The Edit view's picture commands (add from a file or the library, replace, alternative and
// title texts, keywords, flip card, Ken Burns effects): the dialogs, shared with the picture's
// edit window; what the commands change is PicturePresenter's.
#include "editor/view/commands/GraphicCommands.h"

#include "dialogs/flipcard/DlgFlipcard.h"
#include "dialogs/graphics/DlgGraphicFromFile.h"
#include "dialogs/graphics/DlgGraphicFromLibrary.h"
#include "dialogs/kenburnsdlg/DlgKenBurnsEffect.h"
#include "dialogs/options/SmallDialogs.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "editor/CanvasRenderer.h"
#include "editor/PictureRules.h"
#include "editor/ScreenPictures.h"
#include "editor/presenters/PicturePresenter.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/PictureCommands.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/ComponentBase.h"
#include "objects/pictures/ComponentImage.h"
#include "platform/base/files/Path.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/window/Wnd.h"
#include "shell/CoursePage.h"
#include "shell/ImageFiles.h"
#include "shell/LibraryPaths.h"
#include "shell/Scaling.h"
#include "shell/Screenshot.h"

namespace kv::editor {
// Each edit here fills a modal dialog from a picture, runs it and writes the values back only when
// the dialog is accepted; the bool result tells the caller whether the picture was changed.
// PictureDialogs puts these functions behind the interface that PicturePresenter asks its
// questions through, and RunPictureCommand builds both for a single command over the view's
// course, screen and selection. Both ways of replacing a picture end in ReplacePictureFile, which
// changes the file, works out the new rectangle and refreshes the canvas. The screenshot command
// uses no presenter and draws through a canvas renderer instead.
bool EditPictureFlipcard(CComponentImage& picture) {
    CDlgFlipcard dlg;
    dlg.m_crText = picture.m_crFlipText;
    dlg.m_crBackground = picture.m_crFlipBackground;
    dlg.m_crBorder = picture.m_crFlipBorder;
    dlg.m_bAddBorder = picture.m_bFlipBorder ? 1 : 0;
    dlg.m_bTextFirst = picture.m_bFlipTextFirst ? 1 : 0;
    dlg.m_bIsFlipcard = picture.GetFlipCard() ? 1 : 0;
    // The numbered strings have fixed meanings: 1 border thickness, 2 alignment, 3 vertical
    // alignment, 4 font, 5 font size, 6 text. The write-back below has to use the same numbers.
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
    // Both accepting results take this path, so a cleared card also writes back every field, and
    // m_bIsFlipcard as the dialog left it decides whether the picture is still a flip card.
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

// Copies the picture's kKenBurnsRecords effect records into the dialog and, after OK, copies them
// back with one common scale. On any other result the picture keeps its title, records and playing
// flags.
bool EditPictureKenBurns(CComponentImage& picture) {
    CDlgKenBurnsEffect dlg;
    dlg.m_strImageFile = picture.GetImageFile();
    dlg.m_strTitleText = picture.GetTitleText();
    dlg.m_bPlayInSequence = picture.m_bPlayInSequence;
    dlg.m_bClickStarts = picture.m_bStartOnClick;
    // The dialog scales its preview by the picture's rectangle: it is always given.
    dlg.m_rcObject = picture.GetRect();
    for (int i = 0; i < kv::kKenBurnsRecords; ++i) {
        // The cast limits the assignment to the KenBurnsEffect part of the dialog's entry;
        // bUnscaled is then cleared for each entry before the dialog opens.
        static_cast<kv::KenBurnsEffect&>(dlg.m_effects[static_cast<size_t>(i)]) = picture.GetKenBurns(i);
        dlg.m_effects[static_cast<size_t>(i)].bUnscaled = FALSE;
    }
    if (dlg.DoModal() != IDOK) {
        return false;
    }
    picture.SetTitleText(dlg.m_strTitleText);
    // The records store the inverse of the preview's scale: a preview at 0.5 gives 2.0. A scale of
    // zero or less gives 1.0, which also keeps the division from running on zero.
    const float scale = dlg.m_fPreviewScale > 0.0f ? 1.0f / dlg.m_fPreviewScale : 1.0f;
    for (int i = 0; i < kv::kKenBurnsRecords; ++i) {
        const kv::KenBurnsEffect& chosen = dlg.m_effects[static_cast<size_t>(i)];
        kv::KenBurnsEffect& record = picture.KenBurns(i);
        const int effect = chosen.Effect;
        record = chosen;
        record.Effect = picture.GetKenBurns(i).Effect;
        picture.SetKenBurnsEnabled(i, effect);
        // Set after the whole record was copied, so the Scale and Random values of the dialog's
        // entry do not reach the picture; all the records get the same scale.
        record.Scale = scale;
        record.Random = 0;
    }
    picture.m_bPlayInSequence = dlg.m_bPlayInSequence;
    picture.m_bStartOnClick = dlg.m_bClickStarts;
    return true;
}

// Gives the picture a new file and a rectangle to suit it, then marks the current screen's
// thumbnail for redrawing. Only an empty path is refused here; whether the file can be read is for
// the caller to settle first. It also works without a view or canvas, in which case just the
// picture itself is changed.
bool ReplacePictureFile(CComponentImage& picture, const CString& path, int sizeClass) {
    if (path.IsEmpty()) {
        return false;
    }
    CEditFrmVw* view = CEditFrmVw::Instance();
    CScrollViewEx* canvas = view ? view->GetCanvas() : nullptr;
    // A canvas object whose window does not exist counts as absent, so scrolling and invalidating
    // are skipped for it.
    const bool live = canvas && canvas->m_hWnd;
    if (view) {
        view->RemoveCanvasTracker();
    }
    // The scroll position and the old rectangle are both read before anything changes: the first
    // is restored at the end, the second is the basis of the new rectangle.
    const CPoint scroll = live ? canvas->GetScrollPosition() : CPoint(0, 0);
    const CRect old = picture.GetRect();
    picture.SetImageFile(path);
    // The new rectangle follows from the old one, the new file's own size, the default size for
    // the chosen size class and the size of the course page.
    const CRect rect = kv::editor::ReplacedPictureRect(
        old, kv::GetImageFileSize(path),
        CSize(kv::GetScaledDefaultWidth(sizeClass), kv::GetScaledDefaultHeight(sizeClass)),
        CSize(kv::GetCoursePageWidth(), kv::GetCoursePageHeight()));
    if (live) {
        canvas->Invalidate(FALSE);
        // The picture is positioned while the canvas is at its origin, so no scroll offset comes
        // between page and window coordinates. The user's scroll position is put back straight
        // afterwards.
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

// Looks the named picture up in the library and hands it to ReplacePictureFile. An empty name or
// one that is not found returns false before the picture is touched.
bool ReplacePictureFromLibrary(CComponentImage& picture, const CString& name, const CString& keywords,
                               int sizeClass) {
    // The lookup works on a local copy, and what it leaves there is the path used for the
    // replacement; the caller's name stays as it was.
    CString path = name;
    if (path.IsEmpty() || !kv::FindLibraryImage(path)) {
        return false;
    }
    // The library's keywords become the alternative text, replacing the one the picture had; the
    // title text is kept.
    picture.SetAltText(keywords);
    return ReplacePictureFile(picture, path, sizeClass);
}

// The folder of the course file, used as the starting folder of the file dialogs. It is empty when
// there is no view, no course, or the course has no path yet.
CString CourseFolder() {
    CEditFrmVw* view = CEditFrmVw::Instance();
    CKestrovaDoc* course = view != nullptr ? view->GetCourse() : nullptr;
    return course != nullptr && !course->GetPathName().IsEmpty() ? kv::PathFolder(course->GetPathName())
                                                                 : CString();
}

// Lets the user choose a file together with texts, border and size class, and applies them all or
// none. The canvas tracker is removed before the dialog opens, so it is gone after a cancel too.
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
    // OK with no file chosen is treated like a cancel, so changed texts or borders are dropped as
    // well.
    if (dlg.DoModal() != IDOK || dlg.m_strPath.IsEmpty()) {
        return false;
    }
    // Checked before the first setter runs: an unreadable file leaves border and texts as they
    // were. IsReadablePicture has already told the user, so nothing more is said here.
    if (!IsReadablePicture(dlg.m_strPath)) {
        return false;
    }
    picture.SetBorder(dlg.m_bBorder);
    picture.SetBorderStyle(dlg.m_nBorderStyle);
    picture.SetAltText(dlg.m_strAltText);
    picture.SetTitleText(dlg.m_strTitleText);
    return ReplacePictureFile(picture, dlg.m_strPath, dlg.m_nSize);
}

// The library counterpart of the file dialog: only the file, keywords and size class come from the
// dialog, and the picture's border and title text stay.
bool ReplacePictureFromLibraryDialog(CComponentImage& picture) {
    if (CEditFrmVw* view = CEditFrmVw::Instance()) {
        view->RemoveCanvasTracker();
    }
    CDlgUpdateGraphicFromLib dlg;
    if (dlg.DoModal() != IDOK) {
        return false;
    }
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

// Judges a file by the size read from it: both width and height must be above zero. On failure it
// shows the message itself, so callers only have to stop.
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
// The presenter's side of the dialogs. It holds no state, and the Ask methods fill their argument
// only after OK, so a cancel leaves the caller's value unchanged.
class PictureDialogs : public kv::editor::PictureView {
public:
    void Tell(const CString& text, unsigned type) override { AfxMessageBox(text, type); }
    bool AskFilePicture(kv::editor::PictureAnswer& a) override {
        CDlgInsertImage dlg;
        dlg.m_strFolder = kv::editor::CourseFolder();
        if (dlg.DoModal() != IDOK) {
            return false;
        }
        // The values go in by position: file, alternative text, title text, size class, border,
        // border style. AskLibraryPicture follows the same order, with the keywords as alternative
        // text and an empty title.
        a = {dlg.m_strPath, dlg.m_strAltText, dlg.m_strTitleText,
             dlg.m_nSize,   dlg.m_bBorder,    dlg.m_nBorderStyle};
        return true;
    }
    bool AskLibraryPicture(kv::editor::PictureAnswer& a) override {
        CDlgInsertGraphicFromLib dlg;
        if (dlg.DoModal() != IDOK) {
            return false;
        }
        a = {dlg.m_strFile, dlg.m_strKeywords, CString(), dlg.m_nSize, dlg.m_bBorder, dlg.m_nBorderStyle};
        return true;
    }
    bool IsReadablePicture(const CString& path) override { return kv::editor::IsReadablePicture(path); }
    bool AskKeywords(CString& keywords) override {
        CDlgKeywords dlg;
        dlg.m_strKeyword = keywords;
        if (dlg.DoModal() != IDOK) {
            return false;
        }
        keywords = dlg.m_strKeyword;
        return true;
    }
    bool ReplaceFromFile(CComponentImage& picture) override {
        return kv::editor::ReplacePictureFromFileDialog(picture);
    }
    bool ReplaceFromLibrary(CComponentImage& picture) override {
        return kv::editor::ReplacePictureFromLibraryDialog(picture);
    }
    bool EditAltTitle(CComponentImage& picture) override { return kv::editor::EditPictureAltTitle(picture); }
    bool EditFlipcard(CComponentImage& picture) override { return kv::editor::EditPictureFlipcard(picture); }
    bool EditKenBurns(CComponentImage& picture) override { return kv::editor::EditPictureKenBurns(picture); }
};

// The picture commands over the view's course, current screen and selection.
template <void (kv::editor::PicturePresenter::*command)()> void RunPictureCommand(CEditFrmVw& view) {
    // Declared before the presenter, which is given a reference to it, so that it is destroyed
    // after the presenter.
    PictureDialogs dialogs;
    // Course, screen and selection are read afresh for each command; the presenter lives only as
    // long as that command.
    kv::editor::PicturePresenter presenter(view.GetCourse(), view.GetCurrentPage(),
                                           view.GetSelectedComponent(), dialogs);
    (presenter.*command)();
}
} // namespace

void kv::editor::GraphicCommands::OnAddGraphicFromFile() {
    // Adding runs as a callback inside SelectAdded, as does adding from the library. The commands
    // that work on an existing picture call RunPictureCommand directly.
    m_view.SelectAdded([this] { RunPictureCommand<&kv::editor::PicturePresenter::AddFromFile>(m_view); });
}

void kv::editor::GraphicCommands::OnAddGraphicFromLibrary() {
    m_view.SelectAdded([this] { RunPictureCommand<&kv::editor::PicturePresenter::AddFromLibrary>(m_view); });
}

void kv::editor::GraphicCommands::OnReplaceGraphicFromFile() {
    RunPictureCommand<&kv::editor::PicturePresenter::ReplaceFromFile>(m_view);
}

void kv::editor::GraphicCommands::OnReplaceGraphicFromLibrary() {
    RunPictureCommand<&kv::editor::PicturePresenter::ReplaceFromLibrary>(m_view);
}

void kv::editor::GraphicCommands::OnReplaceAltTitleText() {
    RunPictureCommand<&kv::editor::PicturePresenter::ReplaceAltTitle>(m_view);
}

void kv::editor::GraphicCommands::OnKeywords() {
    RunPictureCommand<&kv::editor::PicturePresenter::Keywords>(m_view);
}

void kv::editor::GraphicCommands::OnFlipcard() {
    RunPictureCommand<&kv::editor::PicturePresenter::Flipcard>(m_view);
}

void kv::editor::GraphicCommands::OnKenBurnsEffect() {
    RunPictureCommand<&kv::editor::PicturePresenter::KenBurns>(m_view);
}

// The picture is drawn as the canvas draws the screen; nothing is inserted. A name the picture
// cannot be saved under, or a failed save, is said.
void kv::editor::GraphicCommands::OnCaptureScreenshot() {
    if (m_view.GetCurrentPage() == nullptr) {
        return;
    }
    CDlgCaptureScreenshot dlg(&m_view);
    if (dlg.DoModal() != IDOK) {
        return;
    }
    CString path = dlg.m_strPath;
    // The name is worked out before any drawing is set up; an empty result means the path gives no
    // usable file name, and the command ends with a message.
    const CString file = kv::ScreenshotFileName(path, 0);
    if (file.IsEmpty()) {
        AfxMessageBox(CString::Formatted(
                          u"The screenshot needs a file name with an extension, such as \"%s.jpg\".", path),
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Stands in when the view has no canvas, and needs the course set for that. It is declared out
    // here because the reference below may refer to it until the function ends.
    kv::editor::CanvasRenderer standalone;
    standalone.SetDocument(m_view.GetCourse());
    kv::editor::CanvasRenderer& renderer =
        m_view.GetCanvas() != nullptr ? m_view.GetCanvas()->Renderer() : standalone;
    // Not named again, but it has to stay alive while SavePageScreenshot runs; as an unnamed
    // temporary it would be destroyed before the drawing starts.
    kv::editor::ScreenPictures pictures(renderer);
    if (!kv::SavePageScreenshot(m_view.GetCurrentPage(), path, 0)) {
        AfxMessageBox(CString::Formatted(u"Unable to save the screenshot as \"%s\".", file),
                      MB_OK | MB_ICONEXCLAMATION);
    }
}
