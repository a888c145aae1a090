// What leaving a screen does to it during an import, with or without the Edit view: its empty text
// boxes of both kinds are deleted and its other objects hidden.
#pragma once

class CMetaMPage;

namespace kv::import {
// The number of empty text boxes removed.
int RemoveEmptyTextboxes(CMetaMPage* screen);
void LeaveImportedScreen(CMetaMPage* screen);
} // namespace kv::import
