// CKestrovaDoc: the one course document. It holds every course-wide setting (CourseSettings),
// the import topics, the three screen lists and the background screen, and stores and loads the
// course file (extension "ksv") with its project folder beside it.
#pragma once

#include "document/CourseSettings.h"
#include "document/MetaMPage.h"
#include "document/Topic.h"
#include "objects/CourseContext.h"
#include "platform/base/collections/PtrList.h"
#include "platform/base/core/Object.h"
#include "platform/base/files/FileOps.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CArchive;
class CFile;
class CComponentBase;
class CComponentQuestion;
class ButtonsFromXML;
class SundryControlsFromXML;
class InternationalProfileFromXML;

namespace kv {
class FieldStream;
class PasswordVault;
class SaveLeftovers;
enum class ScreenRun { Main, Popups, Glossary, Background };
} // namespace kv

using CScreenList = CTypedPtrList<CPtrList, CMetaMPage*>;

class CKestrovaDoc : public CObject, public CourseSettings, public kv::CourseContext {
    DECLARE_DYNCREATE(CKestrovaDoc)

public:
    CKestrovaDoc();
    ~CKestrovaDoc() override;
    CKestrovaDoc(const CKestrovaDoc&) = delete;
    CKestrovaDoc& operator=(const CKestrovaDoc&) = delete;

