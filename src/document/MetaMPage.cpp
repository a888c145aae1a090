/*
 * Keeps the page objects of one screen in a single list and derives from it what is drawn, edited,
 * checked and linked. List order is stacking order: the head lies at the bottom and the tail on
 * top, so the stacking methods only move an entry and then show the screen again. The screen owns
 * the listed objects and deletes them with itself. Type codes select objects, and a dynamic_cast
 * to a role interface reaches what a kind can do; an object without the role is passed over or
 * handled in a general way. ShowComponents draws what ComponentsToShow selects, and HideComponents
 * is its counterpart when the screen is left.
 */
#include "document/MetaMPage.h"

#include "document/KestrovaDoc.h"
#include "document/PageTypes.h"
#include "document/RecentScreens.h"
#include "objects/ComponentBase.h"
#include "objects/ComponentRoles.h"
#include "objects/ComponentTypes.h"
#include "objects/EditorServices.h"
#include "platform/base/system/MessageBox.h"
#include "questions/ComponentQuestion.h"

#include <algorithm>

namespace {
// True only for a background image whose part number is 10, 11 or 12. A background image with part
// number 13, an object of another kind and a null pointer all give false, so SendToBack and
// SendBackward may place objects beneath them.
bool IsBackgroundPartBelow(CComponentBase* c) {
    if (c == nullptr || c->GetType() != kv::kBackgroundImage) {
        return false;
    }
    auto* part = dynamic_cast<kv::NumberedPartRole*>(c);
    if (part == nullptr) {
        return false;
    }
    const int n = part->GetPartNumber();
    return n == 10 || n == 11 || n == 12;
}

// The order in which a question screen's kinds decide its validity.
constexpr int kValidityOrder[] = {
    kv::kLikert,       kv::kCompleteParagraph, kv::kDropdown,   kv::kFillBlanks,         kv::kMultipleChoice,
    kv::kMCBranching,  kv::kTrueFalse,         kv::kMatchPairs, kv::kPartIdentification, kv::kFlashQuestion,
    kv::kFreeFormText, kv::kCrossword,         kv::kWordsearch, kv::kTicTacKnow,         kv::kJigsaw,
    kv::kSlider,       kv::kHangman,           kv::kMemory,
};
// The kinds that carry a branching mark, in the order they are looked for.
constexpr int kBranchingOrder[] = {
    kv::kLikert,    kv::kCompleteParagraph, kv::kDropdown,           kv::kFillBlanks,    kv::kMultipleChoice,
    kv::kTrueFalse, kv::kMatchPairs,        kv::kPartIdentification, kv::kFlashQuestion, kv::kFreeFormText,
};
} // namespace

CMetaMPage::CMetaMPage(int id, const CString& name, const CString& bannerName, const CString& sourceDocument,
                       int assessableQuestions, const CString& outlineKey, int type, int index)
    : Id(id), Name(name), BannerName(bannerName), SourceDocument(sourceDocument),
      AssessableQuestions(assessableQuestions), OutlineKey(outlineKey), Type(type), Index(index) {}

CMetaMPage::~CMetaMPage() {
    // Called first, while the screen and its objects are still whole.
    kv::ForgetScreen(this);
    // Each object leaves the list before it is deleted, so the list holds no pointer to an object
    // whose destructor is running. Objects taken off earlier with deleteIt FALSE are not reached
    // here and stay with whoever removed them.
    while (!Components.IsEmpty()) {
        delete Components.RemoveHead();
    }
}

// The pointers come from bottom to top and remain owned by the screen, so they are good only until
// the object is removed or the screen is deleted.
std::vector<CComponentBase*> CMetaMPage::ComponentsOfType(int typeCode) const {
    std::vector<CComponentBase*> out;
    for (POSITION pos = Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* c = Components.GetNext(pos);
        if (c->GetType() == typeCode) {
            out.push_back(c);
        }
    }
    return out;
}

