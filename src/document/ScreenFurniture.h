// The makers of the composed pictures around questions and activities (the question-panel
// placeholders and the activity heading), which the course loader adds to question and activity
// screens of older files, and of the menu objects that replace an old topic button. The
// document's builders register them; without them none are added (and a topic button is refused).
#pragma once

class CComponentBase;
class CKestrovaDoc;
class CMetaMPage;

namespace kv {
struct ScreenFurnitureMakers {
    void (*QuestionPanels)(CKestrovaDoc& doc, CMetaMPage* screen, int typeCode) = nullptr;
    void (*ActivityHeading)(CKestrovaDoc& doc, CMetaMPage* screen, int typeCode) = nullptr;
    void (*TopicButton)(CKestrovaDoc& doc, CMetaMPage* screen, CComponentBase* button) = nullptr;
};

const ScreenFurnitureMakers& GetScreenFurnitureMakers();
void SetScreenFurnitureMakers(const ScreenFurnitureMakers& makers);
} // namespace kv
