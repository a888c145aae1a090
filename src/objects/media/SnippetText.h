// Small text helpers the media kinds use when they fill their publish snippets.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/Types.h"

namespace kv::media {
// "%02X%02X%02X" of the colour's red, green and blue bytes.
CString HexColour(COLORREF colour);
// "true" / "false".
const char16_t* TrueFalse(BOOL on);
// "1" / "0".
const char16_t* OneZero(BOOL on);
// Text put into a double-quoted HTML or XML attribute: & < > and " escaped.
CString AttributeText(const CString& text);
// Text put into a double-quoted JSON or script string: \ " and control characters escaped, and
// "</" written as "<\/" so that the text cannot end the page's script element.
CString JsonText(const CString& text);
// A value of an "&key=value&" list (Flash variables): UTF-8 with every byte other than letters,
// digits and - _ . ~ written as %XX, so the value cannot end its pair or its attribute.
CString QueryValue(const CString& text);
// The application folder (GetAppFolder) + "source/PlaceHolderText/" + relative path.
CString MediaTemplatePath(const CString& relativePath);
// Reads the template at path into text; when it cannot be read shows message (its %s is the path)
// and returns false with text unchanged.
bool ReadMediaTemplate(const CString& path, const CString& message, CString& text);
} // namespace kv::media
