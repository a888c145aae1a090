// Top-level windows of the program that show a web page (a web view on WebKitGTK). The toolkit
// part is a module opened on first use; without it (or without a web view backend) no window
// opens and WebWindowsUnavailable says why.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv::ui {
// Opens a window of that title showing the UTF-8 page file; its relative addresses resolve in
// baseFolder. Maximised unless told otherwise. FALSE when no window could be made.
BOOL OpenWebWindow(const CString& title, const CString& pageFile, const CString& baseFolder,
                   BOOL maximised = TRUE);
// Closes the window of that title at once (every web window for an empty title); FALSE when
// there is none.
BOOL CloseWebWindow(const CString& title);
// Brings the window of that title to the top; FALSE when there is none.
BOOL RaiseWebWindow(const CString& title);
// The number of open web windows of that title; every web window for an empty title.
int CountWebWindows(const CString& title = CString());
// TRUE once the page of the window of that title has loaded.
BOOL IsWebWindowLoaded(const CString& title);
// Writes what the window of that title shows as a PNG file (tests' screenshots).
BOOL CaptureWebWindow(const CString& title, const CString& pngPath);
// Why no web window can open; empty when they can.
CString WebWindowsUnavailable();
} // namespace kv::ui
