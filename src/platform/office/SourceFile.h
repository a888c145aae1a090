// The author's file that a reader is about to read, checked before its contents are: a regular
// file that opens (by its own bytes, platform/base NativePath), told apart from a missing one, a
// folder, a device or a pipe, and from an empty file. kind names what the file should be ("Word
// document", "presentation") in the messages.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv::office {
// "the <kind> is damaged and cannot be read"
CString DamagedMessage(const CString& kind);
// "the <kind> is empty"
CString EmptyMessage(const CString& kind);
// FALSE with error set: "... is not a file (...)", "the file cannot be found", "the file cannot
// be opened", "the <kind> is empty".
bool CheckSourceFile(const CString& path, const CString& kind, CString& error);
// A .doc or .ppt (a binary Office file, which a converter would read as anything): besides the
// checks above, it must begin as one of its kind can; otherwise it is damaged. .doc files may also
// hold RTF, a package (PK) or markup, as Word saves them under that name.
bool CheckLegacyOfficeFile(const CString& path, const CString& kind, bool wordDocument, CString& error);
} // namespace kv::office