// Returns the lowest match in the stack. When several compose images carry the same part number,
// the others are reached only through CollectComposeImages.
CComponentBase* CMetaMPage::FindComposeImage(int part) const {
    for (POSITION pos = Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* c = Components.GetNext(pos);
        if (c->GetType() == kv::kComposeImage) {
            auto* numbered = dynamic_cast<kv::NumberedPartRole*>(c);
            if (numbered != nullptr && numbered->GetPartNumber() == part) {
                return c;
            }
        }
    }
    return nullptr;
}

// Appends to out without emptying it, so several parts can be gathered into one list by repeated
// calls.
void CMetaMPage::CollectComposeImages(CTypedPtrList<CPtrList, CComponentBase*>& out, int part) const {
    for (POSITION pos = Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* c = Components.GetNext(pos);
        if (c->GetType() == kv::kComposeImage) {
            auto* numbered = dynamic_cast<kv::NumberedPartRole*>(c);
            if (numbered != nullptr && numbered->GetPartNumber() == part) {
                out.AddTail(c);
            }
        }
    }
}

// Not const, because a positive answer found by searching is stored in MainMenu. A folder screen
// that once held a topic image or text box therefore still counts as a main menu after that object
// is removed. A MainMenu of 2 also becomes 1 when such an object is found.
BOOL CMetaMPage::IsMainMenu() {
    if (Type != kv::pt_folder) {
        return FALSE;
    }
    if (MainMenu == 1) {
        return TRUE;
    }
    for (POSITION pos = Components.GetHeadPosition(); pos != nullptr;) {
        const int t = Components.GetNext(pos)->GetType();
        if (t == kv::kTopicImage || t == kv::kTextbox) {
            MainMenu = 1;
            return TRUE;
        }
    }
    return FALSE;
}

// Appends to out, while SetSearchWords replaces the whole list. A caller that reads into a vector
// already holding words and then sets it stores both sets.
void CMetaMPage::GetSearchWords(std::vector<CString>& out) const {
    out.insert(out.end(), SearchWords.begin(), SearchWords.end());
}

void CMetaMPage::SetSearchWords(const std::vector<CString>& words) {
    SearchWords = words;
}

// Appends as GetSearchWords does; start with an empty vector to get just this screen's branches.
void CMetaMPage::GetBranches(std::vector<BranchRecord>& out) const {
    out.insert(out.end(), Branches.begin(), Branches.end());
}

void CMetaMPage::SetBranches(const std::vector<BranchRecord>& branches) {
    Branches = branches;
}

// On TRUE the screen owns the object, which lies on top of the others. On FALSE, for a null
// pointer or a repeated sound, nothing was added and the object still belongs to the caller.
BOOL CMetaMPage::AddComponent(CComponentBase* component) {
    if (component == nullptr) {
        return FALSE;
    }
    if (component->GetType() == kv::kAudio) {
        auto* added = dynamic_cast<kv::AudioRole*>(component);
        for (POSITION pos = Components.GetHeadPosition(); added != nullptr && pos != nullptr;) {
            CComponentBase* c = Components.GetNext(pos);
            auto* present = c->GetType() == kv::kAudio ? dynamic_cast<kv::AudioRole*>(c) : nullptr;
            // A sound counts as a repeat only when the file name matches without regard to case
            // and both objects are play buttons or both are not. Intro.mp3 as a play button may
            // thus stand beside intro.mp3 as a plain sound. Comparing each flag with 0 first makes
            // any two nonzero values equal.
            if (present != nullptr && present->GetAudioFile().CompareNoCase(added->GetAudioFile()) == 0 &&
                (present->IsPlayButton() != 0) == (added->IsPlayButton() != 0)) {
                CString message;
                message.Format(u"There is already audio file\n%s\non this screen", present->GetAudioFile());
                AfxMessageBox(message, MB_OK);
                return FALSE;
            }
        }
    }
    // A topic marks the screen whatever its Type, but IsMainMenu still answers FALSE unless the
    // screen is a folder.
    if (component->GetType() == kv::kSmallTopic || component->GetType() == kv::kLargeTopic) {
        MainMenu = 1;
    }
    Components.AddTail(component);
    component->SetPage(this);
    return TRUE;
}

