// The course-wide settings of a course: plain members that every subsystem reads and writes
// directly. The in-class values are the built-in values a new course starts from.
#pragma once

#include "shell/CoursePage.h"
#include "shell/Vocabularies.h" // kNavButtonCount: Next, Back, Quit, Menu, Glossary, Outline, Help,
                                // Shrink, Grow, Done, Play, Stop, Print, Search
#include "objects/FileVersions.h"
#include "platform/base/collections/PtrList.h"
#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"
#include "platform/base/system/Time.h"

#include <array>
#include <type_traits>
#include <vector>

namespace kv {
// Sizes the parallel font arrays of CourseSettings, where one index means the same style in each.
// Their initialisers list six values, so a larger count would leave the added styles with empty
// texts and zeros until those lists grow too.
constexpr int kFontStyleCount = 6; // 0 main body, 1 course name, 2 outline, 3 glossary, 4 banner, 5 footer
// Starts all six entries of FontFamily. OutlineFontFamily spells out the same text itself and does
// not follow a change made here.
inline constexpr const char16_t* kDefaultFontFamily = u"Arial, Helvetica, sans-serif";
// Charset and OutlineCharset start with this same text but as literals of their own, so all three
// have to be changed together.
inline constexpr const char16_t* kUtf8Charset = u"Unicode (UTF-8) - [utf-8]";

// The values are positions in the button table and in the caption list of BuiltInButtonCaption, so
// the order is fixed. BuiltInButtonTable also relies on the sundry buttons standing last, from
// kBtnDone (9) to kBtnSearch (13): a button inserted among them changes which records start with
// ImageMode 0.
enum NavButtonIndex : int {
    kBtnNext = 0,
    kBtnBack,
    kBtnQuit,
    kBtnMenu,
    kBtnGlossary,
    kBtnOutline,
    kBtnHelp,
    kBtnShrink,
    kBtnGrow,
    kBtnDone,
    kBtnPlay,
    kBtnStop,
    kBtnPrint,
    kBtnSearch,
};
} // namespace kv

// One record of the course's button table.
struct NavButton {
    BOOL Use = TRUE;
    CString Label;
    // The picture options ask for the theme's picture when this is set or when Image is empty, so
    // clearing it has no effect there until Image names a file.
    BOOL UseThemeImage = TRUE;
    CString Image; // full path in memory; bare name of the project copy in the file
    CString ImageOver;
    CString ImageInactive;
    // 0 makes the picture options treat the record as a text button; every other value counts as a
    // picture button there.
    int ImageMode = 1;
    // The braces zero all four sides; without them a plain RECT member would start with
    // indeterminate values.
    RECT Rect{};
    int Option = 0; // stored from 10000070

    // Compares all nine fields one by one. A field added to the record has to be added there as
    // well, or two sets of settings that differ only in it would compare equal.
    bool operator==(const NavButton& o) const;
};

