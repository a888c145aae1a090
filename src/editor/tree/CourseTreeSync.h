// Keeps the document's screen lists and import topics in the course tree's order: the tree is the
// master of the course's structure, and the published order is its depth-first order.
#pragma once

#include "document/CourseTree.h"

#include <functional>
#include <vector>

class CKestrovaDoc;
class CMetaMPage;

namespace kv::editor {
class CourseTreeSync {
public:
    CourseTreeSync(const CourseTree& tree, CKestrovaDoc& doc) : m_tree(tree), m_doc(doc) {}

    // The screens from first (the first item when null) and its following siblings, each before
    // its children.
    static void CollectPages(const CourseTree& tree, std::vector<CMetaMPage*>& out,
                             const CourseTree::Item* first = nullptr);
    // Refills the main, popups and glossary lists in tree order: the background screen is never
    // listed; the popups folder and "P" ids go to the popups, the glossary folder and "G" ids to
    // the glossary, everything else (folders and containers too) to the main list.
    void RebuildPageLists();
    // Makes the import topics from the containers under the top-level main menu, numbered from 1;
    // without a main menu the topics stay as they are. FALSE when there is none.
    BOOL RebuildTopics();

    // Called after the topics changed (the Import view shows them).
    std::function<void()> topicsChanged;

private:
    const CourseTree& m_tree;
    CKestrovaDoc& m_doc;
};
} // namespace kv::editor
