// What the course document asks of the windows that show it: the Settings view, the Edit view
// and its canvas, the internationalisation page and the progress dialog. The GUI registers an
// implementation; every call does nothing without one, so the document works headless.
#pragma once

#include "platform/base/strings/CString.h"

#include <memory>

class CKestrovaDoc;
class CMetaMPage;

namespace kv {
// The progress dialog of long operations (saving and loading screens).
class ProgressDialog {
public:
    virtual ~ProgressDialog() = default;
    virtual void SetStatus(const CString& text) = 0;
    virtual void StepIt() = 0;
    virtual void Close() = 0;
};

class DocumentViews {
public:
    virtual ~DocumentViews() = default;

    // Settings view: reloads its Themes page from the course when that page exists.
    virtual void RefreshThemes(BOOL /*redraw*/) {}

    // Edit view.
    virtual bool HasEditView() { return false; }
    virtual void SetCurrentScreen(CMetaMPage* /*screen*/) {}
    virtual CMetaMPage* GetCurrentScreen() { return nullptr; }
    // Clears the canvas selection and sets the canvas scroll sizes and the view's page size.
    virtual void ClearCanvasSelection() {}
    virtual void SetCanvasPageSize(int /*width*/, int /*height*/) {}
    // Drops the canvas's cached background picture; builds the background screen from the theme;
    // renders it into the cached picture.
    virtual void FreeBackgroundBitmap() {}
    virtual void BuildBackgroundScreen() {}
    virtual void BuildBackgroundBitmap() {}
    // The screen's position in the Edit view's thumbnail list; -1 for a screen without a thumbnail.
    virtual int GetThumbnailIndex(const CMetaMPage* /*screen*/) { return -1; }
    virtual void AddGlossaryScreen(const CString& /*term*/, const CString& /*text*/) {}
    // After a course-size change: every page object rescaled from the old page size to the new,
    // the theme's navigation and sundry buttons placed anew, every thumbnail rebuilt.
    virtual void RescaleCourseLayout(int /*oldWidth*/, int /*oldHeight*/, int /*width*/, int /*height*/) {}
    virtual void RepositionThemeButtons() {}
    virtual void RebuildThumbnails() {}
    virtual void InsertTopicContent() {}

    // Import view: reloads its controls from the course.
    virtual void UpdateImportView() {}

    // The framework's update of all views of the document.
    virtual void UpdateAllViews() {}

    // The internationalisation page: loads the course's profile file into ProfileEntries. Without
    // a page the profile is loaded all the same (kv::LoadCourseProfile).
    virtual void LoadProfile(CKestrovaDoc& doc, const CString& path);
    // The internationalisation page, when it exists, takes path as the profile file it shows.
    virtual void ShowProfileFilename(const CString& /*path*/) {}

    // A progress dialog over count steps opened with the main window as parent; nullptr for none.
    virtual std::unique_ptr<ProgressDialog> OpenProgress(int /*count*/) { return nullptr; }
};

// Views that answer part of the calls and pass every other one to the views registered before
// them (or do what no views do when there were none): a link of the chain the program's views make.
class ChainedDocumentViews : public DocumentViews {
public:
    void RefreshThemes(BOOL redraw) override;
    bool HasEditView() override;
    void SetCurrentScreen(CMetaMPage* screen) override;
    CMetaMPage* GetCurrentScreen() override;
    void ClearCanvasSelection() override;
    void SetCanvasPageSize(int width, int height) override;
    void FreeBackgroundBitmap() override;
    void BuildBackgroundScreen() override;
    void BuildBackgroundBitmap() override;
    int GetThumbnailIndex(const CMetaMPage* screen) override;
    void AddGlossaryScreen(const CString& term, const CString& text) override;
    void RescaleCourseLayout(int oldWidth, int oldHeight, int width, int height) override;
    void RepositionThemeButtons() override;
    void RebuildThumbnails() override;
    void InsertTopicContent() override;
    void UpdateImportView() override;
    void UpdateAllViews() override;
    void LoadProfile(CKestrovaDoc& doc, const CString& path) override;
    void ShowProfileFilename(const CString& path) override;
    std::unique_ptr<ProgressDialog> OpenProgress(int count) override;

    DocumentViews* previous = nullptr;
};

// The registered views; a do-nothing instance when none is registered.
DocumentViews& GetDocumentViews();
// Registers views (nullptr removes them); returns the ones replaced (nullptr for the default).
DocumentViews* SetDocumentViews(DocumentViews* views);
} // namespace kv
