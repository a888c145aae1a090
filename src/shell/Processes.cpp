#include "shell/Processes.h"

#include "platform/base/Process.h"

#ifndef KV_UPDATE_PAGE_ADDRESS
#define KV_UPDATE_PAGE_ADDRESS "https://updates.dunmarle.example/kestrova/update"
#endif

namespace kv {
namespace {
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// Percent-encodes everything but the unreserved characters of an address.
CString EncodeQueryValue(const CString& value) {
    CString encoded;
    for (unsigned char byte : value.ToUtf8()) {
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            byte == '-' || byte == '.' || byte == '_' || byte == '~') {
            encoded += static_cast<char16_t>(byte);
        } else {
            encoded.AppendFormat("%%%02X", static_cast<unsigned>(byte));
        }
    }
    return encoded;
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
        while (i < n && (quoted || !IsBlank(commandLine[i]))) {
            int backslashes = 0;
            while (i < n && commandLine[i] == u'\\') {
                ++backslashes;
                ++i;
            }
            if (i < n && commandLine[i] == u'"') {
                argument += CString(u'\\', backslashes / 2);
                if (backslashes % 2 == 1) {
                    argument += u'"';
                } else {
                    quoted = !quoted;
                }
                ++i;
            } else {
                argument += CString(u'\\', backslashes);
                if (i < n && (quoted || !IsBlank(commandLine[i]))) {
                    argument += commandLine[i];
                    ++i;
                }
            }
        }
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

BOOL RunCommandAndWait(const CString& commandLine) { return RunCommandAndWait(SplitCommandLine(commandLine)); }

CString GetUpdatePageAddress(const CString& version) {
    return CString(KV_UPDATE_PAGE_ADDRESS) + "?ver=" + EncodeQueryValue(version);
}

BOOL CheckForUpdates(const CString& version) { return OpenWithDefaultApplication(GetUpdatePageAddress(version)); }
} // namespace kv
