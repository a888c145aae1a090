/*
 * Moves course settings between a CourseSettings object and one section of an ini file. A single
 * function template pairs the keys with their members, and the visitor passed in sets the
 * direction: KeyReader fetches values and assigns members, KeyWriter formats members and stores
 * them. Sharing one list keeps both directions agreed on names, order and special rules. Reading
 * finishes by setting two members itself, after the keys have been visited; writing stops at the
 * first failure and reports it. The UseCustomised flag sits in the same section but has its own
 * pair of functions.
 */
#include "document/DefaultsIni.h"

#include "document/DefaultsSecrets.h"
#include "platform/base/settings/IniFile.h"

namespace kv {
namespace {
// Secret works in both directions, while the last two rules matter to KeyReader only; KeyWriter
// stores such members as they are, empty or not. Changing the rule of a key changes how existing
// files are read: a Secret key made Plain would hand the protected text to the member.
enum class TextRule {
    Plain,
    Secret,        // protected in the file
    KeepWhenEmpty, // a missing or empty value leaves the member as it was
    PurchaseEmail, // a missing or empty value gives the built-in purchase e-mail text
};

// One pass over the keys, in the order in which they are written.
template <class Visitor> void VisitDefaultsKeys(Visitor& v, CourseSettings& s) {
    // Members are passed by non-const reference because KeyReader assigns them. A new setting
    // needs one line here, using the visitor method that fits its type, and then takes part in
    // reading and writing alike. A visitor must offer Text, Bool, Int and Colour with matching
    // parameters, including the optional ones.
    v.Text(u"CourseName", s.CourseName);
    v.Bool(u"ShowCourseName", s.ShowCourseName);
    v.Text(u"CourseCode", s.CourseCode);
    v.Bool(u"ShowCourseCode", s.ShowCourseCode);
    v.Text(u"CourseAuthor", s.CourseAuthor);
    v.Bool(u"ShowCourseAuthor", s.ShowCourseAuthor);
    v.Text(u"Theme", s.Theme);
    v.Bool(u"UseCustomBackground", s.UseCustomBackground);
    v.Colour(u"BgColor", s.BgColor);
    v.Text(u"BgImage", s.BgImage);
    v.Bool(u"UseBgImgTile", s.UseBgImgTile);
    v.Bool(u"Logo", s.Logo);
    v.Text(u"LogoImage", s.LogoImage);
    v.Bool(u"BackgroundAudio", s.BackgroundAudio);
    v.Bool(u"LoopBackgroundAudio", s.LoopBackgroundAudio);
    v.Text(u"BackgroundAudioFile", s.BackgroundAudioFile);
    v.Bool(u"SwapTopAndNavigationBars", s.SwapTopAndNavigationBars);
    v.Bool(u"HideTopBar", s.HideTopBar);
    v.Bool(u"RemoveTopBarSpace", s.RemoveTopBarSpace);
    v.Bool(u"HideNavigationBar", s.HideNavigationBar);
    v.Bool(u"RemoveNavigationBarSpace", s.RemoveNavigationBarSpace);
    v.Int(u"TemplateType", s.TemplateType);
    // Only element 0 of the font arrays passes through the file; KeyReader leaves other elements
    // as they were and KeyWriter does not save them.
    v.Text(u"FontName", s.FontName[0]);
    v.Int(u"FontSize", s.FontSize[0]);
    // The text 12 is taken when the key is absent. This is the one text key that passes its own
    // fallback; KeyWriter ignores it and stores whatever the member holds.
    v.Text(u"FontSizePoints", s.FontSizePoints[0], TextRule::Plain, u"12");
    v.Colour(u"FontColor", s.FontColor[0]);
    v.Text(u"FontFamily", s.FontFamily[0]);
    v.Bool(u"UseSourceDocumentFonts", s.UseSourceDocumentFonts);
    v.Bool(u"FastPowerpointImport", s.FastPowerpointImport);
    v.Bool(u"ImportPowerpointAsImages", s.ImportPowerpointAsImages);
    v.Int(u"GraphicSize", s.GraphicSize);
    v.Bool(u"IncludeSourceDocGraphics", s.IncludeSourceDocGraphics);
    v.Bool(u"AddBorderToImages", s.AddBorderToImages);
    v.Int(u"ImageBorderType", s.ImageBorderType);
    v.Bool(u"AutoGenerateGraphics", s.AutoGenerateGraphics);
    v.Bool(u"UseColorPhotos", s.UseColorPhotos);
    v.Bool(u"UseBWPhotos", s.UseBWPhotos);
    v.Bool(u"UsePhotoObjects", s.UsePhotoObjects);
    v.Bool(u"UseClipArt", s.UseClipArt);
    v.Bool(u"UseRandomlyDisplayMatchingGraphics", s.UseRandomlyDisplayMatchingGraphics);
    v.Bool(u"UsePrioritiseGraphicsCategories", s.UsePrioritiseGraphicsCategories);
    v.Bool(u"UseBtnNext", s.UseBtnNext);
    v.Bool(u"UseBtnBack", s.UseBtnBack);
    v.Bool(u"UseBtnMenu", s.UseBtnMenu);
    v.Bool(u"UseBtnQuit", s.UseBtnQuit);
    v.Text(u"LblNext", s.LblNext);
    v.Text(u"LblBack", s.LblBack);
    v.Text(u"LblMenu", s.LblMenu);
    v.Text(u"LblQuit", s.LblQuit);
    v.Text(u"LblDone", s.LblDone);
    v.Text(u"LblPlay", s.LblPlay);
    v.Text(u"LblStop", s.LblStop);
    v.Bool(u"UseProgressBar", s.UseProgressBar);
    v.Int(u"TimeBetweenScreens", s.TimeBetweenScreens);
    v.Int(u"McToggleType", s.McToggleType);
    v.Int(u"QuestResponse", s.QuestResponse);
    v.Int(u"NumberOfAttempts", s.NumberOfAttempts);
    v.Int(u"NumberOfAssessmentAttempts", s.NumberOfAssessmentAttempts);
    v.Bool(u"UseQuestFeedback", s.UseQuestFeedback);
    v.Text(u"FeedBackCorrect", s.FeedBackCorrect);
    v.Text(u"FeedBackWrong", s.FeedBackWrong);
    v.Text(u"FeedBackTryAgain", s.FeedBackTryAgain);
    v.Bool(u"DisableNextBtn", s.DisableNextBtn);
    v.Bool(u"IncEvalBtn", s.IncEvalBtn);
    v.Bool(u"AutoCreateDragDropQuest", s.AutoCreateDragDropQuest);
    v.Bool(u"AutoCreateDropdownQuest", s.AutoCreateDropdownQuest);
    v.Int(u"DragDropQuestInterval", s.DragDropQuestInterval);
    v.Int(u"DragDropQuestWordCount", s.DragDropQuestWordCount);
    v.Bool(u"UseRandScreensQuest", s.UseRandScreensQuest);
    v.Bool(u"LastAssessmentTopic", s.LastAssessmentTopic);
    v.Bool(u"ShowCorrectAnswer", s.ShowCorrectAnswer);
    v.Bool(u"ProvideFeedback", s.ProvideFeedback);
    v.Bool(u"PrinterFriendly", s.PrinterFriendly);
    v.Text(u"AssmntFeedBackCorrect", s.AssmntFeedBackCorrect);
    v.Text(u"AssmntFeedBackWrong", s.AssmntFeedBackWrong);
    v.Text(u"AssmntFeedBackTryAgain", s.AssmntFeedBackTryAgain);
    v.Bool(u"SetTimeLimitPerQuestion", s.SetTimeLimitPerQuestion);
    v.Bool(u"ShowTimer", s.ShowTimer);
    v.Int(u"TimeLimitType", s.TimeLimitType);
    v.Int(u"TimeLimitEachQuestion", s.TimeLimitEachQuestion);
    v.Int(u"TimeLimitAllQuestions", s.TimeLimitAllQuestions);
    v.Bool(u"SetQuestionCountFromPool", s.SetQuestionCountFromPool);
    v.Int(u"QuestionCountFromPool", s.QuestionCountFromPool);
    v.Bool(u"SetPercentagePassMark", s.SetPercentagePassMark);
    v.Int(u"PercentagePassMark", s.PercentagePassMark);
    v.Bool(u"IncEvalBtn4Assessment", s.IncEvalBtn4Assessment);
    v.Bool(u"PresentRandomQuestions", s.PresentRandomQuestions);
    v.Bool(u"PresentRandomMultiChoice", s.PresentRandomMultiChoice);
    v.Bool(u"CreateFinalFeedbackScreen", s.CreateFinalFeedbackScreen);
    v.Bool(u"DisableNextBtn2", s.DisableNextBtn2);
    v.Bool(u"DisableBackBtn2", s.DisableBackBtn2);
    v.Bool(u"DisableMenuBtn2", s.DisableMenuBtn2);
    v.Bool(u"CreateObjectivePages", s.CreateObjectivePages);
    v.Bool(u"WarnInteractTooLow", s.WarnInteractTooLow);
    v.Int(u"ContentScreenCount", s.ContentScreenCount);
    v.Bool(u"ForceNewPage", s.ForceNewPage);
    v.Bool(u"UseSrcPageBreaks", s.UseSrcPageBreaks);
    v.Bool(u"UseSrcWordHeadings", s.UseSrcWordHeadings);
    v.Bool(u"LeftAlignBulletedLists", s.LeftAlignBulletedLists);
    v.Bool(u"LeftAlignNumberedLists", s.LeftAlignNumberedLists);
    v.Bool(u"ShowStartPage", s.ShowStartPage);
    v.Bool(u"RecordData", s.RecordData);
    v.Bool(u"SignIn", s.SignIn);
    v.Bool(u"MaySelfRegister", s.MaySelfRegister);
    v.Bool(u"UseSignInName", s.UseSignInName);
    v.Text(u"SignInName", s.SignInName);
    v.Bool(u"UseSignInID", s.UseSignInID);
    v.Text(u"SignInID", s.SignInID);
    v.Bool(u"UseSignInPassword", s.UseSignInPassword);
    v.Text(u"SignInPassword", s.SignInPassword);
    v.Bool(u"UseSendEmail", s.UseSendEmail);
    v.Text(u"EmailAddress", s.EmailAddress);
    v.Text(u"LANDbTableName", s.LANDbTableName);
    v.Bool(u"UseLANDbDSN", s.UseLANDbDSN);
    v.Text(u"LANDbDSN", s.LANDbDSN);
    v.Text(u"LANDbUID", s.LANDbUID);
    // The member holds the opened text. ProtectDefaultsSecret is applied on the way to the file
    // and OpenDefaultsSecret on the way back, both chosen by this one argument.
    v.Text(u"LANDbPassword", s.LANDbPassword, TextRule::Secret);
    v.Text(u"LANDbProvider", s.LANDbProvider);
    v.Text(u"LANDbDataSource", s.LANDbDataSource);
    v.Text(u"LANDbSundry", s.LANDbSundry, TextRule::Secret);
    v.Bool(u"Encoded", s.Encoded);
    v.Bool(u"UseASP", s.UseASP);
    // Three keys of one member: the last one read wins.
    v.Text(u"WebASPDbTableName", s.WebASPDbTableName);
    // On writing, all three keys receive the same text, so a file written here gives the same
    // table name whichever of them is read.
    v.Text(u"WebASPDbTableName3", s.WebASPDbTableName);
    v.Text(u"WebASPDbTableName4", s.WebASPDbTableName);
    v.Bool(u"UseWebDbASPDSN", s.UseWebDbASPDSN);
    v.Text(u"WebASPDbDSN", s.WebASPDbDSN);
    v.Text(u"WebASPDbUID", s.WebASPDbUID);
    v.Text(u"WebASPDbPassword", s.WebASPDbPassword, TextRule::Secret);
    v.Text(u"WebASPDbProvider", s.WebASPDbProvider);
    v.Text(u"WebASPDbDataSource", s.WebASPDbDataSource);
    v.Bool(u"UseWebASPDbRelativePath", s.UseWebASPDbRelativePath);
    v.Text(u"WebASPDbSundry", s.WebASPDbSundry, TextRule::Secret);
    v.Bool(u"PayPalIntegration", s.PayPalIntegration);
    v.Bool(u"PayPalAddDebugFiles", s.PayPalAddDebugFiles);
    v.Text(u"PayPalServerName", s.PayPalServerName);
    // 25, like the 2 and the 1 passed for two integer keys below, is what KeyReader assigns when
    // the key is absent; integer keys without such an argument fall back to 0. Writing does not
    // use these numbers.
    v.Int(u"PayPalPort", s.PayPalPort, 25);
    v.Int(u"PayPalEmailMechanism", s.PayPalEmailMechanism, 2);
    v.Bool(u"PayPalUseSSL", s.PayPalUseSSL);
    v.Bool(u"PayPalServerOutgoingAuthentication", s.PayPalServerOutgoingAuthentication);
    v.Text(u"PayPalUsername", s.PayPalUsername);
    v.Text(u"PayPalPassword", s.PayPalPassword, TextRule::Secret);
    v.Int(u"PayPalAuthenticationType", s.PayPalAuthenticationType, 1);
    v.Text(u"PayPalEmailAddress", s.PayPalEmailAddress);
    v.Text(u"PayPalReplytoAddress", s.PayPalReplytoAddress);
    v.Text(u"PayPalSubject", s.PayPalSubject);
    // An empty text does not survive a round trip: it is written as empty and comes back as the
    // built-in text.
    v.Text(u"PayPalDefaultEmail", s.PayPalDefaultEmail, TextRule::PurchaseEmail);
    v.Text(u"PayPalURL", s.PayPalURL);
    v.Text(u"WebPHPDbTableName", s.WebPHPDbTableName);
    v.Text(u"WebPHPDbType", s.WebPHPDbType);
    v.Text(u"WebPHPDbType4Publish", s.WebPHPDbType4Publish);
    v.Bool(u"UseWebPHPStandardParameters", s.UseWebPHPStandardParameters);
    v.Text(u"WebPHPServer", s.WebPHPServer);
    v.Text(u"WebPHPDatabase", s.WebPHPDatabase);
    v.Bool(u"UseWebPHPPersistence", s.UseWebPHPPersistence);
    v.Text(u"WebPHPUserID", s.WebPHPUserID);
    v.Text(u"WebPHPPassword", s.WebPHPPassword, TextRule::Secret);
    v.Text(u"WebPHPConnectionString", s.WebPHPConnectionString, TextRule::Secret);
    v.Bool(u"SCORM12", s.SCORM12);
    v.Bool(u"CreateZip", s.CreateZip);
    // This is the one key whose member survives a missing or empty value, so a name the caller set
    // before ReadDefaultsIni stays in force. It also means that an empty name in the file does not
    // clear one that the settings already hold.
    v.Text(u"InternationalProfileFilename", s.InternationalProfileFilename, TextRule::KeepWhenEmpty);
    v.Bool(u"PreviewUsingHTM", s.PreviewUsingHTM);
    v.Bool(u"PublishImagesAtStandardResolution", s.PublishImagesAtStandardResolution);
    v.Text(u"LastLibraryFilename", s.LastLibraryFilename);
}

// Reports no failures: an absent key yields its fallback, which looks the same as a stored value.
// Apart from the KeepWhenEmpty rule, members are overwritten rather than merged, so a flag that
// was TRUE before the read turns FALSE when its key is missing.
class KeyReader {
public:
    explicit KeyReader(const CString& path) : m_path(path) {}

