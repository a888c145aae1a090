/*
 * Keeps the main menu's entry objects, a picture, a marker and a label per topic, in step with the
 * course tree. RebuildMainMenu picks the way: UpdateTopics links, renumbers and adds to what is
 * there and drops entries whose screen is gone, while RebuildMenuScreen takes the entry objects
 * off, puts them back or makes new ones in tree order and deletes the rest. Both number the topics
 * by an index that skips assessment folders. Both hide the current screen, which RebuildMainMenu
 * shows again at the end.
 */
#include "editor/screens/MainMenuUpkeep.h"

#include "document/CourseTree.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/builders/DefaultObjects.h"
#include "editor/screens/MenuLayout.h"
#include "editor/screens/TextMeasurer.h"
#include "editor/screens/UpkeepHost.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/pictures/ComponentTopicImage.h"
#include "objects/text/ComponentTopicLabel.h"
#include "platform/base/strings/TextNumbers.h"
#include "shell/Scaling.h"

#include <algorithm>
#include <vector>

namespace kv::editor {
namespace {

// The entry objects of a menu screen, by kind, in list order.
struct MenuEntries {
    std::vector<CComponentTopicImage*> pictures;
    std::vector<CComponentTopicTCImage*> markers;
    std::vector<CComponentTopicLabel*> labels;
};

MenuEntries CollectEntries(CMetaMPage* menu) {
    MenuEntries e;
    for (POSITION pos = menu->Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* c = menu->Components.GetNext(pos);
        if (c->GetType() == kv::kTopicImage) {
            if (auto* p = dynamic_cast<CComponentTopicImage*>(c)) {
                e.pictures.push_back(p);
            }
        } else if (c->GetType() == kv::kTopicTCImage) {
            if (auto* m = dynamic_cast<CComponentTopicTCImage*>(c)) {
                e.markers.push_back(m);
            }
        } else if (c->GetType() == kv::kTopicLabel) {
            if (auto* l = dynamic_cast<CComponentTopicLabel*>(c)) {
                e.labels.push_back(l);
            }
        }
    }
    return e;
}

// The first object linked to the screen, else the first unlinked one (which takes the screen);
// it takes the entry index.
template <typename T> T* ClaimEntry(const std::vector<T*>& objects, unsigned int id, int index) {
    // The whole list is searched for a linked object before an unlinked one is considered: with
    // targets 0 and 7 and id 7 the second is taken, and the first stays free for another topic.
    T* found = nullptr;
    for (T* o : objects) {
        if (o->GetTargetScreen() == id) {
            found = o;
            break;
        }
    }
    if (found == nullptr) {
        for (T* o : objects) {
            if (o->GetTargetScreen() == 0) {
                found = o;
                o->SetTargetScreen(id);
                break;
            }
        }
    }
    if (found != nullptr) {
        found->SetTopicNumber(index);
    }
    return found;
}

template <typename T> T* FirstLinked(const std::vector<T*>& objects, unsigned int id) {
    for (T* o : objects) {
        if (o->GetTargetScreen() == id) {
            return o;
        }
    }
    return nullptr;
}

template <typename T>
void RemoveUnlinked(CKestrovaDoc& doc, CMetaMPage* menu, const std::vector<T*>& objects) {
    // The test is whether the target screen still exists in the document. Walking the collected
    // vector, not the menu's own list, keeps the removals from disturbing the loop.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        T* o = *it;
        if (doc.FindScreen(static_cast<int>(o->GetTargetScreen())) == nullptr) {
            menu->RemoveComponent(o, FALSE, TRUE);
        }
    }
}

// The width of a topic name in the main body font, 2 points larger, with a blank appended.
int LabelWidth(UpkeepHost& host, const CString& text) {
    CKestrovaDoc& doc = host.Document();
    const int points = kv::LeadingInt(doc.FontSizePoints[0]) + 2;
    return host.Measurer()
        .MeasureLine(text + CString(u" "), doc.FontName[0], FontHeightForPoints(points), 400)
        .cx;
}

MenuEntryRects EntryRects(UpkeepHost& host, bool list, int count, int index, int top, const CString& text) {
    // List entries depend only on count, index and top; the text is measured for the picture
    // layout alone.
    if (list) {
        return ListEntry(count, index, top);
    }
    return PictureEntry(host.Document(), count, index, top, LabelWidth(host, text));
}

// Hides the current screen's and the menu's objects before the entries change.
void HideForUpkeep(UpkeepHost& host, CMetaMPage* menu) {
    // The functions that call this do not show the objects again; that is left to their caller, as
    // at the end of RebuildMainMenu.
    if (CMetaMPage* current = host.CurrentScreen()) {
        current->HideComponents();
    }
    menu->HideComponents();
}

// The menu's child items (assessment folders count for the layout table) and its topics in tree
// order (assessment folders take no entry index).
struct MenuTopics {
    int count = 0;
    std::vector<CMetaMPage*> topics;
};

MenuTopics TopicsOf(UpkeepHost& host, CMetaMPage* menu) {
    MenuTopics out;
    const CourseTree::Item* item = host.Tree().Find(menu);
    if (item == nullptr) {
        return out;
    }
    // Every child counts here, but only topics get an index: three topics and an assessment folder
    // give a count of 4 and indexes 0 to 2.
    out.count = static_cast<int>(item->children.size());
    for (const auto& child : item->children) {
        if (child->screen != nullptr && child->screen->GetType() != kv::pt_asmt_folder) {
            out.topics.push_back(child->screen);
        }
    }
    return out;
}

CComponentBase* AddPicture(UpkeepHost& host, CMetaMPage* menu, const CString& text, int thumb,
                           const CRect& rect, unsigned int id, int index) {
    CComponentBase* o =
        kv::InsertTopicImageComponent(host.Document(), menu, text, static_cast<int>(id), CString(), rect);
    if (auto* picture = dynamic_cast<CComponentTopicImage*>(o)) {
        picture->SetThumbnailIndex(thumb);
        picture->SetTopicNumber(index);
    }
    return o;
}

// The y of the first entry of the layout used, for the "kv_text" picture.
void MoveTextPicture(CMetaMPage* menu, bool list, int count) {
    if (count <= 0) {
        return;
    }
    for (POSITION pos = menu->Components.GetHeadPosition(); pos != nullptr;) {
        auto* image = dynamic_cast<CComponentImage*>(menu->Components.GetNext(pos));
        if (image == nullptr || image->GetType() != kv::kImage ||
            image->GetImageFile().Find(u"kv_text") < 0) {
            continue;
        }
        const float hs = kv::GetHeightScale();
        const int y1 = list ? ListTablePoint(std::min(count, kMenuListTable), 0).y
                            : PictureTablePoint(std::min(count, kMenuPictureTable), 0).y;
        // Half the first entry's y is taken as the picture's middle, then moved down 60 scaled
        // units: at scale 1, y 200 and picture height 40 give 100 - 20 + 60 = 140 as the top.
        const int v = static_cast<int>(hs * static_cast<float>(y1) * 0.5f);
        CRect r = image->GetRect();
        const int h = r.Height();
        r.top = static_cast<int>(static_cast<float>(v) - hs * static_cast<float>(h / 2)) +
                static_cast<int>(hs * 60);
        r.bottom = r.top + h;
        image->SetPosition(r, TRUE);
        return;
    }
}
} // namespace