namespace kv {
// A string list that copies element by element, so that a whole set of settings can be copied.
class SettingsStringList : public CStringList {
public:
    // Has to be declared because the other constructors below suppress the implicit one.
    SettingsStringList() = default;
    // Starts from an empty base list and appends the other list's strings, so the two lists share
    // no nodes and can be changed independently.
    SettingsStringList(const SettingsStringList& o) : CStringList() { AddTail(&o); }
    SettingsStringList& operator=(const SettingsStringList& o) {
        // Without this test a self-assignment would empty the list with RemoveAll and then copy
        // nothing back.
        if (this != &o) {
            RemoveAll();
            AddTail(&o);
        }
        return *this;
    }
    // Swapping with the new, still empty list takes the nodes without allocating and leaves the
    // source empty. The noexcept is needed by the assertion at the end of the header.
    SettingsStringList(SettingsStringList&& o) noexcept : CStringList() { Swap(o); }
    // The source receives this list's former strings instead of being emptied; they go when the
    // source is destroyed or refilled.
    SettingsStringList& operator=(SettingsStringList&& o) noexcept {
        Swap(o);
        return *this;
    }
    // Order counts: the same strings in another sequence make the lists unequal.
    bool operator==(const SettingsStringList& o) const;
};

// The built-in table: every button shown but Outline, Help, Shrink, Grow and Search; the sundry
// buttons (Done to Search) with ImageMode 0; captions from the string table.
std::array<NavButton, kNavButtonCount> BuiltInButtonTable();
// The caption of a button from the string table ("Next" ... "Search").
CString BuiltInButtonCaption(int index);
// The installed folder of the default question sounds: the data folder (GetAppFolder) +
// "source/publish/content/media/default_audio" (found without regard to case).
CString DefaultSoundFolder();
// DefaultSoundFolder() + "/" + name.
CString DefaultSoundPath(const CString& name);
// Program folder + "kv_profile.kvp".
CString DefaultProfileFilename();
// The text that PayPalDefaultEmail starts with: several lines ended by CR LF, with the fields
// {name}, {course name}, {url}, {username} and {pwd} left in braces for substitution.
CString BuiltInPurchaseEmail();
// The 20 categories every new course gets, in order.
const std::vector<CString>& BuiltInGraphicsCategories();
} // namespace kv

// Holds a complete set of settings by value, so that a set can be copied, compared, exchanged or
// reset as a whole. The members carry no checks of their own: code that writes one directly has to
// keep related members in step itself.
class CourseSettings {
public:
    // Adds the built-in graphics categories; everything else gets its value from the initialisers
    // below. Constructing a default set is not free, since several initialisers work out installed
    // paths.
    CourseSettings();
    CourseSettings(const CourseSettings&) = default;
    CourseSettings& operator=(const CourseSettings&) = default;
    // The move operations must stay non-throwing, which the assertion below the class enforces: a
    // new member whose move can throw stops the build.
    CourseSettings(CourseSettings&&) = default;
    CourseSettings& operator=(CourseSettings&&) = default;
    // Compares every member, including those the course file does not store, such as
    // TopicPictureCounter. Two courses that would be stored alike can therefore still be unequal.
    // Each new member needs an equality operator of its own.
    bool operator==(const CourseSettings&) const = default;

    // Every member takes its built-in value.
    void ApplyBuiltInValues();
    // Every member that the course file stores takes its built-in value; the program's own
    // preferences and the values of the theme and the layout (not stored) stay.
    void ResetStoredMembers();

