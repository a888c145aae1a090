// After a change of the course size every ordinary page object of the main, glossary and popup
// screens grows or shrinks by the layout scale about its top-left corner and is moved back onto
// the page, clear of the top and navigation bars. Question, activity, Flash question and
// composed pictures keep their rectangles.
#pragma once

class CKestrovaDoc;

namespace kv::editor {
class ElementLayout;

void RescaleCourseLayout(CKestrovaDoc& doc, ElementLayout& layout, float scale);
} // namespace kv::editor
