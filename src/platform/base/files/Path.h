// Path text: joining, splitting, and the case-insensitive lookup of existing files.
// Paths inside the program use '/' as their separator.
#pragma once

#include "platform/base/strings/CString.h"

#include <string>
#include <string_view>

namespace kv {
// a + '/' + b with exactly one separator between them; either side may be empty.
// An absolute b ("/x") is still appended to a, never replacing it.
CString PathJoin(const CString& a, const CString& b);
// Text after the last separator: "a/b/c.txt" -> "c.txt", "a/b/" -> "".
CString PathFileName(const CString& path);
// File name without its extension: "a/b/c.tar.gz" -> "c.tar".
CString PathFileTitle(const CString& path);
// Extension of the file name with its dot ("a/b.CSS" -> ".CSS"), "" when the name has none.
// A leading dot alone (".profile") is no extension.
CString PathExtension(const CString& path);
// The path with the file name's extension replaced (ext with or without its dot; "" removes it).
CString PathReplaceExtension(const CString& path, const CString& ext);
// Folder part without a trailing separator: "a/b/c.txt" -> "a/b", "/c.txt" -> "/", "c.txt" -> "".
CString PathFolder(const CString& path);
// The path ending with exactly one separator (an empty path stays empty).
CString PathWithSeparator(const CString& path);
// The path without trailing separators ("/" stays "/").
CString PathWithoutSeparator(const CString& path);
// Every '\' turned into '/' (for Windows path text read from stored files).
CString PathToSlashes(const CString& path);
// The path with only its file name lower-cased; the folders keep their spelling.
CString PathLowerFileName(const CString& path);
// True for "/..." paths.
bool PathIsAbsolute(const CString& path);

// File names are bytes to the system. A name from the system (the command line, a folder
// listing) that is not UTF-8 keeps each byte outside a UTF-8 sequence as the unpaired code unit
// U+DC80 + (byte - 0x80); NativePath gives the system's bytes back, so such a file opens by its
// own name. Names that are UTF-8 convert as CString::FromUtf8 and ToUtf8 do.
CString PathFromNative(std::string_view bytes);
std::string NativePath(const CString& path);

// The case-insensitive fallback, for the callers that ask for it: installed data and names
// stored in a course, which were written on a system that ignores case. Gives the spelling of an
// existing file or folder: the path itself when it exists, otherwise each component matched in
// its folder, first exactly, then case-insensitively (the first such name in sorted order when
// several differ only in case). Returns the path unchanged when some component has no match.
// Every file operation of platform/base takes its path as spelled; none calls this itself, and
// nothing that writes, creates or deletes uses it.
CString ResolveExistingPath(const CString& path);
// Where to create a file whose folders may be spelled otherwise on disk (folders the program
// installs or a course names): the existing folders are found as above, the file's own name is
// kept as given, so a write never lands on a file of another spelling.
CString ResolveTargetPath(const CString& path);
} // namespace kv
