/*
 * Keeps the course's main, pop-up and glossary screens in three lists and answers questions about
 * them. A screen belongs to its list until it is removed; it is then deleted or handed to the
 * caller, as deleteIt says. Lookups go through FindIn, which returns the first match in list
 * order, and AnyScreen builds on it. Some queries look at the main list alone and others at all
 * three, so check which lists a query covers before relying on its answer.
 */
#include "document/KestrovaDoc.h"
#include "document/PageTypes.h"
#include "objects/ComponentBase.h"
#include "objects/ComponentRoles.h"
#include "objects/ComponentTypes.h"
#include "platform/base/files/Path.h"
#include "shell/ThemePaths.h"

namespace {
// A screen leaves the list before it is deleted, so the list holds no dead pointer while the
// destructor runs.
void DeleteAll(CScreenList& list) {
    while (!list.IsEmpty()) {
        delete list.RemoveHead();
    }
}

CMetaMPage* FindIn(const CScreenList& list, const auto& match) {
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        CMetaMPage* screen = list.GetNext(pos);
        if (match(screen)) {
            return screen;
        }
    }
    return nullptr;
}

bool AnyScreen(const CScreenList& list, const auto& test) {
    return FindIn(list, test) != nullptr;
}

// Deletes a screen only after finding it in this list. One that is not there is left alone and
// gives false; without deleteIt the caller becomes responsible for the removed screen.
bool RemoveFrom(CScreenList& list, CMetaMPage* screen, BOOL deleteIt) {
    POSITION pos = list.Find(screen);
    if (pos == nullptr) {
        return false;
    }
    list.RemoveAt(pos);
    if (deleteIt) {
        delete screen;
    }
    return true;
}
} // namespace

void CKestrovaDoc::AddScreen(CMetaMPage* screen, CMetaMPage* after, BOOL toPopups, BOOL toGlossary) {
    if (screen == nullptr) {
        return;
    }
    // toPopups wins when both flags are set.
    CScreenList& list = toPopups ? PopupScreens : (!toGlossary ? Screens : GlossaryScreens);
    if (after == nullptr) {
        HasScreens = TRUE;
        list.AddTail(screen);
        return;
    }
    POSITION pos = list.Find(after);
    if (pos != nullptr) {
        list.InsertAfter(pos, screen);
    } else {
        // When after is not in the chosen list, for example a main-list screen while adding to the
        // pop-ups, the new screen goes to the end instead of being lost.
        list.AddTail(screen);
    }
}

void CKestrovaDoc::RemoveScreen(CMetaMPage* screen, BOOL deleteIt) {
    if (screen == nullptr) {
        return;
    }
    // The components are hidden first because RemoveFrom may delete the screen.
    screen->HideComponents();
    RemoveFrom(Screens, screen, deleteIt);
    if (Screens.IsEmpty()) {
        HasScreens = FALSE;
    }
}

void CKestrovaDoc::RemovePopupScreen(CMetaMPage* screen, BOOL deleteIt) {
    if (screen == nullptr) {
        return;
    }
    screen->HideComponents();
    RemoveFrom(PopupScreens, screen, deleteIt);
}

void CKestrovaDoc::RemoveGlossaryScreen(CMetaMPage* screen, BOOL deleteIt) {
    if (screen == nullptr) {
        return;
    }
    screen->HideComponents();
    RemoveFrom(GlossaryScreens, screen, deleteIt);
}

void CKestrovaDoc::DeleteAllScreens() {
    DeleteAll(Screens);
    HasScreens = FALSE;
}

void CKestrovaDoc::DeleteAllPopupScreens() {
    DeleteAll(PopupScreens);
}

void CKestrovaDoc::DeleteAllGlossaryScreens() {
    DeleteAll(GlossaryScreens);
}

CMetaMPage* CKestrovaDoc::FindScreen(int id) const {
    return FindIn(Screens, [id](CMetaMPage* s) { return s->GetId() == id; });
}

// Searches the main list, then the pop-ups, then the glossary, so an id found in two lists gives
// the screen from the earlier one.
CMetaMPage* CKestrovaDoc::FindScreenInAllLists(int id) const {
    auto match = [id](CMetaMPage* s) { return s->GetId() == id; };
    if (CMetaMPage* s = FindIn(Screens, match)) {
        return s;
    }
    if (CMetaMPage* s = FindIn(PopupScreens, match)) {
        return s;
    }
    return FindIn(GlossaryScreens, match);
}

CMetaMPage* CKestrovaDoc::FindScreenByOutlineKey(const CString& key) const {
    return FindIn(Screens, [&key](CMetaMPage* s) { return s->GetOutlineKey() == key; });
}

// The target's form chooses the one list that is searched: "P12" and "1000" go to the pop-ups,
// "G3" and "9000" to the glossary, and others such as "0_5" to the main list. The key is then
// compared whole, letter included, and there is no second try in another list.
CMetaMPage* CKestrovaDoc::FindScreenByLinkTarget(const CString& target) const {
    const CScreenList* list = &Screens;
    if ((!target.IsEmpty() && target[0] == u'P') || target == u"1000") {
        list = &PopupScreens;
    } else if ((!target.IsEmpty() && target[0] == u'G') || target == u"9000") {
        list = &GlossaryScreens;
    }
    return FindIn(*list, [&target](CMetaMPage* s) { return s->GetOutlineKey() == target; });
}

