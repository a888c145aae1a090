// The settings block of the course file: the course-wide members in their stored order, each read
// from the version that introduced it, with the conversions of older layouts.
#include "document/CourseFileError.h"
#include "document/CourseMedia.h"
#include "document/DocumentViews.h"
#include "document/FieldStream.h"
#include "document/KestrovaDoc.h"
#include "document/PasswordVault.h"
#include "objects/MediaNames.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/Path.h"
#include "platform/base/files/UserFolders.h"
#include "shell/CoursePage.h"

namespace {
// A picture name of the block: a bare name lives in the project's Images/Resized folder; a value
// holding a separator is a full path, accepted when it names an existing file.
CString ReadResizedPicture(const CString& stored, const CString& projectFolder) {
    // An empty name means no picture. It is returned before any folder is joined to it, so the
    // caller does not end up with the bare folder as a picture path.
    if (stored.IsEmpty()) {
        return CString();
    }
    // Either slash marks a path, so C:\pics\logo.png and pics/logo.png both go through
    // AcceptStoredPath, while logo.png is joined to Images/Resized. The folder for a bare name is
    // supplied at load time, so such a name follows the project when its folder is moved.
    if (stored.Find(u'\\') >= 0 || stored.Find(u'/') >= 0) {
        return kv::AcceptStoredPath(stored);
    }
    return kv::JoinBareName(projectFolder, u"Images/Resized", stored);
}

// A member that holds a full path, written as it is (a copy's path when storing).
void FullPath(kv::FieldStream& f, CString& member, bool present, const CString& projectFolder, bool copy) {
    // Storing does not look at present and writes exactly one string, even for an empty member.
    // With copy set, the member itself is changed to the copy's path first, so a save alters the
    // document in memory as well as the file.
    if (f.Storing()) {
        if (copy && !member.IsEmpty()) {
            member = kv::CopyToResized(projectFolder, member);
        }
        f.Str(member);
        return;
    }
    // The file has no string here, so nothing may be read, or the fields behind would be taken
    // from the wrong place. The member keeps the value it had before the load.
    if (!present) {
        return;
    }
    CString stored;
    f.Str(stored);
    member = kv::AcceptStoredPath(stored);
}

// Converts between the member and its stored form through the vault; field tells the vault which
// password is meant. Unlike FullPath there is no present argument: a load reads one string in any
// case, so a caller whose password came with a later version has to test the version itself, as
// SerializeSettings does for PayPal.
void Password(kv::FieldStream& f, CString& member, kv::PasswordVault& vault, kv::PasswordField field) {
    if (f.Storing()) {
        CString stored;
        if (!vault.ToStored(field, member, stored)) {
            // Never written empty as if saved: the save stops with the reason.
            kv::ThrowPasswordProtectionError(field);
        }
        f.Str(stored);
        return;
    }
    CString stored;
    f.Str(stored);
    member = vault.FromStored(field, stored);
}

// Gives 2 from regularFrom upwards, 1 from 575 up to that limit, and 0 below 575. With regularFrom
// at 1000, a width of 1000 gives 2, 800 gives 1 and 574 gives 0.
int SizeForWidth(int width, int regularFrom) {
    return width >= regularFrom ? 2 : (width >= 575 ? 1 : 0);
}

// Replaces older device names by comparing the whole name. A name without an orientation counts as
// landscape, so iPad becomes iPad/tablet - landscape. Other names, including those already
// converted, come back unchanged, so it can run on each load.
CString MapDeviceName(const CString& name) {
    if (name == u"iPad" || name == u"iPad - landscape") {
        return u"iPad/tablet - landscape";
    }
    if (name == u"iPad - portrait") {
        return u"iPad/tablet - portrait";
    }
    if (name == u"iPhone" || name == u"iPhone - landscape") {
        return u"iPhone/smartphone - landscape";
    }
    if (name == u"iPhone - portrait") {
        return u"iPhone/smartphone - portrait";
    }
    return name;
}
} // namespace

// Passes the course size on as the page size and derives the two automatic button sizes from the
// width. CourseWidth and CourseHeight must be final before the call. NavButtonSize and
// SundryButtonSize are left alone; a load of an older file sets those at the end of
// SerializeSettings.
void CKestrovaDoc::ApplyCourseSize() {
    kv::SetCoursePageSize(CourseWidth, CourseHeight);
    NavButtonSizeAuto = SizeForWidth(CourseWidth, 1000);
    SundryButtonSizeAuto = SizeForWidth(CourseWidth, 1000);
}

