/*
 * Turns CURLLink records into link codes and back. Writing goes through MakeLinkCode, which picks
 * the marker and escapes scripts; reading goes through ReadLinkCode, which splits the string, and
 * then LinkFromCode, which turns down codes without a target and unescapes scripts.
 * CodeKeepingTarget runs both directions on one record to see whether its target survives. No
 * state is kept between calls, so writer and reader must agree on separators, field order and
 * escaping.
 */
#include "objects/text/TextboxLinkCodes.h"

#include "shell/CoursePage.h"

namespace kv {
namespace {
// A decimal number of at most nine digits after an optional sign; 0 for anything else.
int LinkCodeNumber(const CString& text) {
    CString t = text;
    t.Trim();
    const bool negative = t.GetLength() > 0 && t[0] == u'-';
    const int first = negative ? 1 : 0;
    // Nine digits keep the result within an int; a longer text such as 1234567890 reads as 0.
    if (t.GetLength() - first > 9) {
        return 0;
    }
    long long value = 0;
    for (int i = first; i < t.GetLength(); ++i) {
        if (t[i] < u'0' || t[i] > u'9') {
            return 0;
        }
        value = value * 10 + (t[i] - u'0');
    }
    return static_cast<int>(negative ? -value : value);
}
} // namespace

LinkCodeValues ReadLinkCode(const CString& code) {
    LinkCodeValues v;
    const CString marker = code.Left(2);
    const CString rest = code.Mid(2);
    if (marker == u"^U" || marker == u"^J") {
        v.kind = marker == u"^U" ? LinkCodeValues::kWeb : LinkCodeValues::kScript;
        const int t = rest.Find(u"^T");
        if (t < 0) {
            v.address = rest;
            return v;
        }
        v.address = rest.Left(t);
        const CString after = rest.Mid(t + 2);
        // A second "^T" ends the title and what follows it is dropped: "^Ua^Tb^Tc" gives address
        // "a" and title "b".
        const int further = after.Find(u"^T");
        v.title = further < 0 ? after : after.Left(further);
        return v;
    }
    if (marker == u"^X") {
        v.kind = LinkCodeValues::kScreen;
        int start = 0;
        // Fields the code does not reach keep these values: "^X1;300;200" stops after the third,
        // so the screen id stays -1 and LinkFromCode answers no link.
        int values[4] = {0, 0, 0, -1};
        for (int i = 0; i < 4; ++i) {
            const int semi = rest.Find(u';', start);
            const CString piece = semi < 0 ? rest.Mid(start) : rest.Mid(start, semi - start);
            values[i] = LinkCodeNumber(piece);
            if (semi < 0) {
                start = rest.GetLength();
                break;
            }
            start = semi + 1;
        }
        v.newWindow = values[0] == 1;
        v.width = values[1];
        v.height = values[2];
        v.screenId = values[3];
        // The loop has stepped past four semicolons at most, so later ones belong to the title:
        // "^X0;400;300;12;A;B" gives "A;B".
        v.title = rest.Mid(start);
    }
    return v;
}

namespace {
// Undoes EscapeLinkScript: a backslash before a backslash or a quotation mark goes.
CString UnescapeLinkScript(const CString& escaped) {
    CString out;
    for (int i = 0; i < escaped.GetLength(); ++i) {
        const char16_t c = escaped[i];
        // The pair is consumed together, so a restored backslash is not taken as the start of
        // another escape. A backslash before any other character, or at the end, stays.
        if (c == u'\\' && i + 1 < escaped.GetLength() &&
            (escaped[i + 1] == u'\\' || escaped[i + 1] == u'"')) {
            ++i;
        }
        out += escaped[i];
    }
    return out;
}
} // namespace

std::optional<CURLLink> LinkFromCode(const CString& code) {
    const LinkCodeValues v = ReadLinkCode(code);
    // Text, Number, TextPosition and UseDefaultSize are not part of a code and keep their defaults
    // here.
    CURLLink link;
    link.Title = v.title;
    switch (v.kind) {
    case LinkCodeValues::kWeb:
    case LinkCodeValues::kScript:
        if (v.address.IsEmpty()) {
            return std::nullopt;
        }
        link.Kind = 0;
        link.IsScript = v.kind == LinkCodeValues::kScript;
        link.Address = link.IsScript ? UnescapeLinkScript(v.address) : v.address;
        return link;
    case LinkCodeValues::kScreen:
        if (v.screenId == -1) {
            return std::nullopt;
        }
        link.Kind = 1;
        link.TargetScreenId = v.screenId;
        link.Popup = v.newWindow;
        link.PopupWidth = v.width;
        link.PopupHeight = v.height;
        return link;
    case LinkCodeValues::kNone:
        break;
    }
    return std::nullopt;
}

CString CodeKeepingTarget(const CURLLink& link) {
    // The record's kind decides; what it keeps for the other kinds does not count.
    const bool screen = link.Kind != 0;
    CURLLink only = link;
    if (screen) {
        // MakeLinkCode tests for a web address before it looks at Kind, so a leftover address
        // would turn a screen record into a "^U" code.
        only.Address = CString();
        only.IsScript = FALSE;
    } else {
        only.TargetScreenId = -1;
    }
    const CString code = MakeLinkCode(only);
    const std::optional<CURLLink> back = LinkFromCode(code);
    if (!back || (back->Kind != 0) != screen) {
        return CString();
    }
    // The title and popup values are not compared. The address "a^Tb" comes back as "a", so it
    // yields an empty code.
    const bool same = screen ? back->TargetScreenId == link.TargetScreenId
                             : back->IsScript == link.IsScript && back->Address == link.Address;
    return same ? code : CString();
}

CString EscapeLinkScript(const CString& script) {
    CString out = script;
    // Backslashes must go first: the other way round, the backslash put before a quotation mark
    // would itself be doubled.
    out.Replace(u"\\", u"\\\\");
    out.Replace(u"\"", u"\\\"");
    return out;
}

CString MakeLinkCode(const CURLLink& l) {
    if (!l.IsScript && !l.Address.IsEmpty()) {
        return CString::Formatted(u"^U%s^T%s", l.Address, l.Title);
    }
    if (l.Kind != 0 && l.TargetScreenId != -1) {
        // The default size is written as the page's present numbers, so the code does not follow
        // later changes of the page size.
        const int width = l.UseDefaultSize ? GetCoursePageWidth() : l.PopupWidth;
        const int height = l.UseDefaultSize ? GetCoursePageHeight() : l.PopupHeight;
        return CString::Formatted(u"^X%d;%d;%d;%d;%s", l.Popup ? 1 : 0, width, height, l.TargetScreenId,
                                  l.Title);
    }
    const CString script = EscapeLinkScript(l.Address);
    if (l.IsScript && !script.IsEmpty()) {
        return CString::Formatted(u"^J%s^T%s", script, l.Title);
    }
    return CString();
}
} // namespace kv
