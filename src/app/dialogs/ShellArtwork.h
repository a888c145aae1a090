// The program's pictures (splash, About, toolbar strips, icon): PNG files in the "art" folder of
// the installed data, loaded as the program's bitmap resources.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/gfx/GdiTypes.h"

namespace kv::app {
// The file of a bitmap id; "" for an id the program has no picture for.
CString ArtworkFileName(UINT bitmapId);
// Reads a PNG file into a new 32-bit bitmap; null when it cannot be read.
HBITMAP LoadPngBitmap(const CString& path);
// Makes CBitmap::LoadBitmap find the pictures under <folder>art/, and those of the controls and
// dialogs as <folder>bitmaps/<id>.png.
void InstallArtworkLoader(const CString& dataFolder);
} // namespace kv::app
