/*
 * Splits command lines into arguments, runs programs from them and opens the update page. A
 * command line given as text is split first and then takes the same route as a ready list, so both
 * forms share one check and one way of starting.
 */
#include "shell/Processes.h"

#include "platform/base/strings/UrlEncoding.h"
#include "platform/base/system/Process.h"

#ifndef KV_UPDATE_PAGE_ADDRESS
#define KV_UPDATE_PAGE_ADDRESS ""
#endif

namespace kv {
namespace {
bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

} // namespace

std::vector<CString> SplitCommandLine(const CString& commandLine) {
    std::vector<CString> arguments;
    const int n = commandLine.GetLength();
    int i = 0;
    while (i < n) {
        while (i < n && IsBlank(commandLine[i])) {
            ++i;
        }
        if (i >= n) {
            break;
        }
        CString argument;
        bool quoted = false;
        // One pass handles a run of backslashes and the character after it; a blank ends the
        // argument only outside quotes.
        while (i < n && (quoted || !IsBlank(commandLine[i]))) {
            int backslashes = 0;
            while (i < n && commandLine[i] == u'\\') {
                ++backslashes;
                ++i;
            }
            if (i < n && commandLine[i] == u'"') {
                // Three backslashes and a quote give 3 / 2 = 1 backslash and, the count being odd,
                // a literal quote; two give one backslash and switch quoting.
                argument += CString(u'\\', backslashes / 2);
                if (backslashes % 2 == 1) {
                    argument += u'"';
                } else {
                    quoted = !quoted;
                }
                ++i;
            } else {
                argument += CString(u'\\', backslashes);
                // After trailing backslashes an unquoted blank is left unread, so that the outer
                // loop ends the argument there.
                if (i < n && (quoted || !IsBlank(commandLine[i]))) {
                    argument += commandLine[i];
                    ++i;
                }
            }
        }
        // Added even when empty, so a pair of quotes with nothing between them still counts as an
        // argument.
        arguments.push_back(argument);
    }
    return arguments;
}

BOOL RunCommandAndWait(const std::vector<CString>& arguments) {
    if (arguments.empty() || arguments.front().IsEmpty()) {
        return FALSE;
    }
    return RunProcessAndWait(arguments, ProcessWindow::Hidden);
}

BOOL RunCommandAndWait(const CString& commandLine) {
    return RunCommandAndWait(SplitCommandLine(commandLine));
}

CString UpdatePageAddressFor(const CString& page, const CString& version) {
    if (page.IsEmpty()) {
        return CString();
    }
    // The version is encoded so that characters such as '&' or '#' in it cannot end the query
    // value early.
    return page + "?ver=" + PercentEncodeComponent(version);
}

CString GetUpdatePageAddress(const CString& version) {
    return UpdatePageAddressFor(CString(KV_UPDATE_PAGE_ADDRESS), version);
}

BOOL CheckForUpdates(const CString& version) {
    const CString address = GetUpdatePageAddress(version);
    return !address.IsEmpty() && OpenWithDefaultApplication(address);
}
} // namespace kv