// Builds the button table for a file that holds separate button members instead of a table. It
// starts from the built-in table, so earlier changes to Buttons are lost: the UseBtn and Lbl
// members must be read before the call, and single corrections to Buttons must come after it.
void CKestrovaDoc::ConvertOldButtonSettings() {
    Buttons = kv::BuiltInButtonTable();
    for (int i = 0; i < kv::kNavButtonCount; ++i) {
        NavButton& b = Buttons[static_cast<size_t>(i)];
        // Buttons start switched on except help, outline, shrink and grow. The glossary, help and
        // outline entries may still be changed by SerializeSettings when it reaches their older
        // flags further on in the file.
        b.Use = !(i == kv::kBtnHelp || i == kv::kBtnOutline || i == kv::kBtnShrink || i == kv::kBtnGrow);
    }
    // These four had their own switch in the older layout, so it replaces the value from the loop.
    // Play and stop below receive a label only and keep the loop's value.
    Buttons[kv::kBtnNext].Use = UseBtnNext;
    Buttons[kv::kBtnBack].Use = UseBtnBack;
    Buttons[kv::kBtnMenu].Use = UseBtnMenu;
    Buttons[kv::kBtnQuit].Use = UseBtnQuit;
    Buttons[kv::kBtnNext].Label = LblNext;
    Buttons[kv::kBtnBack].Label = LblBack;
    Buttons[kv::kBtnMenu].Label = LblMenu;
    Buttons[kv::kBtnQuit].Label = LblQuit;
    Buttons[kv::kBtnPlay].Label = LblPlay;
    Buttons[kv::kBtnStop].Label = LblStop;
}

// Reads or writes the table as a count followed by one record per button. A record holds the theme
// flag, label and use flag, then three picture names, the image mode, the rectangle and, from
// 10000070, the option. Both branches must keep this order.
void CKestrovaDoc::SerializeButtonTable(kv::FieldStream& f, const CString& projectFolder) {
    CArchive& ar = f.Archive();
    if (f.Storing()) {
        // The count is a literal while the loop runs over Buttons itself, so the two must agree: a
        // table of another size would make the reader stop too early or run into the fields that
        // follow.
        ar << 14u;
        for (NavButton& b : Buttons) {
            ar << b.UseThemeImage << b.Label << b.Use;
            // Picture names are saved for a button that is in use and has its own images.
            // Otherwise three empty names are written to keep the record's shape; the paths stay
            // in memory but are gone after the next load.
            const bool own = b.Use && !b.UseThemeImage;
            for (CString* picture : {&b.Image, &b.ImageOver, &b.ImageInactive}) {
                if (own && !picture->IsEmpty()) {
                    *picture = kv::CopyPictureToProject(*picture, projectFolder);
                    // The member now points to the project's copy, and the file receives the name
                    // without its folder. The loading branch puts the Images folder of the current
                    // project in front again.
                    ar << kv::FileNameOf(*picture);
                } else {
                    ar << CString();
                }
            }
            ar << b.ImageMode << b.Rect << b.Option;
        }
        return;
    }
    // A count above 14 has no place in the table: the surplus records are read and dropped.
    const unsigned int count = f.ReadBoundedCount(32);
    for (unsigned int i = 0; i < count; ++i) {
        // Each record is read completely into a local first, so a surplus one still moves the
        // archive forward by its full length and the fields after the table stay aligned.
        NavButton read;
        ar >> read.UseThemeImage >> read.Label >> read.Use;
        for (CString* picture : {&read.Image, &read.ImageOver, &read.ImageInactive}) {
            CString name;
            ar >> name;
            *picture = name.IsEmpty() ? CString() : kv::JoinBareName(projectFolder, u"Images", name);
        }
        ar >> read.ImageMode >> read.Rect;
        // Records older than this end after the rectangle, so Option keeps the value a new
        // NavButton starts with.
        if (FileVersion >= 10000070) {
            ar >> read.Option;
        }
        // Entries beyond the stored count are not touched: with a count of 12, entries 12 and 13
        // keep what they held before the call.
        if (i < static_cast<unsigned int>(kv::kNavButtonCount)) {
            Buttons[i] = read;
        }
    }
}

