// Stand-ins for the windows the document and its objects talk to.
#pragma once

#include "document/DocumentViews.h"
#include "objects/EditorServices.h"

#include <vector>

namespace kvtest {
// Writes through pointers into the log and step count of the FakeViews that opened it, so a test
// can still read them after the dialog is gone. That FakeViews must outlive the dialog.
class FakeProgress : public kv::ProgressDialog {
public:
    FakeProgress(std::vector<CString>* log, int* steps) : m_log(log), m_steps(steps) {}
    void SetStatus(const CString& text) override { m_log->push_back(text); }
    void StepIt() override { ++*m_steps; }
    // Closing is logged as one more text, which lets a test check that it came after the last
    // status.
    void Close() override { m_log->push_back(u"closed"); }

private:
    std::vector<CString>* m_log;
    int* m_steps;
};

// Records what the document asks of its views; installs itself for its lifetime.
class FakeViews : public kv::DocumentViews {
public:
    // The displaced views are kept and put back by the destructor, so nested fakes must end in
    // reverse order.
    FakeViews() : m_previous(kv::SetDocumentViews(this)) {}
    ~FakeViews() override { kv::SetDocumentViews(m_previous); }

    bool HasEditView() override { return editView; }
    void SetCurrentScreen(CMetaMPage* screen) override { current = screen; }
    CMetaMPage* GetCurrentScreen() override { return current; }
    void RefreshThemes(BOOL) override { ++refreshThemes; }
    void BuildBackgroundScreen() override { ++buildBackground; }
    void UpdateAllViews() override { ++updates; }
    void LoadProfile(CKestrovaDoc&, const CString& path) override { loadedProfile = path; }
    void ShowProfileFilename(const CString& path) override { shownProfile = path; }
    // Every dialog adds its own count to progressCounts, but all of them share one log and one
    // step counter.
    std::unique_ptr<kv::ProgressDialog> OpenProgress(int count) override {
        progressCounts.push_back(count);
        return std::make_unique<FakeProgress>(&progress, &progressSteps);
    }

    // Off by default: a test that needs the Edit view switches it on itself.
    bool editView = false;
    CMetaMPage* current = nullptr;
    int refreshThemes = 0;
    int buildBackground = 0;
    int updates = 0;
    CString loadedProfile;
    CString shownProfile;
    std::vector<int> progressCounts;
    std::vector<CString> progress;
    int progressSteps = 0;

private:
    kv::DocumentViews* m_previous;
};

// Records the canvas traffic of screens and objects; installs itself for its lifetime.
class FakeEditor : public kv::EditorServices {
public:
    FakeEditor() : m_previous(kv::SetEditorServices(this)) {}
    ~FakeEditor() override { kv::SetEditorServices(m_previous); }

    // There is no window, so code under test has to manage with a null canvas.
    CScrollViewEx* GetCanvas() override { return nullptr; }
    // Starts a new list of shown objects, so shown holds just those added since the last reset,
    // while resets keeps counting.
    void ResetShownComponents() override {
        shown.clear();
        ++resets;
    }
    void AddShownComponent(CComponentBase* c) override { shown.push_back(c); }
    void InvalidateCanvas() override { ++invalidations; }
    void ScrollCanvasToOrigin() override { ++scrolls; }
    // Keeps only the valid flag, in call order, not the screen it was for.
    void UpdateScreenTreeItem(kv::ComponentScreen*, BOOL valid) override { treeUpdates.push_back(valid); }
    void UpdateThumb(kv::ComponentScreen*) override { ++thumbs; }

    std::vector<CComponentBase*> shown;
    int resets = 0;
    int invalidations = 0;
    int scrolls = 0;
    std::vector<BOOL> treeUpdates;
    int thumbs = 0;

private:
    kv::EditorServices* m_previous;
};
} // namespace kvtest
