// setting.bin: the defaults for new courses that ksv.ini does not carry, one archive of the
// course settings in a fixed order. Fields after the format version are read only when the
// version holds them; a file that ends early or is damaged leaves what was read and takes the
// failure defaults for the rest.
#include "document/CourseMedia.h"
#include "document/DefaultsSecrets.h"
#include "document/DeviceNames.h"
#include "document/DocumentViews.h"
#include "document/FieldStream.h"
#include "document/KestrovaDoc.h"
#include "objects/MediaNames.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/FileBytes.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/base/files/UserFolders.h"
#include "shell/AppState.h"
#include "shell/CoursePage.h"
#include "shell/Scaling.h"

namespace {
// The version StoreDefaults writes between the two halves of the file, and also the highest
// version Tail tests for. A new field goes at the end of Tail behind a test for a new, higher
// number, and this constant is raised to that number in the same change; otherwise existing files
// would be read as if they held the field.
constexpr int kFormatVersion = 10000086;
// The smallest stored button record: five u32, three empty strings, a label and a rectangle.
constexpr unsigned int kMinButtonRecordBytes = 4 * 4 + 4 * 1 + 16;

// Storing puts the protected form in a local string, so saving leaves the document's own member as
// it was. Loading reads the protected text into a local as well and gives the member what
// OpenDefaultsSecret returns.
void Secret(kv::FieldStream& f, CString& member) {
    if (f.Storing()) {
        CString stored = kv::ProtectDefaultsSecret(member);
        f.Str(stored);
        return;
    }
    CString stored;
    f.Str(stored);
    member = kv::OpenDefaultsSecret(stored);
}

// A charset is stored as it is and always reads as UTF-8.
void Charset(kv::FieldStream& f, CString& member) {
    // The string is read even though loading replaces it straight away, because its bytes sit
    // between other fields and have to be consumed for the next read to start in the right place.
    f.Str(member);
    if (f.Loading()) {
        member = kv::kUtf8Charset;
    }
}

// The list is written whole and its entries added to the list in memory on reading.
void AppendedList(kv::FieldStream& f, CStringList& member) {
    if (f.Storing()) {
        f.StrList(member);
        return;
    }
    // Reading goes through a local list, so a read that throws partway leaves the member
    // untouched. The member is not cleared first: with A in memory and A, B in the file, the
    // result is A, A, B.
    CStringList read;
    f.StrList(read);
    member.AddTail(&read);
}

// Holds the field order of the file once for both directions: each method names the members in
// sequence, and the stream decides whether a line reads or writes. It keeps a reference to the
// document, which must outlive it. StoreDefaults and LoadDefaults each build one for a single pass
// and call Head, then handle the version themselves, then call Tail.
class DefaultsFields {
public:
    DefaultsFields(CKestrovaDoc& doc, const CString& settingsFile) : d(doc), m_file(settingsFile) {}

    // Fields 1 to 198, which every file holds.
    void Head(kv::FieldStream& f);
    // The fields after the format version, each from the version that introduced it.
    void Tail(kv::FieldStream& f);

private:
    void Buttons(kv::FieldStream& f);
    void BuiltInSound(kv::FieldStream& f, CString& member);
    void AuthorSound(kv::FieldStream& f, CString& member);
    void Sounds(kv::FieldStream& f);

