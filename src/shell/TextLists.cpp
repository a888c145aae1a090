/*
 * Cuts texts by moving a start position from one separator to the next, and strips repeated
 * endings. Both splitters append to the caller's list without clearing it.
 */
#include "shell/TextLists.h"

namespace kv {
void SplitCommaList(const CString& text, std::vector<CString>& items) {
    int start = 0;
    while (start <= text.GetLength()) {
        int comma = text.Find(u',', start);
        if (comma < 0) {
            comma = text.GetLength();
        }
        if (comma > start) {
            CString item = text.Mid(start, comma - start);
            item.Trim();
            // Decoding comes after the cut and the trim, so a decoded comma does not split the
            // item: "a&#44;b,c" gives "a,b" and "c".
            item.Replace(CString(u"&#44;"), CString(u","));
            item.Replace(CString(u"&#10;"), CString(u"\n"));
            items.push_back(item);
        }
        start = comma + 1;
    }
}

void SplitString(const CString& text, CStringList& pieces, const CString& separator) {
    if (text.IsEmpty()) {
        return;
    }
    int start = 0;
    if (!separator.IsEmpty()) {
        for (int found = text.Find(separator, start); found >= 0; found = text.Find(separator, start)) {
            CString piece = text.Mid(start, found - start);
            piece.Trim();
            pieces.AddTail(piece);
            start = found + separator.GetLength();
        }
    }
    // With separator ";", "a;" gives one piece, but "a; " gives "a" and an empty string.
    CString rest = text.Mid(start);
    if (!rest.IsEmpty()) {
        rest.Trim();
        pieces.AddTail(rest);
    }
}

void RemoveTrailingString(CString& text, const CString& suffix) {
    // An empty suffix would match forever in the loop below.
    if (text.IsEmpty() || suffix.IsEmpty()) {
        return;
    }
    const int n = suffix.GetLength();
    while (text.GetLength() >= n && text.Right(n) == suffix) {
        text = text.Left(text.GetLength() - n);
    }
}
} // namespace kv
