/*
 * Carries out the picture commands on the course, screen and selection handed to the constructor.
 * The two add commands need a course and a screen and end in the shared image builder. The others
 * work on the selected picture through a dialog of the view, and call MarkChanged only when that
 * dialog reports a change.
 */
#include "editor/presenters/PicturePresenter.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/builders/DefaultObjects.h"
#include "objects/pictures/ComponentImage.h"
#include "platform/base/system/MessageBox.h"
#include "shell/LibraryPaths.h"

#include <exception>

namespace kv::editor {
const char16_t kPictureNeedsScreen[] = u"You must select a screen before inserting a new graphic.";
const char16_t kPictureNeedsSelection[] = u"Please select an image.";

CComponentImage* PicturePresenter::SelectedPicture() const {
    // The cast gives null both for no selection and for a selected object that is not a picture,
    // so callers need a single test.
    return dynamic_cast<CComponentImage*>(m_selected);
}

// The selected picture, or nullptr after the "select an image" message.
CComponentImage* PicturePresenter::RequirePicture() {
    CComponentImage* picture = SelectedPicture();
    if (picture == nullptr) {
        m_view.Tell(kPictureNeedsSelection, MB_OK);
    }
    return picture;
}

bool PicturePresenter::RequireScreen() {
    if (m_course == nullptr || m_screen == nullptr) {
        m_view.Tell(kPictureNeedsScreen, MB_OK);
        return false;
    }
    return true;
}

void PicturePresenter::MarkChanged() {
    // The two are tested separately because the commands on a selected picture never check for a
    // course or screen beforehand.
    if (m_screen != nullptr) {
        m_screen->SetThumbDirty(TRUE);
    }
    if (m_course != nullptr) {
        m_course->SetModifiedFlag(TRUE);
    }
}

void PicturePresenter::AddFromFile() {
    if (!RequireScreen()) {
        return;
    }
    try {
        PictureAnswer a;
        // Evaluated left to right: the file is tried only after the dialog was accepted with a
        // name, so a cancelled dialog brings no message about an unreadable picture.
        if (!m_view.AskFilePicture(a) || a.file.IsEmpty() || !m_view.IsReadablePicture(a.file)) {
            return;
        }
        kv::InsertImageComponent(*m_course, a.file, a.altText, a.sizeClass, a.titleText, a.border,
                                 a.borderStyle);
    } catch (const std::exception&) {
        m_view.Tell(u"Caught exception on Insert Graphic From File", MB_OK | MB_ICONEXCLAMATION);
    }
}

void PicturePresenter::AddFromLibrary() {
    if (!RequireScreen()) {
        return;
    }
    PictureAnswer a;
    if (!m_view.AskLibraryPicture(a)) {
        return;
    }
    CString path = a.file;
    // FindLibraryImage gets the library's name in path, and the same variable is then used as the
    // file to insert. An unknown picture ends the command without a message.
    if (path.IsEmpty() || !kv::FindLibraryImage(path)) {
        return;
    }
    // The alt text is passed twice, as title too; titleText of the answer is not read here.
    kv::InsertImageComponent(*m_course, path, a.altText, a.sizeClass, a.altText, a.border, a.borderStyle);
}

void PicturePresenter::ReplaceFromFile() {
    CComponentImage* picture = RequirePicture();
    if (picture != nullptr && m_view.ReplaceFromFile(*picture)) {
        MarkChanged();
    }
}

void PicturePresenter::ReplaceFromLibrary() {
    CComponentImage* picture = RequirePicture();
    if (picture != nullptr && m_view.ReplaceFromLibrary(*picture)) {
        MarkChanged();
    }
}

void PicturePresenter::ReplaceAltTitle() {
    CComponentImage* picture = RequirePicture();
    if (picture != nullptr && m_view.EditAltTitle(*picture)) {
        MarkChanged();
    }
}

void PicturePresenter::Keywords() {
    CComponentImage* picture = RequirePicture();
    if (picture == nullptr) {
        return;
    }
    // The dialog edits a local copy, so cancelling leaves the picture's keywords as they were.
    CString keywords = picture->GetKeywords();
    if (m_view.AskKeywords(keywords)) {
        picture->SetKeywords(keywords);
        MarkChanged();
    }
}

void PicturePresenter::Flipcard() {
    CComponentImage* picture = SelectedPicture();
    if (picture != nullptr && m_view.EditFlipcard(*picture)) {
        MarkChanged();
    }
}

void PicturePresenter::KenBurns() {
    CComponentImage* picture = SelectedPicture();
    if (picture != nullptr && m_view.EditKenBurns(*picture)) {
        MarkChanged();
    }
}
} // namespace kv::editor
