// The thumbnail list's rules without a window: picture sizes for the course page, captions, and
// which screens get a thumbnail in which order.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"

#include <vector>

class CKestrovaDoc;
class CMetaMPage;

namespace kv::editor {
// 100 wide and 100 x height / width high (truncated).
CSize SmallThumbSize(int pageWidth, int pageHeight);
// 190 by 140 for a page wider than high, else 140 by 190.
CSize LargeThumbSize(int pageWidth, int pageHeight);
// The rendered large picture (190 by 170, or 170 by 190).
CSize LargeRenderSize(int pageWidth, int pageHeight);
// The caption of the item at position (0 first): "P%d" or "G%d" for popup and glossary ids, else "%d".
CString ThumbCaption(int position, const CString& outlineId);
// The screens that get a thumbnail, main list then popups then glossary, without the folder-like
// kinds.
std::vector<CMetaMPage*> ThumbnailScreens(const CKestrovaDoc& doc);
// The same for re-filling the list: a main-list screen whose id still begins with "P" or "G" loses
// that letter.
std::vector<CMetaMPage*> RelistScreens(const CKestrovaDoc& doc);
// The number of screens in the three lists (the progress bar's range).
int CountAllScreens(const CKestrovaDoc& doc);
} // namespace kv::editor
