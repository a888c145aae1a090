#include "import/LeaveImportedScreen.h"

#include "document/MetaMPage.h"
#include "objects/ComponentBase.h"
#include "objects/ComponentRoles.h"
#include "objects/ComponentTypes.h"

namespace kv::import {
int RemoveEmptyTextboxes(CMetaMPage* screen) {
    int removed = 0;
    for (const int type : {kv::kTextbox, kv::kTextbox2}) {
        for (CComponentBase* c : screen->ComponentsOfType(type)) {
            if (auto* role = dynamic_cast<kv::RichTextRole*>(c); role != nullptr && role->IsTextEmpty()) {
                screen->RemoveComponent(c, FALSE, TRUE);
                ++removed;
            }
        }
    }
    return removed;
}

void LeaveImportedScreen(CMetaMPage* screen) {
    RemoveEmptyTextboxes(screen);
    screen->HideComponents();
}
} // namespace kv::import