// An object that is not on this screen is left alone, and is not deleted even when deleteIt is
// set. With deleteIt FALSE the object passes to the caller.
void CMetaMPage::RemoveComponent(CComponentBase* component, BOOL removePartner, BOOL deleteIt) {
    if (component == nullptr) {
        return;
    }
    POSITION pos = Components.Find(component);
    if (pos == nullptr) {
        return;
    }
    if (removePartner && component->GetType() == kv::kAudio) {
        if (auto* audio = dynamic_cast<kv::AudioRole*>(component)) {
            CComponentBase* partner = audio->FindPartnerButton();
            if (partner != nullptr && partner != component) {
                // The partner is removed with removePartner FALSE, so two audio objects that name
                // each other do not call back and forth without end. The partner is deleted even
                // when the caller keeps the object itself.
                RemoveComponent(partner, FALSE, TRUE);
            }
        }
        // The list may have changed while the partner was removed, so the position is looked up
        // afresh. If the object is gone by now, stopping here avoids removing or deleting it a
        // second time.
        pos = Components.Find(component);
        if (pos == nullptr) {
            return;
        }
    }
    Components.RemoveAt(pos);
    if (deleteIt) {
        delete component;
    }
}

// The tail is drawn last, which puts the object above the rest. An object that is not on the
// screen changes nothing and causes no redraw.
void CMetaMPage::BringToTop(CComponentBase* component) {
    POSITION pos = component ? Components.Find(component) : nullptr;
    if (pos == nullptr) {
        return;
    }
    Components.RemoveAt(pos);
    Components.AddTail(component);
    ShowComponents();
}

void CMetaMPage::BringForward(CComponentBase* component) {
    POSITION pos = component ? Components.Find(component) : nullptr;
    if (pos == nullptr) {
        return;
    }
    // GetNext moves next on to the object directly above. With A, B, C and B to be raised, next is
    // C: inserting after it gives A, B, C, B, and removing the old entry leaves A, C, B. For the
    // topmost object next is null and the order stays.
    POSITION next = pos;
    Components.GetNext(next);
    if (next != nullptr) {
        Components.InsertAfter(next, component);
        Components.RemoveAt(pos);
    }
    ShowComponents();
}

bool CMetaMPage::IsBottomBackgroundPart(CComponentBase* component) const {
    return IsBackgroundPartBelow(component);
}

void CMetaMPage::SendToBack(CComponentBase* component) {
    POSITION pos = component ? Components.Find(component) : nullptr;
    if (pos == nullptr) {
        return;
    }
    if (Type != kv::pt_background) {
        Components.RemoveAt(pos);
        Components.AddHead(component);
        ShowComponents();
        return;
    }
    // On the background screen the top bar, navigation bar and page background stay beneath.
    POSITION lastPart = nullptr;
    // The search stops at the object itself, so only fixed parts already beneath it count. With
    // parts 10 and 11, then X, then part 12, sending X back finds part 11 and leaves X just above
    // it instead of lifting it over part 12.
    for (POSITION p = Components.GetHeadPosition(); p != nullptr && p != pos;) {
        POSITION here = p;
        if (IsBottomBackgroundPart(Components.GetNext(p))) {
            lastPart = here;
        }
    }
    Components.RemoveAt(pos);
    // Without a fixed part beneath the object, it goes to the very bottom as on other screens.
    if (lastPart != nullptr) {
        Components.InsertAfter(lastPart, component);
    } else {
        Components.AddHead(component);
    }
    ShowComponents();
}

