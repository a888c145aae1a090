/*
 * Clears up screens an import has filled, working on the document's objects directly and not
 * through the Edit view. One screen can be stripped of empty text boxes and hidden as it is left,
 * and a whole course can be hidden but for one screen.
 */
#include "import/LeaveImportedScreen.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "objects/ComponentBase.h"
#include "objects/ComponentRoles.h"
#include "objects/ComponentTypes.h"

namespace kv::import {
int RemoveEmptyTextboxes(CMetaMPage* screen) {
    int removed = 0;
    for (const int type : {kv::kTextbox, kv::kTextbox2}) {
        for (CComponentBase* c : screen->ComponentsOfType(type)) {
            // A component that does not offer the rich-text role is kept, whatever its type says.
            if (auto* role = dynamic_cast<kv::RichTextRole*>(c); role != nullptr && role->IsTextEmpty()) {
                screen->RemoveComponent(c, FALSE, TRUE);
                ++removed;
            }
        }
    }
    return removed;
}

void LeaveImportedScreen(CMetaMPage* screen) {
    // Empty boxes go first, so only objects that stay are hidden.
    RemoveEmptyTextboxes(screen);
    screen->HideComponents();
}

void HideOtherScreens(CKestrovaDoc& doc, const CMetaMPage* kept) {
    for (CScreenList* list : {&doc.Screens, &doc.PopupScreens, &doc.GlossaryScreens}) {
        for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
            // GetNext moves pos on before the test, so skipping the kept screen cannot stall the
            // loop.
            CMetaMPage* screen = list->GetNext(pos);
            if (screen == kept) {
                continue;
            }
            for (POSITION at = screen->Components.GetHeadPosition(); at != nullptr;) {
                screen->Components.GetNext(at)->Hide();
            }
        }
    }
}
} // namespace kv::import
