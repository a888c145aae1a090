#include "platform/media/PopplerLibrary.h"

namespace kv::media {
namespace {
void BindPoppler(LibraryBinder& lib, PopplerFunctions& f) {
    lib.Bind(f.document_new_from_file, "poppler_document_new_from_file");
    lib.Bind(f.document_get_n_pages, "poppler_document_get_n_pages");
    lib.Bind(f.document_get_page, "poppler_document_get_page");
    lib.Bind(f.page_get_size, "poppler_page_get_size");
    lib.Bind(f.page_render, "poppler_page_render");
}
} // namespace

LazyLibrary<PopplerFunctions>& PopplerLibrary() {
    // Never destroyed: other threads may still call into it while the process exits.
    static auto* library = new LazyLibrary<PopplerFunctions>("poppler (PDF pages)", {KV_SONAME_POPPLER_GLIB}, &BindPoppler);
    return *library;
}
} // namespace kv::media
