// The Edit view's insertions of the button bar and its drop-down menus: text boxes, tables,
// media, links, speech bubbles, imported documents, glossary and layout screens.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/gfx/GdiTypes.h"

class CEditFrmVw;

namespace kv::editor {
class InsertCommands {
public:
    explicit InsertCommands(CEditFrmVw& view) : m_view(view) {}

    void OnImportNewDocument();
    // A glossary screen for the term with its text, the glossary folder's last child.
    void AddGlossaryScreen(const CString& term, const CString& text);
    void OnAddTableButton();
    void AddMedia(UINT kind);
    void OnAddExcelChart();
    void OnAddLinkButton();
    void OnAddScreens();
    void OnAddQuestion();
    void OnAddActivity();
    void OnAddText();
    void OnInsertHtmlTextbox();
    void OnAddMediaButton();
    void OnAddSpeechBubble();
    // A speech bubble text box of the shape on the current screen; nothing without one.
    void AddSpeechBubble(int shape);
    // Ctrl+F1 .. Ctrl+F12: a layout screen after the current one.
    void AddLayoutScreen(UINT key);

private:
    CEditFrmVw& m_view;
};
} // namespace kv::editor