    void Bool(const char16_t* key, BOOL& member) {
        CString value;
        GetPrivateProfileString(kDefaultsSection, key, u"", value, m_path);
        // Anything but the word TRUE, in upper or lower case, counts as FALSE, so a 1 or yes typed
        // into the file by hand switches nothing on.
        member = value.CompareNoCase(u"TRUE") == 0 ? TRUE : FALSE;
    }
    void Int(const char16_t* key, int& member, int missing = 0) {
        member = static_cast<int>(GetPrivateProfileInt(kDefaultsSection, key, missing, m_path));
    }
    void Colour(const char16_t* key, COLORREF& member) {
        // An absent key gives 0, which as a COLORREF is black.
        member = static_cast<COLORREF>(GetPrivateProfileInt(kDefaultsSection, key, 0, m_path));
    }
    void Text(const char16_t* key, CString& member, TextRule rule = TextRule::Plain,
              const char16_t* missing = u"") {
        CString value;
        GetPrivateProfileString(kDefaultsSection, key, missing, value, m_path);
        switch (rule) {
        case TextRule::Plain:
            member = value;
            break;
        case TextRule::Secret:
            member = OpenDefaultsSecret(value);
            break;
        case TextRule::KeepWhenEmpty:
            if (!value.IsEmpty()) {
                member = value;
            }
            break;
        case TextRule::PurchaseEmail:
            member = value.IsEmpty() ? BuiltInPurchaseEmail() : value;
            break;
        }
    }

private:
    CString m_path;
};

// Mirrors the parameters of KeyReader so that VisitDefaultsKeys compiles with either class; the
// unnamed parameters are the fallbacks, which have no use when storing. Members are only read
// here, although they arrive as non-const references.
class KeyWriter {
public:
    explicit KeyWriter(const CString& path) : m_path(path) {}
    bool Ok() const { return m_ok; }

