// Files dropped on the Edit view: pictures, media objects and sounds of the known kinds, cascaded
// from the drop point on the current screen; files of other kinds are passed over.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"

#include <functional>
#include <vector>

class CComponentBase;
class CKestrovaDoc;
class CMetaMPage;
class CScrollViewEx;

namespace kv::editor {
// The objects are made for the canvas (null: none); the PDF and video objects are handed to
// select once on the screen.
void InsertDroppedFiles(CKestrovaDoc& course, CMetaMPage& screen, CScrollViewEx* canvas,
                        const std::vector<CString>& files, CPoint point,
                        const std::function<void(CComponentBase*)>& select);
} // namespace kv::editor