    CKestrovaDoc& d;
    // Path of the settings file, taken from the archive. The sound methods need it to find the
    // folder the author's sounds are copied to and read from.
    CString m_file;
};

// Nothing in the stream names a field, so a value is known by its position and type alone.
// Inserting, removing, swapping or retyping a line here shifts every later value in existing
// files, including the format version that follows the last field. No line tests the version,
// because on loading it has not been read yet.
void DefaultsFields::Head(kv::FieldStream& f) {
    f.Int(d.SpellLanguage);
    f.Str(d.CourseName);
    f.Int(d.ShowCourseName);
    f.Str(d.CourseCode);
    f.Int(d.ShowCourseCode);
    f.Str(d.CourseAuthor);
    f.Int(d.ShowCourseAuthor);
    f.Str(d.CourseDate);
    f.Int(d.ShowCourseDate);
    f.Str(d.CourseDescription);
    f.Int(d.ShowCourseDescription);
    f.Str(d.MetadataKeywords);
    f.Str(d.MetadataOrganization);
    f.Str(d.MetadataAddress);
    f.Str(d.MetadataTelephone);
    f.Str(d.MetadataEmail);
    f.Str(d.MetadataCatalog);
    f.Str(d.MetadataEntry);
    f.Int(d.MetadataCost);
    f.Int(d.MetadataRightsRestricted);
    f.Str(d.MetadataRights);
    f.Str(d.MetadataVersion);
    f.Str(d.MetadataOrganizationTitle);
    f.Str(d.MetadataItemTitle);
    f.Int(d.MetadataLanguage);
    f.Int(d.MetadataStatus);
    f.Int(d.MetadataPurpose);
    f.Int(d.MetadataType);
    f.Str(d.Theme);
    f.Int(d.UseCustomBackground);
    f.Colour(d.BgColor);
    f.Str(d.BgImage);
    f.Int(d.UseBgImgTile);
    f.Str(d.LogoImage);
    f.Int(d.TemplateType);
    // Font 0 has four values here, while fonts 1 and 2 in the loop below have six. The point size
    // and weight of font 0 come later, in Tail, from version 10000038.
    f.Str(d.FontName[0]);
    f.Int(d.FontSize[0]);
    f.Colour(d.FontColor[0]);
    f.Str(d.FontFamily[0]);
    for (int i = 1; i <= 2; ++i) {
        f.Str(d.FontName[i]);
        f.Int(d.FontSize[i]);
        f.Colour(d.FontColor[i]);
        f.Str(d.FontFamily[i]);
        f.Str(d.FontSizePoints[i]);
        f.Str(d.FontWeight[i]);
    }
    Charset(f, d.Charset);
    f.Int(d.GraphicSize);
    f.Int(d.IncludeSourceDocGraphics);
    f.Int(d.AddBorderToImages);
    f.Int(d.ImageBorderType);
    f.Int(d.AutoGenerateGraphics);
    f.Int(d.UseColorPhotos);
    f.Int(d.UseBWPhotos);
    f.Int(d.UsePhotoObjects);
    f.Int(d.UseClipArt);
    f.Int(d.UseRandomlyDisplayMatchingGraphics);
    f.Int(d.UsePrioritiseGraphicsCategories);
    AppendedList(f, d.GraphicsCategories);
    AppendedList(f, d.PriorityGraphicsCategories);
    // These four flags, the labels below and LegacyOutlineButton are also what
    // RebuildLegacyButtons works from when a file is too old to hold the button table, so they
    // must be read before it runs.
    f.Int(d.UseBtnNext);
    f.Int(d.UseBtnBack);
    f.Int(d.UseBtnMenu);
    f.Int(d.UseBtnQuit);
    f.Str(d.LblNext);
    f.Str(d.LblBack);
    f.Str(d.LblMenu);
    f.Str(d.LblQuit);
    f.Str(d.LblDone);
    f.Str(d.LblPlay);
    f.Str(d.LblStop);
    f.Int(d.UseProgressBar);
    f.Int(d.TimeBetweenScreens);
    f.Int(d.McToggleType);
    f.Int(d.DelayNextButton);
    f.Str(d.NextButtonDelay);
    f.Int(d.CompleteTopicsInOrder);
    f.Int(d.NoNextAtTopicEnd);
    f.Int(d.QuestResponse);
    f.Int(d.UseQuestFeedback);
    f.Str(d.FeedBackCorrect);
    f.Str(d.FeedBackWrong);
    f.Int(d.DisableNextBtn);
    f.Int(d.IncEvalBtn);
    f.Int(d.LegacyOutlineButton);
    f.Int(d.OutlineActive);
    f.Str(d.OutlineLabel);
    f.Str(d.OutlineFontName);
    f.Str(d.OutlineFontWeight);
    f.Int(d.OutlineFontSize);
    f.Colour(d.OutlineFontColor);
    f.Str(d.OutlineFontFamily);
    Charset(f, d.OutlineCharset);
    f.Int(d.OutlineLeft);
    f.Int(d.OutlineTop);
    f.Int(d.OutlineWidth);
    f.Int(d.OutlineHeight);
    f.Int(d.OutlineCloseOnSelect);
    f.Int(d.AutoCreateDragDropQuest);
    f.Int(d.DragDropQuestInterval);
    f.Int(d.DragDropQuestWordCount);
    f.Int(d.UseRandScreensQuest);
    f.Int(d.LastAssessmentTopic);
    f.Int(d.ShowCorrectAnswer);
    f.Int(d.ProvideFeedback);
    f.Str(d.AssmntFeedBackCorrect);
    f.Str(d.AssmntFeedBackWrong);
    f.Int(d.SetTimeLimitPerQuestion);
    f.Int(d.ShowTimer);
    f.Int(d.TimeLimitType);
    f.Int(d.TimeLimitEachQuestion);
    f.Int(d.TimeLimitAllQuestions);
    f.Int(d.SetQuestionCountFromPool);
    f.Int(d.QuestionCountFromPool);
    f.Int(d.SetPercentagePassMark);
    f.Int(d.PercentagePassMark);
    f.Int(d.IncEvalBtn4Assessment);
    f.Int(d.PresentRandomQuestions);
    f.Int(d.PresentRandomMultiChoice);
    f.Int(d.CreateFinalFeedbackScreen);
    f.Int(d.DisableNextBtn2);
    f.Int(d.DisableBackBtn2);
    f.Int(d.DisableMenuBtn2);
    f.Int(d.CreateObjectivePages);
    f.Int(d.WarnInteractTooLow);
    f.Int(d.ContentScreenCount);
    f.Int(d.ForceNewPage);
    f.Int(d.UseSrcPageBreaks);
    f.Int(d.UseSrcWordHeadings);
    f.Int(d.SetExpiryDate);
    f.Time(d.ExpiryDate);
    f.Str(d.ExpiryMessage);
    f.Int(d.RecordData);
    f.Int(d.SignIn);
    f.Int(d.MaySelfRegister);
    f.Int(d.UseSignInName);
    f.Str(d.SignInName);
    f.Int(d.UseSignInID);
    f.Str(d.SignInID);
    f.Int(d.UseSignInPassword);
    f.Str(d.SignInPassword);
    f.Int(d.UseSendEmail);
    f.Str(d.EmailAddress);
    f.Int(d.AllowResume);
    f.Str(d.LANDbTableName);
    f.Int(d.UseLANDbDSN);
    f.Str(d.LANDbDSN);
    f.Str(d.LANDbUID);
    Secret(f, d.LANDbPassword);
    f.Str(d.LANDbProvider);
    f.Str(d.LANDbDataSource);
    Secret(f, d.LANDbSundry);
    f.Str(d.LANDbTable2Name);
    f.Int(d.UseASP);
    f.Str(d.WebASPDbTableName);
    f.Int(d.UseWebDbASPDSN);
    f.Str(d.WebASPDbDSN);
    f.Str(d.WebASPDbUID);
    Secret(f, d.WebASPDbPassword);
    f.Str(d.WebASPDbProvider);
    f.Str(d.WebASPDbDataSource);
    f.Int(d.UseWebASPDbRelativePath);
    Secret(f, d.WebASPDbSundry);
    f.Str(d.WebPHPDbTableName);
    f.Int(d.UseWebPHPStandardParameters);
    f.Str(d.WebPHPDbType);
    f.Str(d.WebPHPDbType4Publish);
    // This member has two places in the layout. Saving writes the same value to both, and on
    // loading the second one read is the one that stays. Both places must remain for the fields
    // after them to line up.
    f.Int(d.UseWebPHPStandardParameters);
    f.Str(d.WebPHPServer);
    f.Str(d.WebPHPDatabase);
    f.Int(d.UseWebPHPPersistence);
    f.Str(d.WebPHPUserID);
    Secret(f, d.WebPHPPassword);
    Secret(f, d.WebPHPConnectionString);
    f.Str(d.WebDbTable2Name);
    f.Int(d.SCORM12);
    f.Int(d.CreateZip);
    f.Int(d.LmsScorm);
    f.Int(d.LmsVorlani);
    f.Str(d.VorlaniLessonFolder);
    f.Int(d.StandaloneUseDefaultFolder);
    f.Str(d.StandalonePublishFolder);
    f.Int(d.LanUseDefaultFolder);
    f.Str(d.LanPublishFolder);
    f.Int(d.WebUseDefaultFolder);
    f.Str(d.WebPublishFolder);
    f.Int(d.LmsUseDefaultFolder);
    f.Str(d.LmsPublishFolder);
    f.Int(d.MultipleTopicCourse);
    f.Str(d.SourceDocument);
    f.Int(d.QuestionsAssessable);
    f.Int(d.LmsOpensNewWindow);
    f.Int(d.UseGlossaryButton);
}

// Fields follow their position in the stream, not the order of their version numbers: TestingMode,
// from 10000070, stands before the group from 10000044. When storing, the stream carries the
// current version and so writes every group. When loading, a skipped field keeps the value the
// document had, unless LoadDefaults fills it in afterwards. A file of version 10000036, for
// example, yields the fields up to LmsProtectPassedStatus and skips the group from 10000038.
void DefaultsFields::Tail(kv::FieldStream& f) {
    const bool v33 = f.Has(10000033);
    f.Int(d.RightToLeft, v33);
    f.Int(d.AutoProgressOnDoneTest, v33);
    f.Int(d.AutoProgressTest, v33);
    f.Int(d.AutoProgressOnDone, v33);
    f.Int(d.OutlineButton, f.Has(10000034));
    f.Int(d.OutlineHideInAssessment, f.Has(10000034));
    f.Int(d.LmsProtectPassedStatus, f.Has(10000035));
    const bool v38 = f.Has(10000038);
    f.Int(d.LegacyGlossaryButton, v38);
    f.Int(d.HelpAsPopup, v38);
    f.Int(d.HelpFromScreen, v38);
    f.Str(d.FontSizePoints[0], v38);
    f.Str(d.FontWeight[0], v38);
    // Font 3 arrived earlier than fonts 4 and 5, so the test depends on the index. A file of
    // version 10000050 holds six values for font 3 and none for the other two.
    for (int i = 3; i <= 5; ++i) {
        const bool present = f.Has(i == 3 ? 10000038 : 10000063);
        f.Str(d.FontName[i], present);
        f.Int(d.FontSize[i], present);
        f.Colour(d.FontColor[i], present);
        f.Str(d.FontFamily[i], present);
        f.Str(d.FontSizePoints[i], present);
        f.Str(d.FontWeight[i], present);
    }
    f.Str(d.LastLibraryFilename, f.Has(10000039));
    // Files from this range of versions carry an integer here that no member takes. Reading it
    // into a local moves the stream past it, so that TestingMode and the rest are read from the
    // right place.
    if (f.LoadingBetween(10000042, 10000069)) {
        int dropped = 0;
        f.Int(dropped);
    }
    f.Int(d.TestingMode, f.Has(10000070));
    const bool v44 = f.Has(10000044);
    f.Int(d.KenBurnsRandom, v44);
    f.Int(d.KenBurnsEvery, v44);
    f.Int(d.KenBurnsZoomIn, v44);
    f.Int(d.KenBurnsZoomOut, v44);
    f.Int(d.KenBurnsPan, v44);
    f.Int(d.KenBurnsFadeIn, v44);
    f.Int(d.KenBurnsGrow, v44);
    f.Str(d.LmsCompatibility, f.Has(10000047));
    const bool v48 = f.Has(10000048);
    f.Int(d.Logo, v48);
    f.Int(d.BackgroundAudio, v48);
    f.Int(d.LoopBackgroundAudio, v48);
    f.Str(d.BackgroundAudioFile, v48);
    f.Int(d.PrinterFriendly, f.Has(10000049));
    const bool v50 = f.Has(10000050);
    f.Int(d.NextButtonDelayTimer, v50);
    f.Int(d.NextButtonTimerRight, v50);
    f.Int(d.NextButtonTimerTop, v50);
    // The test wraps the whole group because Secret takes no presence argument, unlike the Int and
    // Str calls that are given one.
    if (f.Has(10000051)) {
        f.Int(d.PayPalIntegration);
        f.Int(d.PayPalAddDebugFiles);
        f.Str(d.PayPalServerName);
        f.Int(d.PayPalPort);
        f.Int(d.PayPalEmailMechanism);
        f.Int(d.PayPalUseSSL);
        f.Int(d.PayPalServerOutgoingAuthentication);
        f.Str(d.PayPalUsername);
        Secret(f, d.PayPalPassword);
        f.Int(d.PayPalAuthenticationType);
        f.Str(d.PayPalEmailAddress);
        f.Str(d.PayPalReplytoAddress);
        f.Str(d.PayPalSubject);
        f.Str(d.PayPalDefaultEmail);
        f.Str(d.PayPalURL);
    }
    if (f.Has(10000054)) {
        f.Int(d.Encoded);
        // The stored flag is read to get past it and then dropped, so a loaded document starts
        // with Encoded off whatever the file says.
        if (f.Loading()) {
            d.Encoded = FALSE;
        }
    }
    f.Int(d.KeepClassicTextboxes, f.Has(10000059));
    // An older file has nothing more to read. LoadDefaults makes the same comparison with 10000062
    // after Tail returns and calls ApplyOlderFileDefaults to fill in panels, themes and buttons,
    // so the two numbers must stay equal.
    if (!f.Has(10000062)) {
        return;
    }
    f.Int(d.CourseWidth);
    f.Int(d.CourseHeight);
    // Loading changes more than the document: the page size and the application's page scale take
    // effect at once, in the middle of the read. If a later field fails, ApplyFailureDefaults puts
    // both back to their base values.
    if (f.Loading()) {
        kv::SetCoursePageSize(d.CourseWidth, d.CourseHeight);
        kv::GetAppState().m_fPageScale = kv::GetMaxScale();
    }
    f.Str(d.DeviceName);
    if (f.Loading()) {
        d.DeviceName = kv::MapStoredDeviceName(d.DeviceName);
    }
    f.Int(d.ShowCourseNameOnTopBar);
    f.Int(d.ShowBannerNames);
    f.Int(d.BarOption1);
    f.Int(d.BarOption2);
    f.Int(d.BgImageAsIs);
    f.Int(d.BgImageResize);
    f.Int(d.BgImageCenter);
    f.Int(d.LockTheme);
    f.Int(d.AutoNavButtonSize);
    f.Int(d.AutoSundryButtonSize);
    f.Int(d.NavButtonScale);
    f.Int(d.SundryButtonScale);
    f.Int(d.UseElementThemes);
    f.Str(d.TopBarTheme);
    f.Str(d.NavigationBarTheme);
    f.Str(d.BackgroundTheme);
    f.Str(d.ButtonTheme);
    Buttons(f);
    f.Int(d.UseButtonTable);
    // Even past the 10000062 limit some fields are newer than their neighbours and need their own
    // test. A file of version 10000064 has the button table and the scales but not these two
    // sizes.
    f.Int(d.NavButtonSize, f.Has(10000067));
    f.Int(d.SundryButtonSize, f.Has(10000067));
    f.Int(d.DisableDoneUntilAttempt);
    f.Int(d.DisableDoneUntilAttemptTest);
    f.Int(d.TopPanelUseBgColor);
    f.Int(d.TopPanelUseBgImage);
    f.Int(d.TopPanelBgRepeat);
    f.Colour(d.TopPanelBgColor);
    f.Int(d.TopPanelOption);
    f.Str(d.TopPanelBgImage);
    f.Int(d.TopPanelBorder);
    f.Int(d.TopPanelBorderWidth);
    f.Int(d.TopPanelValue1);
    f.Int(d.TopPanelValue2);
    f.Int(d.TopPanelValue3);
    f.Int(d.TopPanelValue4);
    f.Str(d.TopPanelText1);
    f.Str(d.TopPanelText2);
    f.Str(d.TopPanelText3);
    f.Int(d.BottomPanelUseBgColor);
    f.Int(d.BottomPanelUseBgImage);
    f.Int(d.BottomPanelBgRepeat);
    f.Colour(d.BottomPanelBgColor);
    f.Int(d.BottomPanelOption);
    f.Str(d.BottomPanelBgImage);
    f.Int(d.BottomPanelBorder);
    f.Int(d.BottomPanelBorderWidth);
    f.Int(d.BottomPanelValue1);
    f.Int(d.BottomPanelValue2);
    f.Int(d.BottomPanelValue3);
    f.Int(d.BottomPanelValue4);
    f.Str(d.BottomPanelText1);
    f.Str(d.BottomPanelText2);
    f.Str(d.BottomPanelText3);
    f.Int(d.ShowQBar);
    f.Str(d.QBarStyle);
    f.Int(d.QBarUseBgColor);
    f.Int(d.QBarUseBgImage);
    f.Colour(d.QBarBgColor);
    f.Int(d.QBarOption);
    f.Str(d.QBarBgImage);
    f.Int(d.Accessibility);
    f.Str(d.AccessibilityLanguage);
    f.Str(d.AccessibilityTitle);
    f.Int(d.KeyboardHighlights);
    f.Colour(d.HighlightColor);
    f.Int(d.HighlightThickness);
    f.Int(d.ProgressBarVertical);
    // ProgressBarVerticalShown has no place of its own in the file, so it is set from the stored
    // value to keep the two equal after a load.
    if (f.Loading()) {
        d.ProgressBarVerticalShown = d.ProgressBarVertical;
    }
    f.Int(d.ShowProgressCounter);
    f.Str(d.ProgressBarStyle);
    f.Int(d.ProgressBarMoveType, f.Has(10000068));
    const bool v65 = f.Has(10000065);
    f.Int(d.EnableAutoBackup, v65);
    f.Int(d.LimitBackups, v65);
    f.Int(d.BackupLimit, v65);
    Sounds(f);
    if (f.Has(10000082)) {
        f.Str(d.TrackingURL);
        f.Str(d.AppName);
        f.Str(d.AppContactEmail);
        f.Str(d.AppNotes);
        f.Str(d.AppIconFile);
        f.Str(d.AppSplashFile);
        f.Int(d.AppNoProcessing);
        f.Int(d.AppAndroid);
        f.Int(d.AppIOS);
        f.Int(d.AppDirectDownload);
        f.Int(d.AppGooglePlay);
    }
    const bool v86 = f.Has(10000086);
    f.Str(d.AppDescription, v86);
    f.Str(d.AppScreenshot1, v86);
    f.Str(d.AppScreenshot2, v86);
}

// Works on the archive directly, with a count followed by the records. The order of the nine
// members must be the same in the writing and the reading chain, since a record carries no names.
void DefaultsFields::Buttons(kv::FieldStream& f) {
    CArchive& ar = f.Archive();
    if (f.Storing()) {
        ar << static_cast<unsigned int>(kv::kNavButtonCount);
        for (NavButton& b : d.Buttons) {
            ar << b.UseThemeImage << b.Label << b.Use << b.ImageInactive << b.ImageOver << b.Image
               << b.ImageMode << b.Rect << b.Option;
        }
        return;
    }
    // Records past the 14th have no place in the table: they are read and dropped.
    const unsigned int count = f.ReadBoundedCount(kMinButtonRecordBytes);
    // Every record is read in full, even one that will be dropped, because UseButtonTable follows
    // directly after the last. If the file holds fewer records than the table has entries, the
    // remaining entries keep their values.
    for (unsigned int i = 0; i < count; ++i) {
        NavButton b;
        ar >> b.UseThemeImage >> b.Label >> b.Use >> b.ImageInactive >> b.ImageOver >> b.Image >>
            b.ImageMode >> b.Rect >> b.Option;
        if (i < static_cast<unsigned int>(kv::kNavButtonCount)) {
            d.Buttons[i] = b;
        }
    }
}

// A built-in sound is stored by its name and read back in the program's default audio folder.
void DefaultsFields::BuiltInSound(kv::FieldStream& f, CString& member) {
    // Storing is the same as for an author sound: CopyFeedbackSound fills in the name, and that
    // name is what goes into the file. The two methods differ in the folder they look in on
    // loading.
    if (f.Storing()) {
        CString name;
        kv::CopyFeedbackSound(m_file, member, name);
        f.Str(name);
        return;
    }
    CString name;
    f.Str(name);
    const CString path = kv::JoinBareName(kv::DefaultSoundFolder(), CString(), name);
    // An empty result means the name could not be turned into a path. The member then keeps the
    // sound it had instead of being cleared.
    if (!path.IsEmpty()) {
        member = path;
    }
}

// An author sound is copied into "Sounds" beside the file and read back there; an empty or
// unsafe name leaves the member as it was.
void DefaultsFields::AuthorSound(kv::FieldStream& f, CString& member) {
    if (f.Storing()) {
        CString name;
        kv::CopyFeedbackSound(m_file, member, name);
        f.Str(name);
        return;
    }
    CString name;
    f.Str(name);
    // The folder is worked out from where the settings file is now, not from a stored path, so the
    // file and its "Sounds" folder can be moved together and the sounds are still found.
    const CString path = kv::JoinBareName(kv::ArchiveFolderOf(m_file), u"Sounds", name);
    if (!path.IsEmpty()) {
        member = path;
    }
}

// Three groups in the order they were added to the format. The try-again sounds came last, which
// is why they and the remaining built-in sounds stand at the end and not beside the correct and
// wrong ones.
void DefaultsFields::Sounds(kv::FieldStream& f) {
    if (f.Has(10000071)) {
        BuiltInSound(f, d.DefaultAudioCorrect);
        BuiltInSound(f, d.DefaultAudioWrong);
        f.Int(d.AudioCorrectUseDefault);
        f.Int(d.AudioCorrectOn);
        AuthorSound(f, d.AudioCorrectFile);
        f.Int(d.AudioWrongUseDefault);
        f.Int(d.AudioWrongOn);
        AuthorSound(f, d.AudioWrongFile);
        f.Int(d.AutoCreateDropdownQuest);
    }
    if (f.Has(10000077)) {
        f.Int(d.AssessmentAudioCorrectUseDefault);
        f.Int(d.AssessmentAudioCorrectOn);
        AuthorSound(f, d.AssessmentAudioCorrectFile);
        f.Int(d.AssessmentAudioWrongUseDefault);
        f.Int(d.AssessmentAudioWrongOn);
        AuthorSound(f, d.AssessmentAudioWrongFile);
    }
    if (f.Has(10000080)) {
        f.Int(d.NumberOfAttempts);
        f.Int(d.NumberOfAssessmentAttempts);
        f.Str(d.AssmntFeedBackTryAgain);
        f.Str(d.FeedBackTryAgain);
        f.Int(d.AssessmentAudioTryAgainUseDefault);
        f.Int(d.AssessmentAudioTryAgainOn);
        AuthorSound(f, d.AssessmentAudioTryAgainFile);
        f.Int(d.AudioTryAgainUseDefault);
        f.Int(d.AudioTryAgainOn);
        AuthorSound(f, d.AudioTryAgainFile);
        BuiltInSound(f, d.DefaultAudioTryAgain);
        BuiltInSound(f, d.DefaultAssessmentAudioCorrect);
        BuiltInSound(f, d.DefaultAssessmentAudioWrong);
        BuiltInSound(f, d.DefaultAssessmentAudioTryAgain);
    }
}

// The values of the question panels, the question bar and the themes that files before the
// stored layout lack, and that a damaged file falls back to.
void ApplyPanelAndThemeDefaults(CKestrovaDoc& d) {
    d.LockTheme = 1;
    d.AutoNavButtonSize = 1;
    d.AutoSundryButtonSize = 1;
    d.NavButtonScale = 100;
    d.SundryButtonScale = 100;
    d.UseElementThemes = 0;
    // The four element themes take the course theme, so Theme must already hold its final value.
    // That is why these defaults are applied after the fields have been read and not before.
    d.TopBarTheme = d.Theme;
    d.NavigationBarTheme = d.Theme;
    d.BackgroundTheme = d.Theme;
    d.ButtonTheme = d.Theme;
    d.DisableDoneUntilAttempt = 0;
    d.TopPanelUseBgColor = 1;
    d.TopPanelUseBgImage = 0;
    d.TopPanelBgRepeat = 1;
    d.TopPanelBgColor = 0;
    d.TopPanelOption = 0;
    d.TopPanelBgImage.Empty();
    d.TopPanelBorder = 1;
    d.TopPanelBorderWidth = 1;
    d.TopPanelValue1 = 0;
    d.TopPanelValue2 = 0;
    d.TopPanelValue3 = 1;
    d.TopPanelValue4 = 0;
    d.TopPanelText1 = u"Default";
    d.TopPanelText2.Empty();
    d.TopPanelText3.Empty();
    d.BottomPanelUseBgColor = 1;
    d.BottomPanelUseBgImage = 0;
    d.BottomPanelBgRepeat = 1;
    d.BottomPanelBgColor = 0;
    d.BottomPanelOption = 0;
    d.BottomPanelBgImage.Empty();
    d.BottomPanelBorder = 1;
    d.BottomPanelBorderWidth = 1;
    d.BottomPanelValue1 = 0;
    d.BottomPanelValue3 = 1;
    d.BottomPanelValue4 = 0;
    d.BottomPanelText1 = u"Default";
    d.BottomPanelText2.Empty();
    d.BottomPanelText3.Empty();
    d.ShowQBar = 1;
    d.QBarStyle = u"Default";
    d.QBarUseBgColor = 1;
    d.QBarUseBgImage = 0;
    d.QBarBgColor = 0;
    d.QBarOption = 0;
    d.QBarBgImage.Empty();
}

// The button table rebuilt from the settings of the time before the table was stored.
void RebuildLegacyButtons(CKestrovaDoc& d) {
    for (NavButton& b : d.Buttons) {
        b.Use = TRUE;
        b.UseThemeImage = TRUE;
        b.Image.Empty();
        b.ImageOver.Empty();
        b.ImageInactive.Empty();
        b.ImageMode = 1;
        b.Rect = RECT{};
        b.Option = 0;
    }
    struct Row {
        int index;
        BOOL use;
        CString label;
    };
    // The first seven rows take their use flag from the old settings. The last six have fixed
    // flags, with shrink and grow off and the others on. Labels come from the document where it
    // has a member for them and from the built-in captions otherwise.
    const Row rows[] = {
        {kv::kBtnNext, d.UseBtnNext, d.LblNext},
        {kv::kBtnBack, d.UseBtnBack, d.LblBack},
        {kv::kBtnQuit, d.UseBtnQuit, d.LblQuit},
        {kv::kBtnMenu, d.UseBtnMenu, d.LblMenu},
        {kv::kBtnGlossary, d.LegacyGlossaryButton, kv::BuiltInButtonCaption(kv::kBtnGlossary)},
        {kv::kBtnOutline, d.LegacyOutlineButton, kv::BuiltInButtonCaption(kv::kBtnOutline)},
        {kv::kBtnHelp, d.LegacyHelpButton, kv::BuiltInButtonCaption(kv::kBtnHelp)},
        {kv::kBtnShrink, 0, kv::BuiltInButtonCaption(kv::kBtnShrink)},
        {kv::kBtnGrow, 0, kv::BuiltInButtonCaption(kv::kBtnGrow)},
        {kv::kBtnDone, 1, kv::BuiltInButtonCaption(kv::kBtnDone)},
        {kv::kBtnPlay, 1, d.LblPlay},
        {kv::kBtnStop, 1, d.LblStop},
        {kv::kBtnPrint, 1, kv::BuiltInButtonCaption(kv::kBtnPrint)},
    };
    for (const Row& r : rows) {
        d.Buttons[static_cast<size_t>(r.index)].Use = r.use;
        d.Buttons[static_cast<size_t>(r.index)].Label = r.label;
    }
    // Search has no row above, so its label stays as the document had it.
    d.Buttons[kv::kBtnSearch].Use = 1;
    // These four end with image mode 0, in place of the 1 that the first loop gave every button.
    for (int i : {kv::kBtnDone, kv::kBtnPlay, kv::kBtnStop, kv::kBtnPrint}) {
        d.Buttons[static_cast<size_t>(i)].ImageMode = 0;
    }
}

// Runs after a complete read of a file below 10000062. BottomPanelValue2 is not among the values
// set here, so it stays as the document had it.
void ApplyOlderFileDefaults(CKestrovaDoc& d) {
    ApplyPanelAndThemeDefaults(d);
    d.DisableDoneUntilAttemptTest = 0;
    d.UseButtonTable = 1;
    RebuildLegacyButtons(d);
}

// Runs after an exception at any point of the read, so it cannot tell which fields arrived. The
// members listed take these values even if they had been read: an error among the sounds still
// sets TopBarTheme back to Theme. Members not listed keep what they hold, whether read or from
// before.
void ApplyFailureDefaults(CKestrovaDoc& d) {
    ApplyPanelAndThemeDefaults(d);
    d.BottomPanelValue2 = 0;
    d.FontName[3] = u"Verdana";
    d.FontSize[3] = 3;
    d.FontSizePoints[0] = u"12";
    d.FontSizePoints[3] = u"12";
    d.FontColor[3] = 0;
    d.FontFamily[3] = kv::kDefaultFontFamily;
    d.FontWeight[0] = u"normal";
    d.FontWeight[3] = u"normal";
    d.RightToLeft = 0;
    // Must come before RebuildLegacyButtons below, which copies this flag into the use flag of the
    // glossary button.
    d.LegacyGlossaryButton = 1;
    d.HelpAsPopup = 1;
    d.HelpFromScreen = 1;
    d.OutlineButton = 1;
    d.OutlineHideInAssessment = 0;
    d.Encoded = 0;
    d.LmsProtectPassedStatus = 0;
    d.AutoProgressOnDone = 0;
    d.AutoProgressOnDoneTest = 0;
    d.AutoProgressTest = 0;
    d.KeepClassicTextboxes = 0;
    RebuildLegacyButtons(d);

    // The read may already have applied the page size of the file, so the page and scale go back
    // to the base. The canvas is updated as well, but only when an edit view exists.
    kv::SetCoursePageSize(kv::kBasePageWidth, kv::kBasePageHeight);
    kv::GetAppState().m_fPageScale = 1.0f;
    kv::DocumentViews& views = kv::GetDocumentViews();
    if (views.HasEditView()) {
        views.SetCanvasPageSize(kv::kBasePageWidth, kv::kBasePageHeight);
    }
}
} // namespace

