// CPublish: the publishing engine of one run. A caller makes it on its own stack for one course,
// one target folder and one course prefix, calls exactly one run and lets it go. A run numbers
// the screens, opens the progress window, builds the folder tree, calls the steps of its target
// in a fixed order under one status and ends with one final message.
#pragma once

#include "platform/base/strings/CString.h"
#include "publish/engine/GenerateTriggerBase.h"
#include "publish/engine/PublishServices.h"
#include "publish/engine/RunSteps.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CKestrovaDoc;
class CMetaMPage;

namespace kv {
class CourseTree;
class ProfileGrowth;
class TextOutput;

// The values the steps test.
enum PublishMode : int {
    kModePreview = 0,
    kModeLanDatabase = 1,
    kModeWebDatabase = 2,
    kModeLms = 3,
    kModeStandalone = 4,
    kModeApp = 5,
    kModeWebRemote = 6,
};

// Supplies the course's international profile to an engine made without one (the profile code
// registers it; none registered: an empty profile).
using PublishProfileProvider = std::unique_ptr<PublishProfile> (*)(const CKestrovaDoc& doc);
void SetPublishProfileProvider(PublishProfileProvider provider);

// The theme's picture for a button (0 next, 1 back, 2 menu, 3 quit, 4 done, 5 play, 6 stop) and
// its label: the picture of the label's exact text, else the picture of the empty label.
CString ButtonPictureForLabel(int button, const CString& label);
} // namespace kv

class CPublish {
public:
    // The prefix is lower-cased; an empty one becomes "course". Registers the token writers and
    // builds the replacement map from the profile (the provider's when profile is null).
    CPublish(CKestrovaDoc* document, const CString& targetFolder, const CString& coursePrefix,
             kv::CourseTree* courseTree, const kv::PublishProfile* profile = nullptr);
    ~CPublish();
    CPublish(const CPublish&) = delete;
    CPublish& operator=(const CPublish&) = delete;

    // The runs; each is called once on a fresh engine.
    void PublishStandalone();
    void PublishLanDatabase();
    void PublishWebDatabase();
    void PublishLms();
    // The app table in mode 2, 6 or 5 by target. Shows no final message: returns its text (empty
    // when the run stopped before its steps).
    CString PublishApp(kv::AppRunTarget target, const kv::StepArgs& args = {});

    // The Edit view's screen preview into the preview folder (publish/preview): the shared first
    // steps, the screen's and the background's media and page files, the preview page and its
    // window.
    void PublishPreview(CMetaMPage* screen);
    // Copies the media of one screen into the output folder.
    void CopyPreviewScreenMedia(CMetaMPage* screen);
    CMetaMPage* GetPreviewScreen() const { return m_pPreviewScreen; }

    // What every run needs beyond the course file, whoever started it: the theme's button sets
    // and interface controls, the graphics library's root and the program's character table; a
    // whole-course run (screen null) also drops the links to screens the course no longer has.
    void PrepareCourse(CMetaMPage* previewScreen);

    BOOL IsTreeEmpty() const;
    // TRUE when the tree holds a main-menu screen.
    BOOL WalkCourseTree() const;

    // Folder tree: 1 ready and empty, 0 a folder could not be made or emptied, -1 the author
    // declined to empty it.
    int BuildTargetDirectoryAndSubDirectories(const CString& folder, BOOL ask);
    // The run-time copy; FALSE when an installed file a course cannot run without is missing.
    BOOL CopySourceFiles2Target(BOOL lessonExport);
    void CopyThemeToOutput();
    void GetThemeLineColours(CString& lineColour, CString& shadowColour) const;

    // Template processing.
    void ProcessTemplateFile(const CString& templatePath, const CString& outputPath);
    void ProcessTemplate(const CString& templatePath, kv::TextOutput& out);
    // The same for a template's text already read; name is told in the message of a profile
    // whose texts would grow the output past kv::kMaxProfileGrowth (a PublishFileError).
    void ProcessTemplateText(const CString& text, kv::TextOutput& out, const CString& name = CString());
    void ExpandTokens(CString& line) const;
    void ExpandTokens(CString& line, kv::ProfileGrowth& growth) const;
    void BuildProfileReplacements(const kv::PublishProfile& profile);
    BOOL CreateIndexWebPage();
    BOOL CreateKsvCss();
    void ProcessSourceFiles();

