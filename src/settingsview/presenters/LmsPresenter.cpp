/*
 * Moves the LMS settings between the course document and the tab's controls. Loading fills the
 * controls and shows the set that belongs to the chosen kind; clicks and choices write back
 * through Store and update the controls themselves. The value SCORM12 == 1 means version 1.2
 * throughout, and any other value is treated as 2004, both for the radio buttons and for the exit
 * value.
 */
#include "settingsview/presenters/LmsPresenter.h"

#include "document/KestrovaDoc.h"
#include "settingsview/presenters/ListSearch.h"
#include "settingsview/presenters/PublishViewRelabel.h"

namespace kv::settings {
namespace {
using Lms = LmsPresenter;
// Controls shown only for the SCORM kind. The two kind radio buttons are in neither set, so
// ShowKind never hides them; a new control that depends on the kind has to be added to one of the
// sets.
const int kLmsScormSet[] = {
    Lms::kSCORMText,          Lms::kSCORMHeading,  Lms::kVersion12, Lms::kVersion2004, Lms::kCreateZip,
    Lms::kCompatibilityLabel, Lms::kCompatibility, Lms::kNewWindow, Lms::kLockPassed,  Lms::kSetExit};
const int kLmsVorlaniSet[] = {Lms::kVorlaniText, Lms::kFolderLabel, Lms::kFolder};
} // namespace

LmsPresenter::LmsPresenter(CKestrovaDoc& doc) : FormPresenter(doc, kControlCount) {}

const std::vector<CString>& LmsPresenter::CompatibilityRows() {
    static const std::vector<CString> rows = {CString(u"Default"), CString(u"SumTotal")};
    return rows;
}

// An empty name is refused here, although LeaveText accepts an empty box by testing for it first.
// Only ASCII letters and digits pass, so "unit_02" is accepted and "unit 2" is not.
bool IsLessonFolderName(const CString& name) {
    if (name.IsEmpty() || name == u"." || name == u"..") {
        return false;
    }
    for (int i = 0; i < name.GetLength(); ++i) {
        const char16_t c = name[i];
        const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                        c == u'-' || c == u'_' || c == u'.';
        if (!ok) {
            return false;
        }
    }
    return true;
}

void LmsPresenter::LoadFromDocument() {
    CKestrovaDoc& doc = Doc();
    Check(kVersion12, doc.SCORM12 == 1);
    Check(kVersion2004, doc.SCORM12 != 1);
    Check(kCreateZip, doc.CreateZip != 0);
    Check(kSCORM, doc.LmsScorm == 1);
    Check(kVorlani, doc.LmsVorlani == 1);
    Edit(kFolder).text = doc.VorlaniLessonFolder;
    ShowKind();
    Check(kNewWindow, doc.LmsOpensNewWindow != 0);
    Check(kLockPassed, doc.LmsProtectPassedStatus != 0);
    Edit(kCompatibility).selection = FindListText(CompatibilityRows(), doc.LmsCompatibility);
}

// Each set follows its own flag, so with both flags 0 neither set is visible.
void LmsPresenter::ShowKind() {
    CKestrovaDoc& doc = Doc();
    for (int control : kLmsVorlaniSet) {
        Show(control, doc.LmsVorlani == 1);
    }
    for (int control : kLmsScormSet) {
        Show(control, doc.LmsScorm == 1);
    }
}

// Resets only the version and the separate package; the kind, folder, compatibility and behaviour
// options keep their values and are reloaded as they are.
void LmsPresenter::SetDefaults() {
    CKestrovaDoc& doc = Doc();
    doc.SCORM12 = 1;
    doc.CreateZip = 0;
    LoadFromDocument();
    m_setUp = true;
}

void LmsPresenter::Click(int control, bool checked) {
    CKestrovaDoc& doc = Doc();
    switch (control) {
    case kSCORM:
    case kVorlani:
        // Only the button being switched on acts. It writes both flags, which keeps exactly one of
        // them at 1 after a click.
        if (checked) {
            const bool vorlani = control == kVorlani;
            Store(doc.LmsVorlani, vorlani ? 1 : 0);
            Store(doc.LmsScorm, vorlani ? 0 : 1);
            Check(kSCORM, !vorlani);
            Check(kVorlani, vorlani);
            ShowKind();
            Check(kVersion12, doc.SCORM12 == 1);
            Check(kVersion2004, doc.SCORM12 != 1);
        }
        return;
    case kVersion12:
    case kVersion2004:
        if (checked) {
            const bool v12 = control == kVersion12;
            Check(kVersion12, v12);
            Check(kVersion2004, !v12);
            Store(doc.SCORM12, v12 ? 1 : 0);
            // Comes after the store, so the document already holds the new version when the view
            // is relabelled.
            RelabelPublishView();
        }
        return;
    case kCreateZip:
        Check(control, checked);
        Store(doc.CreateZip, checked ? 1 : 0);
        return;
    case kNewWindow:
        Check(control, checked);
        Store(doc.LmsOpensNewWindow, checked ? 1 : 0);
        return;
    case kLockPassed:
        Check(control, checked);
        Store(doc.LmsProtectPassedStatus, checked ? 1 : 0);
        return;
    default:
        return;
    }
}

void LmsPresenter::ChooseCompatibility(int row) {
    if (row < 0 || row >= static_cast<int>(CompatibilityRows().size())) {
        return;
    }
    Edit(kCompatibility).selection = row;
    Store(Doc().LmsCompatibility, CompatibilityRows()[static_cast<size_t>(row)]);
}

bool LmsPresenter::LeaveText(int control, const CString& text) {
    if (control != kFolder) {
        return true;
    }
    CString folder = text;
    folder.MakeLower();
    // Lower case is applied before the test, so "Unit_02" is stored as "unit_02". An empty box is
    // allowed and clears the folder.
    if (!folder.IsEmpty() && !IsLessonFolderName(folder)) {
        m_refusal =
            u"The lesson folder name may hold only letters, digits, \"-\", \"_\" and \".\", and may not be "
            u"\".\" or \"..\".";
        // Puts the stored name back in the box, so a refused text does not stay on screen.
        Edit(kFolder).text = Doc().VorlaniLessonFolder;
        return false;
    }
    StoreText(kFolder, Doc().VorlaniLessonFolder, folder);
    return true;
}

// Returns a reference to the document's own field, so a later StoreExitValue for the same version
// changes what the caller sees.
const CString& LmsPresenter::ExitValue() {
    CKestrovaDoc& doc = Doc();
    return doc.SCORM12 == 1 ? doc.ScormExit12 : doc.ScormExit2004;
}

void LmsPresenter::StoreExitValue(const CString& value) {
    CKestrovaDoc& doc = Doc();
    Store(doc.SCORM12 == 1 ? doc.ScormExit12 : doc.ScormExit2004, value);
}
} // namespace kv::settings