void CMetaMPage::SendBackward(CComponentBase* component) {
    POSITION pos = component ? Components.Find(component) : nullptr;
    if (pos == nullptr) {
        return;
    }
    // GetPrev moves prev to the object directly below. With A, B, C and C to be lowered, the copy
    // goes before B and the old entry is removed, giving A, C, B. The bottom object has no prev
    // and stays.
    POSITION prev = pos;
    Components.GetPrev(prev);
    if (prev != nullptr) {
        // Only the background screen guards its parts 10, 11 and 12. An object resting directly on
        // one of them goes no lower, which keeps the same floor as SendToBack.
        const bool blocked = Type == kv::pt_background && IsBottomBackgroundPart(Components.GetAt(prev));
        if (!blocked) {
            Components.InsertBefore(prev, component);
            Components.RemoveAt(pos);
        }
    }
    ShowComponents();
}

void CMetaMPage::OffsetAllComponents(int dx, int dy) {
    for (POSITION pos = Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* c = Components.GetNext(pos);
        if (c->GetType() == kv::kLine) {
            // A line shifts through its own role rather than through its rectangle; the continue
            // keeps it from being moved twice. A line object without that role falls through to
            // the rectangle below.
            if (auto* line = dynamic_cast<kv::LineRole*>(c)) {
                line->OffsetLine(dx, dy);
                continue;
            }
        }
        CRect r = c->GetRect();
        r.OffsetRect(dx, dy);
        c->SetPosition(r, TRUE);
    }
}

BOOL CMetaMPage::HasComponentOfType(int typeCode) const {
    for (POSITION pos = Components.GetHeadPosition(); pos != nullptr;) {
        if (Components.GetNext(pos)->GetType() == typeCode) {
            return TRUE;
        }
    }
    return FALSE;
}

// Empties out first, unlike CollectComposeImages, so the count returned is that of this type
// alone.
int CMetaMPage::CollectComponentsByType(int typeCode, CTypedPtrArray<CPtrArray, CComponentBase*>& out) const {
    out.RemoveAll();
    for (POSITION pos = Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* c = Components.GetNext(pos);
        if (c->GetType() == typeCode) {
            out.Add(c);
        }
    }
    return static_cast<int>(out.GetSize());
}

// Takes the two lowest objects that have the image role, whatever their type code. Slots that are
// not filled stay null, and the result says how many are.
int CMetaMPage::GetImageComponents(CComponentBase* slots[2]) const {
    slots[0] = slots[1] = nullptr;
    int n = 0;
    for (POSITION pos = Components.GetHeadPosition(); pos != nullptr && n < 2;) {
        CComponentBase* c = Components.GetNext(pos);
        if (dynamic_cast<kv::ImageRole*>(c) != nullptr) {
            slots[n++] = c;
        }
    }
    return n;
}

// Fills at most two slots from bottom to top and leaves the rest null. The controls still belong
// to their objects.
int CMetaMPage::GetTextSlots(CRichEditCtrlEx* slots[2]) const {
    slots[0] = slots[1] = nullptr;
    int n = 0;
    for (POSITION pos = Components.GetHeadPosition(); pos != nullptr && n < 2;) {
        CComponentBase* c = Components.GetNext(pos);
        const int t = c->GetType();
        auto* text = dynamic_cast<kv::TextControlRole*>(c);
        if (text == nullptr) {
            continue;
        }
        if (t == kv::kTextbox || t == kv::kTopicLabel) {
            // A text box without its window has no control to fill.
            if (CRichEditCtrlEx* control = text->GetSlotControl()) {
                slots[n++] = control;
            }
        } else if ((t == kv::kCompleteParagraph || t == kv::kDropdown) && n == 0) {
            // A complete-paragraph or dropdown question gets a slot only while none is filled.
            // With a dropdown below a text box both are taken, the dropdown first; with the text
            // box below, the dropdown is passed over and the second slot waits for another text
            // box or topic label.
            if (CRichEditCtrlEx* control = text->GetSlotControl()) {
                slots[n++] = control;
            }
        }
    }
    return n;
}

