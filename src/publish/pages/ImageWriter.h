// Pictures in a page: flip card, magnifier, Ken Burns and plain pictures with their links, and
// their start-up calls.
#pragma once

#include "publish/pages/PageContext.h"

class CComponentImage;

namespace kv {
void WriteImageHtml(TextOutput& out, CComponentImage& image, int number, PageContext& context);
void WriteImageScript(CString& list, CComponentImage& image, int number);
} // namespace kv
