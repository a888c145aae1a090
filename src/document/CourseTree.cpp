/*
 * Builds a tree of course screens from the document's three lists and uses it to rewrite the ids
 * those screens carry. Nesting is worked out in Fill from the outline keys the screens hold at
 * that moment; afterwards the parent and children links alone define the structure. Detach and
 * Attach therefore move branches without touching a key, and the keys go stale until NumberScreens
 * writes them anew. AssignScreenIds makes a separate walk for the publish ids, driven by screen
 * type and position rather than by outline key. Both walks take a const tree but change the
 * screens it points to.
 */
#include "document/CourseTree.h"

#include "document/KestrovaDoc.h"
#include "document/PageTypes.h"
#include "questions/ComponentQuestion.h"

namespace kv {
namespace {
// Walks up from the screen inserted last until an ancestor's key is a prefix of the new one. After
// 1, 1_1 and 1_1_1, the key 1_2 fails against 1_1_1 and 1_1 and lands under 1. List order matters:
// a screen that comes before its parent is not moved under it later.
void InsertList(CourseTree& tree, const CScreenList& list) {
    CourseTree::Item* last = nullptr;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        CMetaMPage* screen = list.GetNext(pos);
        CourseTree::Item* parent = last;
        while (parent != nullptr &&
               !IsOutlineDescendant(parent->screen->GetOutlineKey(), screen->GetOutlineKey())) {
            parent = parent->parent;
        }
        last = tree.Append(screen, parent);
    }
}

void CollectItems(const CourseTree::Items& items, std::vector<CourseTree::Item*>& out) {
    for (const auto& item : items) {
        out.push_back(item.get());
        CollectItems(item->children, out);
    }
}

// number is a copy, so the recursion works on its own string and the count at this level carries
// on undisturbed. The letter goes in once: children of P4 start from P4_1, which already begins
// with P, and NextOutlineId turns that into P4_2 because it keeps everything up to the last
// underscore.
void NumberSiblings(const CourseTree::Items& siblings, CString number, const CKestrovaDoc& doc) {
    for (const auto& item : siblings) {
        CMetaMPage* screen = item->screen;
        if (doc.IsPopupScreen(screen)) {
            if (number.Left(1) != "P") {
                number.Insert(0, u'P');
            }
        } else if (doc.IsGlossaryScreen(screen) && number.Left(1) != "G") {
            number.Insert(0, u'G');
        }
        screen->SetOutlineKey(number);
        if (!item->children.empty()) {
            NumberSiblings(item->children, number + "_1", doc);
        }
        number = NextOutlineId(number);
    }
}

// These kinds can start a new topic under a main menu in AssignSiblings; pt_folder is not one of
// them.
bool IsFolderKind(const CMetaMPage* screen) {
    const int t = screen->GetType();
    return t == pt_container || t == pt_popups_only || t == pt_glossary;
}

// topic and screenNo are references shared by the whole recursion, so numbers run on through
// nested branches, while saved belongs to one sibling list. Take a pt_folder main menu M holding
// containers A (plain children a, b) and B (plain child c): M gets 0_0m, A 1_1, a 1_2, b 1_3, B
// 2_0 and c 2_1.
void AssignSiblings(const CourseTree::Items& siblings, const CKestrovaDoc& doc, int& topic, int& screenNo,
                    BOOL noMenu) {
    int saved = topic;
    for (size_t i = 0; i < siblings.size(); ++i) {
        CourseTree::Item* item = siblings[i].get();
        CMetaMPage* screen = item->screen;
        CString id;
        if (doc.IsPopupScreen(screen)) {
            id.Format(u"1000_%d", screenNo);
        } else if (doc.IsGlossaryScreen(screen)) {
            id.Format(u"9000_%d", screenNo);
        } else {
            id.Format(u"%d_%d", topic, screenNo);
            const int t = screen->GetType();
            if (t == pt_folder && IsMainMenuScreen(screen)) {
                id += u"m";
            } else if (t == pt_question && IsAssessableQuestionScreen(screen)) {
                id += u"q";
            } else if (t == pt_asmt_folder) {
                id += u"f";
            } else if (t == pt_activity) {
                id += u"a";
            }
        }
        screen->SetPublishId(id);
        if (!item->children.empty()) {
            // The first topic is opened before going down, and only if the menu's first child is a
            // folder kind with children of its own. Otherwise the menu's children stay in topic 0
            // until a folder kind among them has been passed.
            if (!noMenu && item->parent == nullptr && IsMainMenuScreen(screen)) {
                CMetaMPage* first = item->children.front()->screen;
                if (IsFolderKind(first) && !item->children.front()->children.empty()) {
                    ++topic;
                    saved = topic;
                }
            }
            ++screenNo;
            AssignSiblings(item->children, doc, topic, screenNo, FALSE);
        }
        // The last sibling leaves the counters where they are; the caller steps screenNo for its
        // own next sibling, so nothing is counted twice.
        if (i + 1 == siblings.size()) {
            break;
        }
        CourseTree::Item* next = siblings[i + 1].get();
        // A nested branch may have moved topic on, so siblings below the top level go back to the
        // value held for this list. Top-level screens start again from topic 0.
        if (next->parent != nullptr) {
            topic = saved;
        } else {
            saved = topic;
            topic = 0;
        }
        if (!noMenu && IsFolderKind(screen) && next->parent != nullptr &&
            IsMainMenuScreen(next->parent->screen)) {
            // saved has to move with topic, or the restore above would bring back the old topic at
            // the following sibling. screenNo restarts so that the next child opens its topic with
            // 0.
            ++topic;
            saved = topic;
            screenNo = 0;
        } else {
            ++screenNo;
        }
    }
}
} // namespace

