// System libraries opened on first use (dlopen) instead of being linked, so that start-up does
// not load them nor what they load in turn. Their functions are bound by name into a table of
// pointers; a missing library or function leaves no table and a sentence that names it.
#pragma once

#include "platform/base/strings/CString.h"

#include <mutex>
#include <string>
#include <vector>

namespace kv {
// Opens libraries and looks up their functions; keeps the first failure.
class LibraryBinder {
public:
    // soname: the name the dynamic loader finds the library by ("libcurl.so.4").
    bool Open(const std::string& soname);
    // Looks the function up in the libraries opened so far.
    template <class Function> void Bind(Function*& function, const char* symbol) {
        function = reinterpret_cast<Function*>(Find(symbol));
    }
    bool Failed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }

private:
    void* Find(const char* symbol);

    std::vector<void*> m_handles;
    std::string m_error;
};

// The sentence for a feature whose libraries could not be loaded; it is also written to the log
// (standard error), once per feature as LazyLibrary loads once.
CString ReportLibraryUnavailable(const char* feature, const std::string& cause);

// Functions (a struct of function pointers) bound from libraries on first use, once per process;
// the libraries stay loaded until the process ends.
template <class Functions> class LazyLibrary {
public:
    using BindAll = void (*)(LibraryBinder&, Functions&);
    // Sets the library up once bound (its global init); the cause of a failure, or nullptr.
    using StartUp = const char* (*)(const Functions&);

    // feature: what the libraries are for, in the message ("libcurl (network transfers)").
    LazyLibrary(const char* feature, std::vector<std::string> sonames, BindAll bind, StartUp start = nullptr)
        : m_feature(feature), m_sonames(std::move(sonames)), m_bind(bind), m_start(start) {}

    // The bound functions; nullptr when a library or a function is missing (Error says which).
    const Functions* Get() {
        std::call_once(m_once, [this] { Load(); });
        return m_error.IsEmpty() ? &m_functions : nullptr;
    }
    // Why Get answers nullptr ("" while it does not); loads the libraries when not done yet.
    CString Error() {
        Get();
        return m_error;
    }
    // Tests: other library names, set before the first Get.
    void UseLibrariesForTesting(std::vector<std::string> sonames) { m_sonames = std::move(sonames); }

private:
    void Load() {
        LibraryBinder binder;
        for (const std::string& soname : m_sonames) {
            if (!binder.Open(soname)) {
                break;
            }
        }
        if (!binder.Failed()) {
            m_bind(binder, m_functions);
        }
        const char* notStarted = !binder.Failed() && m_start ? m_start(m_functions) : nullptr;
        if (binder.Failed() || notStarted) {
            m_functions = Functions{};
            m_error = ReportLibraryUnavailable(m_feature, binder.Failed() ? binder.Error() : notStarted);
        }
    }

    const char* m_feature;
    std::vector<std::string> m_sonames;
    BindAll m_bind;
    StartUp m_start;
    std::once_flag m_once;
    Functions m_functions{};
    CString m_error;
};
} // namespace kv
