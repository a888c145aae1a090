// "Import document(s) now" as the Import view runs it, for the view and for tools without a
// window: the importer over the topics (decks through the program's deck importers), then the
// glossary documents.
#pragma once

#include "platform/base/collections/PtrList.h"
#include "platform/base/core/Types.h"
#include "platform/base/strings/CString.h"

#include <vector>

class CKestrovaDoc;
class CTopic;

namespace kv::import {
struct TopicsImported {
    BOOL completed = FALSE; // the importer reached its end
    int glossaryEntries = 0;
    std::vector<CString> unplacedPictures;
};

// A menu-based course gets the main menu and one topic screen per topic.
TopicsImported ImportTopics(CKestrovaDoc& doc, CTypedPtrList<CPtrList, CTopic*>& topics, BOOL menu);
// The items made from the course's glossary documents.
int ImportGlossaryDocuments(CKestrovaDoc& doc);
} // namespace kv::import