CMetaMPage* FindMainMenuScreen(const CourseTree& tree) {
    for (const auto& root : tree.Roots()) {
        if (root->screen != nullptr && IsMainMenuScreen(root->screen)) {
            return root->screen;
        }
    }
    return nullptr;
}

void RebuildMainMenu(UpkeepHost& host, BOOL full, BOOL silent) {
    CKestrovaDoc& doc = host.Document();
    if (CMetaMPage* menu = FindMainMenuScreen(host.Tree())) {
        if (full) {
            if (!silent) {
                BOOL list = doc.MainMenuOnlyList;
                BOOL noPictures = doc.HideMainMenuImages;
                // A refusal leaves the document's options as they were and returns before anything
                // has been hidden, so there is nothing to show again.
                if (!host.AskRebuildOptions(list, noPictures)) {
                    return;
                }
                doc.MainMenuOnlyList = list;
                doc.HideMainMenuImages = noPictures;
            }
            RebuildMenuScreen(host, menu);
        } else {
            UpdateTopics(host, menu);
            host.UpdateThumb(menu);
        }
    }
    if (CMetaMPage* current = host.CurrentScreen()) {
        current->ShowComponents();
    }
}

void UpdateTopics(UpkeepHost& host, CMetaMPage* menu) {
    if (menu == nullptr || menu->GetType() != kv::pt_folder) {
        return;
    }
    CKestrovaDoc& doc = host.Document();
    HideForUpkeep(host, menu);
    const MenuEntries entries = CollectEntries(menu);
    const MenuTopics menuTopics = TopicsOf(host, menu);
    const int count = menuTopics.count;
    // Without the list option, a menu with more children than the picture table holds is laid out
    // as a list only while it has no pictures or labels yet; otherwise the picture layout goes on.
    const bool list = doc.MainMenuOnlyList ||
                      (count > kMenuPictureTable && entries.labels.empty() && entries.pictures.empty());
    for (size_t k = 0; k < menuTopics.topics.size(); ++k) {
        CMetaMPage* topic = menuTopics.topics[k];
        const int i = static_cast<int>(k);
        const unsigned int id = static_cast<unsigned int>(topic->GetId());
        bool found = ClaimEntry(entries.pictures, id, i) != nullptr;
        // The call stands to the left of || so that it runs even when a picture was found; the
        // other way round, short-circuiting would leave the marker unlinked and with its old
        // index.
        found = ClaimEntry(entries.markers, id, i) != nullptr || found;
        if (ClaimEntry(entries.labels, id, i) != nullptr) {
            continue;
        }
        // A picture or marker without a label still counts as an entry. MenuBuilt also stops a
        // topic that had its entry before from getting it again here after its objects were
        // removed; a full rebuild ignores the flag.
        if (found || topic->MenuBuilt) {
            continue;
        }
        topic->MainMenu = 2;
        topic->MenuBuilt = 1;
        const int thumb = host.FindThumbIndex(topic);
        CString text = topic->GetName();
        const CString numbered = CString::Formatted(u"Topic %d", i + 1);
        // The name has to be settled before the rectangles, because the label width is measured
        // from it. An untitled topic at index 2 becomes Topic 3.
        if (text.CompareNoCase(u"untitled") == 0) {
            topic->SetName(numbered);
            host.ScreenRenamed(topic);
            text = numbered;
        }
        const int top = MenuTopOffset(doc, false);
        const MenuEntryRects rects = EntryRects(host, list, count, i, top, text);
        host.KeepScroll();
        if (!doc.HideMainMenuImages) {
            AddPicture(host, menu, text, thumb, rects.picture, id, i);
        }
        kv::InsertTopicCompleteImageComponent(doc, menu, text, rects.marker, static_cast<int>(id), i);
        kv::InsertTopicLabelComponent(doc, menu, text, list ? FALSE : TRUE, rects.label, static_cast<int>(id),
                                      i);
        host.RestoreScroll();
    }
    // Removal follows the claims, since an unlinked object may have received its screen above. New
    // objects are not in these vectors, so they are not tested.
    RemoveUnlinked(doc, menu, entries.pictures);
    RemoveUnlinked(doc, menu, entries.markers);
    RemoveUnlinked(doc, menu, entries.labels);
}