    // Steps that later writers fill; until then they succeed and write nothing.
    BOOL SaveButtonsForPublish(const CString& folder);
    // Names each picture a picture step could not write among the warnings.
    void WarnPicturesNotWritten(const std::vector<CString>& missing);
    BOOL SaveQuestionComposeComponentsForPublish(const CString& folder);
    BOOL SaveBackgroundForPublish(const CString& folder);
    BOOL CreateKvConfigFile();
    BOOL CreateAppInfoText();
    BOOL CreateIconSplash();
    BOOL BuildPagesJS();
    BOOL CreatePrefsJS(BOOL lessonExport);
    BOOL CreateKeysJS();
    BOOL WriteInternationalisationVariables();
    BOOL WriteGlossaryItems();
    BOOL BuildContents();
    BOOL CreateConfigAsp();
    BOOL CreatePayPalConfigAsp();
    BOOL CreateOutline();
    BOOL CreateSearchHtml();
    BOOL CreateAppZipFile();
    BOOL UpdateMDB();
    BOOL CreateManifestXML();
    BOOL CreateMetadataManifestXML();
    BOOL CleanUpAutoOpenPackage();
    BOOL CreateZipPackage();
    // The lesson export of the Vorlani LMS, on an engine made for the LMS output folder: copies
    // the content folder of the web publish just made into the lesson folder beside it.
    void ExportVorlaniLesson(const CString& webOutputFolder);

    // Read by the steps and by tests.
    CKestrovaDoc* GetDocument() const { return m_pDoc; }
    const CString& GetTargetFolder() const { return m_strTargetFolder; }
    const CString& GetCoursePrefix() const { return m_strPrefix; }
    int GetPublishMode() const { return m_nPublishMode; }
    void SetPublishMode(int mode) { m_nPublishMode = mode; }
    BOOL IsPreview() const { return m_bPreview; }
    kv::CourseTree* GetCourseTree() const { return m_pTree; }
    const std::map<CString, CString>& GetReplacements() const { return m_replacements; }
    // The items of the profile the engine was made with, in profile order.
    const std::vector<kv::ProfileItem>& GetProfileItems() const { return m_profileItems; }
    const std::map<CString, std::unique_ptr<GenerateTriggerBase>>& GetTokenWriters() const {
        return m_tokenWriters;
    }
    // The theme this run publishes: the document's, or "Classical" when that one is not installed
    // (the document keeps its own name).
    CString GetRunTheme() const;
    // The server base: the target folder without a trailing "/project" (case-sensitive).
    CString GetBaseFolder() const;
    // Outline numbers of question and activity screens left out as incomplete.
    std::vector<CString> IncompleteScreens;
    BOOL BackgroundVideoSkipped = FALSE;
    // Warnings the final success message lists (left-out files, a replaced theme).
    std::vector<CString> Warnings;
    // The error text of the step that failed last; empty when none said why.
    CString StepError;

    // Test seam: called with a step's message name before a status or guarded step runs; -1
    // runs the step, 0 makes it fail without running, 1 makes it succeed without running.
    std::function<int(const CString& name)> StepOverride;
    // The names of the steps that ran, in order (always kept; tests read it).
    std::vector<CString> StepsRun;

private:
    class Run;
    friend class Run;

    // Numbers the screens, opens the progress window, builds the folder tree and runs the table of
    // steps in mode; FALSE when the run stopped before its steps (nothing to publish, or the
    // author declined to empty the folder).
    bool RunTarget(kv::RunKind kind, int mode, const kv::StepArgs& args, BOOL& status);

    CString FinalMessage(BOOL status);
    // The final message with the icon of what it says: information for a clean run.
    void ShowFinalMessage(BOOL status);
    void AppendThemeWarning(const CString& theme);
    // Keeps the name of a file whose copy was refused because it is not a regular file.
    void NoteFailedCopy(const CString& file);

    CKestrovaDoc* m_pDoc;
    CString m_strTargetFolder;
    CString m_strPrefix;
    kv::CourseTree* m_pTree;
    CMetaMPage* m_pPreviewScreen = nullptr;
    int m_nShapeCounter = 0;
    int m_nAudioCounter = 0;
    int m_nPublishMode = 0;
    BOOL m_bPreview = FALSE;
    std::map<CString, std::unique_ptr<GenerateTriggerBase>> m_tokenWriters;
    CString m_strRemediationText;
    std::map<CString, CString> m_replacements;
    std::vector<kv::ProfileItem> m_profileItems;
    std::vector<CString> m_notRegularFiles;
};
