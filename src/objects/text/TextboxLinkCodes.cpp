#include "objects/text/TextboxLinkCodes.h"

#include "shell/CoursePage.h"

namespace kv {
CString EscapeLinkScript(const CString& script) {
    CString out = script;
    out.Replace(u"\\", u"\\\\");
    out.Replace(u"\"", u"\\\"");
    return out;
}

CString MakeLinkCode(const CURLLink& l) {
    if (!l.IsScript && !l.Address.IsEmpty()) {
        return CString::Formatted(u"^U%s^T%s", l.Address, l.Title);
    }
    if (l.Kind != 0 && l.TargetScreenId != -1) {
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
