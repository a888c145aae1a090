// The two text box kinds in a page: the positioned frame with its content, the fade commands and
// the speech-bubble description.
#pragma once

#include "platform/rtf/Story.h"
#include "publish/pages/PageContext.h"

class CComponentTextbox;
class CComponentTextbox2;

namespace kv {
struct TextEffects;

void WriteTextboxHtml(TextOutput& out, CComponentTextbox& box, int number, PageContext& context);
void WriteTextbox2Html(TextOutput& out, CComponentTextbox2& box, int number, PageContext& context);
void AppendTextboxFadeScript(CString& list, const TextEffects& effects, int number);
// The bubble's entry of the page's "speechbubbles" list.
CString GetSpeechBubbleDescription(CComponentTextbox2& box, int number);
// The Textbox2 story as the page's script literal: its link codes as run-time calls, its lists in
// the text's colour, each line its own string.
CString Textbox2Markup(const rtf::Story& story, const PageContext& context);
} // namespace kv
