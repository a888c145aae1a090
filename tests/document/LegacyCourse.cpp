/*
 * Builds the bytes of a course file in the layout of a chosen version, for tests that read old
 * courses. WriteLegacyCourse writes the header, lets SettingsWriter walk the kItems table for the
 * settings, and then adds the screen lists through WriteLegacyScreen. All of it is appended to a
 * Bytes buffer whose methods return the buffer itself, so that calls can be chained. The file
 * carries no field names, so the order of the writes is the format: one field too many or too few
 * shifts everything behind it. The version, together with the retryLayout flag, decides which
 * fields are there.
 */
#include "LegacyCourse.h"

#include "platform/base/strings/CString.h"

namespace kvtest {
Bytes& Bytes::u8(std::uint8_t v) {
    data.push_back(static_cast<char>(v));
    return *this;
}
// The low byte goes first, whatever the machine's own byte order: 0x1234 becomes 34 12. The wider
// numbers are built on this one and keep the same order.
Bytes& Bytes::u16(std::uint16_t v) {
    return u8(v & 0xFF).u8(v >> 8);
}
Bytes& Bytes::u32(std::uint32_t v) {
    return u16(v & 0xFFFF).u16(v >> 16);
}
// The cast to unsigned comes first so that the shift is well defined for negative values; -1
// becomes eight FF bytes.
Bytes& Bytes::i64(std::int64_t v) {
    const auto u = static_cast<std::uint64_t>(v);
    return u32(static_cast<std::uint32_t>(u)).u32(static_cast<std::uint32_t>(u >> 32));
}

// Writes a string as MFC's CArchive stores a Unicode CString: the bytes FF FE FF, the length, then
// the UTF-16 units. "Hi" becomes FF FE FF 02 48 00 69 00. The length counts units, not characters,
// so a surrogate pair counts as two, and an empty string still takes four bytes.
Bytes& Bytes::str(const std::u16string& s) {
    u8(0xFF).u16(0xFFFE);
    // A length up to 254 takes one byte, because FF announces a longer form: 300 is written as FF
    // 2C 01.
    if (s.size() < 255) {
        u8(static_cast<std::uint8_t>(s.size()));
    } else if (s.size() < 0xFFFE) {
        // The two-byte form ends below 0xFFFE, because that value is the Unicode marker and 0xFFFF
        // announces the four-byte form. A length of 65534 is therefore written as FF FF FF FE FF
        // 00 00.
        u8(0xFF).u16(static_cast<std::uint16_t>(s.size()));
    } else {
        u8(0xFF).u16(0xFFFF).u32(static_cast<std::uint32_t>(s.size()));
    }
    for (char16_t c : s) {
        u16(static_cast<std::uint16_t>(c));
    }
    return *this;
}

Bytes& Bytes::str(const char* utf8) {
    return str(CString(utf8).str());
}

// The older form of a string, with one length byte, no marker and the bytes as they are. The
// caller must stay below 255 bytes: the length is cut to one byte, so 256 bytes would be announced
// as 0.
Bytes& Bytes::str8(const std::string& s) {
    u8(static_cast<std::uint8_t>(s.size()));
    data += s;
    return *this;
}

// Writes a list's count as CArchive's WriteCount does: two bytes, or FF FF and four more from
// 65535 on. A list of 20 gives 14 00, one of 70000 gives FF FF 70 11 01 00. Other counts in this
// format are plain u32 numbers, so the two must not be mixed up.
Bytes& Bytes::count(std::uint32_t n) {
    if (n < 0xFFFF) {
        return u16(static_cast<std::uint16_t>(n));
    }
    return u16(0xFFFF).u32(n);
}

// The order of the fields is fixed: the number 10, the rectangle, the colour, the caption. The
// result goes into a LegacyScreen's objects, where WriteLegacyScreen writes the number of objects
// but no sizes of its own, so a reader has to know each record's length from its content.
Bytes ShapeRecord(int l, int t, int r, int b, std::uint32_t colour, const char* caption) {
    Bytes o;
    o.u32(10).rect(l, t, r, b).u32(colour).str(caption);
    return o;
}

namespace {
// One stored setting. The name is the key under which a test sets its value, and from is the
// lowest version that stores it, 0 meaning all of them. With retry set, a course with retryLayout
// stores the item in earlier versions too.
struct Item {
    const char* name;
    char kind; // U u32, S string, L string list, B button table, T import topics, G glossary documents,
               // X expiry flag and date, F feedback sounds
    int from;
    bool retry;
};

// The order of the entries is the order in the file, so a new entry belongs where its field
// stands, not at the end. Versions grow from seven to eight digits, 1000009 being followed by
// 10000010, and compare correctly as plain integers. A name that occurs twice is a field stored
// twice, and both take the same value. At version 1000006 the table yields FontName1 but not
// FontSizePoints0, which starts at 10000038.
const Item kItems[] = {
    {"CourseName", 'S', 0, false},
    {"ShowCourseName", 'U', 1000001, true},
    {"CourseCode", 'S', 0, false},
    {"ShowCourseCode", 'U', 1000001, true},
    {"CourseAuthor", 'S', 1000001, true},
    {"ShowCourseAuthor", 'U', 1000001, true},
    {"CourseDate", 'S', 1000001, true},
    {"ShowCourseDate", 'U', 1000001, true},
    {"CourseDescription", 'S', 0, false},
    {"ShowCourseDescription", 'U', 1000001, true},
    {"MetadataKeywords", 'S', 0, false},
    {"MetadataOrganization", 'S', 10000030, false},
    {"MetadataAddress", 'S', 10000030, false},
    {"MetadataTelephone", 'S', 10000030, false},
    {"MetadataEmail", 'S', 10000030, false},
    {"MetadataCatalog", 'S', 10000030, false},
    {"MetadataEntry", 'S', 10000030, false},
    {"MetadataCost", 'U', 10000030, false},
    {"MetadataRightsRestricted", 'U', 10000030, false},
    {"MetadataRights", 'S', 10000030, false},
    {"MetadataVersion", 'S', 10000030, false},
    {"MetadataOrganizationTitle", 'S', 10000030, false},
    {"MetadataItemTitle", 'S', 10000030, false},
    {"MetadataLanguage", 'U', 10000030, false},
    {"MetadataStatus", 'U', 10000030, false},
    {"MetadataPurpose", 'U', 10000030, false},
    {"MetadataType", 'U', 10000030, false},
    {"Theme", 'S', 0, false},
    {"LockTheme", 'U', 10000062, false},
    {"AutoNavButtonSize", 'U', 10000062, false},
    {"AutoSundryButtonSize", 'U', 10000062, false},
    {"NavButtonScale", 'U', 10000062, false},
    {"SundryButtonScale", 'U', 10000062, false},
    {"UseElementThemes", 'U', 10000062, false},
    {"TopBarTheme", 'S', 10000062, false},
    {"NavigationBarTheme", 'S', 10000062, false},
    {"BackgroundTheme", 'S', 10000062, false},
    {"ButtonTheme", 'S', 10000062, false},
    {"UseCustomBackground", 'U', 0, false},
    {"BgColor", 'U', 0, false},
    {"BgImage", 'S', 0, false},
    {"UseBgImgTile", 'U', 0, false},
    {"Logo", 'U', 10000048, false},
    {"LogoImage", 'S', 0, false},
    {"SwapTopAndNavigationBars", 'U', 10000040, false},
    {"HideTopBar", 'U', 10000040, false},
    {"RemoveTopBarSpace", 'U', 10000040, false},
    {"HideNavigationBar", 'U', 10000040, false},
    {"RemoveNavigationBarSpace", 'U', 10000040, false},
    {"BackgroundAudio", 'U', 10000048, false},
    {"LoopBackgroundAudio", 'U', 10000048, false},
    {"BackgroundAudioFile", 'S', 10000048, false},
    {"TemplateType", 'U', 0, false},
    {"FontName0", 'S', 0, false},
    {"FontSize0", 'U', 0, false},
    {"FontColor0", 'U', 0, false},
    {"FontFamily0", 'S', 0, false},
    {"FontSizePoints0", 'S', 10000038, false},
    {"FontWeight0", 'S', 10000038, false},
    {"FontName1", 'S', 1000006, false},
    {"FontSize1", 'U', 1000006, false},
    {"FontColor1", 'U', 1000006, false},
    {"FontFamily1", 'S', 1000006, false},
    {"FontSizePoints1", 'S', 1000006, false},
    {"FontWeight1", 'S', 1000006, false},
    {"FontName2", 'S', 1000006, false},
    {"FontSize2", 'U', 1000006, false},
    {"FontColor2", 'U', 1000006, false},
    {"FontFamily2", 'S', 1000006, false},
    {"FontSizePoints2", 'S', 1000006, false},
    {"FontWeight2", 'S', 1000006, false},
    {"FontName3", 'S', 10000038, false},
    {"FontSize3", 'U', 10000038, false},
    {"FontColor3", 'U', 10000038, false},
    {"FontFamily3", 'S', 10000038, false},
    {"FontSizePoints3", 'S', 10000038, false},
    {"FontWeight3", 'S', 10000038, false},
    {"FontName4", 'S', 10000063, false},
    {"FontSize4", 'U', 10000063, false},
    {"FontColor4", 'U', 10000063, false},
    {"FontFamily4", 'S', 10000063, false},
    {"FontSizePoints4", 'S', 10000063, false},
    {"FontWeight4", 'S', 10000063, false},
    {"FontName5", 'S', 10000063, false},
    {"FontSize5", 'U', 10000063, false},
    {"FontColor5", 'U', 10000063, false},
    {"FontFamily5", 'S', 10000063, false},
    {"FontSizePoints5", 'S', 10000063, false},
    {"FontWeight5", 'S', 10000063, false},
    {"Charset", 'S', 1000006, false},
    {"RightToLeft", 'U', 10000032, false},
    {"GraphicSize", 'U', 0, false},
    {"IncludeSourceDocGraphics", 'U', 0, false},
    {"AddBorderToImages", 'U', 0, false},
    {"ImageBorderType", 'U', 0, false},
    {"AutoGenerateGraphics", 'U', 0, false},
    {"UseColorPhotos", 'U', 0, false},
    {"UseBWPhotos", 'U', 0, false},
    {"UsePhotoObjects", 'U', 0, false},
    {"UseClipArt", 'U', 0, false},
    {"UseRandomlyDisplayMatchingGraphics", 'U', 0, false},
    {"UsePrioritiseGraphicsCategories", 'U', 0, false},
    {"GraphicsCategories", 'L', 0, false},
    {"PriorityGraphicsCategories", 'L', 0, false},
    {"UseProgressBar", 'U', 0, false},
    {"TimeBetweenScreens", 'U', 0, false},
    {"McToggleType", 'U', 0, false},
    {"DelayNextButton", 'U', 1000006, false},
    {"NextButtonDelay", 'S', 1000006, false},
    {"CompleteTopicsInOrder", 'U', 1000006, false},
    {"NoNextAtTopicEnd", 'U', 1000006, false},
    {"NextButtonDelayTimer", 'U', 10000050, false},
    {"NextButtonTimerRight", 'U', 10000050, false},
    {"NextButtonTimerTop", 'U', 10000050, false},
    {"MainMenuOnlyList", 'U', 10000020, false},
    {"HideMainMenuImages", 'U', 10000020, false},
    {"UseGlossaryButton", 'U', 10000014, false},
    {"HelpAsPopup", 'U', 10000038, false},
    {"HelpFromScreen", 'U', 10000038, false},
    {"UseHelp", 'U', 10000038, false},
    {"ButtonTable", 'B', 10000062, false},
    {"UseButtonTable", 'U', 10000062, false},
    {"NavButtonSize", 'U', 10000067, false},
    {"SundryButtonSize", 'U', 10000067, false},
    {"DisableDoneUntilAttempt", 'U', 10000062, false},
    {"DisableDoneUntilAttemptTest", 'U', 10000062, false},
    {"QuestResponse", 'U', 0, false},
    {"NumberOfAttempts", 'U', 10000080, false},
    {"NumberOfAssessmentAttempts", 'U', 10000080, false},
    {"UseQuestFeedback", 'U', 0, false},
    {"FeedBackCorrect", 'S', 0, false},
    {"FeedBackWrong", 'S', 0, false},
    {"FeedBackTryAgain", 'S', 10000080, false},
    {"DisableNextBtn", 'U', 0, false},
    {"IncEvalBtn", 'U', 0, false},
    {"OutlineActive", 'U', 1000005, false},
    {"OutlineLabel", 'S', 1000005, false},
    {"OutlineFontName", 'S', 1000005, false},
    {"OutlineFontWeight", 'S', 1000005, false},
    {"OutlineFontSize", 'U', 1000005, false},
    {"OutlineFontColor", 'U', 1000005, false},
    {"OutlineFontFamily", 'S', 1000005, false},
    {"OutlineCharset", 'S', 1000005, false},
    {"OutlineLeft", 'U', 1000005, false},
    {"OutlineTop", 'U', 1000005, false},
    {"OutlineWidth", 'U', 1000005, false},
    {"OutlineHeight", 'U', 1000005, false},
    {"OutlineCloseOnSelect", 'U', 10000029, false},
    {"OutlineButton", 'U', 10000034, false},
    {"OutlineHideInAssessment", 'U', 10000034, false},
    {"AutoCreateDragDropQuest", 'U', 0, false},
    {"DragDropQuestInterval", 'U', 0, false},
    {"DragDropQuestWordCount", 'U', 0, false},
    {"UseRandScreensQuest", 'U', 0, false},
    {"AutoCreateDropdownQuest", 'U', 10000071, false},
    {"TopPanelUseBgColor", 'U', 10000062, false},
    {"TopPanelUseBgImage", 'U', 10000062, false},
    {"TopPanelBgRepeat", 'U', 10000062, false},
    {"TopPanelBgColor", 'U', 10000062, false},
    {"TopPanelOption", 'U', 10000062, false},
    {"TopPanelBgImage", 'S', 10000062, false},
    {"TopPanelBorder", 'U', 10000062, false},
    {"TopPanelBorderWidth", 'U', 10000062, false},
    {"TopPanelValue1", 'U', 10000062, false},
    {"TopPanelValue2", 'U', 10000062, false},
    {"TopPanelValue3", 'U', 10000062, false},
    {"TopPanelValue4", 'U', 10000062, false},
    {"TopPanelText1", 'S', 10000062, false},
    {"TopPanelText2", 'S', 10000062, false},
    {"TopPanelText3", 'S', 10000062, false},
    {"BottomPanelUseBgColor", 'U', 10000062, false},
    {"BottomPanelUseBgImage", 'U', 10000062, false},
    {"BottomPanelBgRepeat", 'U', 10000062, false},
    {"BottomPanelBgColor", 'U', 10000062, false},
    {"BottomPanelOption", 'U', 10000062, false},
    {"BottomPanelBgImage", 'S', 10000062, false},
    {"BottomPanelBorder", 'U', 10000062, false},
    {"BottomPanelBorderWidth", 'U', 10000062, false},
    {"BottomPanelValue1", 'U', 10000062, false},
    {"BottomPanelValue2", 'U', 10000062, false},
    {"BottomPanelValue3", 'U', 10000062, false},
    {"BottomPanelValue4", 'U', 10000062, false},
    {"BottomPanelText1", 'S', 10000062, false},
    {"BottomPanelText2", 'S', 10000062, false},
    {"BottomPanelText3", 'S', 10000062, false},
    {"ShowQBar", 'U', 10000062, false},
    {"QBarStyle", 'S', 10000062, false},
    {"QBarUseBgColor", 'U', 10000062, false},
    {"QBarUseBgImage", 'U', 10000062, false},
    {"QBarBgColor", 'U', 10000062, false},
    {"QBarOption", 'U', 10000062, false},
    {"QBarBgImage", 'S', 10000062, false},
    {"LastAssessmentTopic", 'U', 0, false},
    {"ShowCorrectAnswer", 'U', 0, false},
    {"ProvideFeedback", 'U', 0, false},
    {"AssmntFeedBackCorrect", 'S', 0, false},
    {"AssmntFeedBackWrong", 'S', 0, false},
    {"AssmntFeedBackTryAgain", 'S', 10000080, false},
    {"SetTimeLimitPerQuestion", 'U', 0, false},
    {"ShowTimer", 'U', 0, false},
    {"TimeLimitType", 'U', 0, false},
    {"TimeLimitEachQuestion", 'U', 0, false},
    {"TimeLimitAllQuestions", 'U', 0, false},
    {"SetQuestionCountFromPool", 'U', 0, false},
    {"QuestionCountFromPool", 'U', 0, false},
    {"SetPercentagePassMark", 'U', 0, false},
    {"PercentagePassMark", 'U', 0, false},
    {"IncEvalBtn4Assessment", 'U', 0, false},
    {"PresentRandomQuestions", 'U', 0, false},
    {"PresentRandomMultiChoice", 'U', 0, false},
    {"CreateFinalFeedbackScreen", 'U', 0, false},
    {"DisableNextBtn2", 'U', 0, false},
    {"DisableBackBtn2", 'U', 0, false},
    {"DisableMenuBtn2", 'U', 0, false},
    {"AutoProgressTest", 'U', 10000036, false},
    {"PrinterFriendly", 'U', 10000049, false},
    {"CreateObjectivePages", 'U', 0, false},
    {"WarnInteractTooLow", 'U', 0, false},
    {"ContentScreenCount", 'U', 0, false},
    {"ForceNewPage", 'U', 0, false},
    {"UseSrcPageBreaks", 'U', 0, false},
    {"UseSrcWordHeadings", 'U', 0, false},
    {"LeftAlignBulletedLists", 'U', 10000027, false},
    {"LeftAlignNumberedLists", 'U', 10000027, false},
    {"ShowStartPage", 'U', 10000076, false},
    {"SetExpiryDate", 'X', 10000010, false},
    {"ExpiryMessage", 'S', 10000010, false},
    {"RecordData", 'U', 0, false},
    {"SignIn", 'U', 0, false},
    {"MaySelfRegister", 'U', 0, false},
    {"UseSignInName", 'U', 0, false},
    {"SignInName", 'S', 0, false},
    {"UseSignInID", 'U', 0, false},
    {"SignInID", 'S', 0, false},
    {"UseSignInPassword", 'U', 0, false},
    {"SignInPassword", 'S', 0, false},
    {"UseSendEmail", 'U', 0, false},
    {"EmailAddress", 'S', 0, false},
    {"AllowResume", 'U', 1000009, false},
    {"LANDbTableName", 'S', 0, false},
    {"UseLANDbDSN", 'U', 0, false},
    {"LANDbDSN", 'S', 0, false},
    {"LANDbUID", 'S', 0, false},
    {"LANDbPassword", 'S', 0, false},
    {"LANDbProvider", 'S', 0, false},
    {"LANDbDataSource", 'S', 0, false},
    {"LANDbSundry", 'S', 0, false},
    {"LANDbTable2Name", 'S', 10000012, false},
    {"Encoded", 'U', 10000054, false},
    {"UseASP", 'U', 0, false},
    {"WebASPDbTableName", 'S', 0, false},
    {"UseWebDbASPDSN", 'U', 0, false},
    {"WebASPDbDSN", 'S', 0, false},
    {"WebASPDbUID", 'S', 0, false},
    {"WebASPDbPassword", 'S', 0, false},
    {"WebASPDbProvider", 'S', 0, false},
    {"WebASPDbDataSource", 'S', 0, false},
    {"UseWebASPDbRelativePath", 'U', 0, false},
    {"WebASPDbSundry", 'S', 0, false},
    {"WebDbTable3Name", 'S', 10000083, false},
    {"WebDbTable4Name", 'S', 10000083, false},
    {"PayPalIntegration", 'U', 10000051, false},
    {"PayPalAddDebugFiles", 'U', 10000051, false},
    {"PayPalServerName", 'S', 10000051, false},
    {"PayPalPort", 'U', 10000051, false},
    {"PayPalEmailMechanism", 'U', 10000051, false},
    {"PayPalUseSSL", 'U', 10000051, false},
    {"PayPalServerOutgoingAuthentication", 'U', 10000051, false},
    {"PayPalUsername", 'S', 10000051, false},
    {"PayPalPassword", 'S', 10000051, false},
    {"PayPalAuthenticationType", 'U', 10000051, false},
    {"PayPalEmailAddress", 'S', 10000051, false},
    {"PayPalReplytoAddress", 'S', 10000051, false},
    {"PayPalSubject", 'S', 10000051, false},
    {"PayPalDefaultEmail", 'S', 10000051, false},
    {"PayPalURL", 'S', 10000051, false},
    {"WebPHPDbTableName", 'S', 0, false},
    {"UseWebPHPStandardParameters", 'U', 0, false},
    {"WebPHPDbType", 'S', 0, false},
    {"WebPHPDbType4Publish", 'S', 0, false},
    {"UseWebPHPStandardParameters", 'U', 0, false},
    {"WebPHPServer", 'S', 0, false},
    {"WebPHPDatabase", 'S', 0, false},
    {"UseWebPHPPersistence", 'U', 0, false},
    {"WebPHPUserID", 'S', 0, false},
    {"WebPHPPassword", 'S', 0, false},
    {"WebPHPConnectionString", 'S', 0, false},
    {"WebDbTable2Name", 'S', 10000012, false},
    {"TrackingURL", 'S', 10000082, false},
    {"AppName", 'S', 10000082, false},
    {"AppContactEmail", 'S', 10000082, false},
    {"AppNotes", 'S', 10000082, false},
    {"AppIconFile", 'S', 10000082, false},
    {"AppSplashFile", 'S', 10000082, false},
    {"AppNoProcessing", 'U', 10000082, false},
    {"AppAndroid", 'U', 10000082, false},
    {"AppIOS", 'U', 10000082, false},
    {"AppDirectDownload", 'U', 10000082, false},
    {"AppGooglePlay", 'U', 10000082, false},
    {"AppDescription", 'S', 10000086, false},
    {"AppScreenshot1", 'S', 10000086, false},
    {"AppScreenshot2", 'S', 10000086, false},
    {"SCORM12", 'U', 0, false},
    {"CreateZip", 'U', 0, false},
    {"ScormExit12", 'S', 10000018, false},
    {"ScormExit2004", 'S', 10000018, false},
    {"LmsCompatibility", 'S', 10000046, false},
    {"LmsScorm", 'U', 10000011, false},
    {"LmsVorlani", 'U', 10000011, false},
    {"VorlaniLessonFolder", 'S', 10000011, false},
    {"StandaloneUseDefaultFolder", 'U', 0, false},
    {"StandalonePublishFolder", 'S', 0, false},
    {"LanUseDefaultFolder", 'U', 0, false},
    {"LanPublishFolder", 'S', 0, false},
    {"WebUseDefaultFolder", 'U', 0, false},
    {"WebPublishFolder", 'S', 0, false},
    {"LmsUseDefaultFolder", 'U', 0, false},
    {"LmsPublishFolder", 'S', 0, false},
    {"LmsOpensNewWindow", 'U', 10000013, false},
    {"MultipleTopicCourse", 'U', 0, false},
    {"SourceDocument", 'S', 0, false},
    {"QuestionsAssessable", 'U', 0, false},
    {"ImportTopics", 'T', 10000017, false},
    {"AutoProgressOnDone", 'U', 10000033, false},
    {"AutoProgressOnDoneTest", 'U', 10000033, false},
    {"LmsProtectPassedStatus", 'U', 10000035, false},
    {"GlossaryDocuments", 'G', 10000038, false},
    {"TestingMode", 'U', 10000070, false},
    {"KenBurnsRandom", 'U', 10000044, false},
    {"KenBurnsEvery", 'U', 10000044, false},
    {"KenBurnsZoomIn", 'U', 10000044, false},
    {"KenBurnsZoomOut", 'U', 10000044, false},
    {"KenBurnsPan", 'U', 10000044, false},
    {"KenBurnsFadeIn", 'U', 10000044, false},
    {"KenBurnsGrow", 'U', 10000044, false},
    {"LastLibraryFilename", 'S', 10000053, false},
    {"UseSourceDocumentFonts", 'U', 10000056, false},
    {"KeepClassicTextboxes", 'U', 10000059, false},
    {"CourseWidth", 'U', 10000062, false},
    {"CourseHeight", 'U', 10000062, false},
    {"DeviceName", 'S', 10000062, false},
    {"ShowCourseNameOnTopBar", 'U', 10000062, false},
    {"ShowBannerNames", 'U', 10000062, false},
    {"BarOption1", 'U', 10000062, false},
    {"BarOption2", 'U', 10000062, false},
    {"BgImageAsIs", 'U', 10000062, false},
    {"BgImageResize", 'U', 10000062, false},
    {"BgImageCenter", 'U', 10000062, false},
    {"Accessibility", 'U', 10000062, false},
    {"AccessibilityLanguage", 'S', 10000062, false},
    {"AccessibilityTitle", 'S', 10000062, false},
    {"KeyboardHighlights", 'U', 10000062, false},
    {"HighlightColor", 'U', 10000062, false},
    {"HighlightThickness", 'U', 10000062, false},
    {"ProgressBarVertical", 'U', 10000062, false},
    {"ShowProgressCounter", 'U', 10000062, false},
    {"ProgressBarStyle", 'S', 10000062, false},
    {"ProgressBarMoveType", 'U', 10000068, false},
    {"QBarHeight", 'U', 10000064, false},
    {"EnableAutoBackup", 'U', 10000065, false},
    {"LimitBackups", 'U', 10000065, false},
    {"BackupLimit", 'U', 10000065, false},
    {"FeedbackSounds", 'F', 10000071, false},
};

class SettingsWriter {
public:
    // Keeps references only, so the course and the buffer must outlive the writer;
    // WriteLegacyCourse uses it as a temporary for a single call.
    SettingsWriter(const LegacyCourse& c, Bytes& out) : m_c(c), m_out(out) {}

