// Character and paragraph formats the text kinds give their rich text.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/rtf/RichEditModel.h"
#include "platform/rtf/RichTextControl.h"

namespace kv {
// The default character format: face, height in twips, colour; with clearStyles bold, italic and
// underline off, else bold alone.
void ApplyDefaultCharFormat(rtf::RichEditModel& edit, const CString& face, int heightTwips, COLORREF colour,
                            bool clearStyles);
// Paragraph alignment (PFA_ values) of the selection.
void ApplyAlignment(rtf::RichEditModel& edit, int alignment);
// The whole text as RTF. The engine's writer cannot write a text without characters whose
// default format has a colour of its own; such a text is written with automatic colours, which
// changes nothing that can be seen (the loader gives every text its default font again).
CString RtfOf(const rtf::RichEditModel& edit);
// The same story, written the same way, in the control's own form, one character per byte.
CString NativeContentOf(const rtf::RichTextControl& control);

// The text without paragraph marks and hidden characters is empty.
bool HasNoVisibleText(const rtf::RichEditModel& edit);
// The visible text (hidden markers left out), paragraphs as CR LF: what a reader of the course sees.
CString VisibleText(const rtf::RichEditModel& edit);
} // namespace kv
