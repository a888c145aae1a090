/*
 * Text input and output for the publish targets, built on whole-file reads and writes. Templates
 * come in through the ANSI code page and are normalised to LF by WithLfOnly, which the line
 * splitter and the UTF-8 writer apply again to whatever text they are given. The ANSI writer
 * changes no line ends, so its caller decides them.
 */
#include "publish/targets/TargetFiles.h"

#include "platform/base/files/FileBytes.h"
#include "platform/base/files/Path.h"
#include "platform/base/strings/CodePage.h"
#include "platform/base/system/SystemError.h"
#include "shell/ProgramInfo.h"

namespace kv::targets {
CString InstalledFile(const CString& relative) {
    return ResolveExistingPath(GetAppFolder() + relative);
}

CString WithLfOnly(const CString& text) {
    CString out = text;
    // Pairs go first; replacing lone CRs first would turn each CR LF into two line ends.
    out.Replace(u"\r\n", u"\n");
    out.Replace(u'\r', u'\n');
    return out;
}

std::vector<CString> SplitLines(const CString& text) {
    std::vector<CString> lines;
    const CString t = WithLfOnly(text);
    int start = 0;
    while (start < t.GetLength()) {
        int end = t.Find(u'\n', start);
        if (end < 0) {
            end = t.GetLength();
        }
        // "a\n\nb\n" gives "a", "" and "b": an empty line is kept, a final line end adds no extra
        // line, and an empty text gives no lines.
        lines.push_back(t.Mid(start, end - start));
        start = end + 1;
    }
    return lines;
}

BOOL ReadTemplateText(const CString& path, CString& text) {
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) {
        return FALSE;
    }
    text = WithLfOnly(AnsiToString(bytes));
    return TRUE;
}

BOOL WriteUtf8Text(const CString& path, const CString& text, bool withBom, CString& error) {
    std::string bytes = withBom ? "\xEF\xBB\xBF" : "";
    bytes += WithLfOnly(text).ToUtf8();
    if (!WriteFileAtomic(path, bytes)) {
        // The system error is fetched straight after the failed write, before another call can
        // replace it.
        error = CString::Formatted(u"Could not write %s: %s", path, GetSystemErrorText(GetLastSystemError()));
        return FALSE;
    }
    return TRUE;
}

BOOL WriteAnsiText(const CString& path, const CString& text) {
    return WriteFileAtomic(path, StringToAnsi(text));
}
} // namespace kv::targets
