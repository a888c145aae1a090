/*
 * Walks the course tree and writes the table p, whose entries are lists of publish ids. The
 * top-level screens form the first entry; the walk then goes down and writes entries for the
 * screens below an item, either as one group or as pairs. The counters for row and entry are
 * shared by the whole recursion, so the order of the walk sets the numbering. Remediation screens
 * met on the way yield script text that is gathered and handed back to the caller instead of being
 * written.
 */
#include "publish/tables/PathTable.h"

#include "document/CourseTree.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "publish/engine/PublishFile.h"
#include "publish/tables/RemediationBlocks.h"
#include "questions/ComponentRemediation.h"

#include <vector>

namespace kv::tables {
namespace {
using Item = CourseTree::Item;
using Items = CourseTree::Items;
using Screens = std::vector<CMetaMPage*>;

bool IsPopupId(const CMetaMPage* screen) {
    return screen->GetPublishId().Left(4) == u"1000";
}
bool IsGlossaryId(const CMetaMPage* screen) {
    return screen->GetPublishId().Left(4) == u"9000";
}

// Tells which screens can be remembered as the last content before a remediation screen.
// Containers count as content here, assessment containers do not.
bool IsContentScreen(const CMetaMPage* screen) {
    switch (screen->GetType()) {
    case pt_folder:
    case pt_asmt_folder:
    case pt_asmt_container:
    case pt_asmt_document:
    case pt_remediation:
        return false;
    default:
        return true;
    }
}

// The siblings an item stands among.
const Items& SiblingsOf(const CourseTree& tree, const Item* item) {
    return item->parent != nullptr ? item->parent->children : tree.Roots();
}

// The item is found by its address; the last sibling, or an item not in the list, gives null.
const Item* NextSibling(const CourseTree& tree, const Item* item) {
    const Items& siblings = SiblingsOf(tree, item);
    for (size_t k = 0; k + 1 < siblings.size(); ++k) {
        if (siblings[k].get() == item) {
            return siblings[k + 1].get();
        }
    }
    return nullptr;
}

class PathWalk {
public:
    PathWalk(const CKestrovaDoc& doc, const CourseTree& tree, bool menu, TextOutput& out)
        : m_doc(doc), m_tree(tree), m_menu(menu), m_out(out) {
        const Items& roots = tree.Roots();
        // A leading background screen is passed over both in the top-level list and in the walk.
        m_first = !roots.empty() && roots.front()->screen != nullptr &&
                          roots.front()->screen->GetType() == pt_background
                      ? 1
                      : 0;
    }

    CString Write() {
        Screens top;
        const Items& roots = m_tree.Roots();
        for (size_t k = m_first; k < roots.size(); ++k) {
            CMetaMPage* screen = roots[k]->screen;
            if (screen == nullptr || !Navigable(screen)) {
                continue;
            }
            const int type = screen->GetType();
            if (type == pt_background || type == pt_popups_only || type == pt_remediation ||
                IsPopupId(screen)) {
                continue;
            }
            // An assessment folder has no page: its screens are read in the group of its container.
            if (type == pt_asmt_folder) {
                continue;
            }
            top.push_back(screen);
        }
        // Written even when the list is empty, so row 0 is open and p[0][0] taken before the walk
        // adds its entries.
        WriteEntry(top, false);
        Walk(roots, m_first);
        return m_text;
    }

private:
    // A glossary term's id, or a question, activity or branching screen whose question is not
    // complete, has no page of its own.
    bool Navigable(CMetaMPage* screen) const {
        if (m_doc.HasGlossaryPublishId(screen->GetPublishId())) {
            return false;
        }
        return !IsQuestionScreenType(screen->GetType()) || screen->IsQuestionValid();
    }

    // With a menu, main-menu screens are passed through and a container forms a group. Without a
    // menu, containers are passed through instead.
    bool RecursesOnly(CMetaMPage* screen) const {
        const int type = screen->GetType();
        if (type == pt_asmt_folder || type == pt_popups_only || IsPopupId(screen)) {
            return true;
        }
        return m_menu ? IsMainMenuScreen(screen) != FALSE : type == pt_container;
    }

    CMetaMPage* FirstTopScreen() const {
        const Items& roots = m_tree.Roots();
        return m_first < roots.size() ? roots[m_first]->screen : nullptr;
    }

