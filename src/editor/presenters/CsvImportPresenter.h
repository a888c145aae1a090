// "Import questions from CSV file...": one question screen per line of the chosen file, each after
// the one before, made by the same builders as the question commands.
#pragma once

#include "editor/course/CsvQuestions.h"
#include "editor/presenters/ScreenInsertion.h"

class CKestrovaDoc;

namespace kv::editor {
class CsvImportView : public ScreenInsertionView {
public:
    // The file chosen in the open dialog; false when it was cancelled.
    virtual bool ChooseCsvFile(CString& path) = 0;
    // A message box with an exclamation mark.
    virtual void Warn(const CString& message) = 0;
    virtual void RefreshThumbs() = 0;
    // After the last screen of an import: the lists of screens, their numbers and the menu links
    // are brought up to date once for all the screens inserted.
    virtual void FinishImport() = 0;

protected:
    ~CsvImportView() = default;
};

// The most questions one import takes: a file that holds more imports these and says so.
constexpr int kCsvQuestionLimit = 1000;

// The screen of one question after `after`, with the outline id; null when the builder makes none.
CMetaMPage* BuildCsvQuestionScreen(CKestrovaDoc& course, const CsvQuestion& question, const CString& id,
                                   CMetaMPage* after);
// The object the canvas selects on the new screen (-1: none).
int CsvQuestionSelectType(CsvQuestionKind kind);

class CsvImportPresenter {
public:
    CsvImportPresenter(CKestrovaDoc& course, CsvImportView& view) : m_course(course), m_view(view) {}
    void Import();

private:
    CKestrovaDoc& m_course;
    CsvImportView& m_view;
};
} // namespace kv::editor
