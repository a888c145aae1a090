// What the media dialogs share: the file-open dialog of their Browse buttons and the colour
// buttons with their "More" entry.
#pragma once

#include "platform/base/strings/CString.h"

class CMFCColorButton;
class CWnd;

namespace kv::media_dialogs {
// The file-open dialog with the filter (hide-read-only, overwrite prompt, no default extension),
// starting at initial; true with path set when a file was chosen.
bool BrowseMediaFile(CWnd* owner, const CString& filter, const CString& initial, CString& path);
// A colour button with "More", ten columns and the colour (white for 0), redrawn.
void PrepareColourButton(CMFCColorButton& button, COLORREF colour);
} // namespace kv::media_dialogs
