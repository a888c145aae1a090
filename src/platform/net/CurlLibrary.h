// libcurl, loaded (dlopen) and set up on first use rather than at the program's start.
#pragma once

#include "platform/base/system/LazyLibrary.h"

#include <curl/curl.h>

namespace kv::net {
struct CurlFunctions {
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_perform) easy_perform;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_escape) easy_escape;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_free) free;
};

// libcurl, loaded and set up (curl_global_init) on its first Get; nullptr when it cannot be (then
// Error says why).
LazyLibrary<CurlFunctions>& CurlLibrary();
// The functions, once CurlLibrary().Get() answered them.
const CurlFunctions& Curl();
} // namespace kv::net
