/*
 * Fills a table of libcurl function pointers at run time and hands it out through one process-wide
 * loader. Callers check CurlLibrary().Get() first; Curl() then reads the same table.
 */
#include "platform/net/CurlLibrary.h"

namespace kv::net {
namespace {
void BindCurl(LibraryBinder& lib, CurlFunctions& f) {
    lib.Bind(f.global_init, "curl_global_init");
    lib.Bind(f.easy_init, "curl_easy_init");
    lib.Bind(f.easy_setopt, "curl_easy_setopt");
    lib.Bind(f.easy_perform, "curl_easy_perform");
    lib.Bind(f.easy_cleanup, "curl_easy_cleanup");
    lib.Bind(f.easy_escape, "curl_easy_escape");
    lib.Bind(f.easy_strerror, "curl_easy_strerror");
    lib.Bind(f.free, "curl_free");
}

// A null return means success; otherwise the text is the reason.
const char* StartCurl(const CurlFunctions& f) {
    return f.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? nullptr : "curl_global_init failed";
}
} // namespace

LazyLibrary<CurlFunctions>& CurlLibrary() {
    // Never destroyed: other threads may still call into it while the process exits.
    static auto* library = new LazyLibrary<CurlFunctions>("libcurl (network transfers)", {KV_SONAME_CURL},
                                                          &BindCurl, &StartCurl);
    return *library;
}

// Dereferences without a check, so a failed load must be caught before this is called.
const CurlFunctions& Curl() {
    return *CurlLibrary().Get();
}
} // namespace kv::net
