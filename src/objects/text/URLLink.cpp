/*
 * Fills, resolves and stores one link record. The constructor hands everything to Set, so both
 * assign the same twelve fields. UseDefaultSize only chooses what the two size getters answer; the
 * record's own size stays stored beside it and counts again once the flag is cleared.
 */
#include "objects/text/URLLink.h"

#include "platform/base/files/Archive.h"
#include "shell/CoursePage.h"

CURLLink::CURLLink(const CString& text, int number, int textPosition, int kind, int targetScreenId,
                   const CString& address, BOOL popup, BOOL isScript, BOOL useDefaultSize, int popupHeight,
                   int popupWidth, const CString& title) {
    // The size goes height first, then width; both are plain ints, so a swap would compile
    // unnoticed.
    Set(text, number, textPosition, kind, targetScreenId, address, popup, isScript, useDefaultSize,
        popupHeight, popupWidth, title);
}

void CURLLink::Set(const CString& text, int number, int textPosition, int kind, int targetScreenId,
                   const CString& address, BOOL popup, BOOL isScript, BOOL useDefaultSize, int popupHeight,
                   int popupWidth, const CString& title) {
    Text = text;
    Number = number;
    TextPosition = textPosition;
    Kind = kind;
    TargetScreenId = targetScreenId;
    Address = address;
    Popup = popup;
    IsScript = isScript;
    UseDefaultSize = useDefaultSize;
    PopupHeight = popupHeight;
    PopupWidth = popupWidth;
    Title = title;
}

int CURLLink::GetPopupHeight() const {
    return UseDefaultSize ? kDefaultPopupHeight : PopupHeight;
}

int CURLLink::GetPopupWidth() const {
    return UseDefaultSize ? kv::GetCoursePageWidth() : PopupWidth;
}

void CURLLink::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // No version or field count is written, so both branches must keep the same order and
        // types; a field moved in one of them shifts everything read after it.
        ar << Text << Number << TextPosition << Kind << TargetScreenId << Address << Popup << IsScript
           << UseDefaultSize << PopupHeight << PopupWidth << Title;
    } else {
        ar >> Text >> Number >> TextPosition >> Kind >> TargetScreenId >> Address >> Popup >> IsScript >>
            UseDefaultSize >> PopupHeight >> PopupWidth >> Title;
    }
}