    // Compares with 1 instead of testing for non-zero, so a member holding 2 or -1 is stored as
    // FALSE. Flags must be exactly TRUE or FALSE before writing.
    void Bool(const char16_t* key, BOOL& member) { Put(key, member == 1 ? u"TRUE" : u"FALSE"); }
    void Int(const char16_t* key, int& member, int = 0) {
        CString value;
        value.Format(u"%d", member);
        Put(key, value);
    }
    void Colour(const char16_t* key, COLORREF& member) {
        CString value;
        // The colour becomes one decimal number with red in the low byte: RGB(255, 0, 0) is stored
        // as 255 and RGB(0, 0, 255) as 16711680.
        value.Format(u"%d", static_cast<int>(member));
        Put(key, value);
    }
    void Text(const char16_t* key, CString& member, TextRule rule = TextRule::Plain, const char16_t* = u"") {
        Put(key, rule == TextRule::Secret ? ProtectDefaultsSecret(member) : member);
    }

private:
    void Put(const char16_t* key, const CString& value) {
        // After one failed write, m_ok turns the remaining calls into no-ops. Keys stored before
        // that stay in the file, so a failed save can leave new values beside old ones.
        if (m_ok && !WritePrivateProfileString(kDefaultsSection, key, value, m_path)) {
            m_ok = false;
        }
    }

