// The caption drawn onto a text button's picture (navigation buttons of the background, the Done
// and Print buttons of question screens), styled by the theme's button set.
#pragma once

#include "platform/base/strings/CString.h"

class ButtonsFromXML;
class CxImage;

namespace kv {
// Draws caption onto the picture for button kind (0..13) with font record fontIndex of the set
// (nullptr: the built-in style, "Arial" 8 points centred 46 pixels down).
void DrawButtonCaption(CxImage& picture, const CString& caption, const ButtonsFromXML* set, int fontIndex,
                       int buttonKind);
} // namespace kv
