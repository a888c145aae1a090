/*
 * Keeps the course's automatic question settings in step with the page's boxes and number fields.
 * Clicks store a flag at once, numbers go through the base class's typing and leaving steps, and
 * the option controls follow the two boxes that create questions.
 */
#include "settingsview/presenters/ParagraphQuestPresenter.h"

#include "document/KestrovaDoc.h"

namespace kv::settings {
void ParagraphQuestPresenter::LoadFromDocument() {
    CKestrovaDoc& doc = Doc();
    Check(kDragDrop, doc.AutoCreateDragDropQuest != 0);
    Check(kDropdown, doc.AutoCreateDropdownQuest != 0);
    ApplyEnablingRule();
    Edit(kInterval).text.Format("%d", doc.DragDropQuestInterval);
    Edit(kWordCount).text.Format("%d", doc.DragDropQuestWordCount);
    Check(kRandom, doc.UseRandScreensQuest != 0);
}

// Assigns the defaults directly and not through Store, so the reset itself does not mark the
// course modified. Until m_setUp is set at the end, typed numbers are shown but not stored.
void ParagraphQuestPresenter::SetDefaults() {
    CKestrovaDoc& doc = Doc();
    doc.AutoCreateDragDropQuest = 0;
    doc.AutoCreateDropdownQuest = 0;
    doc.UseRandScreensQuest = 0;
    doc.DragDropQuestInterval = 10;
    doc.DragDropQuestWordCount = 6;
    LoadFromDocument();
    m_setUp = true;
}

void ParagraphQuestPresenter::Click(int control, bool checked) {
    CKestrovaDoc& doc = Doc();
    Check(control, checked);
    switch (control) {
    case kDragDrop:
        Store(doc.AutoCreateDragDropQuest, checked ? 1 : 0);
        ApplyEnablingRule();
        break;
    case kDropdown:
        Store(doc.AutoCreateDropdownQuest, checked ? 1 : 0);
        ApplyEnablingRule();
        break;
    case kRandom:
        Store(doc.UseRandScreensQuest, checked ? 1 : 0);
        break;
    default:
        break;
    }
}

// Typing stores without a range check: 250 in kInterval stays in the course until Leave brings it
// down to 100.
void ParagraphQuestPresenter::Type(int control, const CString& text) {
    if (control == kInterval) {
        TypeNumber(control, text, Doc().DragDropQuestInterval);
    } else if (control == kWordCount) {
        TypeNumber(control, text, Doc().DragDropQuestWordCount);
    }
}

bool ParagraphQuestPresenter::Leave(int control) {
    if (control == kInterval) {
        return LeaveNumber(control, Doc().DragDropQuestInterval, 0, kMaxInterval);
    }
    if (control == kWordCount) {
        return LeaveNumber(control, Doc().DragDropQuestWordCount, kMinWords, kMaxWords);
    }
    return true;
}

void ParagraphQuestPresenter::ApplyEnablingRule() {
    // Reads the views and not the course, so Check has to run before it.
    const bool creating = View(kDragDrop).checked || View(kDropdown).checked;
    for (Control control : {kOptionTexts, kInterval, kIntervalSpin, kWordCount, kWordCountSpin, kRandom}) {
        Enable(control, creating);
    }
}
} // namespace kv::settings
