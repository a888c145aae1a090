// KV_ASAN is 1 in builds with AddressSanitizer (gcc and clang name it apart).
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define KV_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_ASAN 1
#endif
#endif