void RebuildMenuScreen(UpkeepHost& host, CMetaMPage* menu) {
    if (menu == nullptr || menu->GetType() != kv::pt_folder) {
        return;
    }
    CKestrovaDoc& doc = host.Document();
    HideForUpkeep(host, menu);
    // Only the entry objects come off; the author's own texts and pictures stay.
    const MenuEntries old = CollectEntries(menu);
    std::vector<CComponentBase*> taken;
    for (POSITION pos = menu->Components.GetTailPosition(); pos != nullptr;) {
        // GetPrev moves pos on before the removal, so the walk does not stand on a node that is
        // gone.
        POSITION here = pos;
        CComponentBase* c = menu->Components.GetPrev(pos);
        const int type = c->GetType();
        if (type == kv::kTopicImage || type == kv::kTopicTCImage || type == kv::kTopicLabel) {
            menu->Components.RemoveAt(here);
            taken.push_back(c);
        }
    }
    const MenuTopics menuTopics = TopicsOf(host, menu);
    const int count = menuTopics.count;
    host.OpenProgress(0, 24);
    const bool list = doc.MainMenuOnlyList != 0;
    std::vector<CComponentBase*> reused;
    // Only objects recorded here escape the deletion below, so a detached object must return to
    // the menu through this lambda.
    auto reuse = [&](CComponentBase* o, const CRect& r) {
        o->SetPosition(r, TRUE);
        menu->AddComponent(o);
        reused.push_back(o);
    };
    auto wasReused = [&](CComponentBase* o) {
        return std::find(reused.begin(), reused.end(), o) != reused.end();
    };
    for (size_t k = 0; k < menuTopics.topics.size(); ++k) {
        CMetaMPage* topic = menuTopics.topics[k];
        const int i = static_cast<int>(k);
        const unsigned int id = static_cast<unsigned int>(topic->GetId());
        topic->MainMenu = 2;
        topic->MenuBuilt = 1;
        const int thumb = host.FindThumbIndex(topic);
        const CString name = CString::Formatted(u"Topic %d", i + 1);
        const CString text = topic->GetName();
        host.ProgressText(CString::Formatted(u"Processing %s", name));
        CComponentTopicImage* picture = nullptr;
        for (CComponentTopicImage* p : old.pictures) {
            // A picture is matched by name, numbered or real, and by thumbnail; when the thumbnail
            // index has changed, a new picture is made. The reuse check keeps one picture from
            // serving two topics with the same name.
            if (!wasReused(p) && (p->GetTopicName() == name || p->GetTopicName() == text) &&
                p->GetThumbnailIndex() == thumb) {
                picture = p;
                break;
            }
        }
        const int top = MenuTopOffset(doc, !list);
        const MenuEntryRects rects = EntryRects(host, list, count, i, top, text);
        host.KeepScroll();
        // With pictures hidden none is reused, so the old ones are deleted after the loop.
        if (!doc.HideMainMenuImages) {
            if (picture != nullptr) {
                picture->SetTopicNumber(i);
                reuse(picture, rects.picture);
            } else {
                AddPicture(host, menu, text, thumb, rects.picture, id, i);
            }
        }
        // Markers and labels are found by screen id instead, and get the new index and rectangle.
        CComponentTopicTCImage* marker = FirstLinked(old.markers, id);
        if (marker != nullptr && !wasReused(marker)) {
            marker->SetTopicNumber(i);
            reuse(marker, rects.marker);
        } else {
            kv::InsertTopicCompleteImageComponent(doc, menu, text, rects.marker, static_cast<int>(id), i);
        }
        CComponentTopicLabel* label = FirstLinked(old.labels, id);
        if (label != nullptr && !wasReused(label)) {
            label->SetTopicNumber(i);
            reuse(label, rects.label);
        } else {
            kv::InsertTopicLabelComponent(doc, menu, text, FALSE, rects.label, static_cast<int>(id), i);
        }
        host.RestoreScroll();
        host.ProgressStep();
    }
    host.CloseProgress();
    // Deletion waits until here because the vectors in old point to the same objects and are
    // searched for each topic. From here on old must not be used.
    for (CComponentBase* c : taken) {
        if (!wasReused(c)) {
            delete c;
        }
    }
    MoveTextPicture(menu, list, count);
    host.UpdateThumb(menu);
}

BOOL IsInLastAssessmentTopic(const CKestrovaDoc& doc, const CourseTree& tree, CMetaMPage* screen) {
    if (!doc.LastAssessmentTopic) {
        return FALSE;
    }
    // Without a main menu the option alone decides, so the answer is TRUE even for a null screen;
    // this check has to stay ahead of the null test.
    if (!TreeHasMainMenu(tree)) {
        return TRUE;
    }
    if (screen == nullptr) {
        return FALSE;
    }
    CourseTree::Item* root = tree.First();
    CourseTree::Item* item = tree.Find(screen);
    // An empty child list must be ruled out before back() is called below.
    if (root == nullptr || root->children.empty() || item == nullptr) {
        return FALSE;
    }
    // Of children A, B and C, the branch of C is the one tested, so tree order decides which topic
    // is last.
    return CourseTree::IsInBranch(item, root->children.back().get());
}
} // namespace kv::editor