// Handles six sounds: correct, wrong and try again, first for questions and then for the
// assessment. The file holds the default names first and after them, per sound, the use-default
// flag, the on flag and the course's own file name. The loops therefore cannot be merged without
// changing the format.
void CKestrovaDoc::SerializeFeedbackSounds(kv::FieldStream& f, const CString& archivePath,
                                           const CString& projectFolder) {
    // The arrays in this method run in parallel: one index stands for the same sound in each of
    // them, and from gives the version that brought it. A change of order in one array has to be
    // made in the others too.
    CString* defaults[6] = {&DefaultAudioCorrect,         &DefaultAudioWrong,
                            &DefaultAudioTryAgain,        &DefaultAssessmentAudioCorrect,
                            &DefaultAssessmentAudioWrong, &DefaultAssessmentAudioTryAgain};
    BOOL* useDefault[6] = {&AudioCorrectUseDefault,         &AudioWrongUseDefault,
                           &AudioTryAgainUseDefault,        &AssessmentAudioCorrectUseDefault,
                           &AssessmentAudioWrongUseDefault, &AssessmentAudioTryAgainUseDefault};
    BOOL* on[6] = {&AudioCorrectOn,           &AudioWrongOn,           &AudioTryAgainOn,
                   &AssessmentAudioCorrectOn, &AssessmentAudioWrongOn, &AssessmentAudioTryAgainOn};
    CString* own[6] = {&AudioCorrectFile,           &AudioWrongFile,           &AudioTryAgainFile,
                       &AssessmentAudioCorrectFile, &AssessmentAudioWrongFile, &AssessmentAudioTryAgainFile};
    // The sounds arrived in steps, so a file may hold a subset. Version 10000078 has indexes 0, 1,
    // 3 and 4: four default names are read, then four groups of two flags and a name, and both try
    // again sounds are passed over.
    const int from[6] = {10000071, 10000071, 10000080, 10000077, 10000077, 10000080};
    CArchive& ar = f.Archive();

    if (f.Storing()) {
        // Storing has no version test: six names and then six groups are written.
        // CopyFeedbackSound supplies the name that goes into the file, so the member's full path
        // is not written.
        for (CString* d : defaults) {
            CString name;
            kv::CopyFeedbackSound(archivePath, *d, name);
            ar << name;
        }
        for (int i = 0; i < 6; ++i) {
            CString name;
            kv::CopyFeedbackSound(archivePath, *own[i], name);
            ar << *useDefault[i] << *on[i] << name;
        }
        return;
    }
    // Default sounds are looked up in this installation's sound folder, while the course's own
    // sounds further down belong to the project folder. That is why the file needs names only.
    const CString builtInFolder = kv::DefaultSoundFolder();
    for (int i = 0; i < 6; ++i) {
        if (!f.Has(from[i])) {
            continue;
        }
        CString name;
        ar >> name;
        const CString path = kv::JoinBareName(builtInFolder, CString(), name);
        // When no path results, the default already set in the document stays in force instead of
        // being cleared.
        if (!path.IsEmpty()) {
            *defaults[i] = path;
        }
    }
    for (int i = 0; i < 6; ++i) {
        if (!f.Has(from[i])) {
            continue;
        }
        CString name;
        ar >> *useDefault[i] >> *on[i] >> name;
        // Cleared first, so an empty stored name really means no own sound and a path from before
        // the load does not survive. The default sounds above are treated the other way round.
        own[i]->Empty();
        if (!name.IsEmpty()) {
            *own[i] = kv::JoinBareName(projectFolder, u"Questions/Audio", name);
        }
    }
}

