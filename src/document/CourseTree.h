// The course tree without a window: one item per screen, nested by outline id, in the order the
// Edit view shows them. The tree page of the Edit view shows this same model; publishing walks
// it to find the main menu and to give every screen its outline number and publish id.
#pragma once

#include "platform/base/strings/CString.h"

#include <memory>
#include <vector>

class CKestrovaDoc;
class CMetaMPage;

namespace kv {
class CourseTree {
public:
    struct Item {
        CMetaMPage* screen = nullptr; // not owned
        Item* parent = nullptr;
        std::vector<std::unique_ptr<Item>> children;
    };
    using Items = std::vector<std::unique_ptr<Item>>;

    CourseTree() = default;
    CourseTree(const CourseTree&) = delete;
    CourseTree& operator=(const CourseTree&) = delete;

    // Empties the tree and inserts the main, popup and glossary lists of the document in list
    // order; each screen goes under the nearest earlier item (walking up from the item inserted
    // before it) whose outline id is a proper prefix of its own, compared without regard to case.
    // Each list starts again at the top level.
    void Fill(const CKestrovaDoc& doc);
    void Clear() { m_roots.clear(); }
    // Appends a screen as the last child of parent (null: the last top-level item).
    Item* Append(CMetaMPage* screen, Item* parent);
    // Inserts a screen under parent (null: the top level) at index; -1 or past the end: last.
    Item* Insert(CMetaMPage* screen, Item* parent, int index);
    // Puts a detached item with its branch under parent at index (-1: last).
    Item* Attach(std::unique_ptr<Item> item, Item* parent, int index);
    // Takes an item with its branch out of the tree.
    std::unique_ptr<Item> Detach(Item* item);
    // The item whose screen this is (null when none).
    Item* Find(const CMetaMPage* screen) const;
    // The siblings of an item (its parent's children, or the top level), and its place among them.
    Items& SiblingsOf(const Item* item);
    const Items& SiblingsOf(const Item* item) const;
    int IndexOf(const Item* item) const;
    Item* NextSibling(const Item* item) const;
    Item* PrevSibling(const Item* item) const;
    Item* First() const { return m_roots.empty() ? nullptr : m_roots.front().get(); }
    // TRUE when item lies in the branch of top (top itself included).
    static BOOL IsInBranch(const Item* item, const Item* top);

    int GetCount() const;
    BOOL IsEmpty() const { return m_roots.empty(); }
    Items& Roots() { return m_roots; }
    const Items& Roots() const { return m_roots; }
    // The items in tree order (depth first, parents before children).
    std::vector<Item*> AllItems() const;

private:
    Items m_roots;
};

// TRUE when id is a descendant outline id of parent: parent is a proper prefix of it, compared
// without regard to case, that does not end inside a number ("2_3", "2_3_1" under "2", "P1" under
// "P"; "20" is not under "2").
BOOL IsOutlineDescendant(const CString& parent, const CString& id);
// A folder screen (type 0) flagged as the menu or holding topic pictures or text boxes.
BOOL IsMainMenuScreen(CMetaMPage* screen);
// Any screen but a question screen; a question screen whose question is not marked as left out of
// the assessment.
BOOL IsAssessableQuestionScreen(const CMetaMPage* screen);
// The outline id after the given one: for an empty id "1"; with "_" everything up to the last "_"
// followed by the number after it plus one; otherwise the leading number plus one (0 + 1 when the
// id does not begin with digits).
CString NextOutlineId(const CString& number);
// Gives every screen of the tree its outline id: 1, 2, ... at the top level, the parent's id and
// _1, _2, ... below it, "P" before popup screens and "G" before glossary screens.
void NumberScreens(const CourseTree& tree, const CKestrovaDoc& doc);
// Gives every screen its publish id ("%d_%d" with m/q/f/a, "1000_%d" popups, "9000_%d" glossary);
// noMenu when the course has no main-menu screen anywhere in the tree.
void AssignScreenIds(const CourseTree& tree, const CKestrovaDoc& doc, BOOL noMenu);
// TRUE when some screen of the tree is a main-menu screen.
BOOL TreeHasMainMenu(const CourseTree& tree);
} // namespace kv
