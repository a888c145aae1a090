/*
 * Moves whole text files between bytes on disk and wide strings, holding the entire content in
 * memory; the ANSI conversion ends in the same UTF-8 writer that other callers use.
 */
#include "shell/TextFiles.h"

#include "platform/base/files/FileBytes.h"
#include "platform/base/strings/CodePage.h"

#include <algorithm>
#include <string>

namespace kv {
BOOL ReadTextFile(const CString& path, CString& text) {
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) {
        return FALSE;
    }
    CString read(MultiByteToWide(CP_ACP, MB_PRECOMPOSED, bytes));
    read.Replace(CString(u"\r\n"), CString(u"\n"));
    text = read;
    return TRUE;
}

BOOL WriteTextFileUTF8(const CString& text, const CString& path) {
    return WriteFileAtomic(path, WideToMultiByte(CP_UTF8, 0, text.str()));
}

int CountFileLines(const CString& path) {
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) {
        return 0;
    }
    // Bytes are counted, not lines: "a\nb" gives 1, because its last line has no line feed.
    return static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
}

BOOL ConvertTextFileToUTF8(const CString& path) {
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) {
        return FALSE;
    }
    const CString text(MultiByteToWide(CP_ACP, MB_PRECOMPOSED, bytes));
    CString result;
    int start = 0;
    while (start < text.GetLength()) {
        int end = text.Find(u'\n', start);
        if (end < 0) {
            end = text.GetLength();
        }
        CString line = text.Mid(start, end - start);
        // This also removes the CR of a CR LF end, so "a \r\n\r\nb" comes out as "a\nb\n".
        line.TrimRight();
        if (!line.IsEmpty()) {
            result += line;
            result += u'\n';
        }
        // Steps over the line feed; after a last line without one, start passes the length and the
        // loop ends.
        start = end + 1;
    }
    return WriteTextFileUTF8(result, path);
}
} // namespace kv