    // Moves the counters and writes nothing; the line that opens the row comes with its first
    // entry.
    void NewRow() {
        ++m_row;
        m_entry = 0;
    }

    // One entry p[i][j]; the row is opened before its first entry (a group's with a line feed).
    void WriteEntry(const Screens& list, bool group) {
        // Entry 0 doubles as the sign that the row is not open yet. For row 1 the first call
        // writes p[1] = []; and then p[1][0], the next one p[1][1] alone.
        if (m_entry == 0) {
            m_out.WriteString(CString::Formatted(group ? u"\np[%d] = [];\n" : u"p[%d] = [];\n", m_row));
        }
        m_out.WriteString(CString::Formatted(u"p[%d][%d] = %s;\n", m_row, m_entry, PublishIdList(list)));
        ++m_entry;
    }

    // The screen of the item and of each following sibling, leaving out remediation screens and
    // screens without a page.
    void AddScreenGroup(const Item* item, Screens& list) const {
        const Items& siblings = SiblingsOf(m_tree, item);
        bool reached = false;
        for (const auto& sibling : siblings) {
            reached = reached || sibling.get() == item;
            CMetaMPage* screen = sibling->screen;
            if (reached && screen != nullptr && screen->GetType() != pt_remediation && Navigable(screen)) {
                list.push_back(screen);
            }
        }
    }

    // The next sibling of the item's parent closes an assessment group, unless it is a popup or
    // glossary screen.
    void AddScreenAfterParent(const Item* item, Screens& list) const {
        // A top-level item has no parent whose sibling could follow, so nothing is added.
        if (item->parent == nullptr) {
            return;
        }
        const Item* next = NextSibling(m_tree, item->parent);
        if (next == nullptr || next->screen == nullptr) {
            return;
        }
        CMetaMPage* screen = next->screen;
        const int type = screen->GetType();
        if (IsPopupId(screen) || type == pt_popups_only || IsGlossaryId(screen) || type == pt_glossary ||
            !Navigable(screen)) {
            return;
        }
        list.push_back(screen);
    }

    void Walk(const Items& siblings, size_t from) {
        // Held per level: a sibling list starts without content and does not see that of the level
        // above.
        CMetaMPage* lastContent = nullptr;
        for (size_t k = from; k < siblings.size(); ++k) {
            const Item* item = siblings[k].get();
            CMetaMPage* screen = item->screen;
            if (screen == nullptr || !Navigable(screen)) {
                continue;
            }
            // Set before the item is handled, so that the first content screen is already known
            // when its own group is written.
            if (lastContent == nullptr && IsContentScreen(screen)) {
                lastContent = screen;
            }
            CMetaMPage* handled = screen;
            if (item->children.empty()) {
                if (screen->GetType() == pt_remediation) {
                    // Trigger and remediation screen must be set before FillInstances, which
                    // copies both. The trigger is null when no content screen came earlier on this
                    // level.
                    m_trigger = lastContent;
                    m_remediation = screen;
                    CString instance;
                    // Without children there is no screen to start from, and no entry is written,
                    // so the text is added at once.
                    FillInstances(screen, nullptr, instance);
                    m_text += instance;
                }
            } else if (RecursesOnly(screen)) {
                Walk(item->children, 0);
            } else {
                // The group can hand back another screen than the item's own, and that one is
                // tested as the last content.
                handled = WriteGroup(item, lastContent);
            }
            if (IsContentScreen(handled)) {
                lastContent = handled;
            }
        }
    }

