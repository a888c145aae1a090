// The frame of the publish snippets that some kinds fill from installed template files.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"

#include <vector>

namespace kv {
// Application folder (GetAppFolder) + "source/PlaceHolderText/" + relative path.
CString SnippetTemplatePath(const CString& relativePath);

// Reads the template whole as ANSI text with CR LF turned into LF into out. When it cannot be
// read, shows "FATAL Error: <className>: Could not open file\n<path>", leaves out unchanged and
// returns false.
bool ReadSnippetTemplate(const CString& path, const char* className, CString& out);

// While one lives (on this thread), every template that ReadSnippetTemplate cannot read is also
// recorded in it, so that a writer can fail the object whose snippet stayed unwritten.
class SnippetFailures {
public:
    SnippetFailures();
    ~SnippetFailures();
    SnippetFailures(const SnippetFailures&) = delete;
    SnippetFailures& operator=(const SnippetFailures&) = delete;

    // "<className>: Could not open file <path>", one a template.
    const std::vector<CString>& Texts() const { return m_texts; }
    void Add(const CString& text) { m_texts.push_back(text); }
    // The innermost one alive, or nullptr.
    static SnippetFailures* Current();

private:
    SnippetFailures* m_outer;
    std::vector<CString> m_texts;
};

// Replaces <~left~>, <~top~>, <~width~> and <~height~> by the rectangle's values.
void ReplaceRectPlaceholders(CString& text, const RECT& rect);
} // namespace kv