    // The framework document's state.
    const CString& GetPathName() const { return m_strPathName; }
    void SetPathName(const CString& path) { m_strPathName = path; }
    BOOL IsModified() const { return m_bModified; }
    void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }

    // The new-course reset: every setting takes its built-in value; topics, screens and the
    // background screen go.
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(const CString& path) { return OpenCourseFile(path); }
    virtual BOOL OnSaveDocument(const CString& path) { return SaveCourseFile(path); }
    // Deletes the screens, the background screen, the import topics and the glossary documents.
    virtual void DeleteContents();
    // Stores or loads the whole course file.
    void Serialize(CArchive& ar) override;

    // Opens a course file. A file that is not a course file, cannot be read or is damaged shows a
    // message naming it and leaves the document as it was. A course just opened counts as modified.
    BOOL OpenCourseFile(const CString& path);
    // Opens a course from the bytes of the file at path (the path names the project folder).
    BOOL OpenCourseBytes(std::string bytes, const CString& path);
    // Writes the course file to a temporary file beside it and renames it over the old one, so a
    // failed save keeps the last good copy. Shows a message and returns FALSE on failure.
    BOOL SaveCourseFile(const CString& path);
    // Whether the course is unchanged since it was last saved and the file at its path is still
    // the one written then, a file that names no place in its folder: a save elsewhere copies that
    // file and its project folder instead of storing the course again.
    bool IsFileOnDiskCurrent() const;

    // The defaults for new courses in setting.bin. Saving writes a temporary file renamed over
    // the old one and FALSE means it could not be written; loading is FALSE (nothing changed)
    // when the file cannot be read, and a damaged file takes the failure defaults.
    BOOL SaveSettingsFile(const CString& path);
    BOOL LoadSettingsFile(const CString& path);
    void StoreDefaults(CArchive& ar);
    void LoadDefaults(CArchive& ar);

    void ResetProfile();
    // Loads the installed default profile (program folder's kv_profile.kvp) into the course and
    // makes it the course's profile file; the course keeps its profile when that file cannot be
    // read. extensionFailed tells that the extension profile could not be merged.
    BOOL ResetInternationalProfile(bool* extensionFailed = nullptr);
    void FreeProfileEntries();
    void FreeThemeButtons();
    void AddGlossaryScreenInEditView(const CString& term, const CString& text);
    void FillEmptyTopics();
    void GetFeedbackAudioCorrect(CString& out) const;
    void GetFeedbackAudioWrong(CString& out) const;
    void GetFeedbackAudioTryAgain(CString& out) const;
    void GetAssessmentFeedbackAudioCorrect(CString& out) const;
    void GetAssessmentFeedbackAudioWrong(CString& out) const;
    void GetAssessmentFeedbackAudioTryAgain(CString& out) const;
    // File Save: Save As when the course has no path, its file is gone, or it, its folder or its
    // project folder is read-only; otherwise a save to its path. TRUE when the course was saved.
    BOOL SaveCourse();
    // Saves to path, or with no path to the one chosen in the save dialog (cleaned, ".ksv"
    // added). A save to a given path first backs the course up while EnableAutoBackup is 1. With
    // replace the course takes the path (title, recent files). FALSE when cancelled or failed.
    BOOL SaveDocumentAs(const CString& path, BOOL replace);
    // Saves a copy of the course as "NAME recovery STAMP.ksv" in its auto-backup folder (for a
    // course never saved, in fallbackFolder); the course keeps its path and unsaved state. The
    // copy's path, or "" when it could not be saved.
    CString SaveRecoveryCopy(const CString& fallbackFolder);
    // Copies the course file and its project folder into a new backup folder, then prunes; a
    // failure is reported in a message box and gives FALSE, and leaves no partial backup.
    BOOL BackupProject(const CString& path);
    // While LimitBackups is 1, removes the oldest whole backups of the course in the folder so that
    // BackupLimit remain; nothing but backup folders of this course is ever touched, and a folder
    // without its course file is neither removed nor counted.
    void PruneBackups(const CString& backupsFolder, const CString& courseName);
    // "%d%02d%02d-%02d%02d%02d" of the file's last modification in local time; FALSE when the file
    // cannot be found.
    static BOOL MakeBackupTimeStamp(const CString& path, CString& out);
    // True when the field (a kv::PasswordField) holds a password stored on another machine or by
    // another user that has not been entered again here: a publish that needs it asks for it.
    bool PasswordMustBeEnteredAgain(int field) const;

    // Deletes, without asking, the links to screens that are no longer main screens: on the screen,
    // or with none on every main screen.
    void RemoveBrokenLinks(CMetaMPage* screen = nullptr);

    // Screen lists.
    void AddScreen(CMetaMPage* screen, CMetaMPage* after, BOOL toPopups, BOOL toGlossary);

    // Library items (.kvl): one screen with its page objects, its media in the item's folder.
    // Inserts the item's screen after the given one (null: at the end of the main screens); null,
    // with the insert-failure message, when the file cannot be opened or read.
    CMetaMPage* InsertLibraryItem(const CString& path, CMetaMPage* after);
    // Writes the screen as an item file with its media sub-folders beside it; FALSE when the file
    // cannot be written.
    BOOL SaveScreenAsLibraryItem(const CString& path, CMetaMPage* screen);
    void RemoveScreen(CMetaMPage* screen, BOOL deleteIt);
    void RemovePopupScreen(CMetaMPage* screen, BOOL deleteIt);
    void RemoveGlossaryScreen(CMetaMPage* screen, BOOL deleteIt);
    void DeleteAllScreens();
    void DeleteAllPopupScreens();
    void DeleteAllGlossaryScreens();
    CMetaMPage* FindScreen(int id) const;
    // Main, popup and glossary screens; never the background screen.
    CMetaMPage* FindScreenInAllLists(int id) const;
    CMetaMPage* FindScreenByOutlineKey(const CString& key) const;
    // Popup screens for "P..." and "1000", glossary screens for "G..." and "9000", else main.
    CMetaMPage* FindScreenByLinkTarget(const CString& target) const;
    CMetaMPage* FindGlossaryScreenByPublishId(const CString& id) const;
    BOOL HasGlossaryPublishId(const CString& id) const;
    BOOL IsScreenInList(CMetaMPage* screen, BOOL popupList) const;
    BOOL IsPopupScreen(CMetaMPage* screen) const;
    BOOL IsGlossaryScreen(CMetaMPage* screen) const;
    BOOL IsInGlossaryList(CMetaMPage* screen) const { return IsGlossaryScreen(screen); }
    BOOL HasQuestionScreens() const;
    BOOL HasBranchingOrRemediation() const;
    BOOL HasCompleteParagraphQuestion() const;
    BOOL HasFacebookComments() const;
    int CountBranchingScreens(BOOL withRemediation) const;
    int CountRemediationScreens() const;
    // Rank among the main screens of type 12 or 8, plus one when DatabaseBranches is not empty.
    int GetBranchingScreenIndex(CMetaMPage* screen) const;
    void UpdateMenuTextImage();
    void DeleteImportTopics();
    void ClearGlossaryDocuments();

    // Screen-list storage.
    void SaveScreenList(CScreenList& list, CArchive& ar);
    void LoadScreenList(CScreenList& list, CArchive& ar, int count, BOOL mainList);
    // A new true/false question made from a multiple-choice question in its true/false form.
    CComponentQuestion* ConvertToTrueFalse(CComponentQuestion* multipleChoice);
    void ReadOldImportTopics(CArchive& ar);
    CMetaMPage* CreateDefaultBackgroundScreen();
    // The question-panel placeholders of a question screen and the heading picture of an activity
    // screen, added to screens of files older than 10000062.
    void AddQuestionPanelPlaceholders(CMetaMPage* screen, int typeCode);
    void AddActivityComposeImage(CMetaMPage* screen, int typeCode);

    // kv::CourseContext
    kv::ComponentScreen* FindCourseScreen(int id) override;
    BOOL PlaysCorrectAnswerSound() const override { return AudioCorrectOn; }
    BOOL PlaysWrongAnswerSound() const override { return AudioWrongOn; }

    // Document state.
    BOOL FirstNewDocument = TRUE;
    BOOL HasScreens = FALSE;
    int FileVersion = kv::kCourseFileVersion;
    BOOL LoadRetry = FALSE;

    // Owned records of the theme and the international profile (not stored).
    std::shared_ptr<ButtonsFromXML> NavButtonSet;
    std::shared_ptr<ButtonsFromXML> SundryButtonSet;
    std::shared_ptr<ButtonsFromXML> TimerButtonSet;
    std::shared_ptr<SundryControlsFromXML> SundryControls;
    std::shared_ptr<InternationalProfileFromXML> ProfileEntries;

    CTypedPtrList<CPtrList, CTopic*> ImportTopics;
    CScreenList Screens;
    CScreenList PopupScreens;
    CScreenList GlossaryScreens;
    CMetaMPage* AssessmentFolderScreen = nullptr;
    CMetaMPage* PopupsFolderScreen = nullptr;
    CMetaMPage* GlossaryFolderScreen = nullptr;
    CMetaMPage* FinalPerformanceFolderScreen = nullptr;
    CMetaMPage* BackgroundScreen = nullptr; // owned
    CStringList DocumentStrings;            // not stored
    CString LastPublishFolder;              // not stored

    // The program's page size from CourseWidth and CourseHeight, with the automatic button sizes
    // for that width.
    void ApplyCourseSize();