int CMetaMPage::GetTextbox2Slots(CRichEditCtrlEx* slots[2]) const {
    slots[0] = slots[1] = nullptr;
    int n = 0;
    for (POSITION pos = Components.GetHeadPosition(); pos != nullptr && n < 2;) {
        CComponentBase* c = Components.GetNext(pos);
        if (c->GetType() == kv::kTextbox2) {
            auto* text = dynamic_cast<kv::TextControlRole*>(c);
            // A box whose control is no rich edit fills no slot.
            if (CRichEditCtrlEx* control = text ? text->GetSlotControl() : nullptr) {
                slots[n++] = control;
            }
        }
    }
    return n;
}

// One object may add several controls or none, so they are gathered in a vector before they go
// into the caller's array, which is emptied first.
int CMetaMPage::CollectSpellCheckControls(CTypedPtrArray<CPtrArray, CRichEditCtrlEx*>& out) const {
    out.RemoveAll();
    std::vector<CRichEditCtrlEx*> controls;
    for (POSITION pos = Components.GetHeadPosition(); pos != nullptr;) {
        if (auto* text = dynamic_cast<kv::TextControlRole*>(Components.GetNext(pos))) {
            text->AppendSpellCheckControls(controls);
        }
    }
    for (CRichEditCtrlEx* c : controls) {
        out.Add(c);
    }
    return static_cast<int>(out.GetSize());
}

// Works in two passes: the first selects by screen type and composition mode, the second holds
// back covered panels. It changes nothing, so ShowComponents and HasUncoveredPanelWithoutWindow
// judge by the same selection.
std::vector<CComponentBase*> CMetaMPage::ComponentsToShow() const {
    int composeCount = 0;
    // The count of compose words stays 0 outside composition mode, on other screen types, and when
    // the first complete-paragraph or dropdown question found lacks the role.
    if ((Type == kv::pt_question || Type == kv::pt_branching_question) && CompositionMode) {
        const int owners[] = {kv::kCompleteParagraph, kv::kDropdown};
        if (auto* words = dynamic_cast<kv::ComposeWordsRole*>(FirstOfTypes(owners, 2))) {
            composeCount = words->CountComposeWords();
        }
    }
    const bool questionScreen = kv::IsQuestionScreenType(Type);
    std::vector<CComponentBase*> shown;
    for (POSITION pos = Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* c = Components.GetNext(pos);
        bool show = true;
        if (questionScreen) {
            const bool questionKind = kv::IsQuestionOrActivityType(c->GetType());
            if (CompositionMode) {
                if (questionKind) {
                    show = false;
                } else if (c->GetType() == kv::kComposeImage) {
                    auto* numbered = dynamic_cast<kv::NumberedPartRole*>(c);
                    const int part = numbered ? numbered->GetPartNumber() : 0;
                    // Images with part 25 or 26 share one allowance, used up from the bottom of
                    // the stack. With one compose word and three such images, the lowest is shown
                    // and the other two are not. Compose images with other part numbers are shown
                    // regardless.
                    if (part == 25 || part == 26) {
                        show = composeCount > 0;
                        if (show) {
                            --composeCount;
                        }
                    }
                }
            } else {
                // Outside composition mode a question screen shows nothing but its question and
                // activity objects.
                show = questionKind;
            }
        }
        if (show) {
            shown.push_back(c);
        }
    }
    // A question or activity panel that a panel shown above it covers whole is never seen: it
    // waits for its window until it is uncovered. One made earlier stays, as before.
    std::vector<bool> waits(shown.size(), false);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        CComponentBase* c = shown[i];
        if (!kv::IsQuestionOrActivityType(c->GetType()) || c->GetWnd() != nullptr) {
            continue;
        }
        // Only panels later in the list are tested, so of two with the same rectangle the lower
        // waits and the upper is shown. One panel must do the covering alone; two that cover half
        // each do not count.
        waits[i] = std::any_of(shown.begin() + static_cast<std::ptrdiff_t>(i) + 1, shown.end(),
                               [c](CComponentBase* above) {
                                   if (!kv::IsQuestionOrActivityType(above->GetType())) {
                                       return false;
                                   }
                                   CRect both;
                                   both.IntersectRect(above->GetRect(), c->GetRect());
                                   // The overlap equals the panel's own rectangle only if the
                                   // upper one encloses it. A panel from (10,10) to (110,60) under
                                   // one from (0,0) to (200,100) overlaps in its whole area and
                                   // waits; if the upper one ended at x = 100, the overlap would
                                   // end there too and the panel would be shown.
                                   return both == c->GetRect();
                               });
    }
    std::vector<CComponentBase*> out;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!waits[i]) {
            out.push_back(shown[i]);
        }
    }
    return out;
}

