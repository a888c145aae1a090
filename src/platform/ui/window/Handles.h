// Opaque handles of the window layer. A handle names a live object of this layer and is never
// dereferenced by callers.
#pragma once

struct HWND__;
using HWND = HWND__*;
struct HMENU__;
using HMENU = HMENU__*;
struct HACCEL__;
using HACCEL = HACCEL__*;
struct _TREEITEM;
using HTREEITEM = _TREEITEM*;
struct _IMAGELIST;
using HIMAGELIST = _IMAGELIST*;
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
