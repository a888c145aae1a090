// The three assessment result screens the importer adds at the end of an assessment: results,
// pass and fail, each with its text, a library picture and a "Print" button.
#pragma once

#include "platform/base/strings/CString.h"

class CKestrovaDoc;
class CMetaMPage;

namespace kv {
CMetaMPage* AddResultsScreen(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                             CMetaMPage* after);
CMetaMPage* AddPassScreen(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                          CMetaMPage* after);
CMetaMPage* AddFailScreen(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                          CMetaMPage* after);
} // namespace kv
