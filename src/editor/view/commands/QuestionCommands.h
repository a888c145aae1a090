// The Edit view's insertions of question screens, from the menus, the keys and a CSV file.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/gfx/GdiTypes.h"

class CEditFrmVw;

namespace kv::editor {
class QuestionCommands {
public:
    explicit QuestionCommands(CEditFrmVw& view) : m_view(view) {}

    void OnInsertCompleteParagraph();
    void OnFillInTheBlanks();
    void OnMatchThePairs();
    void OnMultipleChoice();
    void OnInsertTrueFalse();
    void OnInsertPartsIdentification();
    void OnInsertFreeFormText();
    void OnInsertFlashQuestion();
    void OnInsertLikertQuestion();
    void AddDropdownQuestion();
    void OnAddBranchingQuestion();
    void OnImportCsvQuestions();
    void OnAddRemediation();
    // Ctrl+Alt+F1 .. F10: the question kinds.
    bool InsertQuestionForKey(UINT key);

private:
    CEditFrmVw& m_view;
};
} // namespace kv::editor
