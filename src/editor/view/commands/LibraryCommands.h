// The Edit view's content-library commands.
#pragma once

#include "document/CourseTree.h"
#include "platform/base/strings/CString.h"
#include "platform/gfx/GdiTypes.h"

#include <vector>

class CEditFrmVw;
struct LibraryScreenRecord;

namespace kv::editor {
class LibraryCommands {
public:
    explicit LibraryCommands(CEditFrmVw& view) : m_view(view) {}

    void OnSaveScreenToLibrary();
    void SaveToLibrary();
    void InsertFromLibrary();
    // Appends one record per screen of the course tree from first (null: the top level) and its
    // following siblings, each before its children, with its depth below the top level.
    void CollectScreens(std::vector<LibraryScreenRecord>& out, const kv::CourseTree::Item* first, int depth);

private:
    CEditFrmVw& m_view;
};
} // namespace kv::editor