    CString m_path;
    bool m_ok = true;
};
} // namespace

// This key is not in VisitDefaultsKeys, so ReadDefaultsIni and WriteDefaultsIni leave the flag
// alone and a caller has to handle it separately. A missing key reads as false.
bool ReadUseCustomised(const CString& iniPath) {
    CString value;
    GetPrivateProfileString(kDefaultsSection, u"UseCustomised", u"", value, iniPath);
    return value.CompareNoCase(u"TRUE") == 0;
}

BOOL WriteUseCustomised(const CString& iniPath, bool on) {
    return WritePrivateProfileString(kDefaultsSection, u"UseCustomised", on ? u"TRUE" : u"FALSE", iniPath);
}

void ReadDefaultsIni(CourseSettings& settings, const CString& iniPath) {
    KeyReader reader(iniPath);
    VisitDefaultsKeys(reader, settings);
    // Both assignments must follow the visit. Theme has its value from the file only then, and
    // ButtonTheme has no key of its own, so a button theme that differs from Theme is not kept
    // through a write and a read. Encoded is read like the other flags but ends as FALSE whatever
    // the file says, while WriteDefaultsIni stores its actual value.
    settings.ButtonTheme = settings.Theme;
    settings.Encoded = FALSE;
}

BOOL WriteDefaultsIni(const CourseSettings& settings, const CString& iniPath) {
    // VisitDefaultsKeys needs non-const members, so the const settings are copied first and the
    // visitor is given the copy.
    CourseSettings copy = settings;
    KeyWriter writer(iniPath);
    VisitDefaultsKeys(writer, copy);
    return writer.Ok() ? TRUE : FALSE;
}
} // namespace kv