// Writes head, version and tail to one archive through two streams. The version goes out through a
// local variable because Int works in both directions and takes something it can assign to. Errors
// are not caught here; SaveSettingsFile does that.
void CKestrovaDoc::StoreDefaults(CArchive& ar) {
    DefaultsFields fields(*this, ar.GetFilePath());
    kv::FieldStream head(ar, kFormatVersion, false);
    fields.Head(head);
    int version = kFormatVersion;
    head.Int(version);
    kv::FieldStream tail(ar, kFormatVersion, false);
    fields.Tail(tail);
}

void CKestrovaDoc::LoadDefaults(CArchive& ar) {
    DefaultsFields fields(*this, ar.GetFilePath());
    try {
        // The version of the file is still unknown at this point, so the head stream gets the
        // current one. The tail stream is built only after the real version has been read, and its
        // tests then follow the file.
        kv::FieldStream head(ar, kFormatVersion, false);
        fields.Head(head);
        int version = 0;
        head.Int(version);
        kv::FieldStream tail(ar, version, false);
        fields.Tail(tail);
        // Head reads the point size and weight of fonts 1 and 2 only, and Tail skips those of font
        // 0 before 10000038. A file of version 10000037 gets them here and then also meets the
        // next condition, so both sets of defaults apply.
        if (version < 10000038) {
            FontSizePoints[0] = u"12";
            FontWeight[0] = u"normal";
        }
        if (version < 10000062) {
            ApplyOlderFileDefaults(*this);
        }
    } catch (CException&) {
        ApplyFailureDefaults(*this);
    }
    // Tail clears the flag only for files from 10000054 on. Repeating it here covers older files,
    // where the document would otherwise keep the value it had before the load.
    Encoded = FALSE;
}

