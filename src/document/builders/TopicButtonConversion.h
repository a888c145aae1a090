// The main-menu topic buttons of older courses (small and large) become a topic picture, a
// completion mark and a topic label on the same screen, placed as the button laid them out.
#pragma once

class CComponentBase;
class CKestrovaDoc;
class CMetaMPage;

namespace kv {
// Adds the button's replacements to the screen; the caller deletes the button.
void ConvertTopicButton(CKestrovaDoc& doc, CMetaMPage* screen, CComponentBase* button);
} // namespace kv
