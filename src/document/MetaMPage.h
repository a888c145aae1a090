// CMetaMPage: one screen of a course with its page objects in z-order (first = bottom).
#pragma once

#include "objects/ComponentScreen.h"
#include "platform/base/collections/Array.h"
#include "platform/base/collections/PtrList.h"
#include "platform/base/strings/CString.h"

#include <vector>

class CComponentBase;
class CKestrovaDoc;
class CRichEditCtrlEx;

// One branching tree that includes a screen.
struct BranchRecord {
    int TreeIndex = 0;     // position of the tree in the branching dialog's list
    CString TreeKey;       // outline key of the tree's screen
    int TreeScreenId = -1; // id of the tree's screen
    std::vector<int> BranchNumbers;

    bool operator==(const BranchRecord&) const = default;
};

using CComponentList = CTypedPtrList<CPtrList, CComponentBase*>;

class CMetaMPage : public kv::ComponentScreen {
public:
    CMetaMPage(int id, const CString& name, const CString& bannerName, const CString& sourceDocument,
               int assessableQuestions, const CString& outlineKey, int type, int index);
    virtual ~CMetaMPage();

    CMetaMPage(const CMetaMPage&) = delete;
    CMetaMPage& operator=(const CMetaMPage&) = delete;

    // kv::ComponentScreen
    int GetId() const override { return Id; }
    const CString& GetName() const override { return Name; }
    int GetType() const override { return Type; }
    const CString& GetOutlineKey() const override { return OutlineKey; }
    BOOL IsCompositionMode() const override { return CompositionMode; }
    std::vector<CComponentBase*> ComponentsOfType(int typeCode) const override;
    CComponentBase* FindComposeImage(int part) const override;
    void SetThumbDirty(BOOL dirty) override { ThumbDirty = dirty; }

    void SetId(int id) { Id = id; }
    void SetName(const CString& name) { Name = name; }
    const CString& GetBannerName() const { return BannerName; }
    const CString& GetSourceDocument() const { return SourceDocument; }
    int GetAssessableQuestions() const { return AssessableQuestions; }
    void SetOutlineKey(const CString& key) { OutlineKey = key; }
    void SetPublishId(const CString& id) { PublishId = id; }
    const CString& GetPublishId() const { return PublishId; }
    void SetType(int type) { Type = type; }
    void SetIndex(int index) { Index = index; }
    int GetIndex() const { return Index; }
    BOOL IsThumbDirty() const { return ThumbDirty; }

    BOOL IsAssessment() const { return Type == 4 || Type == 5 || Type == 6; }
    BOOL IsPopupsOnly() const { return Type == 7; }
    BOOL IsGlossary() const { return Type == 9; }
    // A folder screen that is the main menu: menu flag 1, or it holds a topic picture or a text box
    // (the flag is then set to 1).
    BOOL IsMainMenu();

    // Appends copies of the search words / branch records to the caller's vector.
    void GetSearchWords(std::vector<CString>& out) const;
    void SetSearchWords(const std::vector<CString>& words);
    void GetBranches(std::vector<BranchRecord>& out) const;
    void SetBranches(const std::vector<BranchRecord>& branches);
    BOOL HasBranches() const { return !Branches.empty(); }

    // Page-object list. Null objects and objects not on the screen change nothing.
    // Appends on top; returns FALSE, with a message, for a second audio object with the same file
    // and role: the caller keeps (and must delete) a refused object.
    BOOL AddComponent(CComponentBase* component);
    void RemoveComponent(CComponentBase* component, BOOL removePartner, BOOL deleteIt);
    void BringToTop(CComponentBase* component);
    void SendToBack(CComponentBase* component);
    void BringForward(CComponentBase* component);
    void SendBackward(CComponentBase* component);
    void OffsetAllComponents(int dx, int dy);
    BOOL HasComponentOfType(int typeCode) const;
    int CollectComponentsByType(int typeCode, CTypedPtrArray<CPtrArray, CComponentBase*>& out) const;
    void CollectComposeImages(CTypedPtrList<CPtrList, CComponentBase*>& out, int part) const;
    int GetImageComponents(CComponentBase* slots[2]) const;
    int GetTextSlots(CRichEditCtrlEx* slots[2]) const;
    int GetTextbox2Slots(CRichEditCtrlEx* slots[2]) const;
    int CollectSpellCheckControls(CTypedPtrArray<CPtrArray, CRichEditCtrlEx*>& out) const;

    // Editor traffic: the canvas is reached through kv::EditorServices.
    void ShowComponents();
    void HideComponents();
    // The objects give up their system windows (the screen is not shown; see RecentScreens.h).
    void ReleaseObjectWindows();
    // Whether a question or activity panel that ShowComponents would show has no window yet: one
    // that waited under a panel that has since gone.
    bool HasUncoveredPanelWithoutWindow() const;
    void EnableTextboxes(CComponentBase* selected);
    void ClearTextSelections();

    // Removes the links (type 15) whose target is not a main screen; with ask, only those the user
    // answers Yes for.
    void RemoveLinksToMissingScreens(CKestrovaDoc* doc, BOOL askUser);

    BOOL IsQuestionValid() const;
    BOOL IsNotBranchingPoint() const;
    void MarkAsBranchingPoint();

    // Stored fields.
    int Id;
    CString Name;
    CString BannerName;
    CString SourceDocument;
    int AssessableQuestions;
    CString OutlineKey;
    int Type;
    int MainMenu = 0;
    // Working fields, not stored.
    int Index;
    CString PublishId;
    BOOL ThumbDirty = 0;
    BOOL CompositionMode = 0;
    // Stored from 10000081.
    std::vector<CString> SearchWords;
    std::vector<BranchRecord> Branches;
    CComponentList Components{10};
    int MenuBuilt = 0;

private:
    // The question or activity object of a question screen that decides validity and branching.
    CComponentBase* FirstOfTypes(const int* codes, int count) const;
    // The objects ShowComponents shows, bottom to top.
    std::vector<CComponentBase*> ComponentsToShow() const;
    bool IsBottomBackgroundPart(CComponentBase* component) const;
};
