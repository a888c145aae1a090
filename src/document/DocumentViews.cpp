#include "document/DocumentViews.h"

namespace kv {
namespace {
DocumentViews* g_views = nullptr;
}

DocumentViews& GetDocumentViews() {
    static DocumentViews none;
    return g_views ? *g_views : none;
}

DocumentViews* SetDocumentViews(DocumentViews* views) {
    DocumentViews* previous = g_views;
    g_views = views;
    return previous;
}
} // namespace kv
