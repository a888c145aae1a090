// Deckpainter's pictures: every slide drawn as "<folder>/Slide<n>.png" (n from 1) at 96 pixels per
// inch; the folder is made when missing.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv::deckscribe {
// FALSE with the reason when the deck cannot be opened or a slide cannot be drawn.
bool PaintSlides(const CString& deckPath, const CString& folder, CString& error);
} // namespace kv::deckscribe