    // ShowCourseName, for instance, starts at 1000001: a course of version 1000000 has it only
    // with retryLayout. Items without the retry flag go by the version alone.
    bool Present(const Item& item) const {
        return m_c.version >= item.from || (item.retry && m_c.retryLayout);
    }
    // A setting the test has not given is 0, except for the page size, which falls back to 1008 x
    // 680. Where another default is needed, the caller looks into the map first, because the 0
    // returned here cannot be told from one that was set.
    std::uint32_t U(const std::string& name) const {
        auto it = m_c.u.find(name);
        if (it != m_c.u.end()) {
            return it->second;
        }
        if (name == "CourseWidth") {
            return 1008;
        }
        if (name == "CourseHeight") {
            return 680;
        }
        return 0;
    }
    // A missing string is written as an empty one and never left out, since the reader expects a
    // field in its place.
    std::u16string S(const std::string& name) const {
        auto it = m_c.s.find(name);
        return it != m_c.s.end() ? it->second : std::u16string();
    }

    // Walks the table once. The checks by name add fields that only some versions have and that
    // therefore have no entry of their own. Those that come before the item must run ahead of the
    // Present test, because the item itself may be absent in just the versions that have the extra
    // field.
    void Write() {
        const int v = m_c.version;
        for (const Item& item : kItems) {
            const std::string name = item.name;
            // Up to version 1000000 two more strings stand ahead of the theme, but not in the
            // retry layout. The texts are arbitrary; a reader has to step over them to reach
            // Theme.
            if (name == "Theme" && v <= 1000000 && !m_c.retryLayout) {
                m_out.str("skipped one").str("skipped two");
            }
            // Before 10000062, the version that brings in ButtonTable, four use flags and seven
            // labels stood in front of UseProgressBar. All the flags come first, then all the
            // labels.
            if (name == "UseProgressBar" && v < 10000062) {
                for (const char* n : {"UseBtnNext", "UseBtnBack", "UseBtnMenu", "UseBtnQuit"}) {
                    // These flags are 1 unless a test sets them. The map is asked first because U
                    // would turn a missing name into 0, that is, a button not in use.
                    m_out.u32(m_c.u.count(n) ? U(n) : 1);
                }
                for (const char* n :
                     {"LblNext", "LblBack", "LblMenu", "LblQuit", "LblDone", "LblPlay", "LblStop"}) {
                    m_out.str(S(n));
                }
            }
            // Both ends belong to the range, so the field is in 10000061 and gone in 10000062. The
            // lower end is the version in which HelpAsPopup itself starts, so the two always
            // appear together in this range.
            if (name == "HelpAsPopup" && v >= 10000038 && v <= 10000061) {
                m_out.u32(U("LegacyGlossaryButton"));
            }
            // The lower end repeats the version from which OutlineActive is stored; below it
            // neither field is written.
            if (name == "OutlineActive" && v >= 1000005 && v < 10000062) {
                m_out.u32(U("LegacyOutlineButton"));
            }
            // TestingMode starts at 10000070, right after this range. From 10000042 on, exactly
            // one of the two fields stands in this place, and before that there is none.
            if (name == "TestingMode" && v >= 10000042 && v <= 10000069) {
                m_out.u32(U("EmulationMode"));
            }
            // Topics are in the file at every version and only the form of their count changes, so
            // they are written ahead of the Present test. The version given for ImportTopics in
            // the table has no effect.
            if (item.kind == 'T') {
                WriteTopics();
                continue;
            }
            if (!Present(item)) {
                continue;
            }
            switch (item.kind) {
            case 'U':
                m_out.u32(U(name));
                break;
            case 'S':
                m_out.str(S(name));
                break;
            case 'L':
                // Only this list can be filled by a test. PriorityGraphicsCategories, the other
                // one, is written with a count of 0, which is two zero bytes.
                if (name == "GraphicsCategories") {
                    m_out.count(static_cast<std::uint32_t>(m_c.graphicsCategories.size()));
                    for (const auto& c : m_c.graphicsCategories) {
                        m_out.str(c);
                    }
                } else {
                    m_out.count(0);
                }
                break;
            case 'B':
                WriteButtons();
                break;
            case 'G':
                // Unlike the category lists, this one has a plain four-byte count.
                m_out.u32(static_cast<std::uint32_t>(m_c.glossaryDocuments.size()));
                for (const auto& d : m_c.glossaryDocuments) {
                    m_out.str(d.c_str());
                }
                break;
            case 'X':
                // The flag and the date form one item of 12 bytes. The date is taken from the
                // 32-bit settings, so a test can give 0 to 4294967295 and no negative time.
                m_out.u32(U(name)).i64(static_cast<std::int64_t>(U("ExpiryDate")));
                break;
            case 'F':
                WriteSounds();
                break;
            }
            // This field follows its item, so the check stands after the switch. UseHelp is stored
            // from 10000038, so the early exit for absent items cannot skip it in this range.
            if (name == "UseHelp" && v >= 10000055 && v <= 10000061) {
                m_out.u32(U("LegacyHelpButton"));
            }
        }
    }

private:
    void WriteTopics() {
        // From 10000017 the count has four bytes, before that one byte and a zero: three topics
        // are 03 00 00 00 or 03 00. In the short form a test must stay below 256 topics, or the
        // count wraps.
        if (m_c.version >= 10000017) {
            m_out.u32(static_cast<std::uint32_t>(m_c.topics.size()));
        } else {
            m_out.u8(static_cast<std::uint8_t>(m_c.topics.size())).u8(0);
        }
        // The strings of a topic follow each other without a count, so the reader has to know how
        // many there are.
        for (const auto& t : m_c.topics) {
            for (const auto& field : t) {
                m_out.str(field.c_str());
            }
        }
    }
    void WriteButtons() {
        // The table has 14 buttons unless the test sets ButtonCount, and an explicit 0 gives an
        // empty table.
        const std::uint32_t count = m_c.u.count("ButtonCount") ? U("ButtonCount") : 14;
        m_out.u32(count);
        // A count beyond what a file can hold is written with the records of a full table only.
        const std::uint32_t records = count > 64 ? 14 : count;
        // A ButtonCount of 5 writes 5 records and 64 writes 64, but 65 announces 65 and is
        // followed by only 14. The loop must therefore run to records, not to count.
        for (std::uint32_t i = 0; i < records; ++i) {
            const std::string key = "Button" + std::to_string(i);
            // As with the older button flags, Use is 1 when the test leaves it out, while a
            // missing label is empty.
            m_out.u32(1).str(S(key + "Label")).u32(m_c.u.count(key + "Use") ? U(key + "Use") : 1);
            // The left edge moves with the index so that the records differ: button 3 gets the
            // rectangle 3, 0, 13, 10. A reader that mixes up the order of the buttons shows it
            // here.
            m_out.str(u"").str(u"").str(u"").u32(1).rect(static_cast<int>(i), 0, static_cast<int>(i) + 10,
                                                         10);
            if (m_c.version >= 10000070) {
                m_out.u32(U(key + "Option"));
            }
        }
    }
    void WriteSounds() {
        // The sounds did not all arrive at once: version 10000071 has sounds 0 and 1, 10000077
        // adds 3 and 4, and 10000080 adds 2 and 5. The array is indexed by sound, not sorted by
        // version.
        const int from[6] = {10000071, 10000071, 10000080, 10000077, 10000077, 10000080};
        const char* names[6] = {"ksv_caf.mp3", "ksv_waf.mp3", "ksv_again.mp3",
                                "ksv_caf.mp3", "ksv_waf.mp3", "ksv_again.mp3"};
        // The names of all the sounds present come first and their settings follow in a second
        // pass. At 10000078 that is four names for sounds 0, 1, 3 and 4, then four groups of
        // settings; a single loop would interleave them.
        for (int i = 0; i < 6; ++i) {
            if (m_c.version >= from[i]) {
                m_out.str(names[i]);
            }
        }
        for (int i = 0; i < 6; ++i) {
            if (m_c.version >= from[i]) {
                // The key uses the sound's fixed index, so "Sound3" means the same sound whichever
                // others a version lacks.
                const std::string key = "Sound" + std::to_string(i);
                // When a test sets nothing, the sound uses its default, is switched off and has an
                // empty file of its own.
                m_out.u32(m_c.u.count(key + "UseDefault") ? U(key + "UseDefault") : 1)
                    .u32(U(key + "On"))
                    .str(S(key + "File"));
            }
        }
    }

