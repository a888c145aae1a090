// Small text helpers the media kinds use when they fill their publish snippets.
#pragma once

#include "platform/base/core/Types.h"
#include "platform/base/strings/CString.h"
#include "platform/base/strings/JsEscaping.h"
#include "platform/base/strings/MarkupEscaping.h"
#include "platform/base/strings/UrlEncoding.h"

namespace kv::media {
// "%02X%02X%02X" of the colour's red, green and blue bytes.
CString HexColour(COLORREF colour);
// "true" / "false".
const char16_t* TrueFalse(BOOL on);
// "1" / "0".
const char16_t* OneZero(BOOL on);
// The application folder (GetAppFolder) + "source/PlaceHolderText/" + relative path.
CString MediaTemplatePath(const CString& relativePath);
// Reads the template at path into text; when it cannot be read shows message (its %s is the path)
// and returns false with text unchanged.
bool ReadMediaTemplate(const CString& path, const CString& message, CString& text);
} // namespace kv::media
