// New activity screens: an empty activity screen, the activity over the base page and its
// heading picture at the bottom, inserted into the main screens after a given screen.
#pragma once

#include "platform/base/strings/CString.h"

class CKestrovaDoc;
class CMetaMPage;

namespace kv {
// The activity of the type code (29, 31 to 36); nullptr, with no screen made, for a code without
// a registered kind.
CMetaMPage* AddActivityScreen(CKestrovaDoc& doc, int typeCode, const CString& name, const CString& outlineKey,
                              CMetaMPage* after);
CMetaMPage* AddCrosswordScreen(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                               CMetaMPage* after);
CMetaMPage* AddWordsearchScreen(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                                CMetaMPage* after);
CMetaMPage* AddTicTacKnowScreen(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                                CMetaMPage* after);
CMetaMPage* AddJigsawScreen(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                            CMetaMPage* after);
CMetaMPage* AddSliderScreen(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                            CMetaMPage* after);
CMetaMPage* AddHangmanScreen(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                             CMetaMPage* after);
CMetaMPage* AddMemoryScreen(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                            CMetaMPage* after);
} // namespace kv
