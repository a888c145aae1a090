// What leaving a screen does to it during an import, with or without the Edit view: its empty text
// boxes of both kinds are deleted and its other objects hidden. After an import only the current
// screen's objects stay shown.
#pragma once

class CKestrovaDoc;
class CMetaMPage;

namespace kv::import {
// The number of empty text boxes removed.
int RemoveEmptyTextboxes(CMetaMPage* screen);
void LeaveImportedScreen(CMetaMPage* screen);
// Hides the objects of every screen of the course's lists but the one kept (null: all), so that no
// object of another screen is left showing on the canvas.
void HideOtherScreens(CKestrovaDoc& doc, const CMetaMPage* kept);
} // namespace kv::import