private:
    struct Staging {};
    // A document that only receives a course being loaded: it does not become the current course.
    explicit CKestrovaDoc(Staging);
    // The buffer a course is read through.
    static constexpr int kCourseReadBuffer = 64 * 1024;
    // Opens a course from a file read from its start, as OpenCourseFile describes.
    BOOL OpenCourseFrom(CFile& file, const CString& path);
    enum class CopyOutcome { NotTried, Copied, StoreOverCopies, Failed };
    // The save to path as copies of the course file on disk and its project folder, when the
    // course is unchanged since that file was written or read (IsFileOnDiskCurrent, m_fileRead).
    // The objects then take the copies' media as any store would leave them: after a file that
    // holds what storing writes (one this session stored, or one read as a store writes it), by
    // moving their paths (kv::ProjectFolderMove); otherwise, or when the move is refused, by
    // storing the course there into memory, and the file copied stays only if that store writes
    // exactly its bytes. NotTried when the course must be stored (nothing is left of the attempt);
    // StoreOverCopies when it must be stored over the copies made; Failed after a message.
    // leftovers: what was under the new project folder before the save, removed again when the
    // attempt fails.
    CopyOutcome SaveCourseFileByCopy(const CString& path, const kv::SaveLeftovers& leftovers);
    // Serializes the course as storing it to path does, into the thread's store buffer: the
    // bytes, kept until the thread's next store (the buffer's memory stays in use between saves,
    // so that a large course's store faults in no fresh pages).
    const std::string& StoreIntoMemory(const CString& path);
    // The same with no message shown: nullptr when the store had anything to tell or threw.
    const std::string* StoreIntoMemoryQuietly(const CString& path);
    // After a store to storedAt that did not make it the course's file (it failed, or made a
    // recovery copy): the objects, which that store moved onto the media it copied under its
    // project folder, go back to the course file's own (a store into memory there). True when the
    // objects show none of storedAt's copies: course is another project folder's, and the store
    // there had nothing to tell. False for a course without a file or with the same project
    // folder, or a store back that missed a file: the objects keep the copies they show.
    bool ReturnObjectsToCourse(const CString& course, const CString& storedAt);

    // The backup of BackupProject: "" when made, else what failed; target receives the backup's
    // folder once it is known. Partial backups of earlier saves are removed first.
    CString MakeBackup(const CString& path, CString& target);
    // "The backup of the course ... could not be made", with "The course is saved all the same."
    // when it was.
    static void ReportBackupFailure(const CString& path, const CString& target, const CString& failure,
                                    bool saved);
    // The author's defaults over the built-in values while ksv.ini switches them on.
    void ReadNewCourseDefaults();
    void StoreCourse(CArchive& ar);
    void LoadCourse(CArchive& ar);
    // The settings stored behind the background record (see CourseFile.cpp).
    void StoreLaterFields(CArchive& ar);
    // True when the fields read are those StoreLaterFields writes and nothing follows them.
    bool LoadLaterFields(CArchive& ar);
    void SerializeSettings(kv::FieldStream& f, const CString& projectFolder);
    void SerializeButtonTable(kv::FieldStream& f, const CString& projectFolder);
    void SerializeFeedbackSounds(kv::FieldStream& f, const CString& archivePath,
                                 const CString& projectFolder);
    void ConvertOldButtonSettings();
    void ReadScreenRun(CArchive& ar, CScreenList& list, int count, kv::ScreenRun run);
    void LoadScreens(CScreenList& list, CArchive& ar, int count, kv::ScreenRun run);
    CComponentBase* LoadComponent(CArchive& ar, CMetaMPage* page, int typeCode, const CString& projectFolder);
    // Reads an old topic button and puts its menu objects on the page in its place.
    CComponentBase* LoadTopicButton(CArchive& ar, CMetaMPage* page, int typeCode);
    // Writes the screen's component count and its stored page objects as the screen record does.
    void SaveComponents(CMetaMPage& screen, CArchive& ar, BOOL mediaBesideArchive);
    // Reads count page objects of a library item onto the screen, their media beside the item.
    void LoadLibraryItemComponents(CArchive& ar, CMetaMPage* page, unsigned int count);
    // Points each link to a screen, on every screen of the course, at the screen its stored name names.
    void ResolveScreenLinks();
    // Exchanges the course with the one in other (a staging document); allocates nothing.
    void ExchangeCourse(CKestrovaDoc& other) noexcept;
    void AfterCourseLoaded(const CString& path);
    void DeleteOwnedContents();

    CString m_strPathName;
    BOOL m_bModified = FALSE;
    bool m_bCurrentCourse = false;
    bool m_bLoadingLibraryItem = false; // objects being read take their media beside the item file
    bool m_bBuildBackground = false;    // a file older than 10000062 wants its background built
    std::vector<CString> m_missingRtfs; // Rtfs files of old text boxes that were not found
    // Screens whose old media objects (type 17) were dropped while loading, each once.
    std::vector<std::pair<const CMetaMPage*, CString>> m_droppedMediaScreens;
    std::unique_ptr<kv::PasswordVault> m_passwords;
    // The last load read a file of this writer's layout in the forms its store writes: the
    // current version, the later fields it stores and nothing after them, every string in the
    // store's form. Storing the course loaded writes that file again.
    bool m_readAsStored = false;
    // The course file as this document last wrote it, while a save elsewhere may copy it (no
    // path: none).
    struct FileOnDisk {
        CString path;
        kv::FileStamp stamp;
        // The file holds what storing the course writes, but for the places of its media.
        bool asStored = true;
    };
    FileOnDisk m_fileOnDisk;
    // The course file as it was opened, until the course is saved (no path: none).
    FileOnDisk m_fileRead;
    // The course file at the course's path as this document last read or wrote it, for as long
    // as the course has that path: a save asks before it replaces a file written since by
    // another program (no path: none known).
    FileOnDisk m_fileKnown;
    // The file at path is the one known (or none is known for path).
    bool IsKnownFileOnDisk(const CString& path) const;
};
