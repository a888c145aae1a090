/*
 * Two tables pair a control with a member of CourseSettings, and loading, defaults, clicks and
 * typing all loop over them, so a further text or flag box needs a table row rather than a new
 * branch. The course holds the values and the controls are copies: LoadFromDocument refreshes
 * them, and SetDefaults writes the course first and then loads. Edits go the other way, from
 * control to setting to the modified mark. Removing the course-name picture is a separate step,
 * left to the caller of TypeText.
 */
#include "settingsview/presenters/GeneralPresenter.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "objects/pictures/ComponentBackgroundImage.h"
#include "shell/CoursePage.h"

namespace kv::settings {
namespace {
struct GeneralTextBox {
    GeneralPresenter::Control control;
    CString CourseSettings::*text;
};
const GeneralTextBox kGeneralTexts[] = {
    {GeneralPresenter::kName, &CourseSettings::CourseName},
    {GeneralPresenter::kCode, &CourseSettings::CourseCode},
    {GeneralPresenter::kAuthor, &CourseSettings::CourseAuthor},
    {GeneralPresenter::kDate, &CourseSettings::CourseDate},
    {GeneralPresenter::kDescription, &CourseSettings::CourseDescription},
};

struct GeneralFlagBox {
    GeneralPresenter::Control control;
    BOOL CourseSettings::*flag;
};
const GeneralFlagBox kGeneralFlags[] = {
    {GeneralPresenter::kShowName, &CourseSettings::ShowCourseName},
    {GeneralPresenter::kShowNameOnTopBar, &CourseSettings::ShowCourseNameOnTopBar},
    {GeneralPresenter::kShowCode, &CourseSettings::ShowCourseCode},
    {GeneralPresenter::kShowAuthor, &CourseSettings::ShowCourseAuthor},
    {GeneralPresenter::kShowDate, &CourseSettings::ShowCourseDate},
    {GeneralPresenter::kShowDescription, &CourseSettings::ShowCourseDescription},
};
} // namespace

GeneralPresenter::GeneralPresenter(CKestrovaDoc& doc) : PagePresenter(doc, kControlCount) {}

void GeneralPresenter::LoadFromDocument() {
    CKestrovaDoc& doc = Doc();
    for (const GeneralTextBox& box : kGeneralTexts) {
        Edit(box.control).text = doc.*box.text;
    }
    for (const GeneralFlagBox& box : kGeneralFlags) {
        Check(box.control, doc.*box.flag != 0);
    }
    Edit(kWidth).text.Format("%d", doc.CourseWidth);
    Edit(kHeight).text.Format("%d", doc.CourseHeight);
}

// Writes the settings directly and calls no MarkModified, so filling in the defaults is not itself
// counted as an edit.
void GeneralPresenter::SetDefaults() {
    CKestrovaDoc& doc = Doc();
    for (const GeneralTextBox& box : kGeneralTexts) {
        (doc.*box.text).Empty();
    }
    for (const GeneralFlagBox& box : kGeneralFlags) {
        doc.*box.flag = 1;
    }
    doc.DeviceName = u"Regular";
    doc.CourseWidth = kv::GetCoursePageWidth();
    doc.CourseHeight = kv::GetCoursePageHeight();
    LoadFromDocument();
    m_setUp = true;
}

void GeneralPresenter::Click(int control, bool checked) {
    for (const GeneralFlagBox& box : kGeneralFlags) {
        if (box.control == control) {
            Check(control, checked);
            Doc().*box.flag = checked ? 1 : 0;
            MarkModified();
        }
    }
}

bool GeneralPresenter::TypeText(int control, const CString& text) {
    for (const GeneralTextBox& box : kGeneralTexts) {
        if (box.control == control) {
            Edit(control).text = text;
            CString& stored = Doc().*box.text;
            // The box is updated before this test, so leaving it after typing finds the same text
            // already stored and does not mark the course again.
            if (stored == text) {
                return false;
            }
            stored = text;
            MarkModified();
            // A changed author, for instance, is stored and marked too but answers false, since no
            // picture depends on it.
            return control == kName;
        }
    }
    return false;
}

bool RemoveCourseNamePicture(CKestrovaDoc& doc) {
    CMetaMPage* background = doc.BackgroundScreen;
    if (background == nullptr) {
        return false;
    }
    for (POSITION pos = background->Components.GetHeadPosition(); pos != nullptr;) {
        // GetNext moves pos on before handing back the component, and the return straight after
        // the removal means the changed list is not walked further. A second course-name picture
        // would stay until another call.
        CComponentBase* c = background->Components.GetNext(pos);
        auto* part = dynamic_cast<CComponentBackgroundImage*>(c);
        if (part != nullptr && part->GetPartNumber() == CComponentBackgroundImage::kCourseName) {
            background->RemoveComponent(part, FALSE, TRUE);
            return true;
        }
    }
    return false;
}
} // namespace kv::settings
