// A course for the course-tree tests: screens added to the document's lists by outline id and
// type, the tree filled from them, and the tree read back as "id" strings.
#pragma once

#include "document/CourseTree.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"

#include <string>
#include <vector>

namespace kvtest {
class TreeCourse {
public:
    enum class List { Main, Popups, Glossary };
    TreeCourse();
    ~TreeCourse();
    TreeCourse(const TreeCourse&) = delete;
    TreeCourse& operator=(const TreeCourse&) = delete;

    CMetaMPage* Add(const char* key, int type = 2, List list = List::Main, const char* name = nullptr);
    void Fill() { tree.Fill(doc); }
    kv::CourseTree::Item* Item(const char* name) const;
    // "name:id" of every item depth first, children in brackets: "a:1 b:2[c:2_1 d:2_2]".
    std::string Shape() const;
    static std::string Names(const CScreenList& list);

    CKestrovaDoc doc;
    kv::CourseTree tree;

private:
    int m_nextId = 1;
};
} // namespace kvtest