    // Steps 4 to 6 of an item with children; returns the screen the last content test takes.
    CMetaMPage* WriteGroup(const Item* item, CMetaMPage* lastContent) {
        CMetaMPage* screen = item->screen;
        const int type = screen->GetType();
        Screens list;
        bool group = false;
        bool topicGroup = false; // a container or assessment container
        CString instance;
        if (type == pt_asmt_container) {
            // An assessment group is headed by the first top-level screen after the background;
            // without one the list starts empty.
            if (CMetaMPage* first = FirstTopScreen()) {
                list.push_back(first);
            }
            group = true;
            topicGroup = true;
        } else if (type == pt_remediation) {
            m_trigger = lastContent;
            m_remediation = screen;
            // Runs before the group's entry is written, so the instance records the row and entry
            // that WriteEntry will use below. Nothing in between moves these counters for a
            // remediation screen.
            FillInstances(screen, item->children.front()->screen, instance);
            if (m_trigger != nullptr) {
                list.push_back(m_trigger);
            }
            group = true;
        } else if (m_menu && type == pt_container) {
            group = true;
            topicGroup = true;
            if (item->parent != nullptr) {
                if (IsMainMenuScreen(item->parent->screen)) {
                    // A container directly below a main menu opens a new row; one that lies deeper
                    // stays in the current row.
                    NewRow();
                }
                list.push_back(item->parent->screen);
            } else {
                list.push_back(screen);
                // A group headed by an ordinary screen belongs to no remediation, so an old
                // trigger is cleared.
                m_trigger = nullptr;
            }
        } else {
            list.push_back(screen);
            m_trigger = nullptr;
        }
        // Taken before the loop below, which may clear the list; the return value still needs it.
        CMetaMPage* head = list.empty() ? nullptr : list.front();

        const Item* child = item->children.front().get();
        if (m_menu && topicGroup && child->screen->GetType() == pt_container && head != nullptr &&
            IsMainMenuScreen(head)) {
            NewRow();
        }
        bool reached = true;
        // Goes down through first children until something other than a container is found, as
        // containers are not the screens to be listed. The result is written as one group even if
        // the item alone would have given pairs. A container without children ends the search and
        // drops the list.
        while (child->screen->GetType() == pt_container) {
            group = true;
            if (child->children.empty()) {
                list.clear();
                group = false;
                reached = false;
                break;
            }
            child = child->children.front().get();
        }
        if (reached) {
            AddScreenGroup(child, list);
            // With a menu the type of the first listed child decides; without one, the type of the
            // item itself.
            const bool closesAssessment =
                m_menu ? child->screen->GetType() == pt_asmt_document : type == pt_asmt_container;
            if (closesAssessment) {
                AddScreenAfterParent(item, list);
            }
        }

        if (group) {
            // A head alone makes no group: then neither the entry nor the remediation text that
            // refers to it is kept.
            if (list.size() > 1) {
                WriteEntry(list, true);
                m_text += instance;
            }
        } else {
            // The head is paired with the others: A, B, C gives the entries [A,B] and [A,C], where
            // a group would give [A,B,C] in one.
            for (size_t k = 1; k < list.size(); ++k) {
                WriteEntry({list.front(), list[k]}, false);
            }
        }
        // Goes on at the level of the child that was reached, which lies deeper than the item's
        // own children when containers were passed.
        Walk(SiblingsOf(m_tree, child), 0);
        // With a menu, a remediation group returns its trigger as head, so a second remediation
        // screen after it gets the same trigger.
        return m_menu && head != nullptr ? head : screen;
    }

    // An instance for each review record of the screen; the last one filled is kept.
    void FillInstances(CMetaMPage* screen, CMetaMPage* start, CString& instance) {
        for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
            if (auto* record = dynamic_cast<CComponentRemediation*>(screen->Components.GetNext(pos))) {
                // A snapshot of the counters: m_entry is the index the next entry will take, not
                // that of the last one written.
                const ReviewPlace place{m_trigger, m_remediation, m_row, m_entry};
                BuildRemediationInstance(m_doc, *record, start, place, m_instances, instance);
            }
        }
    }

    const CKestrovaDoc& m_doc;
    const CourseTree& m_tree;
    const bool m_menu;
    TextOutput& m_out;
    size_t m_first = 0; // 1 when the first top-level item holds the background screen
    int m_row = 0;
    // Index of the next entry in the row; 0 also means that the row has not been opened.
    int m_entry = 0;
    // The content screen that leads to the current remediation screen; null when there is none.
    CMetaMPage* m_trigger = nullptr;
    CMetaMPage* m_remediation = nullptr;
    int m_instances = 0;
    // Grows over the whole recursion in the order of the walk and is returned by Write.
    CString m_text;
};

} // namespace

CString WritePathTable(const CKestrovaDoc& doc, const CourseTree& tree, bool menu, TextOutput& out) {
    return PathWalk(doc, tree, menu, out).Write();
}

} // namespace kv::tables