// Builds the whole archive in memory and writes it to disk in one step at the end. If storing
// throws, the function returns FALSE before the existing file at this path has been touched.
BOOL CKestrovaDoc::SaveSettingsFile(const CString& path) {
    CMemFile file;
    // A memory file has no path of its own. StoreDefaults asks the archive for one to decide where
    // the sounds go, so it must be set before the archive is used.
    file.SetFilePath(path);
    // The folder has to exist before StoreDefaults runs, because the author's sounds are copied
    // into it while the fields are being written.
    kv::CreateDirectoryPath(kv::PathJoin(kv::PathFolder(path), u"Sounds"));
    try {
        CArchive ar(&file, CArchive::store);
        StoreDefaults(ar);
        // Closing flushes what the archive still holds in its buffer. Without it the bytes taken
        // from the memory file below could lack the end of the data.
        ar.Close();
    } catch (CException&) {
        return FALSE;
    }
    return kv::WriteFileAtomic(path, file.Bytes());
}

// FALSE means the file could not be read from disk, and the document is then unchanged. A damaged
// file still gives TRUE, because LoadDefaults catches the archive error itself and applies the
// failure defaults.
BOOL CKestrovaDoc::LoadSettingsFile(const CString& path) {
    std::string bytes;
    if (!kv::ReadFileBytes(path, bytes)) {
        return FALSE;
    }
    CMemFile file(std::move(bytes));
    // Gives the sound methods the real location, from which they find the "Sounds" folder beside
    // the file.
    file.SetFilePath(path);
    CArchive ar(&file, CArchive::load);
    LoadDefaults(ar);
    return TRUE;
}
