// CURLLink: one hyperlink of a text box, a table cell or a picture. A plain value record; its
// owners store its fields with their own records.
#pragma once

#include "platform/base/strings/CString.h"

class CArchive;

class CURLLink {
public:
    static constexpr int kDefaultPopupHeight = 680; // the base page height

    CURLLink() = default;
    CURLLink(const CString& text, int number, int textPosition, int kind, int targetScreenId,
             const CString& address, BOOL popup, BOOL isScript, BOOL useDefaultSize, int popupHeight,
             int popupWidth, const CString& title);
    void Set(const CString& text, int number, int textPosition, int kind, int targetScreenId,
             const CString& address, BOOL popup, BOOL isScript, BOOL useDefaultSize, int popupHeight,
             int popupWidth, const CString& title);

    void SetTextPosition(int position) { TextPosition = position; }
    int GetTextPosition() const { return TextPosition; }
    void SetKind(int kind) { Kind = kind; }
    int GetTarget() const { return TargetScreenId; }
    void SetAddress(const CString& address) { Address = address; }
    const CString& GetAddress() const { return Address; }
    void SetPopup(BOOL popup) { Popup = popup; }
    BOOL GetPopup() const { return Popup; }
    void SetUseDefaultSize(BOOL useDefault) { UseDefaultSize = useDefault; }
    BOOL GetUseDefaultSize() const { return UseDefaultSize; }
    // Height first, then width.
    void SetSize(int height, int width) {
        PopupHeight = height;
        PopupWidth = width;
    }
    // 680 with the default size, else PopupHeight.
    int GetPopupHeight() const;
    // The course page width at this moment with the default size, else PopupWidth.
    int GetPopupWidth() const;

    // The twelve fields in declared order: strings in the archive string form, the rest as
    // 32-bit numbers.
    void Serialize(CArchive& ar);

    bool operator==(const CURLLink&) const = default;

    CString Text;            // visible text of a rich-text link; empty for picture links
    int Number = -1;         // number in the owner's "[%04d#" / "#%04d]" markers; -1 for none
    int TextPosition = -1;   // character position of the link text in the owner's rich text
    int Kind = 1;            // 1: a screen of the course; 0: an address (web page or script)
    int TargetScreenId = -1; // target screen for kind 1
    CString Address;         // web address or script code for kind 0
    BOOL Popup = FALSE;      // the target screen opens in a popup window
    BOOL IsScript = FALSE;   // the address is script code
    BOOL UseDefaultSize = FALSE;
    int PopupHeight = 100;
    int PopupWidth = 250;
    CString Title; // title for screen readers
};