// The editor's list of shown objects is emptied first and refilled in stacking order, so repeated
// calls do not pile up entries. Objects left out of the selection are not hidden here. Without
// editor services the objects are still shown.
void CMetaMPage::ShowComponents() {
    kv::NoteScreenShown(this);
    kv::EditorServices* editor = kv::GetEditorServices();
    if (editor != nullptr) {
        editor->ResetShownComponents();
    }
    for (CComponentBase* c : ComponentsToShow()) {
        c->Show();
        if (editor != nullptr) {
            editor->AddShownComponent(c);
        }
    }
    if (editor != nullptr) {
        editor->InvalidateCanvas();
    }
}

// Panels that are covered and waiting are not in the selection, so true means a panel due to be
// seen has no window, for example after the one above it was moved aside.
bool CMetaMPage::HasUncoveredPanelWithoutWindow() const {
    const std::vector<CComponentBase*> shown = ComponentsToShow();
    return std::any_of(shown.begin(), shown.end(), [](CComponentBase* c) {
        return kv::IsQuestionOrActivityType(c->GetType()) && c->GetWnd() == nullptr;
    });
}

// Leaving a screen deletes its empty text boxes and topic labels for good, so a pointer to one
// must not be kept across this call.
void CMetaMPage::HideComponents() {
    for (POSITION pos = Components.GetTailPosition(); pos != nullptr;) {
        // GetPrev moves pos on before the entry is removed, so the walk needs the old position to
        // remove and continues from one that is still valid.
        POSITION here = pos;
        CComponentBase* c = Components.GetPrev(pos);
        if (c->GetType() == kv::kTextbox || c->GetType() == kv::kTopicLabel) {
            auto* text = dynamic_cast<kv::RichTextRole*>(c);
            if (text != nullptr && text->IsTextEmpty()) {
                Components.RemoveAt(here);
                delete c;
            }
        }
    }
    // Goes over the whole list rather than ComponentsToShow, because the selection may have
    // changed since the objects were shown.
    for (POSITION pos = Components.GetHeadPosition(); pos != nullptr;) {
        Components.GetNext(pos)->Hide();
    }
    if (kv::EditorServices* editor = kv::GetEditorServices()) {
        editor->ResetShownComponents();
    }
    ThumbDirty = FALSE;
    kv::NoteScreenLeft(this);
}

// Reaches objects that are not shown as well; they all stay in the list and keep their place.
void CMetaMPage::ReleaseObjectWindows() {
    for (POSITION pos = Components.GetHeadPosition(); pos != nullptr;) {
        Components.GetNext(pos)->ReleaseWindow();
    }
}

// At most one object is left open for text editing. Passing null, or an object without the text
// role, turns editing off for every text object on the screen.
void CMetaMPage::EnableTextboxes(CComponentBase* selected) {
    for (POSITION pos = Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* c = Components.GetNext(pos);
        if (auto* text = dynamic_cast<kv::TextControlRole*>(c)) {
            text->EnableTextEditing(c == selected);
        }
    }
}

