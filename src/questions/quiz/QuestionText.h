// Texts of question objects as the publisher and the validity rules read them: stored texts are
// RTF or plain (kv::IsRtfText); these helpers see their plain text.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// The plain text of a stored text: RTF is read by the rich-text engine, plain text is kept.
CString QuestionPlainText(const CString& text);
// TRUE when the plain text is empty (what the panels test).
bool IsEmptyQuestionText(const CString& text);
// TRUE when the plain text holds nothing but white space.
bool IsBlankQuestionText(const CString& text);
// The number of options up to and including the last one whose trimmed plain text is not empty.
int CountPublishedOptions(const CString* options, int count);
} // namespace kv
