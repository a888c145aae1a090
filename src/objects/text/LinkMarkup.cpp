/*
 * Builds, searches for and parses the six-character link markers, and tests or sets the formatting
 * that hides them or shows a link. Ranges are half-open character positions in the model's text.
 * The functions keep no state of their own, but ReplaceRange moves the model's selection.
 */
#include "objects/text/LinkMarkup.h"

namespace kv {

const char* const kNoFreeLinkNumberMessage =
    "This text already has 9999 links. Delete a link before you add another.";

namespace links {

// Number 7 gives "[0007#". The format pads but does not cut, so a number above 9999 would break
// the fixed marker length.
CString Prefix(int number) {
    return CString::Formatted("[%04d#", number);
}
CString Suffix(int number) {
    return CString::Formatted("#%04d]", number);
}

int Find(const rtf::RichEditModel& m, const CString& what, int from) {
    FINDTEXTEX ft;
    // An end of -1 means the end of the text.
    ft.chrg = CHARRANGE{std::max(0, from), -1};
    ft.lpstrText = what;
    return m.FindText(FR_DOWN | FR_MATCHCASE, &ft);
}

int FindBack(const rtf::RichEditModel& m, const CString& what, int from) {
    FINDTEXTEX ft;
    // Without FR_DOWN the search runs backward from cpMin to 0.
    ft.chrg = CHARRANGE{std::max(0, from), 0};
    ft.lpstrText = what;
    return m.FindText(FR_MATCHCASE, &ft);
}

bool AllHidden(const rtf::RichEditModel& m, int a, int b) {
    const rtf::Story& s = m.GetStory();
    // An empty or out-of-bounds range answers false, so callers can probe beyond a possible marker
    // without checking the length first.
    if (a < 0 || b > s.Length() || a >= b) {
        return false;
    }
    bool all = true;
    s.ForEachRun(a, b, [&](int, int, const rtf::CharFormat& f) { all = all && f.hidden; });
    return all;
}

bool AllLinked(const rtf::RichEditModel& m, int a, int b) {
    const rtf::Story& s = m.GetStory();
    if (a < 0 || b > s.Length() || a >= b) {
        return false;
    }
    bool all = true;
    s.ForEachRun(a, b, [&](int, int, const rtf::CharFormat& f) { all = all && f.link; });
    return all;
}

void SetHidden(rtf::RichEditModel& m, int a, int b, bool on) {
    CHARFORMAT2 cf;
    // The mask limits the change to the hidden effect; other formatting in the range stays.
    cf.dwMask = CFM_HIDDEN;
    cf.dwEffects = on ? CFE_HIDDEN : 0;
    m.SetRangeCharFormat(a, b, cf);
}

void SetLinkEffect(rtf::RichEditModel& m, int a, int b, bool on) {
    CHARFORMAT2 cf;
    cf.dwMask = CFM_LINK;
    cf.dwEffects = on ? CFE_LINK : 0;
    m.SetRangeCharFormat(a, b, cf);
}

void ReplaceRange(rtf::RichEditModel& m, int a, int b, const CString& text) {
    m.SetSel(a, b);
    m.ReplaceSel(text, FALSE);
}

int MarkerNumber(const CString& marker, char16_t kind) {
    if (marker.GetLength() != kLinkMarkerLength) {
        return -1;
    }
    // Any kind other than '[' is parsed as a suffix.
    const char16_t open = kind == '[' ? u'[' : u'#';
    const char16_t close = kind == '[' ? u'#' : u']';
    if (marker[0] != open || marker[5] != close) {
        return -1;
    }
    int n = 0;
    for (int i = 1; i <= 4; ++i) {
        char16_t c = marker[i];
        if (c < '0' || c > '9') {
            return -1;
        }
        // Leading zeros drop out: "0042" runs through 0, 0, 4 and 42.
        n = n * 10 + (c - '0');
    }
    return n;
}

} // namespace links
} // namespace kv
