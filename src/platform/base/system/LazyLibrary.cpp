/*
 * Opens libraries and resolves functions in them, keeping the first failure as text. Once that
 * text is set, later opens and lookups return at once, so a caller can bind a whole list and check
 * for failure at the end.
 */
#include "platform/base/system/LazyLibrary.h"

#include <dlfcn.h>

#include <cstdio>

namespace kv {
bool LibraryBinder::Open(const std::string& soname) {
    if (Failed()) {
        return false;
    }
    // RTLD_NOW makes unresolved functions fail here instead of at a later call; RTLD_LOCAL keeps
    // the library's symbols out of later libraries' lookups.
    void* handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        // dlerror says "<soname>: <cause>"; the soname comes first here.
        const char* raw = dlerror();
        std::string why = raw ? raw : "";
        if (why.rfind(soname + ": ", 0) == 0) {
            why.erase(0, soname.size() + 2);
        }
        m_error = soname + " could not be loaded (" + (why.empty() ? "not found" : why) + ")";
        return false;
    }
    m_handles.push_back(handle);
    return true;
}

void* LibraryBinder::Find(const char* symbol) {
    if (Failed()) {
        return nullptr;
    }
    for (void* handle : m_handles) {
        // Libraries are asked in the order they were opened, and the first match wins.
        if (void* address = dlsym(handle, symbol)) {
            return address;
        }
    }
    m_error = std::string("the function ") + symbol + " is missing from the installed libraries";
    return nullptr;
}

CString ReportLibraryUnavailable(const char* feature, const std::string& cause) {
    CString text = CString::FromUtf8(std::string(feature) + " is not available: " + cause + ".");
    std::fprintf(stderr, "kestrova: %s\n", text.ToUtf8().c_str());
    return text;
}
} // namespace kv