    int NextScreenId = 0;
    int NextTextboxNumber = 1;
    BOOL ImportAllowed = 1;
    int SpellLanguage = 32960;
    // SaveDocumentAs compares this with exactly 1, so another non-zero value makes no backup. Even
    // then a backup is made only when a path was passed in, not when the save dialog chose it.
    BOOL EnableAutoBackup = 1;
    BOOL LimitBackups = 1;
    int BackupLimit = 5;
    CString CourseName;
    BOOL ShowCourseName = 1;
    CString CourseCode;
    BOOL ShowCourseCode = 1;
    CString CourseAuthor;
    BOOL ShowCourseAuthor = 1;
    CString CourseDate;
    BOOL ShowCourseDate = 1;
    CString CourseDescription;
    BOOL ShowCourseDescription = 1;
    BOOL UseSourceDocumentFonts = 0;
    // This and ImportPowerpointAsImages stand among the stored settings but are program
    // preferences: ResetStoredMembers carries them over instead of returning them to 1 and 0.
    BOOL FastPowerpointImport = 1;
    BOOL ImportPowerpointAsImages = 0;
    CString MetadataKeywords;
    CString MetadataOrganization;
    CString MetadataAddress;
    CString MetadataTelephone;
    CString MetadataEmail;
    CString MetadataCatalog;
    CString MetadataEntry;
    BOOL MetadataCost = 0;
    BOOL MetadataRightsRestricted = 0;
    CString MetadataRights;
    CString MetadataVersion;
    CString MetadataOrganizationTitle;
    CString MetadataItemTitle;
    int MetadataLanguage = 1;
    int MetadataStatus = 0;
    int MetadataPurpose = 0;
    int MetadataType = 0;
    CString Theme;
    // Reaches the picture code inverted, as EnableRelocation: the built-in 1 means that relocation
    // is off.
    BOOL LockTheme = 1;
    BOOL AutoNavButtonSize = 1;
    BOOL AutoSundryButtonSize = 1;
    int NavButtonScale = 100;
    int SundryButtonScale = 100;
    BOOL UseElementThemes = 0;
    CString TopBarTheme;
    CString NavigationBarTheme;
    CString BackgroundTheme;
    CString ButtonTheme;
    // Belongs to the theme, so ResetStoredMembers keeps it, whereas BgColor below goes back to
    // white.
    COLORREF PopupBgColor = 0xFFFFFF;
    BOOL UseCustomBackground = 0;
    COLORREF BgColor = 0xFFFFFF;
    CString BgImage;
    BOOL UseBgImgTile = 0;
    CString LogoImage;
    BOOL SwapTopAndNavigationBars = 0;
    BOOL HideTopBar = 0;
    BOOL RemoveTopBarSpace = 0;
    BOOL HideNavigationBar = 0;
    BOOL RemoveNavigationBarSpace = 0;
    BOOL BackgroundAudio = 0;
    CString BackgroundAudioFile;
    BOOL LoopBackgroundAudio = 0;
    BOOL Logo = 0;
    int NavBarOffset = 0;
    // CoursePictureScope::SetTopBarHeight can overwrite this while a scope is in use, and
    // ResetStoredMembers keeps the current height, so after a reset it need not be 60.
    int TopBarHeight = 60;
    CString DeviceName = u"Regular";
    int CourseWidth = 1008;
    int CourseHeight = 680;
    BOOL ShowCourseNameOnTopBar = 1;
    BOOL ShowBannerNames = 1;
    BOOL BarOption1 = 1;
    BOOL BarOption2 = 1;
    BOOL BgImageAsIs = 1;
    BOOL BgImageResize = 0;
    BOOL BgImageCenter = 0;
    BOOL ProgressBarVertical = 1;
    BOOL ProgressBarVerticalShown = 1;
    BOOL ProgressBarMoveType = 0;
    BOOL BarsMoved = 0;
    BOOL ShowProgressCounter = 1;
    CString ProgressBarStyle = u"Default";
    int TemplateType = 10;
    // Entry 0 is the face that the picture options take for their text, and entry 1 is the face of
    // the course name.
    CString FontName[kv::kFontStyleCount] = {u"Arial", u"Arial", u"Arial", u"Verdana", u"Arial", u"Arial"};
    // A scale separate from FontSizePoints, which is what the picture options read; changing an
    // entry here does not alter the text size they report.
    int FontSize[kv::kFontStyleCount] = {3, 3, 3, 3, 3, 3};
    // Sizes kept as text, so readers have to parse them. PictureOptionsOf reads entry 0 by its
    // leading digits and falls back to 12, while CourseNameLookOf passes entry 1 to LeadingInt,
    // which gives 36 for the built-in "36".
    CString FontSizePoints[kv::kFontStyleCount] = {u"12", u"36", u"10", u"12", u"12", u"12"};
    COLORREF FontColor[kv::kFontStyleCount] = {0, 0, 0, 0, 0, 0};
    CString FontFamily[kv::kFontStyleCount] = {kv::kDefaultFontFamily, kv::kDefaultFontFamily,
                                               kv::kDefaultFontFamily, kv::kDefaultFontFamily,
                                               kv::kDefaultFontFamily, kv::kDefaultFontFamily};
    // Entry 1 is handed on as text for the course name, so the built-in look of the name is bold.
    CString FontWeight[kv::kFontStyleCount] = {u"normal", u"bold", u"bold", u"normal", u"normal", u"normal"};
    CString Charset = u"Unicode (UTF-8) - [utf-8]";
    BOOL RightToLeft = 0;
    int GraphicSize = 1;
    BOOL IncludeSourceDocGraphics = 1;
    BOOL AddBorderToImages = 0;
    int ImageBorderType = 0;
    BOOL AutoGenerateGraphics = 1;
    BOOL UseColorPhotos = 1;
    BOOL UseBWPhotos = 1;
    BOOL UsePhotoObjects = 1;
    BOOL UseClipArt = 0;
    BOOL UseRandomlyDisplayMatchingGraphics = 1;
    BOOL UsePrioritiseGraphicsCategories = 0;
    // Looks empty here because the constructor fills it. Code that wants an empty list has to
    // clear it after construction.
    kv::SettingsStringList GraphicsCategories; // the 20 built-in categories of a new course
    kv::SettingsStringList PriorityGraphicsCategories;
    BOOL KenBurnsRandom = 0;
    int KenBurnsEvery = 3;
    // This flag and the three after it are passed to the picture options; KenBurnsGrow,
    // KenBurnsRandom and KenBurnsEvery are not part of that copy.
    BOOL KenBurnsZoomIn = 1;
    BOOL KenBurnsZoomOut = 1;
    BOOL KenBurnsPan = 1;
    BOOL KenBurnsFadeIn = 1;
    BOOL KenBurnsGrow = 1;
    // These four flags are held apart from the Use field of the matching records in Buttons. Both
    // start switched on, but setting one does not change the other.
    BOOL UseBtnNext = 1;
    BOOL UseBtnBack = 1;
    BOOL UseBtnMenu = 1;
    BOOL UseBtnQuit = 1;
    // The Lbl texts start with the same words as the labels in Buttons but are separate copies.
    // The picture options take their captions from Buttons, so a text changed only here does not
    // reach them.
    CString LblNext = u"Next";
    CString LblBack = u"Back";
    CString LblMenu = u"Menu";
    CString LblQuit = u"Quit";
    CString LblDone = u"Done";
    CString LblPlay = u"Play";
    CString LblStop = u"Stop";
    BOOL UseProgressBar = 1;
    int TimeBetweenScreens = 6;
    int McToggleType = 0;
    // A number kept as text, unlike the timer positions below, so it has to be converted before
    // any arithmetic.
    CString NextButtonDelay = u"7";
    BOOL DelayNextButton = 0;
    BOOL NextButtonDelayTimer = 0;
    int NextButtonTimerRight = 15;
    int NextButtonTimerTop = 4;
    CRect NavBarRect; // not stored
    BOOL UseGlossaryButton = 0;
    BOOL LegacyGlossaryButton = 1;
    BOOL HelpAsPopup = 1;
    BOOL HelpFromScreen = 1;
    BOOL UseHelp = 0;
    BOOL LegacyHelpButton = 0;
    BOOL DisableDoneUntilAttempt = 0;
    BOOL DisableDoneUntilAttemptTest = 0;
    // Indexed by NavButtonIndex. The table is built anew for each default-constructed set, so
    // changing a record in one course leaves the built-in table as it was.
    std::array<NavButton, kv::kNavButtonCount> Buttons = kv::BuiltInButtonTable();
    BOOL UseButtonTable = 1;
    // The picture options use this size and SundryButtonSize; the two Auto sizes below are
    // separate values that they do not read.
    int NavButtonSize = 2;
    int SundryButtonSize = 2;
    int NavButtonSizeAuto = 2;
    int SundryButtonSizeAuto = 2;
    int QuestResponse = 0;
    int NumberOfAttempts = 1;
    int NumberOfAssessmentAttempts = 1;
    BOOL UseQuestFeedback = 1;
    CString FeedBackCorrect = u"Yes, that is the correct answer.";
    CString FeedBackWrong = u"No, the correct answer is now shown.";
    CString FeedBackTryAgain = u"No, try again";
    BOOL DisableNextBtn = 1;
    BOOL IncEvalBtn = 1;
    // Six full paths are worked out whenever a default set is constructed, including the temporary
    // one inside each reset. They point into the installed sound folder, so they depend on where
    // the program is installed.
    CString DefaultAudioCorrect = kv::DefaultSoundPath(u"ksv_caf.mp3");
    CString DefaultAudioWrong = kv::DefaultSoundPath(u"ksv_waf.mp3");
    CString DefaultAudioTryAgain = kv::DefaultSoundPath(u"ksv_again.mp3");
    // The assessment sounds start from the same three files as the ordinary ones but are separate
    // members, so replacing one set leaves the other alone.
    CString DefaultAssessmentAudioCorrect = kv::DefaultSoundPath(u"ksv_caf.mp3");
    CString DefaultAssessmentAudioWrong = kv::DefaultSoundPath(u"ksv_waf.mp3");
    CString DefaultAssessmentAudioTryAgain = kv::DefaultSoundPath(u"ksv_again.mp3");
    // The members from here to AssessmentAudioTryAgainFile form six groups of three: use the
    // default, sound on, own file. Each group starts with the default chosen, the sound off and no
    // file named.
    BOOL AudioCorrectUseDefault = 1;
    BOOL AudioCorrectOn = 0;
    CString AudioCorrectFile;
    BOOL AudioWrongUseDefault = 1;
    BOOL AudioWrongOn = 0;
    CString AudioWrongFile;
    BOOL AudioTryAgainUseDefault = 1;
    BOOL AudioTryAgainOn = 0;
    CString AudioTryAgainFile;
    BOOL AssessmentAudioCorrectUseDefault = 1;
    BOOL AssessmentAudioCorrectOn = 0;
    CString AssessmentAudioCorrectFile;
    BOOL AssessmentAudioWrongUseDefault = 1;
    BOOL AssessmentAudioWrongOn = 0;
    CString AssessmentAudioWrongFile;
    BOOL AssessmentAudioTryAgainUseDefault = 1;
    BOOL AssessmentAudioTryAgainOn = 0;
    CString AssessmentAudioTryAgainFile;
    // Kept by ResetStoredMembers, so a changed label outlives a reset although its neighbours
    // return to their built-in values.
    CString SearchLabel = u"SEARCH";
    BOOL LegacyOutlineButton = 0;
    BOOL OutlineActive = 0;
    CString OutlineLabel = u"OUTLINE";
    // The outline carries its own font members beside entry 2 of the font arrays, and the two
    // differ from the start: size 8 here against "10" in FontSizePoints.
    CString OutlineFontName = u"Arial";
    CString OutlineFontWeight = u"bold";
    int OutlineFontSize = 8;
    COLORREF OutlineFontColor = 0;
    CString OutlineFontFamily = u"Arial, Helvetica, sans-serif";
    CString OutlineCharset = u"Unicode (UTF-8) - [utf-8]";
    int OutlineLeft = 12;
    int OutlineTop = 4;
    int OutlineWidth = 300;
    // Equal to the built-in CourseHeight but not derived from it; a course of another height needs
    // this set separately.
    int OutlineHeight = 680;
    BOOL OutlineCloseOnSelect = 0;
    BOOL OutlineButton = 1;
    BOOL OutlineHideInAssessment = 0;
    BOOL AutoCreateDragDropQuest = 0;
    BOOL AutoCreateDropdownQuest = 0;
    int DragDropQuestInterval = 10;
    int DragDropQuestWordCount = 6;
    BOOL UseRandScreensQuest = 0;
    BOOL TopPanelUseBgColor = 1;
    // Passed to the picture options together with TopPanelBgRepeat, which becomes the tiling flag.
    // Colour and picture are independent flags, and nothing in this class stops both from being
    // set.
    BOOL TopPanelUseBgImage = 0;
    BOOL TopPanelBgRepeat = 1;
    COLORREF TopPanelBgColor = 0;
    int TopPanelOption = 0;
    CString TopPanelBgImage;
    BOOL TopPanelBorder = 1;
    int TopPanelBorderWidth = 1;
    int TopPanelValue1 = 0;
    int TopPanelValue2 = 0;
    int TopPanelValue3 = 1;
    int TopPanelValue4 = 0;
    CString TopPanelText1 = u"Default";
    CString TopPanelText2 = u"Default";
    CString TopPanelText3 = u"Default";
    BOOL BottomPanelUseBgColor = 1;
    // The bottom panel mirrors the top panel's members one for one, and its picture and repeat
    // flags go to the picture options in the same way.
    BOOL BottomPanelUseBgImage = 0;
    BOOL BottomPanelBgRepeat = 1;
    COLORREF BottomPanelBgColor = 0;
    int BottomPanelOption = 0;
    CString BottomPanelBgImage;
    BOOL BottomPanelBorder = 1;
    int BottomPanelBorderWidth = 1;
    int BottomPanelValue1 = 0;
    int BottomPanelValue2 = 0;
    int BottomPanelValue3 = 1;
    int BottomPanelValue4 = 0;
    CString BottomPanelText1 = u"Default";
    CString BottomPanelText2 = u"Default";
    CString BottomPanelText3 = u"Default";
    BOOL ShowQBar = 1;
    CString QBarStyle = u"Default";
    BOOL QBarUseBgColor = 1;
    BOOL QBarUseBgImage = 0;
    COLORREF QBarBgColor = 0;
    int QBarOption = 0;
    CString QBarBgImage;
    // CoursePictureScope::SetQBarHeight can change this too, but unlike TopBarHeight it is not
    // carried over by ResetStoredMembers and returns to 28.
    int QBarHeight = 28;
    BOOL LastAssessmentTopic = 0;
    BOOL ShowCorrectAnswer = 0;
    BOOL ProvideFeedback = 0;
    CString AssmntFeedBackCorrect = u"Yes, that is the correct answer.";
    // Differs from FeedBackWrong on purpose of content: it does not say that the correct answer is
    // shown, which agrees with ShowCorrectAnswer starting at 0.
    CString AssmntFeedBackWrong = u"No, that is not correct.";
    CString AssmntFeedBackTryAgain = u"No, try again";
    BOOL SetTimeLimitPerQuestion = 0;
    BOOL ShowTimer = 1;
    int TimeLimitType = 0;
    int TimeLimitEachQuestion = 60;
    int TimeLimitAllQuestions = 600;
    BOOL SetQuestionCountFromPool = 0;
    int QuestionCountFromPool = 80;
    BOOL SetPercentagePassMark = 1;
    int PercentagePassMark = 80;
    BOOL IncEvalBtn4Assessment = 1;
    BOOL PresentRandomQuestions = 0;
    BOOL PresentRandomMultiChoice = 1;
    BOOL CreateFinalFeedbackScreen = 1;
    BOOL DisableNextBtn2 = 0;
    BOOL DisableBackBtn2 = 1;
    BOOL DisableMenuBtn2 = 0;
    BOOL PrinterFriendly = 0;
    BOOL CreateObjectivePages = 0;
    BOOL WarnInteractTooLow = 1;
    int ContentScreenCount = 4;
    BOOL ForceNewPage = 0;
    BOOL UseSrcPageBreaks = 1;
    BOOL UseSrcWordHeadings = 1;
    BOOL LeftAlignBulletedLists = 1;
    BOOL LeftAlignNumberedLists = 1;
    BOOL ShowStartPage = 0;
    BOOL SetExpiryDate = 0;
    // The start of 1970 in UTC, a real moment in the past and not an empty value, so the date
    // alone does not tell that none was chosen; SetExpiryDate starts at 0 for that.
    CTime ExpiryDate = CTime(0);
    CString ExpiryMessage = u"This course has now expired";
    BOOL RecordData = 0;
    BOOL SignIn = 0;
    BOOL MaySelfRegister = 0;
    BOOL UseSignInName = 1;
    CString SignInName = u"Name";
    BOOL UseSignInID = 1;
    CString SignInID = u"ID";
    BOOL UseSignInPassword = 1;
    CString SignInPassword = u"Password";
    BOOL UseSendEmail = 0;
    CString EmailAddress = u"Enter email address here";
    BOOL AllowResume = 0;
    BOOL LmsScorm = 1;
    BOOL LmsVorlani = 0;
    CString VorlaniLessonFolder;
    // The LANDb, WebASPDb and WebPHPDb members are separate groups. Equal starting values such as
    // "Table1" do not tie them together, so a table renamed in one group keeps its old name in the
    // others.
    CString LANDbTableName = u"Table1";
    BOOL UseLANDbDSN = 1;
    CString LANDbDSN;
    CString LANDbUID = u"Admin";
    CString LANDbPassword;
    CString LANDbProvider;
    CString LANDbDataSource;
    CString LANDbSundry;
    CString LANDbTable2Name = u"Table2";
    BOOL Encoded = 0;
    BOOL UseASP = 1;
    CString WebASPDbTableName = u"Table1";
    BOOL UseWebDbASPDSN = 1;
    CString WebASPDbDSN;
    CString WebASPDbUID = u"Admin";
    CString WebASPDbPassword;
    CString WebASPDbProvider;
    CString WebASPDbDataSource;
    BOOL UseWebASPDbRelativePath = 0;
    CString WebASPDbSundry;
    CString WebDbTable3Name = u"Table3";
    CString WebDbTable4Name = u"Table4";
    BOOL PayPalIntegration = 0;
    BOOL PayPalAddDebugFiles = 0;
    CString PayPalServerName;
    int PayPalPort = 25;
    int PayPalEmailMechanism = 2;
    BOOL PayPalUseSSL = 0;
    BOOL PayPalServerOutgoingAuthentication = 1;
    CString PayPalUsername;
    CString PayPalPassword;
    int PayPalAuthenticationType = 1;
    CString PayPalEmailAddress;
    CString PayPalReplytoAddress;
    CString PayPalSubject = u"Enrolled in course";
    // Built by a function because the text spans several lines; each course then holds its own
    // copy to edit.
    CString PayPalDefaultEmail = kv::BuiltInPurchaseEmail();
    CString PayPalURL;
    CString WebPHPDbTableName = u"Table1";
    CString WebPHPDbType;
    CString WebPHPDbType4Publish;
    BOOL UseWebPHPStandardParameters = 1;
    CString WebPHPServer;
    CString WebPHPDatabase;
    BOOL UseWebPHPPersistence = 0;
    CString WebPHPUserID;
    CString WebPHPPassword;
    CString WebPHPConnectionString;
    CString WebDbTable2Name = u"Table2";
    CString TrackingURL;
    CString AppName;
    CString AppDescription = u"Custom training app.";
    CString AppContactEmail;
    CString AppNotes;
    CString AppIconFile;
    CString AppSplashFile;
    CString AppScreenshot1;
    CString AppScreenshot2;
    BOOL AppNoProcessing = 0;
    BOOL AppAndroid = 1;
    BOOL AppIOS = 1;
    BOOL AppDirectDownload = 1;
    BOOL AppGooglePlay = 1;
    BOOL SCORM12 = 1;
    BOOL CreateZip = 0;
    // The quotation marks are part of the value: the text is nine characters long, seven letters
    // and two marks. A comparison with the bare word suspend would fail.
    CString ScormExit12 = u"\"suspend\"";
    CString ScormExit2004 = u"\"suspend\"";
    CString LmsCompatibility = u"Default";
    // Export, Import and ResetInternationalProfile replace this with the file they used.
    // ResetStoredMembers keeps it, so resetting the settings does not by itself switch the course
    // to another profile file.
    CString InternationalProfileFilename = kv::DefaultProfileFilename();
    BOOL Accessibility = 0;
    CString AccessibilityLanguage = u"en";
    CString AccessibilityTitle;
    BOOL KeyboardHighlights = 0;
    // A COLORREF keeps red in its lowest byte, so 65535 (0x00FFFF) is red 255, green 255 and blue
    // 0, which is yellow.
    COLORREF HighlightColor = 65535;
    int HighlightThickness = 4;
    // Standalone, LAN, web and LMS publishing each have such a pair: a flag that starts at 1 for
    // the default folder, and an own folder that starts empty.
    BOOL StandaloneUseDefaultFolder = 1;
    CString StandalonePublishFolder;
    BOOL LanUseDefaultFolder = 1;
    CString LanPublishFolder;
    BOOL WebUseDefaultFolder = 1;
    CString WebPublishFolder;
    BOOL LmsUseDefaultFolder = 1;
    CString LmsPublishFolder;
    BOOL LmsOpensNewWindow = 0;
    BOOL LmsProtectPassedStatus = 0;
    BOOL CompleteTopicsInOrder = 0;
    BOOL NoNextAtTopicEnd = 0;
    BOOL MainMenuOnlyList = 0;
    BOOL HideMainMenuImages = 0;
    BOOL AutoProgressOnDone = 0;
    BOOL AutoProgressOnDoneTest = 0;
    BOOL AutoProgressTest = 0;
    BOOL EmulationMode = 0;
    BOOL TestingMode = 0;
    BOOL PreviewUsingHTM = 0;
    // A program preference that the picture options also read, so it affects the pictures of
    // whichever course is open and survives ResetStoredMembers.
    BOOL PublishImagesAtStandardResolution = 0;
    CString LastLibraryFilename;
    BOOL MultipleTopicCourse = 0;
    CString SourceDocument;
    BOOL QuestionsAssessable = 0;
    BOOL KeepClassicTextboxes = 0;
    CString LastPublishFolder;
    kv::SettingsStringList GlossaryDocuments; // documents for the glossary import
    std::vector<CString> DatabaseBranches;    // stored from 10000084

