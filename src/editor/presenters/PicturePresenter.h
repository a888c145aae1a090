// The Edit view's picture commands: add a picture from a file or the graphics library onto the
// current screen, and replace, retitle, tag, flip-card or animate the selected picture. A change
// marks the screen's thumbnail stale and the course modified.
#pragma once

#include "platform/base/strings/CString.h"

class CComponentBase;
class CComponentImage;
class CKestrovaDoc;
class CMetaMPage;

namespace kv::editor {
// What the add dialogs answer.
struct PictureAnswer {
    CString file; // a path (from a file) or the library's name of the picture
    CString altText;
    CString titleText;
    int sizeClass = 1;
    BOOL border = FALSE;
    int borderStyle = 0;
};

class PictureView {
public:
    // A message box of the text and MB_ type.
    virtual void Tell(const CString& text, unsigned type) = 0;
    // "Add graphic from file" and "Add graphic from library" (its keywords in altText); false
    // when cancelled.
    virtual bool AskFilePicture(PictureAnswer& answer) = 0;
    virtual bool AskLibraryPicture(PictureAnswer& answer) = 0;
    // Whether the file is a picture that loads; when not, the author is told so.
    virtual bool IsReadablePicture(const CString& path) = 0;
    // The keywords dialog; false when cancelled.
    virtual bool AskKeywords(CString& keywords) = 0;
    // The dialogs the picture shares with its edit window; true when the picture changed.
    virtual bool ReplaceFromFile(CComponentImage& picture) = 0;
    virtual bool ReplaceFromLibrary(CComponentImage& picture) = 0;
    virtual bool EditAltTitle(CComponentImage& picture) = 0;
    virtual bool EditFlipcard(CComponentImage& picture) = 0;
    virtual bool EditKenBurns(CComponentImage& picture) = 0;

protected:
    ~PictureView() = default;
};

extern const char16_t kPictureNeedsScreen[];
extern const char16_t kPictureNeedsSelection[];

class PicturePresenter {
public:
    // The course and its current screen (null: none) and the canvas's selection (null: none).
    PicturePresenter(CKestrovaDoc* course, CMetaMPage* screen, CComponentBase* selected, PictureView& view)
        : m_course(course), m_screen(screen), m_selected(selected), m_view(view) {}

    void AddFromFile();
    void AddFromLibrary();
    // These tell the author to select a picture when none is.
    void ReplaceFromFile();
    void ReplaceFromLibrary();
    void ReplaceAltTitle();
    void Keywords();
    // These do nothing without a selected picture.
    void Flipcard();
    void KenBurns();

private:
    CComponentImage* SelectedPicture() const;
    CComponentImage* RequirePicture();
    bool RequireScreen();
    void MarkChanged();

    CKestrovaDoc* m_course;
    CMetaMPage* m_screen;
    CComponentBase* m_selected;
    PictureView& m_view;
};
} // namespace kv::editor
