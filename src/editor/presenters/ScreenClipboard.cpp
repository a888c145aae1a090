/*
 * Remembers one screen by its address, without owning or duplicating it, so a paste takes the
 * screen as it is at that moment. CopiedInCourse looks the address up in the course's three screen
 * lists before handing it out.
 */
#include "editor/presenters/ScreenClipboard.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"

namespace kv::editor {
void ScreenClipboard::Copy(CMetaMPage* screen) {
    if (screen == nullptr) {
        m_copied = nullptr;
        return;
    }
    switch (screen->GetType()) {
    case kv::pt_asmt_folder:
    case kv::pt_asmt_container:
    case kv::pt_asmt_document:
    case kv::pt_popups_only:
    case kv::pt_glossary:
        m_copied = nullptr;
        break;
    default:
        m_copied = screen;
        break;
    }
}

CMetaMPage* ScreenClipboard::CopiedInCourse(const CKestrovaDoc* course) const {
    if (m_copied == nullptr || course == nullptr) {
        return nullptr;
    }
    for (const CScreenList* list : {&course->Screens, &course->PopupScreens, &course->GlossaryScreens}) {
        if (list->Find(m_copied) != nullptr) {
            return m_copied;
        }
    }
    return nullptr;
}

// Must be called when a screen is deleted: a later screen could be allocated at the same address
// and pass the list lookup as the copied one.
void ScreenClipboard::Forget(const CMetaMPage* screen) {
    if (screen != nullptr && screen == m_copied) {
        m_copied = nullptr;
    }
}
} // namespace kv::editor
