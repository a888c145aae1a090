/*
 * Builds a complete activity screen in one call: it checks the type code, creates the screen after
 * the given one, lays the activity over the page and adds the heading picture for that type. The
 * functions named after one activity just pass their own type code to the general one, so a change
 * to the building steps belongs there.
 */
#include "document/builders/ActivityScreens.h"

#include "document/KestrovaDoc.h"
#include "document/builders/BuilderSupport.h"
#include "document/builders/FolderScreens.h"
#include "document/builders/PanelPlaceholders.h"
#include "objects/ComponentBase.h"
#include "objects/ComponentFactory.h"
#include "objects/ComponentTypes.h"
#include "shell/CoursePage.h"

namespace kv {
CMetaMPage* AddActivityScreen(CKestrovaDoc& doc, int typeCode, const CString& name, const CString& outlineKey,
                              CMetaMPage* after) {
    // The crossword's code stands apart from the run of the other six: 29 passes, 30 is refused,
    // and 31 to 36 pass.
    const bool activity =
        typeCode == kv::kCrossword || (typeCode >= kv::kWordsearch && typeCode <= kv::kMemory);
    // Both tests come before anything is created, so a refused code leaves the document unchanged.
    // The maker test is also why the new object is used below without a null check.
    if (!activity || kv::FindComponentMaker(typeCode) == nullptr) {
        return nullptr;
    }
    CMetaMPage* screen = CreateActivityScreen(doc, name, outlineKey, after);
    CComponentBase* object = kv::CreateComponent(typeCode, builders::Canvas());
    // The activity panel covers the course page.
    object->SetPosition(CRect(0, 0, kv::GetCoursePageWidth(), kv::GetCoursePageHeight()), TRUE);
    // The screen owns the object from here, and a refused object is deleted, so the pointer must
    // not be used after this call.
    builders::AddToScreen(screen, object);
    // The picture is added after the activity, which covers the whole page.
    AddActivityComposeImage(doc, screen, typeCode);
    return screen;
}

CMetaMPage* AddCrosswordScreen(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                               CMetaMPage* after) {
    return AddActivityScreen(doc, kv::kCrossword, name, outlineKey, after);
}

CMetaMPage* AddWordsearchScreen(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                                CMetaMPage* after) {
    return AddActivityScreen(doc, kv::kWordsearch, name, outlineKey, after);
}

CMetaMPage* AddTicTacKnowScreen(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                                CMetaMPage* after) {
    return AddActivityScreen(doc, kv::kTicTacKnow, name, outlineKey, after);
}

CMetaMPage* AddJigsawScreen(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                            CMetaMPage* after) {
    return AddActivityScreen(doc, kv::kJigsaw, name, outlineKey, after);
}

CMetaMPage* AddSliderScreen(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                            CMetaMPage* after) {
    return AddActivityScreen(doc, kv::kSlider, name, outlineKey, after);
}

CMetaMPage* AddHangmanScreen(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                             CMetaMPage* after) {
    return AddActivityScreen(doc, kv::kHangman, name, outlineKey, after);
}

CMetaMPage* AddMemoryScreen(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                            CMetaMPage* after) {
    return AddActivityScreen(doc, kv::kMemory, name, outlineKey, after);
}
} // namespace kv
