/*
 * Decides which screens a print job covers and writes them to a word-processor document. A job
 * runs in a fixed order: Reset, ChoosePrinted, Start, then Next until no page is left. PageCount
 * and Next use the picker that Start creates, so they must not be called before it. PrintToWord
 * goes through the same steps itself and therefore replaces any job already started on this
 * presenter.
 */
#include "editor/presenters/PrintPresenter.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "platform/base/system/MessageBox.h"
#include "platform/office/DocxWriter.h"
#include "platform/office/WordDocumentFile.h"
#include "shell/CoursePage.h"

namespace kv::editor {
namespace {
std::vector<CMetaMPage*> PrintListOf(const CScreenList& list) {
    std::vector<CMetaMPage*> out;
    // GetNext returns the screen at pos and moves pos on, so the vector keeps the list's order.
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        out.push_back(list.GetNext(pos));
    }
    return out;
}
} // namespace

void PrintPresenter::Reset() {
    m_choice = PrintChoice();
    m_picker.reset();
}

void PrintPresenter::ChoosePrinted(bool range, bool current, bool courseScreens, bool glossaryScreens,
                                   bool popupScreens) {
    // A range beats the current screen: with both true, range is set and currentOnly is false. The
    // kind flags are stored only when neither applies; otherwise they keep their earlier values,
    // which is why a job begins with Reset.
    m_choice.range = range;
    m_choice.currentOnly = !range && current;
    if (!m_choice.range && !m_choice.currentOnly) {
        m_choice.courseScreens = courseScreens;
        m_choice.glossaryScreens = glossaryScreens;
        m_choice.popupScreens = popupScreens;
    }
}

void PrintPresenter::Start(const CKestrovaDoc* course, CMetaMPage* current, int from, int to) {
    PrintLists lists;
    if (course != nullptr) {
        lists.main = PrintListOf(course->Screens);
        lists.glossary = PrintListOf(course->GlossaryScreens);
        lists.popups = PrintListOf(course->PopupScreens);
    }
    // The page limits go into a copy, so m_choice keeps only what ChoosePrinted stored.
    PrintChoice choice = m_choice;
    choice.from = from;
    choice.to = to;
    m_picker = std::make_unique<PrintPagePicker>(std::move(lists), choice, current);
}

void PrintPresenter::PrintToWord(const CKestrovaDoc& course, CMetaMPage* current, PrintToWordView& view) {
    Reset();
    WordPrintRequest request;
    // Presets the upper limit, so with 12 screens the dialog opens on 1 to 12.
    request.to = view.ScreenCount();
    if (!view.AskWordPrint(request) || request.path.IsEmpty()) {
        return;
    }
    ChoosePrinted(request.range, request.current, request.courseScreens, request.glossaryScreens,
                  request.popupScreens);
    // With no range, no current screen and no kind ticked there is nothing to print, and the job
    // ends before any waiting starts.
    if (!m_choice.range && !m_choice.currentOnly && !m_choice.courseScreens && !m_choice.glossaryScreens &&
        !m_choice.popupScreens) {
        return;
    }
    Start(&course, current, request.from, request.to);

    // Office Open XML, or the old Word format for a ".doc" name; any other name gets ".docx".
    const CString path = kv::office::WordDocumentPath(request.path);
    const CSize coursePage(kv::GetCoursePageWidth(), kv::GetCoursePageHeight());
    kv::office::DocxWriter writer;
    view.BeginWait();
    for (;;) {
        bool more = false;
        CMetaMPage* screen = Next(more);
        if (screen == nullptr) {
            break;
        }
        const CSize render = PrintRenderSize(screen, coursePage);
        const std::string bytes = view.TakeScreenPicture(screen, render);
        // A screen without a picture is left out together with its caption, and the job goes on.
        if (!bytes.empty()) {
            writer.AddPicture(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), "jpeg", render.cx,
                              render.cy);
            writer.AddParagraph(CString());
            // The caption counts from one: index 0 is shown as 1.
            writer.AddParagraph(PrintCaption(screen->GetIndex() + 1, screen->GetName()));
            writer.AddParagraph(CString());
            writer.AddParagraph(CString());
        }
        if (!more) {
            break;
        }
    }
    // Both ways out of the loop arrive here, so the author's screen is restored before the
    // document is saved.
    view.EndScreenPictures();
    CString error;
    const bool saved = kv::office::SaveWordDocument(writer, path, error);
    // Ends the wait before any message box or opened document, whether the save succeeded or not.
    view.EndWait();
    if (!saved) {
        view.Tell(CString::Formatted(u"Could not save the document \"%s\": %s", path, error),
                  MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (request.openOnCompletion) {
        if (!view.OpenDocument(path)) {
            view.Tell(CString::Formatted(u"Could not open the document \"%s\"", path),
                      MB_OK | MB_ICONEXCLAMATION);
        }
        return;
    }
    view.Tell(CString::Formatted(u"Print completed to Word document \"%s\"", path),
              MB_OK | MB_ICONINFORMATION);
}
} // namespace kv::editor