void CourseTree::Fill(const CKestrovaDoc& doc) {
    m_roots.clear();
    InsertList(*this, doc.Screens);
    InsertList(*this, doc.PopupScreens);
    InsertList(*this, doc.GlossaryScreens);
}

CourseTree::Item* CourseTree::Append(CMetaMPage* screen, Item* parent) {
    auto item = std::make_unique<Item>();
    item->screen = screen;
    item->parent = parent;
    Item* raw = item.get();
    (parent != nullptr ? parent->children : m_roots).push_back(std::move(item));
    return raw;
}

CourseTree::Item* CourseTree::Insert(CMetaMPage* screen, Item* parent, int index) {
    auto item = std::make_unique<Item>();
    item->screen = screen;
    return Attach(std::move(item), parent, index);
}

// item must not be null, and parent must not lie inside the branch being attached, which
// IsInBranch(parent, item) can tell beforehand. The raw pointer is taken first because the move
// empties the unique_ptr; the Item itself stays at its address.
CourseTree::Item* CourseTree::Attach(std::unique_ptr<Item> item, Item* parent, int index) {
    Items& list = parent != nullptr ? parent->children : m_roots;
    item->parent = parent;
    Item* raw = item.get();
    if (index < 0 || index >= static_cast<int>(list.size())) {
        list.push_back(std::move(item));
    } else {
        list.insert(list.begin() + index, std::move(item));
    }
    return raw;
}

// The caller becomes the owner, and dropping the result destroys the whole branch. A null item, or
// one already detached, gives null because IndexOf finds no match. Later siblings close up, so an
// index for a following Attach counts the list without the item: moving A behind C in A, B, C
// needs 2.
std::unique_ptr<CourseTree::Item> CourseTree::Detach(Item* item) {
    Items& list = SiblingsOf(item);
    const int index = IndexOf(item);
    if (index < 0) {
        return nullptr;
    }
    std::unique_ptr<Item> out = std::move(list[static_cast<size_t>(index)]);
    list.erase(list.begin() + index);
    out->parent = nullptr;
    return out;
}

CourseTree::Item* CourseTree::Find(const CMetaMPage* screen) const {
    if (screen == nullptr) {
        return nullptr;
    }
    for (Item* item : AllItems()) {
        if (item->screen == screen) {
            return item;
        }
    }
    return nullptr;
}

CourseTree::Items& CourseTree::SiblingsOf(const Item* item) {
    return item != nullptr && item->parent != nullptr ? item->parent->children : m_roots;
}

const CourseTree::Items& CourseTree::SiblingsOf(const Item* item) const {
    return item != nullptr && item->parent != nullptr ? item->parent->children : m_roots;
}

