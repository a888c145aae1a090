// The frame of the publish snippets that some kinds fill from installed template files.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/Geometry.h"

namespace kv {
// Application folder (GetAppFolder) + "source/PlaceHolderText/" + relative path.
CString SnippetTemplatePath(const CString& relativePath);

// Reads the template whole as ANSI text with CR LF turned into LF into out. When it cannot be
// read, shows "FATAL Error: <className>: Could not open file\n<path>", leaves out unchanged and
// returns false.
bool ReadSnippetTemplate(const CString& path, const char* className, CString& out);

// Replaces <~left~>, <~top~>, <~width~> and <~height~> by the rectangle's values.
void ReplaceRectPlaceholders(CString& text, const RECT& rect);
} // namespace kv
