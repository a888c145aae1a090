/*
 * Fills a table of poppler functions at run time and opens PDF files through it. A caller gets the
 * document and the table together, since the document can only be read through those functions.
 */
#include "platform/media/PopplerLibrary.h"

#include "platform/base/files/Path.h"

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
    static auto* library =
        new LazyLibrary<PopplerFunctions>("poppler (PDF pages)", {KV_SONAME_POPPLER_GLIB}, &BindPoppler);
    return *library;
}

PopplerDocument* OpenPopplerDocument(const CString& path, const PopplerFunctions*& poppler) {
    const std::string resolved = ResolveExistingPath(path).ToUtf8();
    // Tested first, so a missing file does not cause the library to be loaded.
    if (!g_file_test(resolved.c_str(), G_FILE_TEST_IS_REGULAR)) {
        return nullptr;
    }
    poppler = PopplerLibrary().Get();
    if (poppler == nullptr) {
        return nullptr;
    }
    // Poppler opens a URI, not a path, and the conversion fails for a relative path.
    gchar* uri = g_filename_to_uri(resolved.c_str(), nullptr, nullptr);
    if (uri == nullptr) {
        return nullptr;
    }
    GError* error = nullptr;
    PopplerDocument* document = poppler->document_new_from_file(uri, nullptr, &error);
    g_free(uri);
    // The error's details are dropped; a null document is the caller's only sign of failure.
    g_clear_error(&error);
    return document;
}
} // namespace kv::media
