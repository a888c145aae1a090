// The run steps that write the course-wide scripts: what each takes from the engine, and how a
// file error ends it.
#include "document/KestrovaDoc.h"
#include "publish/engine/Publish.h"
#include "publish/engine/PublishFile.h"
#include "publish/pages/ObjectWriters.h"
#include "publish/scripts/CustomFeedback.h"
#include "publish/scripts/GlossaryScript.h"
#include "publish/scripts/PrefsScript.h"
#include "publish/scripts/ProfileScript.h"
#include "shell/CoursePage.h"
#include "shell/ProgramInfo.h"

namespace {
constexpr const char16_t* kPasswordWarning =
    u"The database password is written into the published course in an obfuscated form only: anyone who has "
    u"the course files can recover it.";

// Writes one script file; a file error ends the step with its text.
template <class Write> BOOL WriteScript(CPublish& engine, const CString& relative, Write write) {
    // Opening, writing and closing all sit inside the try, so a PublishFileError from any of them,
    // including a late one from Close, becomes StepError and FALSE. Other exception types pass
    // through to the caller.
    try {
        kv::Utf8TextFile file(engine.GetTargetFolder() + u"/" + relative, true);
        write(file);
        file.Close();
    } catch (const kv::PublishFileError& e) {
        engine.StepError = e.Text();
        return FALSE;
    }
    return TRUE;
}
} // namespace

// Without a document it returns FALSE before any file is opened and leaves StepError as it was; a
// file error also gives FALSE, but with its text in StepError.
BOOL CPublish::CreatePrefsJS(BOOL lessonExport) {
    if (m_pDoc == nullptr) {
        return FALSE;
    }
    const CKestrovaDoc& doc = *m_pDoc;
    return WriteScript(*this, u"content/scripts/" + m_strPrefix + u"_prefs.js", [&](kv::TextOutput& out) {
        kv::scripts::PrefsRun run;
        run.mode = m_nPublishMode;
        run.lessonExport = lessonExport != FALSE;
        run.prefix = m_strPrefix;
        run.programVersion = kv::GetProgramVersion();
        run.pageWidth = kv::GetCoursePageWidth();
        run.pageHeight = kv::GetCoursePageHeight();
        GetThemeLineColours(run.lineColour, run.shadowColour);
        run.assessmentIds = kv::GetAssessmentScreenIds(doc);
        // A preview writes the feedback of its screen only: the first main screen when it has none.
        const bool preview = m_bPreview != FALSE;
        // A local copy, so that falling back to the first main screen doesn't change
        // m_pPreviewScreen. It stays null when the document has no screens, or outside a preview
        // if none was set.
        CMetaMPage* previewScreen = m_pPreviewScreen;
        if (preview && previewScreen == nullptr && !doc.Screens.IsEmpty()) {
            previewScreen = doc.Screens.GetHead();
        }
        // The screen and the flag are captured by value, the document by reference, so the
        // callback must not outlive the document. It only runs if WritePrefsScript calls it, which
        // puts the feedback lines at that point of the script.
        run.customFeedback = [&doc, previewScreen, preview](kv::TextOutput& to) {
            kv::scripts::WriteCustomFeedback(doc, preview, previewScreen, to);
        };
        kv::scripts::WritePrefsScript(doc, run, out);
        // Reached only after WritePrefsScript returns, so an exception there adds no warning. All
        // three conditions must hold: LAN database mode, UseLANDbDSN equal to 1 and a password
        // that isn't empty.
        if (m_nPublishMode == kv::kModeLanDatabase && doc.UseLANDbDSN == 1 && !doc.LANDbPassword.IsEmpty()) {
            Warnings.push_back(kPasswordWarning);
        }
    });
}

// Needs no document check because it reads only m_profileItems; with no items the script file is
// still created, without assignments.
BOOL CPublish::WriteInternationalisationVariables() {
    return WriteScript(*this, u"content/scripts/internationalisation.js", [&](kv::TextOutput& out) {
        kv::scripts::WriteInternationalisationScript(m_profileItems, out);
    });
}

BOOL CPublish::WriteGlossaryItems() {
    // Checked before WriteScript because the callback dereferences m_pDoc.
    if (m_pDoc == nullptr) {
        return FALSE;
    }
    return WriteScript(*this, u"content/glossary/glossary_items.js",
                       [&](kv::TextOutput& out) { kv::scripts::WriteGlossaryScript(*m_pDoc, out); });
}
