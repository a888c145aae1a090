// Escaping of document texts for the places published files put them.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/base/strings/JsEscaping.h"
#include "platform/base/strings/MarkupEscaping.h"

namespace kv {
// For a double-quoted script string in the preferences script: LF as \n, CR dropped, backslash
// doubled, tab as one blank, double quote as \"; the result trimmed at both ends.
void EscapeScriptText(const CString& text, CString& out);
CString EscapedScriptText(const CString& text);

// The JavaScript, HTML and XML escapers are in JsEscaping.h and MarkupEscaping.h.
} // namespace kv
