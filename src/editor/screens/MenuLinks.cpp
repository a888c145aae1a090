/*
 * Brings the links on each sub-menu folder into line with the folder's children in the course
 * tree. For every folder found in the tree, stale links are removed first, then the remaining
 * links are replayed to find where the next one goes, and last the missing links are created and
 * placed. The document's screen list supplies the folders, while the tree decides which children
 * they have. Existing links are read for their size and target but not moved.
 */
#include "editor/screens/MenuLinks.h"

#include "document/CourseTree.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "editor/screens/TextMeasurer.h"
#include "editor/screens/Truncate.h"
#include "editor/screens/UpkeepHost.h"
#include "objects/ComponentTypes.h"
#include "objects/simple/ComponentLink.h"
#include "platform/base/strings/TextNumbers.h"
#include "shell/CoursePage.h"
#include "shell/Scaling.h"

#include <vector>

namespace kv::editor {
namespace {

// Both the name and the screen pointer must be set; links failing this are neither removed as
// stale nor counted as covering a child.
bool IsScreenLink(CComponentLink* link) {
    return !link->GetTargetName().IsEmpty() && link->GetTargetScreen() != nullptr;
}

// Returns a separate list in component order, so callers can remove or add components while
// walking it.
std::vector<CComponentLink*> LinksOf(CMetaMPage* screen) {
    std::vector<CComponentLink*> out;
    for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* c = screen->Components.GetNext(pos);
        if (c->GetType() == kv::kLink) {
            if (auto* link = dynamic_cast<CComponentLink*>(c)) {
                out.push_back(link);
            }
        }
    }
    return out;
}

// The screen a child item is linked through: itself, or a container's first child (null for an
// empty container).
CMetaMPage* LinkTargetOf(const CourseTree::Item* child) {
    if (child->screen != nullptr && child->screen->GetType() == kv::pt_container) {
        return child->children.empty() ? nullptr : child->children.front()->screen;
    }
    return child->screen;
}

// Whether a link's target still hangs under the folder's item as one of its children, or as the
// first screen of a child container.
bool TargetBelongs(const CourseTree& tree, const CourseTree::Item* folder, CMetaMPage* target) {
    const CourseTree::Item* item = tree.Find(target);
    if (item == nullptr) {
        return false;
    }
    if (item->parent == folder) {
        return true;
    }
    const CourseTree::Item* parent = item->parent;
    // The children list cannot be empty here, because item itself is in it. A later screen of a
    // child container does not count, only the first.
    return parent != nullptr && parent->parent == folder && parent->screen != nullptr &&
           parent->screen->GetType() == kv::pt_container && parent->children.front().get() == item;
}

// The caption is the only sign that a link was generated: it must equal the prefix plus the
// target's present name. A link whose caption the author has edited no longer matches and is kept.
bool MadeHere(CComponentLink* link, CMetaMPage* target) {
    return link->GetText() == CString(kMenuLinkPrefix) + target->GetName();
}

void RemoveStaleLinks(UpkeepHost& host, CMetaMPage* folder, const CourseTree::Item* item) {
    bool removed = false;
    const std::vector<CComponentLink*> links = LinksOf(folder);
    for (auto it = links.rbegin(); it != links.rend(); ++it) {
        CComponentLink* link = *it;
        if (!IsScreenLink(link)) {
            continue;
        }
        auto* target = static_cast<CMetaMPage*>(link->GetTargetScreen());
        // A link goes only if it was made here and its target has left the folder.
        if (!MadeHere(link, target) || TargetBelongs(host.Tree(), item, target)) {
            continue;
        }
        folder->RemoveComponent(link, FALSE, TRUE);
        removed = true;
    }
    // The canvas is told once after the loop, and only when the folder on display has lost a link.
    if (removed && folder == host.CurrentScreen()) {
        host.CurrentObjectsChanged();
    }
}

// Returns a hidden link that no screen holds yet; the caller must add it to a folder or delete it.
CComponentLink* NewLink(UpkeepHost& host, CMetaMPage* target) {
    CKestrovaDoc& doc = host.Document();
    auto* link = new CComponentLink(host.Canvas());
    const int points = kv::LeadingInt(doc.FontSizePoints[0]);
    link->SetFont(doc.FontName[0], points);
    link->SetText(CString(kMenuLinkPrefix) + target->GetName());
    link->SetTargetName(target->GetOutlineKey());
    link->SetTargetScreen(target);
    link->UpdateData(FALSE);
    link->Hide();
    if (link->GetRect().IsRectEmpty()) {
        // Without a window the caption is measured here.
        const CSize extent =
            host.Measurer().MeasureLine(link->GetText(), doc.FontName[0], FontHeightForPoints(points), 400);
        // Placed at the origin, so that the caller's offset by x and y becomes the final position.
        link->SetPosition(CRect(0, 0, extent.cx, extent.cy), FALSE);
    }
    return link;
}
} // namespace