int CourseTree::IndexOf(const Item* item) const {
    const Items& list = SiblingsOf(item);
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == item) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

CourseTree::Item* CourseTree::NextSibling(const Item* item) const {
    const int i = IndexOf(item);
    const Items& list = SiblingsOf(item);
    // An item that is not found has index -1, and i + 1 would then be 0; testing i >= 0 keeps the
    // first top-level item from passing as its sibling.
    return i >= 0 && i + 1 < static_cast<int>(list.size()) ? list[static_cast<size_t>(i) + 1].get() : nullptr;
}

CourseTree::Item* CourseTree::PrevSibling(const Item* item) const {
    const int i = IndexOf(item);
    return i > 0 ? SiblingsOf(item)[static_cast<size_t>(i) - 1].get() : nullptr;
}

BOOL CourseTree::IsInBranch(const Item* item, const Item* top) {
    for (; item != nullptr; item = item->parent) {
        if (item == top) {
            return TRUE;
        }
    }
    return FALSE;
}

int CourseTree::GetCount() const {
    return static_cast<int>(AllItems().size());
}

// The vector is a snapshot of raw pointers: it does not follow later changes to the tree, and
// destroying a branch leaves the pointers to its items dangling.
std::vector<CourseTree::Item*> CourseTree::AllItems() const {
    std::vector<Item*> out;
    CollectItems(m_roots, out);
    return out;
}

BOOL IsOutlineDescendant(const CString& parent, const CString& id) {
    const int n = parent.GetLength();
    // Equal ids are not descendants, so two screens sharing a key become siblings in Fill. An
    // empty parent key is refused because it would otherwise be a prefix of everything.
    if (n == 0 || id.GetLength() <= n || id.Left(n).CompareNoCase(parent) != 0) {
        return FALSE;
    }
    // A prefix that ends inside a number ("1" of "10") is not an ancestor.
    auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    return digit(parent[n - 1]) && digit(id[n]) ? FALSE : TRUE;
}

BOOL IsMainMenuScreen(CMetaMPage* screen) {
    return screen != nullptr && screen->IsMainMenu();
}

BOOL IsAssessableQuestionScreen(const CMetaMPage* screen) {
    if (screen == nullptr || screen->GetType() != pt_question) {
        return TRUE;
    }
    for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
        // The first question component decides and later ones are not looked at; a question screen
        // without one counts as assessable.
        if (auto* q = dynamic_cast<CComponentQuestion*>(screen->Components.GetNext(pos))) {
            return !q->m_bNonAssessable;
        }
    }
    return TRUE;
}

CString NextOutlineId(const CString& number) {
    if (number.IsEmpty()) {
        return u"1";
    }
    // Reads digits from the front and stops at the first other character, so 3_12b is followed by
    // 3_13 and P_ by P_1.
    auto leadingValue = [](const CString& text) {
        long long v = 0;
        for (int i = 0; i < text.GetLength() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
            v = v * 10 + (text[i] - u'0');
            if (v > 1000000000) {
                break;
            }
        }
        return static_cast<int>(v);
    };
    CString next;
    const int underscore = number.ReverseFind(u'_');
    if (underscore >= 0) {
        next.Format(u"%s%d", number.Left(underscore + 1), leadingValue(number.Mid(underscore + 1)) + 1);
    } else {
        next.Format(u"%d", leadingValue(number) + 1);
    }
    return next;
}

void NumberScreens(const CourseTree& tree, const CKestrovaDoc& doc) {
    NumberSiblings(tree.Roots(), u"1", doc);
}

// One screen counter serves all kinds: after two plain top-level screens, 0_0 and 0_1, a popup
// gets 1000_2.
void AssignScreenIds(const CourseTree& tree, const CKestrovaDoc& doc, BOOL noMenu) {
    int topic = 0;
    int screen = 0;
    AssignSiblings(tree.Roots(), doc, topic, screen, noMenu);
}

BOOL TreeHasMainMenu(const CourseTree& tree) {
    for (CourseTree::Item* item : tree.AllItems()) {
        if (IsMainMenuScreen(item->screen)) {
            return TRUE;
        }
    }
    return FALSE;
}
} // namespace kv