// Loads and stores through one sequence of statements, so their order is the file format: a field
// moved, removed or added without a version test shifts the fields behind it. The archive is used
// directly where storing and loading differ or where just older files carry a value. Several
// conversions use members read earlier and have to stay behind them.
void CKestrovaDoc::SerializeSettings(kv::FieldStream& f, const CString& projectFolder) {
    CArchive& ar = f.Archive();
    const CString archivePath = ar.GetFilePath();

    // Course identity.
    f.Str(CourseName);
    f.Int(ShowCourseName, f.HasOrRetry(1000001));
    f.Str(CourseCode);
    f.Int(ShowCourseCode, f.HasOrRetry(1000001));
    f.Str(CourseAuthor, f.HasOrRetry(1000001));
    f.Int(ShowCourseAuthor, f.HasOrRetry(1000001));
    f.Str(CourseDate, f.HasOrRetry(1000001));
    f.Int(ShowCourseDate, f.HasOrRetry(1000001));
    f.Str(CourseDescription);
    f.Int(ShowCourseDescription, f.HasOrRetry(1000001));

    // Metadata.
    f.Str(MetadataKeywords);
    const bool metadata = f.Has(10000030);
    f.Str(MetadataOrganization, metadata);
    f.Str(MetadataAddress, metadata);
    f.Str(MetadataTelephone, metadata);
    f.Str(MetadataEmail, metadata);
    f.Str(MetadataCatalog, metadata);
    f.Str(MetadataEntry, metadata);
    f.Int(MetadataCost, metadata);
    f.Int(MetadataRightsRestricted, metadata);
    f.Str(MetadataRights, metadata);
    f.Str(MetadataVersion, metadata);
    f.Str(MetadataOrganizationTitle, metadata);
    f.Str(MetadataItemTitle, metadata);
    f.Int(MetadataLanguage, metadata);
    f.Int(MetadataStatus, metadata);
    f.Int(MetadataPurpose, metadata);
    f.Int(MetadataType, metadata);

    // Theme. The first attempt at an unversioned file skips two strings that stand before it.
    if (f.Loading() && FileVersion <= kv::kUnversionedFile && !LoadRetry) {
        CString skipped;
        ar >> skipped >> skipped;
    }
    f.Str(Theme);
    // This flag is used far beyond the theme: the button switches, the question panels, the course
    // size and the interface bars came with the same version. It also selects the defaults for
    // older files at the end of the method.
    const bool layout = f.Has(10000062);
    f.Int(LockTheme, layout);
    f.Int(AutoNavButtonSize, layout);
    f.Int(AutoSundryButtonSize, layout);
    f.Int(NavButtonScale, layout);
    f.Int(SundryButtonScale, layout);
    f.Int(UseElementThemes, layout);
    f.Str(TopBarTheme, layout);
    f.Str(NavigationBarTheme, layout);
    f.Str(BackgroundTheme, layout);
    f.Str(ButtonTheme, layout);
    // An element without a theme of its own takes the course theme. This covers older files, where
    // the four names are not read, as well as empty names in newer ones, and it needs Theme to be
    // read already.
    if (f.Loading()) {
        for (CString* element : {&TopBarTheme, &NavigationBarTheme, &BackgroundTheme, &ButtonTheme}) {
            if (element->IsEmpty()) {
                *element = Theme;
            }
        }
    }

    // Background, logo, bars and background sound.
    f.Int(UseCustomBackground);
    f.Colour(BgColor);
    if (f.Storing()) {
        CString name;
        // The picture is copied and named in the file just when the custom background is on. If it
        // is off, an empty name is written, so the string is still there for the loader, and
        // BgImage in memory is not changed.
        if (UseCustomBackground && !BgImage.IsEmpty()) {
            BgImage = kv::CopyToResizedUnchecked(projectFolder, BgImage);
            name = kv::FileNameOf(BgImage);
        }
        ar << name;
    } else {
        CString stored;
        ar >> stored;
        BgImage = ReadResizedPicture(stored, projectFolder);
    }
    f.Int(UseBgImgTile);
    f.Int(Logo, f.Has(10000048));
    // Unlike the background, the logo picture is saved whatever the Logo switch says. The switch
    // came with 10000048, but the name after it is read from files of each version.
    if (f.Storing()) {
        if (!LogoImage.IsEmpty()) {
            LogoImage = kv::CopyLogoToProject(projectFolder, LogoImage);
        }
        ar << kv::FileNameOf(LogoImage);
    } else {
        CString stored;
        ar >> stored;
        LogoImage = ReadResizedPicture(stored, projectFolder);
    }
    const bool bars = f.Has(10000040);
    f.Int(SwapTopAndNavigationBars, bars);
    f.Int(HideTopBar, bars);
    f.Int(RemoveTopBarSpace, bars);
    f.Int(HideNavigationBar, bars);
    f.Int(RemoveNavigationBarSpace, bars);
    // A course with swapped or hidden bars is loaded with its theme unlocked, whatever the file
    // says. LockTheme is read further up, so this must stay behind both that line and the bar
    // switches.
    if (f.Loading() && (SwapTopAndNavigationBars || HideTopBar || HideNavigationBar)) {
        LockTheme = FALSE;
    }
    const bool audio = f.Has(10000048);
    f.Int(BackgroundAudio, audio);
    f.Int(LoopBackgroundAudio, audio);
    // The sound is copied here, by its own function, and just when background sound is on.
    // FullPath is then called without copy, so the file is not copied a second time into the
    // picture folder. With the sound off, the path is written as it stands.
    if (f.Storing() && BackgroundAudio && !BackgroundAudioFile.IsEmpty()) {
        BackgroundAudioFile = kv::CopyBackgroundAudio(projectFolder, BackgroundAudioFile);
    }
    FullPath(f, BackgroundAudioFile, audio, projectFolder, false);

    // Layout template and text styles.
    f.Int(TemplateType);
    // Two numbers were inserted after 11 in version 10000048, so older values above it move up: 12
    // becomes 14, while 11 stays 11.
    if (f.LoadingBefore(10000048) && TemplateType > 11) {
        TemplateType += 2;
    }
    f.Str(FontName[0]);
    f.Int(FontSize[0]);
    f.Colour(FontColor[0]);
    f.Str(FontFamily[0]);
    f.Str(FontSizePoints[0], f.Has(10000038));
    f.Str(FontWeight[0], f.Has(10000038));
    // Cuts the size of the first style at the unit, so 12pt becomes 12. A size without the unit is
    // left as it is.
    if (f.Loading()) {
        const int pt = FontSizePoints[0].Find(u"pt");
        if (pt >= 0) {
            FontSizePoints[0] = FontSizePoints[0].Left(pt);
        }
    }
    // The later styles came as whole records of six fields: styles 1 and 2 with 1000006, style 3
    // with 10000038 and the rest with 10000063. Style 0 differs, as its point size and weight were
    // added to an existing record.
    for (int style = 1; style < kv::kFontStyleCount; ++style) {
        const bool present = f.Has(style <= 2 ? 1000006 : (style == 3 ? 10000038 : 10000063));
        f.Str(FontName[style], present);
        f.Int(FontSize[style], present);
        f.Colour(FontColor[style], present);
        f.Str(FontFamily[style], present);
        f.Str(FontSizePoints[style], present);
        f.Str(FontWeight[style], present);
    }
    f.Str(Charset, f.Has(1000006));
    // The stored charset still has to be read to reach the next field, but its value is dropped: a
    // loaded course uses UTF-8.
    if (f.Loading()) {
        Charset = kv::kUtf8Charset;
    }
    f.Int(RightToLeft, f.Has(10000032));

    // Graphics.
    f.Int(GraphicSize);
    f.Int(IncludeSourceDocGraphics);
    f.Int(AddBorderToImages);
    f.Int(ImageBorderType);
    f.Int(AutoGenerateGraphics);
    f.Int(UseColorPhotos);
    f.Int(UseBWPhotos);
    f.Int(UsePhotoObjects);
    f.Int(UseClipArt);
    f.Int(UseRandomlyDisplayMatchingGraphics);
    f.Int(UsePrioritiseGraphicsCategories);
    f.StrList(GraphicsCategories);
    f.StrList(PriorityGraphicsCategories);

    // Navigation. Files before 10000062 hold the older button settings here.
    const bool oldButtons = f.LoadingBefore(10000062);
    // The conversion rebuilds the whole button table, so it has to run before the glossary, help
    // and outline flags below write their single entries.
    if (oldButtons) {
        ar >> UseBtnNext >> UseBtnBack >> UseBtnMenu >> UseBtnQuit;
        ar >> LblNext >> LblBack >> LblMenu >> LblQuit >> LblDone >> LblPlay >> LblStop;
        ConvertOldButtonSettings();
    }
    f.Int(UseProgressBar);
    f.Int(TimeBetweenScreens);
    f.Int(McToggleType);
    const bool v1000006 = f.Has(1000006);
    f.Int(DelayNextButton, v1000006);
    f.Str(NextButtonDelay, v1000006);
    f.Int(CompleteTopicsInOrder, v1000006);
    f.Int(NoNextAtTopicEnd, v1000006);
    const bool timer = f.Has(10000050);
    f.Int(NextButtonDelayTimer, timer);
    f.Int(NextButtonTimerRight, timer);
    f.Int(NextButtonTimerTop, timer);
    f.Int(MainMenuOnlyList, f.Has(10000020));
    f.Int(HideMainMenuImages, f.Has(10000020));
    f.Int(UseGlossaryButton, f.Has(10000014));
    if (f.LoadingBetween(10000038, 10000061)) {
        ar >> LegacyGlossaryButton;
        Buttons[kv::kBtnGlossary].Use = LegacyGlossaryButton;
    }
    const bool help = f.Has(10000038);
    f.Int(HelpAsPopup, help);
    f.Int(HelpFromScreen, help);
    f.Int(UseHelp, help);
    // Some files carry a help button flag of their own. Older ones without it take the button's
    // state from UseHelp, which is why this stands after UseHelp is read.
    if (f.LoadingBetween(10000055, 10000061)) {
        ar >> LegacyHelpButton;
        Buttons[kv::kBtnHelp].Use = LegacyHelpButton;
    } else if (oldButtons) {
        LegacyHelpButton = UseHelp != 0;
        Buttons[kv::kBtnHelp].Use = LegacyHelpButton;
    }
    // From this version the table itself is in the file and replaces the entries one by one; the
    // older button members are then not read.
    if (f.Has(10000062)) {
        SerializeButtonTable(f, projectFolder);
    }
    f.Int(UseButtonTable, layout);
    f.Int(NavButtonSize, f.Has(10000067));
    f.Int(SundryButtonSize, f.Has(10000067));
    f.Int(DisableDoneUntilAttempt, layout);
    f.Int(DisableDoneUntilAttemptTest, layout);

    // Questions and feedback.
    f.Int(QuestResponse);
    const bool v10000080 = f.Has(10000080);
    f.Int(NumberOfAttempts, v10000080);
    f.Int(NumberOfAssessmentAttempts, v10000080);
    f.Int(UseQuestFeedback);
    f.Str(FeedBackCorrect);
    f.Str(FeedBackWrong);
    f.Str(FeedBackTryAgain, v10000080);
    f.Int(DisableNextBtn);
    f.Int(IncEvalBtn);

    // Outline.
    const bool outline = f.Has(1000005);
    // In the older layout the outline button flag stands directly before the outline fields. Files
    // from before 1000005 have neither, and the button stays off as ConvertOldButtonSettings left
    // it.
    if (oldButtons && outline) {
        ar >> LegacyOutlineButton;
        Buttons[kv::kBtnOutline].Use = LegacyOutlineButton;
    }
    f.Int(OutlineActive, outline);
    f.Str(OutlineLabel, outline);
    f.Str(OutlineFontName, outline);
    f.Str(OutlineFontWeight, outline);
    f.Int(OutlineFontSize, outline);
    f.Colour(OutlineFontColor, outline);
    f.Str(OutlineFontFamily, outline);
    f.Str(OutlineCharset, outline);
    f.Int(OutlineLeft, outline);
    f.Int(OutlineTop, outline);
    f.Int(OutlineWidth, outline);
    f.Int(OutlineHeight, outline);
    f.Int(OutlineCloseOnSelect, f.Has(10000029));
    f.Int(OutlineButton, f.Has(10000034));
    f.Int(OutlineHideInAssessment, f.Has(10000034));
    // As with Charset above, the stored value is read for its place in the file and then replaced.
    if (f.Loading()) {
        OutlineCharset = kv::kUtf8Charset;
    }

    // Paragraph questions made by the importer.
    f.Int(AutoCreateDragDropQuest);
    f.Int(DragDropQuestInterval);
    f.Int(DragDropQuestWordCount);
    f.Int(UseRandScreensQuest);
    f.Int(AutoCreateDropdownQuest, f.Has(10000071));

    // Question screen layout.
    f.Int(TopPanelUseBgColor, layout);
    f.Int(TopPanelUseBgImage, layout);
    f.Int(TopPanelBgRepeat, layout);
    f.Colour(TopPanelBgColor, layout);
    f.Int(TopPanelOption, layout);
    // With copy set, storing brings the picture into the project and the member then holds the
    // copy's path. The other panel picture, the question bar picture and the app pictures below
    // work the same way.
    FullPath(f, TopPanelBgImage, layout, projectFolder, true);
    f.Int(TopPanelBorder, layout);
    f.Int(TopPanelBorderWidth, layout);
    f.Int(TopPanelValue1, layout);
    f.Int(TopPanelValue2, layout);
    f.Int(TopPanelValue3, layout);
    f.Int(TopPanelValue4, layout);
    f.Str(TopPanelText1, layout);
    f.Str(TopPanelText2, layout);
    f.Str(TopPanelText3, layout);
    f.Int(BottomPanelUseBgColor, layout);
    f.Int(BottomPanelUseBgImage, layout);
    f.Int(BottomPanelBgRepeat, layout);
    f.Colour(BottomPanelBgColor, layout);
    f.Int(BottomPanelOption, layout);
    FullPath(f, BottomPanelBgImage, layout, projectFolder, true);
    f.Int(BottomPanelBorder, layout);
    f.Int(BottomPanelBorderWidth, layout);
    f.Int(BottomPanelValue1, layout);
    f.Int(BottomPanelValue2, layout);
    f.Int(BottomPanelValue3, layout);
    f.Int(BottomPanelValue4, layout);
    f.Str(BottomPanelText1, layout);
    f.Str(BottomPanelText2, layout);
    f.Str(BottomPanelText3, layout);
    f.Int(ShowQBar, layout);
    f.Str(QBarStyle, layout);
    f.Int(QBarUseBgColor, layout);
    f.Int(QBarUseBgImage, layout);
    f.Colour(QBarBgColor, layout);
    f.Int(QBarOption, layout);
    FullPath(f, QBarBgImage, layout, projectFolder, true);

    // Assessment.
    f.Int(LastAssessmentTopic);
    f.Int(ShowCorrectAnswer);
    f.Int(ProvideFeedback);
    f.Str(AssmntFeedBackCorrect);
    f.Str(AssmntFeedBackWrong);
    f.Str(AssmntFeedBackTryAgain, v10000080);
    f.Int(SetTimeLimitPerQuestion);
    f.Int(ShowTimer);
    f.Int(TimeLimitType);
    f.Int(TimeLimitEachQuestion);
    f.Int(TimeLimitAllQuestions);
    f.Int(SetQuestionCountFromPool);
    f.Int(QuestionCountFromPool);
    f.Int(SetPercentagePassMark);
    f.Int(PercentagePassMark);
    f.Int(IncEvalBtn4Assessment);
    f.Int(PresentRandomQuestions);
    f.Int(PresentRandomMultiChoice);
    f.Int(CreateFinalFeedbackScreen);
    f.Int(DisableNextBtn2);
    f.Int(DisableBackBtn2);
    f.Int(DisableMenuBtn2);
    f.Int(AutoProgressTest, f.Has(10000036));
    f.Int(PrinterFriendly, f.Has(10000049));

    // Construction and expiry.
    f.Int(CreateObjectivePages);
    f.Int(WarnInteractTooLow);
    f.Int(ContentScreenCount);
    f.Int(ForceNewPage);
    f.Int(UseSrcPageBreaks);
    f.Int(UseSrcWordHeadings);
    f.Int(LeftAlignBulletedLists, f.Has(10000027));
    f.Int(LeftAlignNumberedLists, f.Has(10000027));
    f.Int(ShowStartPage, f.Has(10000076));
    const bool expiry = f.Has(10000010);
    f.Int(SetExpiryDate, expiry);
    f.Time(ExpiryDate, expiry);
    f.Str(ExpiryMessage, expiry);

    // Sign-in and management.
    f.Int(RecordData);
    f.Int(SignIn);
    f.Int(MaySelfRegister);
    f.Int(UseSignInName);
    f.Str(SignInName);
    f.Int(UseSignInID);
    f.Str(SignInID);
    f.Int(UseSignInPassword);
    f.Str(SignInPassword);
    f.Int(UseSendEmail);
    f.Str(EmailAddress);
    f.Int(AllowResume, f.Has(1000009));

    // LAN database.
    f.Str(LANDbTableName);
    f.Int(UseLANDbDSN);
    f.Str(LANDbDSN);
    f.Str(LANDbUID);
    Password(f, LANDbPassword, *m_passwords, kv::kLanDbPassword);
    f.Str(LANDbProvider);
    f.Str(LANDbDataSource);
    f.Str(LANDbSundry);
    f.Str(LANDbTable2Name, f.Has(10000012));
    // The field keeps its place in the format but is stored as zero. On loading, its old value is
    // read past and Encoded ends as FALSE, also for files that do not have the field.
    if (f.Storing()) {
        ar << 0;
    } else {
        f.Int(Encoded, f.Has(10000054));
        Encoded = FALSE;
    }

    // Web database, payments.
    f.Int(UseASP);
    f.Str(WebASPDbTableName);
    f.Int(UseWebDbASPDSN);
    f.Str(WebASPDbDSN);
    f.Str(WebASPDbUID);
    Password(f, WebASPDbPassword, *m_passwords, kv::kWebAspDbPassword);
    f.Str(WebASPDbProvider);
    f.Str(WebASPDbDataSource);
    f.Int(UseWebASPDbRelativePath);
    f.Str(WebASPDbSundry);
    f.Str(WebDbTable3Name, f.Has(10000083));
    f.Str(WebDbTable4Name, f.Has(10000083));
    const bool payPal = f.Has(10000051);
    f.Int(PayPalIntegration, payPal);
    f.Int(PayPalAddDebugFiles, payPal);
    f.Str(PayPalServerName, payPal);
    f.Int(PayPalPort, payPal);
    f.Int(PayPalEmailMechanism, payPal);
    f.Int(PayPalUseSSL, payPal);
    f.Int(PayPalServerOutgoingAuthentication, payPal);
    f.Str(PayPalUsername, payPal);
    // Password reads its string without a version test, so the test has to be made here. Without
    // it, an older file would lose the next string to the PayPal password.
    if (payPal) {
        Password(f, PayPalPassword, *m_passwords, kv::kPayPalPassword);
    }
    f.Int(PayPalAuthenticationType, payPal);
    f.Str(PayPalEmailAddress, payPal);
    f.Str(PayPalReplytoAddress, payPal);
    f.Str(PayPalSubject, payPal);
    f.Str(PayPalDefaultEmail, payPal);
    f.Str(PayPalURL, payPal);
    f.Str(WebPHPDbTableName);
    f.Int(UseWebPHPStandardParameters);
    f.Str(WebPHPDbType);
    f.Str(WebPHPDbType4Publish);
    f.Int(UseWebPHPStandardParameters); // written twice; the second copy is kept
    f.Str(WebPHPServer);
    f.Str(WebPHPDatabase);
    f.Int(UseWebPHPPersistence);
    f.Str(WebPHPUserID);
    Password(f, WebPHPPassword, *m_passwords, kv::kWebPhpPassword);
    f.Str(WebPHPConnectionString);
    f.Str(WebDbTable2Name, f.Has(10000012));

    // App.
    const bool app = f.Has(10000082);
    f.Str(TrackingURL, app);
    f.Str(AppName, app);
    f.Str(AppContactEmail, app);
    f.Str(AppNotes, app);
    FullPath(f, AppIconFile, app, projectFolder, true);
    FullPath(f, AppSplashFile, app, projectFolder, true);
    f.Int(AppNoProcessing, app);
    f.Int(AppAndroid, app);
    f.Int(AppIOS, app);
    f.Int(AppDirectDownload, app);
    f.Int(AppGooglePlay, app);
    const bool app2 = f.Has(10000086);
    f.Str(AppDescription, app2);
    FullPath(f, AppScreenshot1, app2, projectFolder, true);
    FullPath(f, AppScreenshot2, app2, projectFolder, true);

    // LMS and publish folders.
    f.Int(SCORM12);
    f.Int(CreateZip);
    f.Str(ScormExit12, f.Has(10000018));
    f.Str(ScormExit2004, f.Has(10000018));
    f.Str(LmsCompatibility, f.Has(10000046));
    const bool lmsKind = f.Has(10000011);
    f.Int(LmsScorm, lmsKind);
    f.Int(LmsVorlani, lmsKind);
    f.Str(VorlaniLessonFolder, lmsKind);
    f.Int(StandaloneUseDefaultFolder);
    f.Str(StandalonePublishFolder);
    f.Int(LanUseDefaultFolder);
    f.Str(LanPublishFolder);
    f.Int(WebUseDefaultFolder);
    f.Str(WebPublishFolder);
    f.Int(LmsUseDefaultFolder);
    f.Str(LmsPublishFolder);
    f.Int(LmsOpensNewWindow, f.Has(10000013));

    // Course construction, import topics and glossary documents.
    f.Int(MultipleTopicCourse);
    f.Str(SourceDocument);
    f.Int(QuestionsAssessable);
    // LastAssessmentTopic was read in the assessment part above and overrules the stored value: a
    // course with an assessment topic at its end loads with QuestionsAssessable off.
    if (f.Loading() && LastAssessmentTopic) {
        QuestionsAssessable = FALSE;
    }
    // The list is stored as a count followed by the topics, each of which reads and writes itself.
    // Loading appends, so topics already in the list stay in front of the new ones.
    if (f.Storing()) {
        ar << static_cast<unsigned int>(ImportTopics.GetCount());
        for (POSITION pos = ImportTopics.GetHeadPosition(); pos != nullptr;) {
            ImportTopics.GetNext(pos)->Serialize(ar);
        }
    } else if (f.Has(10000017)) {
        const unsigned int count = f.ReadBoundedCount(5);
        for (unsigned int i = 0; i < count; ++i) {
            auto* topic = new CTopic;
            // The topic joins the list before it is read, so if Serialize throws on a damaged file
            // the list still holds the pointer and it is not lost.
            ImportTopics.AddTail(topic);
            topic->Serialize(ar);
        }
        // More than one topic makes this a multiple topic course even if the stored flag, read
        // above, says otherwise. With one topic or none, the stored flag stands.
        if (count > 1) {
            MultipleTopicCourse = TRUE;
        }
    } else {
        ReadOldImportTopics(ar);
        if (ImportTopics.GetCount() > 1) {
            MultipleTopicCourse = TRUE;
        }
    }
    f.Int(AutoProgressOnDone, f.Has(10000033));
    f.Int(AutoProgressOnDoneTest, f.Has(10000033));
    f.Int(LmsProtectPassedStatus, f.Has(10000035));
    // The glossary documents are plain strings behind a count. They are written as they stand,
    // without being copied to the project, and loading appends them to the list.
    if (f.Storing()) {
        ar << static_cast<unsigned int>(GlossaryDocuments.GetCount());
        for (POSITION pos = GlossaryDocuments.GetHeadPosition(); pos != nullptr;) {
            ar << GlossaryDocuments.GetNext(pos);
        }
    } else if (f.Has(10000038)) {
        const unsigned int count = f.ReadBoundedCount(1);
        for (unsigned int i = 0; i < count; ++i) {
            CString document;
            ar >> document;
            GlossaryDocuments.AddTail(document);
        }
    }
    if (f.LoadingBetween(10000042, 10000069)) {
        ar >> EmulationMode;
    }
    f.Int(TestingMode, f.Has(10000070));
    const bool kenBurns = f.Has(10000044);
    f.Int(KenBurnsRandom, kenBurns);
    f.Int(KenBurnsEvery, kenBurns);
    f.Int(KenBurnsZoomIn, kenBurns);
    f.Int(KenBurnsZoomOut, kenBurns);
    f.Int(KenBurnsPan, kenBurns);
    f.Int(KenBurnsFadeIn, kenBurns);
    f.Int(KenBurnsGrow, kenBurns);
    f.Str(LastLibraryFilename, f.Has(10000053));
    f.Int(UseSourceDocumentFonts, f.Has(10000056));
    f.Int(KeepClassicTextboxes, f.Has(10000059));

    // Course size, device and interface bars.
    f.Int(CourseWidth, layout);
    f.Int(CourseHeight, layout);
    // Both values have to be read first. A file without them waits until the end of the method,
    // where the base page size is set before the same call.
    if (f.Loading() && layout) {
        ApplyCourseSize();
    }
    f.Str(DeviceName, layout);
    // Applied to the name just read. For files before the layout change, the result is replaced by
    // Regular at the end of the method.
    if (f.Loading()) {
        DeviceName = MapDeviceName(DeviceName);
    }
    f.Int(ShowCourseNameOnTopBar, layout);
    f.Int(ShowBannerNames, layout);
    f.Int(BarOption1, layout);
    f.Int(BarOption2, layout);
    f.Int(BgImageAsIs, layout);
    f.Int(BgImageResize, layout);
    f.Int(BgImageCenter, layout);
    f.Int(Accessibility, layout);
    f.Str(AccessibilityLanguage, layout);
    f.Str(AccessibilityTitle, layout);
    f.Int(KeyboardHighlights, layout);
    f.Colour(HighlightColor, layout);
    f.Int(HighlightThickness, layout);
    f.Int(ProgressBarVertical, layout);
    if (f.Loading()) {
        ProgressBarVerticalShown = ProgressBarVertical;
    }
    f.Int(ShowProgressCounter, layout);
    f.Str(ProgressBarStyle, layout);
    f.Int(ProgressBarMoveType, f.Has(10000068));
    f.Int(QBarHeight, f.Has(10000064));
    const bool backup = f.Has(10000065);
    f.Int(EnableAutoBackup, backup);
    f.Int(LimitBackups, backup);
    f.Int(BackupLimit, backup);

    // Feedback sounds.
    if (f.Has(10000071)) {
        SerializeFeedbackSounds(f, archivePath, projectFolder);
    }

    if (f.Loading()) {
        // Runs after the last field has been read, so these values are not overwritten by the file
        // and the default background screen is made with the rest of the settings in place.
        if (!layout) {
            // The course size and the bars of files before the layout change; their background
            // screen is the default one.
            CourseWidth = kv::kBasePageWidth;
            CourseHeight = kv::kBasePageHeight;
            ApplyCourseSize();
            DeviceName = u"Regular";
            ShowCourseNameOnTopBar = ShowBannerNames = BarOption1 = BarOption2 = TRUE;
            BgImageAsIs = ProgressBarVertical = ShowProgressCounter = TRUE;
            ProgressBarVerticalShown = TRUE;
            BgImageResize = BgImageCenter = FALSE;
            ProgressBarStyle = u"Default";
            CreateDefaultBackgroundScreen();
            m_bBuildBackground = true;
        }
        // These files hold no button sizes, so automatic ones are worked out from the width, which
        // is final by now. The limits differ: at a width of 997 the navigation buttons get 1 and
        // the sundry buttons 2, replacing the 1 that ApplyCourseSize gave SundryButtonSizeAuto.
        // With the automatic setting off, the size is left alone.
        if (!f.Has(10000067)) {
            if (AutoNavButtonSize) {
                NavButtonSize = NavButtonSizeAuto = SizeForWidth(CourseWidth, 1000);
            }
            if (AutoSundryButtonSize) {
                SundryButtonSize = SundryButtonSizeAuto = SizeForWidth(CourseWidth, 995);
            }
        }
        // Taken from the finished table, so it must come after both ways of filling Buttons. For
        // files with the older button settings, the conversion has switched the grow button off.
        BarsMoved = Buttons[kv::kBtnGrow].Use;
    }
}
