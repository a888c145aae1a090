// The two text box kinds in a page: the positioned frame with its content, the fade commands and
// the speech-bubble description.
#pragma once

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
// The Textbox2 body markup with its link codes, lists and lines made ready for the page.
CString RewriteTextbox2Markup(const CString& body, const PageContext& context);
} // namespace kv
