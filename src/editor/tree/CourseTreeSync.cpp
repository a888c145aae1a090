/*
 * Derives the document's flat lists from the course tree, which is only read. A depth-first walk
 * gives the screens in order; one method sorts them into the three screen lists, the other turns
 * the main menu's containers into import topics. Each refills its lists from scratch, so calling
 * it again after a tree change is enough.
 */
#include "editor/tree/CourseTreeSync.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/Topic.h"

namespace kv::editor {
namespace {
// The start index applies to this level only; children are walked from 0. An item without a screen
// is skipped, but its children are still collected.
void Collect(const CourseTree::Items& list, size_t from, std::vector<CMetaMPage*>& out) {
    for (size_t i = from; i < list.size(); ++i) {
        if (list[i]->screen != nullptr) {
            out.push_back(list[i]->screen);
        }
        Collect(list[i]->children, 0, out);
    }
}
} // namespace

void CourseTreeSync::CollectPages(const CourseTree& tree, std::vector<CMetaMPage*>& out,
                                  const CourseTree::Item* first) {
    const int from = first != nullptr ? tree.IndexOf(first) : 0;
    // A negative index means the item was not found, and out is left as it was.
    if (from >= 0) {
        Collect(tree.SiblingsOf(first), static_cast<size_t>(from), out);
    }
}

void CourseTreeSync::RebuildPageLists() {
    std::vector<CMetaMPage*> pages;
    CollectPages(m_tree, pages);
    m_doc.Screens.RemoveAll();
    m_doc.PopupScreens.RemoveAll();
    m_doc.GlossaryScreens.RemoveAll();
    for (CMetaMPage* screen : pages) {
        const int t = screen->GetType();
        const CString first = screen->GetOutlineKey().Left(1);
        if (t == pt_background) {
            continue;
        }
        // The popups test comes first, so a "P" id wins even over the glossary type.
        if (t == pt_popups_only || first == u"P") {
            m_doc.PopupScreens.AddTail(screen);
        } else if (t == pt_glossary || first == u"G") {
            m_doc.GlossaryScreens.AddTail(screen);
        } else {
            m_doc.Screens.AddTail(screen);
        }
    }
    m_doc.HasScreens = m_doc.Screens.IsEmpty() ? FALSE : TRUE;
}

BOOL CourseTreeSync::RebuildTopics() {
    const CourseTree::Item* menu = nullptr;
    for (const auto& item : m_tree.Roots()) {
        if (IsMainMenuScreen(item->screen)) {
            menu = item.get();
            break;
        }
    }
    // Leaves before anything is deleted, which is what keeps the old topics.
    if (menu == nullptr) {
        return FALSE;
    }
    m_doc.DeleteImportTopics();
    int n = 1;
    for (const auto& child : menu->children) {
        const CMetaMPage* s = child->screen;
        if (s->GetType() != pt_container) {
            continue;
        }
        CString number;
        // The number rises only for containers: container, document, container gives topics 1 and
        // 2.
        number.Format(u"%d", n++);
        m_doc.ImportTopics.AddTail(new CTopic(number, s->GetName(), s->GetBannerName(),
                                              s->GetSourceDocument(),
                                              s->GetAssessableQuestions() == 1 ? u"TRUE" : u"FALSE"));
    }
    m_doc.MultipleTopicCourse = TRUE;
    // Called last, so the listener sees the finished list; an unset callback is skipped.
    if (topicsChanged) {
        topicsChanged();
    }
    return TRUE;
}
} // namespace kv::editor
