// The Edit view's Tools commands: find and replace, search words, spelling, accessibility and
// remediation.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/gfx/GdiTypes.h"

class CEditFrmVw;

namespace kv::editor {
class ToolCommands {
public:
    explicit ToolCommands(CEditFrmVw& view) : m_view(view) {}

    void OnSearchAndReplace();
    void OnToolsSpellCheckThisPage();
    void OnToolsSpellCheckProject();
    void SetSpellingLanguage(UINT commandId);
    UINT GetSpellingLanguage() const;
    void EditRemediation();
    void OnToolsCheckAccessibility();
    void OnShowAllSearchWords();
    void OnSearchWords();

private:
    CEditFrmVw& m_view;
};
} // namespace kv::editor
