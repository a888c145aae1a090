// The spreadsheet chart behind a picture: "Modify Excel chart..." reopens the picture's workbook
// in the chart dialog and puts the new chart picture in the old one's place.
#pragma once

#include "platform/base/core/Geometry.h"

class CComponentImage;

namespace kv::editor {
// Runs the chart dialog on the picture's stored workbook ("Replace chart"). On OK the clipboard's
// chart picture, drawn at size, becomes the picture's file (a new file beside the pasted
// pictures, so the course's stored picture is untouched until the course is saved), a saved
// workbook becomes the picture's workbook, and the screen's thumbnail is marked stale. True
// when the picture changed.
bool ModifyChartPicture(CComponentImage& picture, CSize size);
} // namespace kv::editor