    // Members that other subsystems keep in the document and that the course file does not store.
    int HelpScreenId = 0;                  // the help screen's identifier, 0 none
    // This flag and the next are not stored in the course file; ResetStoredMembers has to name
    // them to keep them.
    BOOL HideGlossaryInAssessment = FALSE; // Glossary button hidden during an assessment
    BOOL HideHelpInAssessment = FALSE;     // Help button hidden during an assessment
    // Interactivity: "Automatically progress after click on feedback's 'OK' button", stored
    // behind the screens with the later settings.
    BOOL AutoProgressAfterFeedback = FALSE;
    BOOL NoThemeBackground = FALSE; // the theme has no background picture (set by the Edit view)
    // Red comes first in the array, so an entry can be passed to the RGB macro in index order.
    // Starts as white.
    BYTE ThemeBackgroundRGB[3] = {0xFF, 0xFF, 0xFF}; // the theme colour beside it: red, green, blue
    CRect QuestionTimerRect;                         // written by the Edit view
    // CoursePictureScope::TakeTopicPictureNumber returns the current value and then adds one, so
    // the first topic picture after a restart gets 0 and the next gets 1. ResetStoredMembers does
    // not keep it, which also takes it back to 0.
    int TopicPictureCounter = 0; // set to 0 at every store and load; topic buttons count on it
};
// A course's settings are exchanged without a failure halfway.
static_assert(std::is_nothrow_move_constructible_v<CourseSettings> &&
              std::is_nothrow_move_assignable_v<CourseSettings>);