    const LegacyCourse& m_c;
    Bytes& m_out;
};
} // namespace

// Writes one screen, for every list and for the background. mainList has to say which list the
// screen belongs to, because some versions store a field for main screens only. The version must
// be that of the whole file, since nothing in a screen's bytes tells which fields it has.
Bytes WriteLegacyScreen(const LegacyScreen& screen, int version, bool mainList, bool retryLayout) {
    Bytes b;
    // Older layouts have no screen id, except with retryLayout; without it the record starts with
    // the name.
    if (version >= 1000003 || retryLayout) {
        b.i32(screen.id);
    }
    b.str(screen.name.c_str()).str(screen.banner.c_str()).str(screen.source.c_str()).i32(screen.assessable);
    b.str(screen.outlineKey.c_str()).i32(screen.type);
    // From 10000031 to 10000061 only screens of the main list have this field, and from 10000062
    // all screens do. At 10000040 a popup screen therefore goes straight from its type to the
    // count of objects.
    if (version >= 10000062 || (version >= 10000031 && mainList)) {
        b.i32(screen.mainMenu);
    }
    if (version >= 10000066) {
        b.i32(screen.menuBuilt);
    }
    b.u32(static_cast<std::uint32_t>(screen.objects.size()));
    for (const Bytes& o : screen.objects) {
        b.raw(o);
    }
    // Search words and branches arrived together, so one check covers both. Each has its own
    // count, written even when it is 0.
    if (version >= 10000081) {
        b.u32(static_cast<std::uint32_t>(screen.searchWords.size()));
        for (const auto& w : screen.searchWords) {
            b.str(w.c_str());
        }
        b.u32(static_cast<std::uint32_t>(screen.branches.size()));
        for (const LegacyBranch& r : screen.branches) {
            b.i32(r.treeIndex).str(r.treeKey.c_str());
            // The id stands in the middle of a branch, between the tree key and the numbers, so a
            // branch of 10000084 is four bytes shorter than the same one of 10000085.
            if (version >= 10000085) {
                b.i32(r.treeScreenId);
            }
            b.u32(static_cast<std::uint32_t>(r.numbers.size()));
            for (int n : r.numbers) {
                b.i32(n);
            }
        }
    }
    return b;
}

// Returns the complete bytes of a course file for a test to store or read. The course is taken as
// given: settings that its version does not store are passed over without notice, so a test has to
// choose a version that has the fields it checks.
std::string WriteLegacyCourse(const LegacyCourse& c) {
    Bytes b;
    // Files up to 1000000 hold no version and start with the next screen id. A version in the
    // first place is always above 1000000, and nothing else in the header tells the two forms
    // apart.
    if (c.version <= 1000000) {
        b.i32(c.nextScreenId);
    } else {
        b.i32(c.version).i32(c.nextScreenId);
    }
    b.i32(c.nextTextboxNumber).i32(c.importAllowed);
    if (c.version >= 1000007) {
        b.i32(c.spellLanguage);
    }
    // The settings have no count and no end mark. The number that follows them is read correctly
    // only if every field before it was.
    SettingsWriter(c, b).Write();
    if (c.version >= 10000084) {
        b.u32(static_cast<std::uint32_t>(c.databaseBranches.size()));
        for (const auto& d : c.databaseBranches) {
            b.str(d.c_str());
        }
    }
    // The main list follows without a marker, whereas the later lists are each introduced by a
    // string such as "<popups>".
    b.u32(static_cast<std::uint32_t>(c.mainScreens.size()));
    for (const auto& s : c.mainScreens) {
        b.raw(WriteLegacyScreen(s, c.version, true, c.retryLayout));
    }
    // Marker and count are written even for an empty list, so from this version on a reader can
    // rely on finding them.
    if (c.version >= 10000025) {
        b.str("<popups>").u32(static_cast<std::uint32_t>(c.popupScreens.size()));
        for (const auto& s : c.popupScreens) {
            b.raw(WriteLegacyScreen(s, c.version, false, c.retryLayout));
        }
    }
    if (c.version >= 10000038) {
        b.str("<glossary>").u32(static_cast<std::uint32_t>(c.glossaryScreens.size()));
        for (const auto& s : c.glossaryScreens) {
            b.raw(WriteLegacyScreen(s, c.version, false, c.retryLayout));
        }
    }
    // There is exactly one background screen, so no count follows the marker. It is written even
    // if the test left it unset, and it counts as a screen outside the main list.
    if (c.version >= 10000062) {
        b.str("<background>").raw(WriteLegacyScreen(c.background, c.version, false, c.retryLayout));
    }
    return b.data;
}
} // namespace kvtest