void CMetaMPage::ClearTextSelections() {
    for (POSITION pos = Components.GetHeadPosition(); pos != nullptr;) {
        if (auto* text = dynamic_cast<kv::TextControlRole*>(Components.GetNext(pos))) {
            text->ClearTextSelection();
        }
    }
}

void CMetaMPage::RemoveLinksToMissingScreens(CKestrovaDoc* doc, BOOL askUser) {
    if (doc == nullptr) {
        return;
    }
    // Links are collected first and removed after the walk, since removing an entry during it
    // could invalidate the position the loop goes on from.
    std::vector<CComponentBase*> doomed;
    for (POSITION pos = Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* c = Components.GetNext(pos);
        if (c->GetType() != kv::kLink) {
            continue;
        }
        auto* link = dynamic_cast<kv::ScreenLinkRole*>(c);
        auto* target = link ? dynamic_cast<CMetaMPage*>(link->GetTargetScreen()) : nullptr;
        // Only the main screen list counts: a link whose target is found just among the popup or
        // glossary screens is treated as broken, like one with no target.
        if (target != nullptr && doc->Screens.Find(target) != nullptr) {
            continue;
        }
        if (askUser) {
            CString question;
            question.Format(u"A link was found on Screen \"%s\" which points to a screen which cannot be "
                            u"found.\nShould the link be deleted?",
                            Name);
            // Each broken link is asked about separately, and any answer but Yes keeps that link.
            if (AfxMessageBox(question, MB_YESNO) != IDYES) {
                continue;
            }
        }
        doomed.push_back(c);
    }
    for (CComponentBase* c : doomed) {
        RemoveComponent(c, FALSE, TRUE);
    }
}

// The order of codes outranks the stacking order. With codes for complete paragraph and then
// dropdown, a complete-paragraph object is returned even if a dropdown lies below it. Within one
// code the lowest object wins.
CComponentBase* CMetaMPage::FirstOfTypes(const int* codes, int count) const {
    for (int i = 0; i < count; ++i) {
        for (POSITION pos = Components.GetHeadPosition(); pos != nullptr;) {
            CComponentBase* c = Components.GetNext(pos);
            if (c->GetType() == codes[i]) {
                return c;
            }
        }
    }
    return nullptr;
}

// Only the first kind found in kValidityOrder is asked; further questions on the screen have no
// say. A screen of another type, one with no such object, or an object without the validity role
// counts as valid.
BOOL CMetaMPage::IsQuestionValid() const {
    if (!kv::IsQuestionScreenType(Type)) {
        return TRUE;
    }
    CComponentBase* c = FirstOfTypes(kValidityOrder, static_cast<int>(std::size(kValidityOrder)));
    auto* validity = dynamic_cast<kv::ValidityRole*>(c);
    return validity ? validity->IsValid() : TRUE;
}

// Mind the negative sense: FALSE means the question carries the mark, and also that no object with
// a mark was found on a pt_question screen. Every other type, pt_branching_question included,
// gives TRUE.
BOOL CMetaMPage::IsNotBranchingPoint() const {
    if (Type != kv::pt_question) {
        return TRUE;
    }
    CComponentBase* c = FirstOfTypes(kBranchingOrder, static_cast<int>(std::size(kBranchingOrder)));
    auto* mark = dynamic_cast<kv::BranchingMarkRole*>(c);
    if (mark == nullptr) {
        return FALSE;
    }
    return !mark->GetBranchingMark();
}

// Finds the object through the same order as IsNotBranchingPoint, so the mark set here is the one
// read there. Without an object that can hold the mark, nothing happens.
void CMetaMPage::MarkAsBranchingPoint() {
    if (Type != kv::pt_question) {
        return;
    }
    CComponentBase* c = FirstOfTypes(kBranchingOrder, static_cast<int>(std::size(kBranchingOrder)));
    if (auto* mark = dynamic_cast<kv::BranchingMarkRole*>(c)) {
        mark->SetBranchingMark(TRUE);
    }
}
