// The screens a print job prints, from the print dialog's or the Word dialog's choice, and "Print
// to Word document...": each chosen screen's picture and caption in a word-processor document.
#pragma once

#include "editor/course/PrintPages.h"

#include <memory>
#include <string>

class CKestrovaDoc;

namespace kv::editor {
// The Word dialog's fields, preset as the dialog opens.
struct WordPrintRequest {
    bool all = true;
    bool range = false;
    bool current = false;
    bool courseScreens = true;
    bool glossaryScreens = false;
    bool popupScreens = false;
    int from = 1;
    int to = 0;
    CString path;
    bool openOnCompletion = false;
};

class PrintToWordView {
public:
    // How many screens the thumbnail list shows.
    virtual int ScreenCount() = 0;
    // The Word dialog on the request; false when it was cancelled.
    virtual bool AskWordPrint(WordPrintRequest& request) = 0;
    virtual void BeginWait() = 0;
    virtual void EndWait() = 0;
    // The screen rendered at the size and shown over the canvas while it is taken: its JPEG
    // bytes, "" when none could be made.
    virtual std::string TakeScreenPicture(CMetaMPage* screen, CSize render) = 0;
    // Back to the screen the author was on.
    virtual void EndScreenPictures() = 0;
    virtual bool OpenDocument(const CString& path) = 0;
    // A message box of the text and MB_ type.
    virtual void Tell(const CString& text, unsigned type) = 0;

protected:
    ~PrintToWordView() = default;
};

class PrintPresenter {
public:
    // A new job: the last choice and its pages forgotten.
    void Reset();
    // The print dialog's answer: a range, else the current screen, else the kinds of screens.
    void ChoosePrinted(bool range, bool current, bool courseScreens, bool glossaryScreens, bool popupScreens);
    // The pages of the chosen screens of the course (none without one), for pages from..to.
    void Start(const CKestrovaDoc* course, CMetaMPage* current, int from, int to);
    bool Started() const { return m_picker != nullptr; }
    // Of a started job.
    int PageCount() const { return m_picker->PageCount(); }
    CMetaMPage* Next(bool& more) { return m_picker->Next(more); }

    // "Print to Word document..." from the current screen.
    void PrintToWord(const CKestrovaDoc& course, CMetaMPage* current, PrintToWordView& view);

private:
    PrintChoice m_choice;
    std::unique_ptr<PrintPagePicker> m_picker;
};
} // namespace kv::editor
