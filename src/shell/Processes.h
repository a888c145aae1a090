// Running other programs and waiting for them, and opening the update page.
#pragma once

#include "platform/base/strings/CString.h"

#include <vector>

namespace kv {
// Splits a command line into its arguments by the usual rules of such lines: blanks separate
// arguments outside double quotes; 2n backslashes before a quote give n backslashes and the quote
// opens or closes a quoted part, 2n+1 give n backslashes and a literal quote; other backslashes
// are kept. No other character means anything.
std::vector<CString> SplitCommandLine(const CString& commandLine);
// Starts the command line's program (its first argument, looked up in PATH when it holds no
// '/') hidden, never through a shell, and waits until it ends; TRUE when it was started. The
// program's exit code is not looked at.
BOOL RunCommandAndWait(const CString& commandLine);
BOOL RunCommandAndWait(const std::vector<CString>& arguments);

// The update page's address for the version: page with the query value "ver" carrying the
// version; empty when page is.
CString UpdatePageAddressFor(const CString& page, const CString& version);
// The same for the build's update-page address (KV_UPDATE_PAGE_ADDRESS, empty unless the build
// names one).
CString GetUpdatePageAddress(const CString& version);
// Opens the update page for the version with the desktop's default browser, without waiting;
// FALSE, opening nothing, without an update address.
BOOL CheckForUpdates(const CString& version);
} // namespace kv