void UpdateMenuLinks(UpkeepHost& host) {
    CKestrovaDoc& doc = host.Document();
    const float s = kv::GetMaxScale();
    const int w = kv::GetCoursePageWidth();
    const int y60 = kv::ScaleY60Plus32();
    std::vector<CMetaMPage*> folders;
    for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
        CMetaMPage* screen = doc.Screens.GetNext(pos);
        if (screen != nullptr && screen->GetType() == kv::pt_folder && !IsMainMenuScreen(screen)) {
            folders.push_back(screen);
        }
    }
    // Each folder starts again at the left margin of the lowest row; x and y are not carried over
    // from the one before.
    for (CMetaMPage* folder : folders) {
        CourseTree::Item* item = host.Tree().Find(folder);
        if (item == nullptr) {
            continue;
        }
        RemoveStaleLinks(host, folder, item);
        int x = Truncate(s * 20);
        int y = Truncate(static_cast<float>(y60) + s * 498);
        // Read again after the removal, so stale links take up no room in the rows.
        std::vector<CComponentLink*> links = LinksOf(folder);
        for (CComponentLink* link : links) {
            const CRect r = link->GetRect();
            // Advances past an existing link as if it had been laid out here, using only its size.
            // If the author moved it, its real position has no effect on where new links go.
            x = Truncate(static_cast<float>(x + r.Width()) + s * 20);
            if (x > w) {
                // The link counts as the first of the next row up: margin 20, its width, then the
                // gap of 20. With s = 1, w = 1000 and widths of 300, x runs 340, 660, 980, and the
                // fourth link gives 1300, so x becomes 340.
                x = Truncate(s * 40 + static_cast<float>(r.Width()));
                y = Truncate(static_cast<float>(y) -
                             (static_cast<float>(y60) + s * 5 + static_cast<float>(r.Height())));
            }
        }
        for (const auto& child : item->children) {
            CMetaMPage* target = LinkTargetOf(child.get());
            if (target == nullptr) {
                continue;
            }
            bool present = false;
            for (CComponentLink* link : links) {
                CMetaMPage* linked =
                    IsScreenLink(link) ? static_cast<CMetaMPage*>(link->GetTargetScreen()) : nullptr;
                // A link straight to a container counts as well as one to its first child, so such
                // a child gets no second link.
                present = present || (linked != nullptr && (linked == child->screen || linked == target));
            }
            if (present) {
                continue;
            }
            CComponentLink* link = NewLink(host, target);
            CRect r = link->GetRect();
            // Here the wrap is tested before placing, so the link itself starts the new row at the
            // margin. Rows stack upwards, hence the subtraction from y.
            if (x + r.Width() > w) {
                x = Truncate(s * 20);
                y = Truncate(static_cast<float>(y) -
                             (static_cast<float>(y60) + s * 5 + static_cast<float>(r.Height())));
            }
            r.OffsetRect(x, y);
            link->SetPosition(r, TRUE);
            x = Truncate(static_cast<float>(x + r.Width()) + s * 20);
            if (!folder->AddComponent(link)) {
                // The folder did not take the link, so it is still owned here and must be freed.
                delete link;
                continue;
            }
            // Later children are checked against this link too, which prevents two links to the
            // same target.
            links.push_back(link);
        }
    }
}
} // namespace kv::editor