CMetaMPage* CKestrovaDoc::FindGlossaryScreenByPublishId(const CString& id) const {
    return FindIn(GlossaryScreens, [&id](CMetaMPage* s) { return s->GetPublishId() == id; });
}

BOOL CKestrovaDoc::HasGlossaryPublishId(const CString& id) const {
    return FindGlossaryScreenByPublishId(id) != nullptr;
}

BOOL CKestrovaDoc::IsScreenInList(CMetaMPage* screen, BOOL popupList) const {
    return (popupList ? PopupScreens : Screens).Find(screen) != nullptr;
}

BOOL CKestrovaDoc::IsPopupScreen(CMetaMPage* screen) const {
    return PopupScreens.Find(screen) != nullptr;
}

BOOL CKestrovaDoc::IsGlossaryScreen(CMetaMPage* screen) const {
    return GlossaryScreens.Find(screen) != nullptr;
}

BOOL CKestrovaDoc::HasQuestionScreens() const {
    auto question = [](CMetaMPage* s) { return kv::IsQuestionScreenType(s->GetType()); };
    return AnyScreen(Screens, question) || AnyScreen(PopupScreens, question) ||
           AnyScreen(GlossaryScreens, question);
}

BOOL CKestrovaDoc::HasBranchingOrRemediation() const {
    return AnyScreen(Screens, [](CMetaMPage* s) {
        return s->GetType() == kv::pt_branching_question || s->GetType() == kv::pt_remediation;
    });
}

BOOL CKestrovaDoc::HasCompleteParagraphQuestion() const {
    return AnyScreen(Screens, [](CMetaMPage* s) {
        return s->GetType() == kv::pt_question && s->HasComponentOfType(kv::kCompleteParagraph);
    });
}

BOOL CKestrovaDoc::HasFacebookComments() const {
    auto facebook = [](CMetaMPage* s) { return s->HasComponentOfType(kv::kFacebookComments) != FALSE; };
    return AnyScreen(Screens, facebook) || AnyScreen(PopupScreens, facebook) ||
           AnyScreen(GlossaryScreens, facebook);
}

int CKestrovaDoc::CountBranchingScreens(BOOL withRemediation) const {
    int n = 0;
    for (POSITION pos = Screens.GetHeadPosition(); pos != nullptr;) {
        const int t = Screens.GetNext(pos)->GetType();
        if (t == kv::pt_branching_question || (withRemediation && t == kv::pt_remediation)) {
            ++n;
        }
    }
    return n;
}

int CKestrovaDoc::CountRemediationScreens() const {
    int n = 0;
    for (POSITION pos = Screens.GetHeadPosition(); pos != nullptr;) {
        if (Screens.GetNext(pos)->GetType() == kv::pt_remediation) {
            ++n;
        }
    }
    return n;
}

// Counts the branching and remediation screens that stand before the given one, starting at 1 when
// there are database branches. With a question, a branching screen and a remediation in the list,
// the remediation gets 1, or 2 with database branches. A screen that is not found gets the index
// after the last.
int CKestrovaDoc::GetBranchingScreenIndex(CMetaMPage* screen) const {
    int index = DatabaseBranches.empty() ? 0 : 1;
    for (POSITION pos = Screens.GetHeadPosition(); pos != nullptr;) {
        CMetaMPage* s = Screens.GetNext(pos);
        if (s->GetType() != kv::pt_branching_question && s->GetType() != kv::pt_remediation) {
            continue;
        }
        if (s == screen) {
            return index;
        }
        ++index;
    }
    return index;
}

void CKestrovaDoc::UpdateMenuTextImage() {
    CMetaMPage* menu = FindIn(Screens, [](CMetaMPage* s) { return s->IsMainMenu() != FALSE; });
    if (menu == nullptr) {
        return;
    }
    for (POSITION pos = menu->Components.GetHeadPosition(); pos != nullptr;) {
        auto* image = dynamic_cast<kv::ImageRole*>(menu->Components.GetNext(pos));
        if (image != nullptr && image->GetImageFile().Find(u"kv_text.png") >= 0) {
            // Without an installed picture for the theme the old one stays. Either way the search
            // ends at the first text image.
            const CString file = kv::InstalledThemeFile(Theme, u"kv_text.png");
            if (!file.IsEmpty()) {
                image->SetImageFile(file);
            }
            return;
        }
    }
}

void CKestrovaDoc::DeleteImportTopics() {
    while (!ImportTopics.IsEmpty()) {
        delete ImportTopics.RemoveHead();
    }
}

void CKestrovaDoc::ClearGlossaryDocuments() {
    GlossaryDocuments.RemoveAll();
}

// With no screen given, the whole main list is gone through; pop-up and glossary screens are not.
void CKestrovaDoc::RemoveBrokenLinks(CMetaMPage* screen) {
    if (screen != nullptr) {
        screen->RemoveLinksToMissingScreens(this, FALSE);
        return;
    }
    for (POSITION pos = Screens.GetHeadPosition(); pos != nullptr;) {
        Screens.GetNext(pos)->RemoveLinksToMissingScreens(this, FALSE);
    }
}
