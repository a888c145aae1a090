/*
 * Builds small courses for the tree tests and writes the tree and the screen lists back as text
 * that a test can compare.
 */
#include "editor/tree/TreeFixture.h"

namespace kvtest {
namespace {
void ShapeOf(const kv::CourseTree::Items& items, std::string& out) {
    for (size_t i = 0; i < items.size(); ++i) {
        // The space goes between siblings only, so a with children b and c reads a:1[b:1_1 c:1_2].
        if (i > 0) {
            out += " ";
        }
        out += items[i]->screen->GetName().ToUtf8() + ":" + items[i]->screen->GetOutlineKey().ToUtf8();
        if (!items[i]->children.empty()) {
            out += "[";
            ShapeOf(items[i]->children, out);
            out += "]";
        }
    }
}
} // namespace

TreeCourse::TreeCourse() = default;

TreeCourse::~TreeCourse() {
    // The tree goes first because its items point to the screens that DeleteContents frees.
    tree.Clear();
    doc.DeleteContents();
}

CMetaMPage* TreeCourse::Add(const char* key, int type, List list, const char* name) {
    // Ids count up from 1 in the order of the calls, and a screen without a name uses its key as
    // one.
    auto* s = new CMetaMPage(m_nextId++, name ? CString(name) : CString(key), u"", u"", 0, key, type, -1);
    switch (list) {
    case List::Main:
        doc.Screens.AddTail(s);
        break;
    case List::Popups:
        doc.PopupScreens.AddTail(s);
        break;
    case List::Glossary:
        doc.GlossaryScreens.AddTail(s);
        break;
    }
    return s;
}

kv::CourseTree::Item* TreeCourse::Item(const char* name) const {
    // The first match wins when names repeat; no match gives null.
    for (auto* item : tree.AllItems()) {
        if (item->screen->GetName() == CString(name)) {
            return item;
        }
    }
    return nullptr;
}

std::string TreeCourse::Shape() const {
    std::string out;
    ShapeOf(tree.Roots(), out);
    return out;
}

std::string TreeCourse::Names(const CScreenList& list) {
    std::string out;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        if (!out.empty()) {
            out += " ";
        }
        out += list.GetNext(pos)->GetName().ToUtf8();
    }
    return out;
}
} // namespace kvtest
