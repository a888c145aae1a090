/*
 * Loads template text for snippets, fills in rectangle values and gathers read failures. The
 * SnippetFailures objects of a thread form a stack through m_outer, with the innermost in
 * g_snippetFailures; ReadSnippetTemplate adds to that one alone. They must therefore end in the
 * reverse order of their creation, on the thread that made them, as scoped locals do.
 */
#include "objects/SnippetTemplate.h"

#include "shell/ProgramInfo.h"

#include "platform/base/files/FileBytes.h"
#include "platform/base/files/Path.h"
#include "platform/base/strings/CodePage.h"
#include "platform/base/system/MessageBox.h"

namespace kv {
namespace {
thread_local SnippetFailures* g_snippetFailures = nullptr;
} // namespace

SnippetFailures::SnippetFailures() : m_outer(g_snippetFailures) {
    g_snippetFailures = this;
}
SnippetFailures::~SnippetFailures() {
    g_snippetFailures = m_outer;
}
SnippetFailures* SnippetFailures::Current() {
    return g_snippetFailures;
}

CString SnippetTemplatePath(const CString& relativePath) {
    return PathJoin(PathJoin(GetAppFolder(), u"source/PlaceHolderText"), relativePath);
}

bool ReadSnippetTemplate(const CString& path, const char* className, CString& out) {
    std::string bytes;
    if (!ReadFileBytes(ResolveExistingPath(path), bytes)) {
        CString message;
        message.Format(u"FATAL Error: %s: Could not open file\n%s", className, path);
        AfxMessageBox(message);
        // With no SnippetFailures alive, the message box and the false result are the only report.
        if (SnippetFailures* failures = SnippetFailures::Current()) {
            failures->Add(CString::Formatted(u"%s: Could not open file %s", className, path));
        }
        return false;
    }
    CString text = AnsiToString(bytes);
    text.Replace(u"\r\n", u"\n");
    out = text;
    return true;
}

void ReplaceRectPlaceholders(CString& text, const RECT& rect) {
    // CRect supplies Width and Height: left 36 and right 110 give a <~width~> of 74.
    const CRect r(rect);
    text.Replace(u"<~left~>", CString::Formatted(u"%d", r.left));
    text.Replace(u"<~top~>", CString::Formatted(u"%d", r.top));
    text.Replace(u"<~width~>", CString::Formatted(u"%d", r.Width()));
    text.Replace(u"<~height~>", CString::Formatted(u"%d", r.Height()));
}
} // namespace kv
