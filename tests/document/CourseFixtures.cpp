/*
 * Builds the documents, files and process conditions that document tests need, and compares the
 * results. One pair of functions fills a course with settings and screens that differ from the
 * defaults, and another pair reports as text what differs between two courses, with an empty
 * string for no difference. The usual path is to fill a document, save it, load it into a second
 * one and expect both reports to be empty, so a new setting belongs in the filling and in the
 * comparison. The remaining helpers write small media files, run code in a child process, limit
 * the size of files and take a snapshot of a folder.
 */
#include "CourseFixtures.h"

#include "TestKinds.h"
#include "objects/pictures/ComponentImage.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/base/files/UserFolders.h"
#include "platform/image/CxImage.h"
#include "shell/ProgramInfo.h"
#include "support/TempDir.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace kvtest {
namespace {
// Makes the folder with its parents and writes the bytes unchanged, replacing a file of the same
// name. The stream is a temporary that closes at the end of its statement, so the content is on
// disk before the path is returned and can be read or copied at once.
std::string MakeFile(const std::string& folder, const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}
} // namespace

// Puts a small text file in place of each built-in sound that is missing, so that saving a course
// finds something to copy. Sounds that exist are left alone, which lets every test call this again
// at no cost. The folder belongs to the program and not to a test's temporary folder, so the files
// stay for later runs.
void EnsureDefaultSounds() {
    const std::string folder =
        kv::PathJoin(kv::GetAppFolder(), u"source/publish/content/media/default_audio").ToUtf8();
    for (const char* name : {"ksv_caf.mp3", "ksv_waf.mp3", "ksv_again.mp3"}) {
        if (!std::filesystem::exists(folder + "/" + name)) {
            // The content names the file, for example "sound ksv_caf.mp3", so a test can tell from
            // a copy which sound it came from.
            MakeFile(folder, name, std::string("sound ") + name);
        }
    }
}

// Returns a new screen that belongs to the caller until it is handed to a document. The banner,
// the source document and the other arguments are the same for each screen, so two screens differ
// only in what the caller passes.
CMetaMPage* NewScreen(int id, const char* name, const char* key, int type) {
    return new CMetaMPage(id, name, u"banner", u"source.doc", 1, key, type, -1);
}

// Writes a real JPEG of 64 by 48 pixels for tests that need a picture the image code can decode,
// unlike the text files made by MakeFile. The seed changes the colours, so pictures with different
// seeds can be told apart. JPEG loses detail, so pixels read back are close to these values but
// need not be equal.
CString WritePhoto(const std::string& path, int seed) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    CxImage picture(64, 48, 24);
    for (long y = 0; y < 48; ++y) {
        for (long x = 0; x < 64; ++x) {
            // Red grows with x, green with y and blue with both. With seed 10 the pixel at x 5, y
            // 2 gets red 15, green 6 and blue 17. The remainder keeps a large seed within the
            // range of a colour byte.
            picture.SetPixelColor(x, y, RGB((x + seed) % 256, (y * 3) % 256, (x + y + seed) % 256));
        }
    }
    const CString file = CString::FromUtf8(path);
    picture.Save(file, CXIMAGE_FORMAT_JPG);
    return file;
}

// The picture is 60 wide and 40 high with its top at 100; only x varies, so several fit side by
// side without overlapping if their x values are at least 60 apart. With x 20 it covers 20 to 80.
// The caller owns it until it is added to a screen.
CComponentImage* NewPicture(const CString& file, int x, bool border) {
    auto* picture = new CComponentImage();
    picture->SetPosition(CRect(x, 100, x + 60, 140), TRUE);
    picture->SetImageFile(file);
    picture->SetBorder(border ? TRUE : FALSE);
    return picture;
}

// Lists the picture files of the main screens in the order of the screens and of their components.
// Popup, glossary and background screens are not visited, and a file used by two pictures appears
// twice.
std::vector<std::string> PictureFiles(CKestrovaDoc& doc) {
    std::vector<std::string> files;
    for (POSITION s = doc.Screens.GetHeadPosition(); s != nullptr;) {
        CMetaMPage* screen = doc.Screens.GetNext(s);
        for (POSITION c = screen->Components.GetHeadPosition(); c != nullptr;) {
            // GetNext both returns the component and moves the position on, so it must run exactly
            // once in each pass. Inside the cast it also runs for components that are not
            // pictures, for which the cast gives null.
            if (auto* picture = dynamic_cast<CComponentImage*>(screen->Components.GetNext(c))) {
                files.push_back(picture->GetImageFile().ToUtf8());
            }
        }
    }
    return files;
}

// Gives the settings values that differ from those of a fresh document, so one that saving or
// loading forgets comes back as its default and is named by DiffSettings. It works in two passes:
// a plain run over the members, then corrections for those that need a real file, a fixed value or
// a value agreeing with another. The second pass overwrites the first, so their order must stay.
// The document must be a fresh one, because flags are turned over and numbers are added to what is
// there.
void FillEveryStoredSetting(CKestrovaDoc& doc, const std::string& mediaFolder) {
    CKestrovaDoc& d = doc;
    // Texts carry the member's own name and a running number, flags are turned over, and numbers
    // get the running number added. Two texts exchanged by the writer and the reader would
    // therefore show, with the name of the member each one came from.
    d.CourseName = u"CourseName value 1";
    d.ShowCourseName = !d.ShowCourseName;
    d.CourseCode = u"CourseCode value 3";
    d.ShowCourseCode = !d.ShowCourseCode;
    d.CourseAuthor = u"CourseAuthor value 5";
    d.ShowCourseAuthor = !d.ShowCourseAuthor;
    d.CourseDate = u"CourseDate value 7";
    d.ShowCourseDate = !d.ShowCourseDate;
    d.CourseDescription = u"CourseDescription value 9";
    d.ShowCourseDescription = !d.ShowCourseDescription;
    d.MetadataKeywords = u"MetadataKeywords value 11";
    d.MetadataOrganization = u"MetadataOrganization value 12";
    d.MetadataAddress = u"MetadataAddress value 13";
    d.MetadataTelephone = u"MetadataTelephone value 14";
    d.MetadataEmail = u"MetadataEmail value 15";
    d.MetadataCatalog = u"MetadataCatalog value 16";
    d.MetadataEntry = u"MetadataEntry value 17";
    d.MetadataCost = !d.MetadataCost;
    d.MetadataRightsRestricted = !d.MetadataRightsRestricted;
    d.MetadataRights = u"MetadataRights value 20";
    d.MetadataVersion = u"MetadataVersion value 21";
    d.MetadataOrganizationTitle = u"MetadataOrganizationTitle value 22";
    d.MetadataItemTitle = u"MetadataItemTitle value 23";
    // Adding to the default instead of assigning makes sure that the result differs from it,
    // whatever the default is. A default of 0 would become 24 here.
    d.MetadataLanguage = d.MetadataLanguage + 24;
    d.MetadataStatus = d.MetadataStatus + 25;
    d.MetadataPurpose = d.MetadataPurpose + 26;
    d.MetadataType = d.MetadataType + 27;
    d.Theme = u"Theme value 28";
    d.LockTheme = !d.LockTheme;
    d.AutoNavButtonSize = !d.AutoNavButtonSize;
    d.AutoSundryButtonSize = !d.AutoSundryButtonSize;
    d.NavButtonScale = d.NavButtonScale + 32;
    d.SundryButtonScale = d.SundryButtonScale + 33;
    d.UseElementThemes = !d.UseElementThemes;
    d.TopBarTheme = u"TopBarTheme value 35";
    d.NavigationBarTheme = u"NavigationBarTheme value 36";
    d.BackgroundTheme = u"BackgroundTheme value 37";
    d.ButtonTheme = u"ButtonTheme value 38";
    d.UseCustomBackground = !d.UseCustomBackground;
    d.BgColor = d.BgColor + 40;
    // Only a placeholder: the save copies media files, so this and the other file settings get the
    // path of an existing file in the second pass.
    d.BgImage = u"BgImage value 41";
    d.UseBgImgTile = !d.UseBgImgTile;
    d.Logo = !d.Logo;
    d.LogoImage = u"LogoImage value 44";
    d.SwapTopAndNavigationBars = !d.SwapTopAndNavigationBars;
    d.HideTopBar = !d.HideTopBar;
    d.RemoveTopBarSpace = !d.RemoveTopBarSpace;
    d.HideNavigationBar = !d.HideNavigationBar;
    d.RemoveNavigationBarSpace = !d.RemoveNavigationBarSpace;
    d.BackgroundAudio = !d.BackgroundAudio;
    d.LoopBackgroundAudio = !d.LoopBackgroundAudio;
    d.BackgroundAudioFile = u"BackgroundAudioFile value 52";
    d.TemplateType = d.TemplateType + 53;
    // Six font records of six members each. The numbers start at 54 and go up by 6 from one record
    // to the next, so record 5 begins at 84, and a value read into the wrong record shows by its
    // number.
    d.FontName[0] = u"FontName0 value 54";
    d.FontSize[0] = d.FontSize[0] + 55;
    d.FontColor[0] = d.FontColor[0] + 56;
    d.FontFamily[0] = u"FontFamily0 value 57";
    d.FontSizePoints[0] = u"FontSizePoints0 value 58";
    d.FontWeight[0] = u"FontWeight0 value 59";
    d.FontName[1] = u"FontName1 value 60";
    d.FontSize[1] = d.FontSize[1] + 61;
    d.FontColor[1] = d.FontColor[1] + 62;
    d.FontFamily[1] = u"FontFamily1 value 63";
    d.FontSizePoints[1] = u"FontSizePoints1 value 64";
    d.FontWeight[1] = u"FontWeight1 value 65";
    d.FontName[2] = u"FontName2 value 66";
    d.FontSize[2] = d.FontSize[2] + 67;
    d.FontColor[2] = d.FontColor[2] + 68;
    d.FontFamily[2] = u"FontFamily2 value 69";
    d.FontSizePoints[2] = u"FontSizePoints2 value 70";
    d.FontWeight[2] = u"FontWeight2 value 71";
    d.FontName[3] = u"FontName3 value 72";
    d.FontSize[3] = d.FontSize[3] + 73;
    d.FontColor[3] = d.FontColor[3] + 74;
    d.FontFamily[3] = u"FontFamily3 value 75";
    d.FontSizePoints[3] = u"FontSizePoints3 value 76";
    d.FontWeight[3] = u"FontWeight3 value 77";
    d.FontName[4] = u"FontName4 value 78";
    d.FontSize[4] = d.FontSize[4] + 79;
    d.FontColor[4] = d.FontColor[4] + 80;
    d.FontFamily[4] = u"FontFamily4 value 81";
    d.FontSizePoints[4] = u"FontSizePoints4 value 82";
    d.FontWeight[4] = u"FontWeight4 value 83";
    d.FontName[5] = u"FontName5 value 84";
    d.FontSize[5] = d.FontSize[5] + 85;
    d.FontColor[5] = d.FontColor[5] + 86;
    d.FontFamily[5] = u"FontFamily5 value 87";
    d.FontSizePoints[5] = u"FontSizePoints5 value 88";
    d.FontWeight[5] = u"FontWeight5 value 89";
    // Both character sets are replaced further down, because a loaded course has UTF-8 there and
    // this text would not survive.
    d.Charset = u"Charset value 90";
    d.RightToLeft = !d.RightToLeft;
    d.GraphicSize = d.GraphicSize + 92;
    d.IncludeSourceDocGraphics = !d.IncludeSourceDocGraphics;
    d.AddBorderToImages = !d.AddBorderToImages;
    d.ImageBorderType = d.ImageBorderType + 95;
    d.AutoGenerateGraphics = !d.AutoGenerateGraphics;
    d.UseColorPhotos = !d.UseColorPhotos;
    d.UseBWPhotos = !d.UseBWPhotos;
    d.UsePhotoObjects = !d.UsePhotoObjects;
    d.UseClipArt = !d.UseClipArt;
    d.UseRandomlyDisplayMatchingGraphics = !d.UseRandomlyDisplayMatchingGraphics;
    d.UsePrioritiseGraphicsCategories = !d.UsePrioritiseGraphicsCategories;
    d.UseProgressBar = !d.UseProgressBar;
    d.TimeBetweenScreens = d.TimeBetweenScreens + 106;
    d.McToggleType = d.McToggleType + 107;
    d.DelayNextButton = !d.DelayNextButton;
    d.NextButtonDelay = u"NextButtonDelay value 109";
    d.CompleteTopicsInOrder = !d.CompleteTopicsInOrder;
    d.NoNextAtTopicEnd = !d.NoNextAtTopicEnd;
    d.NextButtonDelayTimer = !d.NextButtonDelayTimer;
    d.NextButtonTimerRight = d.NextButtonTimerRight + 113;
    d.NextButtonTimerTop = d.NextButtonTimerTop + 114;
    d.MainMenuOnlyList = !d.MainMenuOnlyList;
    d.HideMainMenuImages = !d.HideMainMenuImages;
    d.UseGlossaryButton = !d.UseGlossaryButton;
    d.HelpAsPopup = !d.HelpAsPopup;
    d.HelpFromScreen = !d.HelpFromScreen;
    d.UseHelp = !d.UseHelp;
    d.UseButtonTable = !d.UseButtonTable;
    d.NavButtonSize = d.NavButtonSize + 123;
    d.SundryButtonSize = d.SundryButtonSize + 124;
    d.DisableDoneUntilAttempt = !d.DisableDoneUntilAttempt;
    d.DisableDoneUntilAttemptTest = !d.DisableDoneUntilAttemptTest;
    d.QuestResponse = d.QuestResponse + 127;
    d.NumberOfAttempts = d.NumberOfAttempts + 128;
    d.NumberOfAssessmentAttempts = d.NumberOfAssessmentAttempts + 129;
    d.UseQuestFeedback = !d.UseQuestFeedback;
    d.FeedBackCorrect = u"FeedBackCorrect value 131";
    d.FeedBackWrong = u"FeedBackWrong value 132";
    d.FeedBackTryAgain = u"FeedBackTryAgain value 133";
    d.DisableNextBtn = !d.DisableNextBtn;
    d.IncEvalBtn = !d.IncEvalBtn;
    d.OutlineActive = !d.OutlineActive;
    d.OutlineLabel = u"OutlineLabel value 137";
    d.OutlineFontName = u"OutlineFontName value 138";
    d.OutlineFontWeight = u"OutlineFontWeight value 139";
    d.OutlineFontSize = d.OutlineFontSize + 140;
    d.OutlineFontColor = d.OutlineFontColor + 141;
    d.OutlineFontFamily = u"OutlineFontFamily value 142";
    d.OutlineCharset = u"OutlineCharset value 143";
    d.OutlineLeft = d.OutlineLeft + 144;
    d.OutlineTop = d.OutlineTop + 145;
    d.OutlineWidth = d.OutlineWidth + 146;
    d.OutlineHeight = d.OutlineHeight + 147;
    d.OutlineCloseOnSelect = !d.OutlineCloseOnSelect;
    d.OutlineButton = !d.OutlineButton;
    d.OutlineHideInAssessment = !d.OutlineHideInAssessment;
    d.AutoCreateDragDropQuest = !d.AutoCreateDragDropQuest;
    d.DragDropQuestInterval = d.DragDropQuestInterval + 152;
    d.DragDropQuestWordCount = d.DragDropQuestWordCount + 153;
    d.UseRandScreensQuest = !d.UseRandScreensQuest;
    d.AutoCreateDropdownQuest = !d.AutoCreateDropdownQuest;
    // The top and bottom panels have the same members, and each number for the bottom is 15 higher
    // than its counterpart here: the background colours use 159 and 174, the first texts 168 and
    // 183. Panels mixed up by the reader are noticed that way.
    d.TopPanelUseBgColor = !d.TopPanelUseBgColor;
    d.TopPanelUseBgImage = !d.TopPanelUseBgImage;
    d.TopPanelBgRepeat = !d.TopPanelBgRepeat;
    d.TopPanelBgColor = d.TopPanelBgColor + 159;
    d.TopPanelOption = d.TopPanelOption + 160;
    d.TopPanelBgImage = u"TopPanelBgImage value 161";
    d.TopPanelBorder = !d.TopPanelBorder;
    d.TopPanelBorderWidth = d.TopPanelBorderWidth + 163;
    d.TopPanelValue1 = d.TopPanelValue1 + 164;
    d.TopPanelValue2 = d.TopPanelValue2 + 165;
    d.TopPanelValue3 = d.TopPanelValue3 + 166;
    d.TopPanelValue4 = d.TopPanelValue4 + 167;
    d.TopPanelText1 = u"TopPanelText1 value 168";
    d.TopPanelText2 = u"TopPanelText2 value 169";
    d.TopPanelText3 = u"TopPanelText3 value 170";
    d.BottomPanelUseBgColor = !d.BottomPanelUseBgColor;
    d.BottomPanelUseBgImage = !d.BottomPanelUseBgImage;
    d.BottomPanelBgRepeat = !d.BottomPanelBgRepeat;
    d.BottomPanelBgColor = d.BottomPanelBgColor + 174;
    d.BottomPanelOption = d.BottomPanelOption + 175;
    d.BottomPanelBgImage = u"BottomPanelBgImage value 176";
    d.BottomPanelBorder = !d.BottomPanelBorder;
    d.BottomPanelBorderWidth = d.BottomPanelBorderWidth + 178;
    d.BottomPanelValue1 = d.BottomPanelValue1 + 179;
    d.BottomPanelValue2 = d.BottomPanelValue2 + 180;
    d.BottomPanelValue3 = d.BottomPanelValue3 + 181;
    d.BottomPanelValue4 = d.BottomPanelValue4 + 182;
    d.BottomPanelText1 = u"BottomPanelText1 value 183";
    d.BottomPanelText2 = u"BottomPanelText2 value 184";
    d.BottomPanelText3 = u"BottomPanelText3 value 185";
    d.ShowQBar = !d.ShowQBar;
    d.QBarStyle = u"QBarStyle value 187";
    d.QBarUseBgColor = !d.QBarUseBgColor;
    d.QBarUseBgImage = !d.QBarUseBgImage;
    d.QBarBgColor = d.QBarBgColor + 190;
    d.QBarOption = d.QBarOption + 191;
    d.QBarBgImage = u"QBarBgImage value 192";
    d.LastAssessmentTopic = !d.LastAssessmentTopic;
    d.ShowCorrectAnswer = !d.ShowCorrectAnswer;
    d.ProvideFeedback = !d.ProvideFeedback;
    d.AssmntFeedBackCorrect = u"AssmntFeedBackCorrect value 196";
    d.AssmntFeedBackWrong = u"AssmntFeedBackWrong value 197";
    d.AssmntFeedBackTryAgain = u"AssmntFeedBackTryAgain value 198";
    d.SetTimeLimitPerQuestion = !d.SetTimeLimitPerQuestion;
    d.ShowTimer = !d.ShowTimer;
    d.TimeLimitType = d.TimeLimitType + 201;
    // The two time limits get different offsets, 202 and 203, and neighbouring numbers like these
    // are what reveals two fields read in the wrong order.
    d.TimeLimitEachQuestion = d.TimeLimitEachQuestion + 202;
    d.TimeLimitAllQuestions = d.TimeLimitAllQuestions + 203;
    d.SetQuestionCountFromPool = !d.SetQuestionCountFromPool;
    d.QuestionCountFromPool = d.QuestionCountFromPool + 205;
    d.SetPercentagePassMark = !d.SetPercentagePassMark;
    d.PercentagePassMark = d.PercentagePassMark + 207;
    d.IncEvalBtn4Assessment = !d.IncEvalBtn4Assessment;
    d.PresentRandomQuestions = !d.PresentRandomQuestions;
    d.PresentRandomMultiChoice = !d.PresentRandomMultiChoice;
    d.CreateFinalFeedbackScreen = !d.CreateFinalFeedbackScreen;
    d.DisableNextBtn2 = !d.DisableNextBtn2;
    d.DisableBackBtn2 = !d.DisableBackBtn2;
    d.DisableMenuBtn2 = !d.DisableMenuBtn2;
    d.AutoProgressTest = !d.AutoProgressTest;
    d.PrinterFriendly = !d.PrinterFriendly;
    d.CreateObjectivePages = !d.CreateObjectivePages;
    d.WarnInteractTooLow = !d.WarnInteractTooLow;
    d.ContentScreenCount = d.ContentScreenCount + 219;
    d.ForceNewPage = !d.ForceNewPage;
    d.UseSrcPageBreaks = !d.UseSrcPageBreaks;
    d.UseSrcWordHeadings = !d.UseSrcWordHeadings;
    d.LeftAlignBulletedLists = !d.LeftAlignBulletedLists;
    d.LeftAlignNumberedLists = !d.LeftAlignNumberedLists;
    d.ShowStartPage = !d.ShowStartPage;
    d.SetExpiryDate = !d.SetExpiryDate;
    d.ExpiryMessage = u"ExpiryMessage value 227";
    d.RecordData = !d.RecordData;
    d.SignIn = !d.SignIn;
    d.MaySelfRegister = !d.MaySelfRegister;
    d.UseSignInName = !d.UseSignInName;
    d.SignInName = u"SignInName value 232";
    d.UseSignInID = !d.UseSignInID;
    d.SignInID = u"SignInID value 234";
    d.UseSignInPassword = !d.UseSignInPassword;
    d.SignInPassword = u"SignInPassword value 236";
    d.UseSendEmail = !d.UseSendEmail;
    d.EmailAddress = u"EmailAddress value 238";
    d.AllowResume = !d.AllowResume;
    d.LANDbTableName = u"LANDbTableName value 240";
    d.UseLANDbDSN = !d.UseLANDbDSN;
    d.LANDbDSN = u"LANDbDSN value 242";
    d.LANDbUID = u"LANDbUID value 243";
    // This and the other three passwords get a second value below. They are stored protected,
    // unlike the plain texts around them, so comparing them needs the same key at saving and
    // loading.
    d.LANDbPassword = u"LANDbPassword value 244";
    d.LANDbProvider = u"LANDbProvider value 245";
    d.LANDbDataSource = u"LANDbDataSource value 246";
    d.LANDbSundry = u"LANDbSundry value 247";
    d.LANDbTable2Name = u"LANDbTable2Name value 248";
    // Turned over like its neighbours, then set to FALSE in the second pass, since a loaded course
    // has FALSE here whatever was saved.
    d.Encoded = !d.Encoded;
    d.UseASP = !d.UseASP;
    d.WebASPDbTableName = u"WebASPDbTableName value 251";
    d.UseWebDbASPDSN = !d.UseWebDbASPDSN;
    d.WebASPDbDSN = u"WebASPDbDSN value 253";
    d.WebASPDbUID = u"WebASPDbUID value 254";
    d.WebASPDbPassword = u"WebASPDbPassword value 255";
    d.WebASPDbProvider = u"WebASPDbProvider value 256";
    d.WebASPDbDataSource = u"WebASPDbDataSource value 257";
    d.UseWebASPDbRelativePath = !d.UseWebASPDbRelativePath;
    d.WebASPDbSundry = u"WebASPDbSundry value 259";
    d.WebDbTable3Name = u"WebDbTable3Name value 260";
    d.WebDbTable4Name = u"WebDbTable4Name value 261";
    d.PayPalIntegration = !d.PayPalIntegration;
    d.PayPalAddDebugFiles = !d.PayPalAddDebugFiles;
    d.PayPalServerName = u"PayPalServerName value 264";
    d.PayPalPort = d.PayPalPort + 265;
    d.PayPalEmailMechanism = d.PayPalEmailMechanism + 266;
    d.PayPalUseSSL = !d.PayPalUseSSL;
    d.PayPalServerOutgoingAuthentication = !d.PayPalServerOutgoingAuthentication;
    d.PayPalUsername = u"PayPalUsername value 269";
    d.PayPalPassword = u"PayPalPassword value 270";
    d.PayPalAuthenticationType = d.PayPalAuthenticationType + 271;
    d.PayPalEmailAddress = u"PayPalEmailAddress value 272";
    d.PayPalReplytoAddress = u"PayPalReplytoAddress value 273";
    d.PayPalSubject = u"PayPalSubject value 274";
    d.PayPalDefaultEmail = u"PayPalDefaultEmail value 275";
    d.PayPalURL = u"PayPalURL value 276";
    d.WebPHPDbTableName = u"WebPHPDbTableName value 277";
    d.UseWebPHPStandardParameters = !d.UseWebPHPStandardParameters;
    d.WebPHPDbType = u"WebPHPDbType value 279";
    d.WebPHPDbType4Publish = u"WebPHPDbType4Publish value 280";
    d.WebPHPServer = u"WebPHPServer value 282";
    d.WebPHPDatabase = u"WebPHPDatabase value 283";
    d.UseWebPHPPersistence = !d.UseWebPHPPersistence;
    d.WebPHPUserID = u"WebPHPUserID value 285";
    d.WebPHPPassword = u"WebPHPPassword value 286";
    d.WebPHPConnectionString = u"WebPHPConnectionString value 287";
    d.WebDbTable2Name = u"WebDbTable2Name value 288";
    d.TrackingURL = u"TrackingURL value 289";
    d.AppName = u"AppName value 290";
    d.AppContactEmail = u"AppContactEmail value 291";
    d.AppNotes = u"AppNotes value 292";
    d.AppIconFile = u"AppIconFile value 293";
    d.AppSplashFile = u"AppSplashFile value 294";
    d.AppNoProcessing = !d.AppNoProcessing;
    d.AppAndroid = !d.AppAndroid;
    d.AppIOS = !d.AppIOS;
    d.AppDirectDownload = !d.AppDirectDownload;
    d.AppGooglePlay = !d.AppGooglePlay;
    d.AppDescription = u"AppDescription value 300";
    d.AppScreenshot1 = u"AppScreenshot1 value 301";
    d.AppScreenshot2 = u"AppScreenshot2 value 302";
    d.SCORM12 = !d.SCORM12;
    d.CreateZip = !d.CreateZip;
    d.ScormExit12 = u"ScormExit12 value 305";
    d.ScormExit2004 = u"ScormExit2004 value 306";
    d.LmsCompatibility = u"LmsCompatibility value 307";
    d.LmsScorm = !d.LmsScorm;
    d.LmsVorlani = !d.LmsVorlani;
    d.VorlaniLessonFolder = u"VorlaniLessonFolder value 310";
    d.StandaloneUseDefaultFolder = !d.StandaloneUseDefaultFolder;
    d.StandalonePublishFolder = u"StandalonePublishFolder value 312";
    d.LanUseDefaultFolder = !d.LanUseDefaultFolder;
    d.LanPublishFolder = u"LanPublishFolder value 314";
    d.WebUseDefaultFolder = !d.WebUseDefaultFolder;
    d.WebPublishFolder = u"WebPublishFolder value 316";
    d.LmsUseDefaultFolder = !d.LmsUseDefaultFolder;
    d.LmsPublishFolder = u"LmsPublishFolder value 318";
    d.LmsOpensNewWindow = !d.LmsOpensNewWindow;
    d.MultipleTopicCourse = !d.MultipleTopicCourse;
    d.SourceDocument = u"SourceDocument value 321";
    d.QuestionsAssessable = !d.QuestionsAssessable;
    d.AutoProgressOnDone = !d.AutoProgressOnDone;
    d.AutoProgressOnDoneTest = !d.AutoProgressOnDoneTest;
    d.LmsProtectPassedStatus = !d.LmsProtectPassedStatus;
    d.TestingMode = !d.TestingMode;
    d.KenBurnsRandom = !d.KenBurnsRandom;
    d.KenBurnsEvery = d.KenBurnsEvery + 330;
    d.KenBurnsZoomIn = !d.KenBurnsZoomIn;
    d.KenBurnsZoomOut = !d.KenBurnsZoomOut;
    d.KenBurnsPan = !d.KenBurnsPan;
    d.KenBurnsFadeIn = !d.KenBurnsFadeIn;
    d.KenBurnsGrow = !d.KenBurnsGrow;
    d.LastLibraryFilename = u"LastLibraryFilename value 336";
    d.UseSourceDocumentFonts = !d.UseSourceDocumentFonts;
    d.KeepClassicTextboxes = !d.KeepClassicTextboxes;
    // Loading makes this width the page width of the whole program. A test that loads such a
    // course must set the size back, as the course file fixture does in TearDown.
    d.CourseWidth = d.CourseWidth + 339;
    d.CourseHeight = d.CourseHeight + 340;
    d.DeviceName = u"DeviceName value 341";
    d.ShowCourseNameOnTopBar = !d.ShowCourseNameOnTopBar;
    d.ShowBannerNames = !d.ShowBannerNames;
    d.BarOption1 = !d.BarOption1;
    d.BarOption2 = !d.BarOption2;
    d.BgImageAsIs = !d.BgImageAsIs;
    d.BgImageResize = !d.BgImageResize;
    d.BgImageCenter = !d.BgImageCenter;
    d.Accessibility = !d.Accessibility;
    d.AccessibilityLanguage = u"AccessibilityLanguage value 350";
    d.AccessibilityTitle = u"AccessibilityTitle value 351";
    d.KeyboardHighlights = !d.KeyboardHighlights;
    d.HighlightColor = d.HighlightColor + 353;
    d.HighlightThickness = d.HighlightThickness + 354;
    d.ProgressBarVertical = !d.ProgressBarVertical;
    d.ShowProgressCounter = !d.ShowProgressCounter;
    d.ProgressBarStyle = u"ProgressBarStyle value 357";
    d.ProgressBarMoveType = !d.ProgressBarMoveType;
    d.QBarHeight = d.QBarHeight + 359;
    d.EnableAutoBackup = !d.EnableAutoBackup;
    d.LimitBackups = !d.LimitBackups;
    d.BackupLimit = d.BackupLimit + 362;

    // Values the loader turns into others, kept consistent with what it makes of them.
    d.Charset = kv::kUtf8Charset;
    // A loaded course names UTF-8 here, so another value would be reported as a difference
    // although nothing was lost.
    d.OutlineCharset = kv::kUtf8Charset;
    d.Encoded = FALSE;
    d.QuestionsAssessable = FALSE;
    // A fixed moment, in seconds since 1970, rather than the current time, so that repeated runs
    // store the same date.
    d.ExpiryDate = CTime(1400000000);
    // Higher than the ids 1 to 9 that AddScreensOfEveryList gives to its screens, so the next id
    // stays free when both functions fill the same document.
    d.NextScreenId = 41;
    d.NextTextboxNumber = 17;
    d.ImportAllowed = FALSE;
    // The value is above 32767, so it would come back negative if it passed through a signed
    // 16-bit number on the way.
    d.SpellLanguage = 32958;

    // Makes a file whose content is "media " and its name, and returns the path. The files have to
    // exist because saving copies them into the project folder. Names must not repeat, since a
    // second file of the same name would replace the first.
    auto media = [&](const char* name) {
        return CString(MakeFile(mediaFolder, name, std::string("media ") + name));
    };
    // The space and the capitals are there on purpose: the name that the copy gets depends on
    // them, and the course file tests check it.
    d.BgImage = media("Back Ground.png");
    d.LogoImage = media("logo.jpg");
    d.BackgroundAudioFile = media("music.mp3");
    d.TopPanelBgImage = media("top.png");
    d.BottomPanelBgImage = media("bottom.png");
    d.QBarBgImage = media("qbar.png");
    d.AppIconFile = media("icon.png");
    d.AppSplashFile = media("splash.png");
    d.AppScreenshot1 = media("shot1.png");
    d.AppScreenshot2 = media("shot2.png");
    // Four different texts, so that a password stored in another one's place is noticed.
    d.LANDbPassword = u"lan secret";
    d.WebASPDbPassword = u"asp secret";
    d.PayPalPassword = u"mail secret";
    d.WebPHPPassword = u"php secret";

    // Gives the buttons different values from their index. Button 4 is in use, has image mode 0,
    // the rectangle 4, 8, 104, 54 and option 5; buttons 0, 3, 6 and so on are not in use, so both
    // states are stored.
    for (int i = 0; i < kv::kNavButtonCount; ++i) {
        NavButton& b = d.Buttons[static_cast<size_t>(i)];
        b.Label = CString::Formatted(u"Button %d", i);
        b.Use = i % 3 != 0;
        b.ImageMode = i % 2;
        b.Rect = RECT{i, 2 * i, 100 + i, 50 + i};
        b.Option = i + 1;
    }
    // One button gets pictures of its own. This comes after the loop, which might have switched
    // the button off and would replace the settings made here.
    NavButton& own = d.Buttons[kv::kBtnMenu];
    own.Use = TRUE;
    // Needed for the pictures below to be stored at all: a button that uses the theme's picture
    // loses its own path on saving.
    own.UseThemeImage = FALSE;
    own.Image = media("menu.png");
    own.ImageOver = media("menu_over.png");
    // Left empty beside two pictures that are set, so a missing picture is stored and loaded too.
    own.ImageInactive = CString();
    // These two mirror other settings and have to agree with them. The first must come after the
    // loop, because only there is it decided whether the button is in use.
    d.BarsMoved = d.Buttons[kv::kBtnGrow].Use;
    d.ProgressBarVerticalShown = d.ProgressBarVertical;

    // The sounds get different mixtures of the default flag, the switch and the file: the first
    // has its own file in use, the wrong-answer sound has a file while its default flag is left
    // alone, and the try-again sound gives up the default without naming a file. A reader that
    // works one of the three out from the others would fail on some of them.
    d.AudioCorrectUseDefault = FALSE;
    d.AudioCorrectOn = TRUE;
    d.AudioCorrectFile = media("Right Answer.MP3");
    d.AudioWrongOn = TRUE;
    d.AudioWrongFile = media("wrong.mp3");
    d.AudioTryAgainUseDefault = FALSE;
    d.AssessmentAudioCorrectOn = TRUE;
    d.AssessmentAudioWrongUseDefault = FALSE;
    d.AssessmentAudioTryAgainOn = TRUE;
    d.AssessmentAudioTryAgainFile = media("again.mp3");

    // Emptied first so that exactly these two names are in the list, whatever a fresh document
    // starts with. The lists after it are only added to.
    d.GraphicsCategories.RemoveAll();
    d.GraphicsCategories.AddTail(u"Nature");
    d.GraphicsCategories.AddTail(u"People");
    d.PriorityGraphicsCategories.AddTail(u"Education");
    // Only paths are stored here; no such documents are made.
    d.GlossaryDocuments.AddTail(u"/docs/glossary one.docx");
    d.GlossaryDocuments.AddTail(u"/docs/glossary two.docx");
    d.DatabaseBranches = {u"branch-a", u"branch-b"};
    // This option is not among the older settings in the file but follows the screens, so it tests
    // the end of the format as well.
    d.AutoProgressAfterFeedback = !d.AutoProgressAfterFeedback;
    // The topics are made with new and handed to the list. DiffSettings does not name them, so a
    // test that cares must compare them itself.
    d.ImportTopics.AddTail(new CTopic(u"1", u"Topic one", u"Banner one", u"one.docx", u"TRUE"));
    d.ImportTopics.AddTail(new CTopic(u"2", u"Topic two", u"Banner two", u"two.docx", u"FALSE"));
}

// Puts three screens in each of the main, popup and glossary lists, with ids 1 to 9, and adds a
// background screen. Number, order and content differ between the screens, so a screen that lands
// in the wrong list or place is found by DiffScreens. The document's lists should be empty before,
// since the question is added to whichever main screen comes first.
void AddScreensOfEveryList(CKestrovaDoc& doc) {
    int id = 1;
    // Adds n shapes and then the values that a screen holds besides its components. It must run
    // after the screen has its name, which goes into the captions.
    auto fill = [&](CMetaMPage* s, int n) {
        for (int i = 0; i < n; ++i) {
            auto* shape = new TestShape;
            // Position and colour follow from the index: shape 2 covers 20, 40 to 120, 90 and has
            // the colour 2, 4, 6. Shapes that changed places would differ in both.
            shape->SetRect(CRect(10 * i, 20 * i, 10 * i + 100, 20 * i + 50));
            shape->colour = RGB(i, 2 * i, 3 * i);
            // The caption names the screen and the index, for example "Screen 4 shape 0", so a
            // shape that was loaded into another screen can be traced back.
            shape->caption = CString::Formatted(u"%s shape %d", s->Name, i);
            s->AddComponent(shape);
        }
        s->SearchWords = {u"alpha", u"beta"};
        // One branch has two targets and the other an empty list, so both a filled and an empty
        // inner list have to be read correctly.
        s->Branches = {BranchRecord{1, u"1", 1, {1, 2}}, BranchRecord{0, u"2", 2, {}}};
        s->MainMenu = 2;
        s->MenuBuilt = 1;
    };
    // One row for each list, in the order main, popup, glossary, which is also the order of the
    // outer loop below.
    const char* keys[3][3] = {{"1", "2", "2_1"}, {"P1", "P2", "P3"}, {"G1", "G2", "G3"}};
    for (int list = 0; list < 3; ++list) {
        for (int i = 0; i < 3; ++i) {
            CMetaMPage* s =
                NewScreen(id, CString::Formatted(u"Screen %d", id).ToUtf8().c_str(), keys[list][i]);
            ++id;
            // The three screens of a list get 2, 3 and 4 shapes, so a number of components read
            // from the wrong screen does not fit.
            fill(s, 2 + i);
            // The two flags choose the list: neither for the main screens, the first for popups
            // and the second for the glossary.
            doc.AddScreen(s, nullptr, list == 1, list == 2);
        }
    }
    // A question with its own sounds on the first main screen.
    auto* question = new TestQuestion(3);
    // Contains braces and a backslash, as rich text does, so these characters have to pass through
    // saving unchanged.
    question->questionText = u"{\\rtf1 Which?}";
    question->correctFeedback = u"Yes";
    question->wrongFeedback = u"No";
    // Added after the two shapes that fill gave this screen, so the question is its third
    // component and another kind of record follows the shapes.
    doc.Screens.GetHead()->AddComponent(question);
    // The document makes this screen itself and keeps it outside the three lists, which is why
    // DiffScreens compares it separately. One part is enough to show that its components are
    // stored.
    CMetaMPage* background = doc.CreateDefaultBackgroundScreen();
    auto* bar = new TestPart(39);
    bar->part = 10;
    bar->SetRect(CRect(0, 0, 1008, 60));
    background->AddComponent(bar);
}

// Returns the names of the settings that differ, each followed by a space, or an empty string when
// the two are equal. Tests compare the result with "", so a failure prints the names at once.
std::string DiffSettings(const CourseSettings& a, const CourseSettings& b) {
    std::string out;
// The macro writes each member once and uses it both for the comparison and, turned into text, for
// the report. It needs only operator== of the member's type, and it is undefined again after the
// last use so that it does not reach further code.
#define KV_DIFF(member)                                                                                      \
    if (!(a.member == b.member)) {                                                                           \
        out += #member " ";                                                                                  \
    }
    // The entries follow the order in which FillEveryStoredSetting sets the members, which makes
    // it easy to see whether a new setting is in both places.
    KV_DIFF(CourseName);
    KV_DIFF(ShowCourseName);
    KV_DIFF(CourseCode);
    KV_DIFF(ShowCourseCode);
    KV_DIFF(CourseAuthor);
    KV_DIFF(ShowCourseAuthor);
    KV_DIFF(CourseDate);
    KV_DIFF(ShowCourseDate);
    KV_DIFF(CourseDescription);
    KV_DIFF(ShowCourseDescription);
    KV_DIFF(MetadataKeywords);
    KV_DIFF(MetadataOrganization);
    KV_DIFF(MetadataAddress);
    KV_DIFF(MetadataTelephone);
    KV_DIFF(MetadataEmail);
    KV_DIFF(MetadataCatalog);
    KV_DIFF(MetadataEntry);
    KV_DIFF(MetadataCost);
    KV_DIFF(MetadataRightsRestricted);
    KV_DIFF(MetadataRights);
    KV_DIFF(MetadataVersion);
    KV_DIFF(MetadataOrganizationTitle);
    KV_DIFF(MetadataItemTitle);
    KV_DIFF(MetadataLanguage);
    KV_DIFF(MetadataStatus);
    KV_DIFF(MetadataPurpose);
    KV_DIFF(MetadataType);
    KV_DIFF(Theme);
    KV_DIFF(LockTheme);
    KV_DIFF(AutoNavButtonSize);
    KV_DIFF(AutoSundryButtonSize);
    KV_DIFF(NavButtonScale);
    KV_DIFF(SundryButtonScale);
    KV_DIFF(UseElementThemes);
    KV_DIFF(TopBarTheme);
    KV_DIFF(NavigationBarTheme);
    KV_DIFF(BackgroundTheme);
    KV_DIFF(ButtonTheme);
    KV_DIFF(UseCustomBackground);
    KV_DIFF(BgColor);
    KV_DIFF(BgImage);
    KV_DIFF(UseBgImgTile);
    KV_DIFF(Logo);
    KV_DIFF(LogoImage);
    KV_DIFF(SwapTopAndNavigationBars);
    KV_DIFF(HideTopBar);
    KV_DIFF(RemoveTopBarSpace);
    KV_DIFF(HideNavigationBar);
    KV_DIFF(RemoveNavigationBarSpace);
    KV_DIFF(BackgroundAudio);
    KV_DIFF(LoopBackgroundAudio);
    KV_DIFF(BackgroundAudioFile);
    KV_DIFF(TemplateType);
    // Array elements are named one at a time, so the report says "FontName[0]" and not just that
    // some font differs. A longer array would need more entries here.
    KV_DIFF(FontName[0]);
    KV_DIFF(FontSize[0]);
    KV_DIFF(FontColor[0]);
    KV_DIFF(FontFamily[0]);
    KV_DIFF(FontSizePoints[0]);
    KV_DIFF(FontWeight[0]);
    KV_DIFF(FontName[1]);
    KV_DIFF(FontSize[1]);
    KV_DIFF(FontColor[1]);
    KV_DIFF(FontFamily[1]);
    KV_DIFF(FontSizePoints[1]);
    KV_DIFF(FontWeight[1]);
    KV_DIFF(FontName[2]);
    KV_DIFF(FontSize[2]);
    KV_DIFF(FontColor[2]);
    KV_DIFF(FontFamily[2]);
    KV_DIFF(FontSizePoints[2]);
    KV_DIFF(FontWeight[2]);
    KV_DIFF(FontName[3]);
    KV_DIFF(FontSize[3]);
    KV_DIFF(FontColor[3]);
    KV_DIFF(FontFamily[3]);
    KV_DIFF(FontSizePoints[3]);
    KV_DIFF(FontWeight[3]);
    KV_DIFF(FontName[4]);
    KV_DIFF(FontSize[4]);
    KV_DIFF(FontColor[4]);
    KV_DIFF(FontFamily[4]);
    KV_DIFF(FontSizePoints[4]);
    KV_DIFF(FontWeight[4]);
    KV_DIFF(FontName[5]);
    KV_DIFF(FontSize[5]);
    KV_DIFF(FontColor[5]);
    KV_DIFF(FontFamily[5]);
    KV_DIFF(FontSizePoints[5]);
    KV_DIFF(FontWeight[5]);
    KV_DIFF(Charset);
    KV_DIFF(RightToLeft);
    KV_DIFF(GraphicSize);
    KV_DIFF(IncludeSourceDocGraphics);
    KV_DIFF(AddBorderToImages);
    KV_DIFF(ImageBorderType);
    KV_DIFF(AutoGenerateGraphics);
    KV_DIFF(UseColorPhotos);
    KV_DIFF(UseBWPhotos);
    KV_DIFF(UsePhotoObjects);
    KV_DIFF(UseClipArt);
    KV_DIFF(UseRandomlyDisplayMatchingGraphics);
    KV_DIFF(UsePrioritiseGraphicsCategories);
    KV_DIFF(UseProgressBar);
    KV_DIFF(TimeBetweenScreens);
    KV_DIFF(McToggleType);
    KV_DIFF(DelayNextButton);
    KV_DIFF(NextButtonDelay);
    KV_DIFF(CompleteTopicsInOrder);
    KV_DIFF(NoNextAtTopicEnd);
    KV_DIFF(NextButtonDelayTimer);
    KV_DIFF(NextButtonTimerRight);
    KV_DIFF(NextButtonTimerTop);
    KV_DIFF(MainMenuOnlyList);
    KV_DIFF(HideMainMenuImages);
    KV_DIFF(UseGlossaryButton);
    KV_DIFF(HelpAsPopup);
    KV_DIFF(HelpFromScreen);
    KV_DIFF(UseHelp);
    KV_DIFF(UseButtonTable);
    KV_DIFF(NavButtonSize);
    KV_DIFF(SundryButtonSize);
    KV_DIFF(DisableDoneUntilAttempt);
    KV_DIFF(DisableDoneUntilAttemptTest);
    KV_DIFF(QuestResponse);
    KV_DIFF(NumberOfAttempts);
    KV_DIFF(NumberOfAssessmentAttempts);
    KV_DIFF(UseQuestFeedback);
    KV_DIFF(FeedBackCorrect);
    KV_DIFF(FeedBackWrong);
    KV_DIFF(FeedBackTryAgain);
    KV_DIFF(DisableNextBtn);
    KV_DIFF(IncEvalBtn);
    KV_DIFF(OutlineActive);
    KV_DIFF(OutlineLabel);
    KV_DIFF(OutlineFontName);
    KV_DIFF(OutlineFontWeight);
    KV_DIFF(OutlineFontSize);
    KV_DIFF(OutlineFontColor);
    KV_DIFF(OutlineFontFamily);
    KV_DIFF(OutlineCharset);
    KV_DIFF(OutlineLeft);
    KV_DIFF(OutlineTop);
    KV_DIFF(OutlineWidth);
    KV_DIFF(OutlineHeight);
    KV_DIFF(OutlineCloseOnSelect);
    KV_DIFF(OutlineButton);
    KV_DIFF(OutlineHideInAssessment);
    KV_DIFF(AutoCreateDragDropQuest);
    KV_DIFF(DragDropQuestInterval);
    KV_DIFF(DragDropQuestWordCount);
    KV_DIFF(UseRandScreensQuest);
    KV_DIFF(AutoCreateDropdownQuest);
    // Top and bottom panel have separate entries for the same kind of values, so the report shows
    // which of the two was read wrongly.
    KV_DIFF(TopPanelUseBgColor);
    KV_DIFF(TopPanelUseBgImage);
    KV_DIFF(TopPanelBgRepeat);
    KV_DIFF(TopPanelBgColor);
    KV_DIFF(TopPanelOption);
    KV_DIFF(TopPanelBgImage);
    KV_DIFF(TopPanelBorder);
    KV_DIFF(TopPanelBorderWidth);
    KV_DIFF(TopPanelValue1);
    KV_DIFF(TopPanelValue2);
    KV_DIFF(TopPanelValue3);
    KV_DIFF(TopPanelValue4);
    KV_DIFF(TopPanelText1);
    KV_DIFF(TopPanelText2);
    KV_DIFF(TopPanelText3);
    KV_DIFF(BottomPanelUseBgColor);
    KV_DIFF(BottomPanelUseBgImage);
    KV_DIFF(BottomPanelBgRepeat);
    KV_DIFF(BottomPanelBgColor);
    KV_DIFF(BottomPanelOption);
    KV_DIFF(BottomPanelBgImage);
    KV_DIFF(BottomPanelBorder);
    KV_DIFF(BottomPanelBorderWidth);
    KV_DIFF(BottomPanelValue1);
    KV_DIFF(BottomPanelValue2);
    KV_DIFF(BottomPanelValue3);
    KV_DIFF(BottomPanelValue4);
    KV_DIFF(BottomPanelText1);
    KV_DIFF(BottomPanelText2);
    KV_DIFF(BottomPanelText3);
    KV_DIFF(ShowQBar);
    KV_DIFF(QBarStyle);
    KV_DIFF(QBarUseBgColor);
    KV_DIFF(QBarUseBgImage);
    KV_DIFF(QBarBgColor);
    KV_DIFF(QBarOption);
    KV_DIFF(QBarBgImage);
    KV_DIFF(LastAssessmentTopic);
    KV_DIFF(ShowCorrectAnswer);
    KV_DIFF(ProvideFeedback);
    KV_DIFF(AssmntFeedBackCorrect);
    KV_DIFF(AssmntFeedBackWrong);
    KV_DIFF(AssmntFeedBackTryAgain);
    KV_DIFF(SetTimeLimitPerQuestion);
    KV_DIFF(ShowTimer);
    KV_DIFF(TimeLimitType);
    KV_DIFF(TimeLimitEachQuestion);
    KV_DIFF(TimeLimitAllQuestions);
    KV_DIFF(SetQuestionCountFromPool);
    KV_DIFF(QuestionCountFromPool);
    KV_DIFF(SetPercentagePassMark);
    KV_DIFF(PercentagePassMark);
    KV_DIFF(IncEvalBtn4Assessment);
    KV_DIFF(PresentRandomQuestions);
    KV_DIFF(PresentRandomMultiChoice);
    KV_DIFF(CreateFinalFeedbackScreen);
    KV_DIFF(DisableNextBtn2);
    KV_DIFF(DisableBackBtn2);
    KV_DIFF(DisableMenuBtn2);
    KV_DIFF(AutoProgressTest);
    KV_DIFF(PrinterFriendly);
    KV_DIFF(CreateObjectivePages);
    KV_DIFF(WarnInteractTooLow);
    KV_DIFF(ContentScreenCount);
    KV_DIFF(ForceNewPage);
    KV_DIFF(UseSrcPageBreaks);
    KV_DIFF(UseSrcWordHeadings);
    KV_DIFF(LeftAlignBulletedLists);
    KV_DIFF(LeftAlignNumberedLists);
    KV_DIFF(ShowStartPage);
    KV_DIFF(SetExpiryDate);
    KV_DIFF(ExpiryMessage);
    KV_DIFF(RecordData);
    KV_DIFF(SignIn);
    KV_DIFF(MaySelfRegister);
    KV_DIFF(UseSignInName);
    KV_DIFF(SignInName);
    KV_DIFF(UseSignInID);
    KV_DIFF(SignInID);
    KV_DIFF(UseSignInPassword);
    KV_DIFF(SignInPassword);
    KV_DIFF(UseSendEmail);
    KV_DIFF(EmailAddress);
    KV_DIFF(AllowResume);
    KV_DIFF(LANDbTableName);
    KV_DIFF(UseLANDbDSN);
    KV_DIFF(LANDbDSN);
    KV_DIFF(LANDbUID);
    // Compares the readable text in memory. If the key that protected a password is not at hand
    // when loading, the member is empty and is reported here.
    KV_DIFF(LANDbPassword);
    KV_DIFF(LANDbProvider);
    KV_DIFF(LANDbDataSource);
    KV_DIFF(LANDbSundry);
    KV_DIFF(LANDbTable2Name);
    // Differs after a round trip when the saved document had it set, because loading leaves FALSE.
    KV_DIFF(Encoded);
    KV_DIFF(UseASP);
    KV_DIFF(WebASPDbTableName);
    KV_DIFF(UseWebDbASPDSN);
    KV_DIFF(WebASPDbDSN);
    KV_DIFF(WebASPDbUID);
    KV_DIFF(WebASPDbPassword);
    KV_DIFF(WebASPDbProvider);
    KV_DIFF(WebASPDbDataSource);
    KV_DIFF(UseWebASPDbRelativePath);
    KV_DIFF(WebASPDbSundry);
    KV_DIFF(WebDbTable3Name);
    KV_DIFF(WebDbTable4Name);
    KV_DIFF(PayPalIntegration);
    KV_DIFF(PayPalAddDebugFiles);
    KV_DIFF(PayPalServerName);
    KV_DIFF(PayPalPort);
    KV_DIFF(PayPalEmailMechanism);
    KV_DIFF(PayPalUseSSL);
    KV_DIFF(PayPalServerOutgoingAuthentication);
    KV_DIFF(PayPalUsername);
    KV_DIFF(PayPalPassword);
    KV_DIFF(PayPalAuthenticationType);
    KV_DIFF(PayPalEmailAddress);
    KV_DIFF(PayPalReplytoAddress);
    KV_DIFF(PayPalSubject);
    KV_DIFF(PayPalDefaultEmail);
    KV_DIFF(PayPalURL);
    KV_DIFF(WebPHPDbTableName);
    KV_DIFF(UseWebPHPStandardParameters);
    KV_DIFF(WebPHPDbType);
    KV_DIFF(WebPHPDbType4Publish);
    KV_DIFF(WebPHPServer);
    KV_DIFF(WebPHPDatabase);
    KV_DIFF(UseWebPHPPersistence);
    KV_DIFF(WebPHPUserID);
    KV_DIFF(WebPHPPassword);
    KV_DIFF(WebPHPConnectionString);
    KV_DIFF(WebDbTable2Name);
    KV_DIFF(TrackingURL);
    KV_DIFF(AppName);
    KV_DIFF(AppContactEmail);
    KV_DIFF(AppNotes);
    KV_DIFF(AppIconFile);
    KV_DIFF(AppSplashFile);
    KV_DIFF(AppNoProcessing);
    KV_DIFF(AppAndroid);
    KV_DIFF(AppIOS);
    KV_DIFF(AppDirectDownload);
    KV_DIFF(AppGooglePlay);
    KV_DIFF(AppDescription);
    KV_DIFF(AppScreenshot1);
    KV_DIFF(AppScreenshot2);
    KV_DIFF(SCORM12);
    KV_DIFF(CreateZip);
    KV_DIFF(ScormExit12);
    KV_DIFF(ScormExit2004);
    KV_DIFF(LmsCompatibility);
    KV_DIFF(LmsScorm);
    KV_DIFF(LmsVorlani);
    KV_DIFF(VorlaniLessonFolder);
    KV_DIFF(StandaloneUseDefaultFolder);
    KV_DIFF(StandalonePublishFolder);
    KV_DIFF(LanUseDefaultFolder);
    KV_DIFF(LanPublishFolder);
    KV_DIFF(WebUseDefaultFolder);
    KV_DIFF(WebPublishFolder);
    KV_DIFF(LmsUseDefaultFolder);
    KV_DIFF(LmsPublishFolder);
    KV_DIFF(LmsOpensNewWindow);
    KV_DIFF(MultipleTopicCourse);
    KV_DIFF(SourceDocument);
    KV_DIFF(QuestionsAssessable);
    KV_DIFF(AutoProgressOnDone);
    KV_DIFF(AutoProgressOnDoneTest);
    KV_DIFF(LmsProtectPassedStatus);
    KV_DIFF(TestingMode);
    KV_DIFF(KenBurnsRandom);
    KV_DIFF(KenBurnsEvery);
    KV_DIFF(KenBurnsZoomIn);
    KV_DIFF(KenBurnsZoomOut);
    KV_DIFF(KenBurnsPan);
    KV_DIFF(KenBurnsFadeIn);
    KV_DIFF(KenBurnsGrow);
    KV_DIFF(LastLibraryFilename);
    KV_DIFF(UseSourceDocumentFonts);
    KV_DIFF(KeepClassicTextboxes);
    // A loaded size that differs appears here by name, while the page size of the program itself
    // has to be checked separately.
    KV_DIFF(CourseWidth);
    KV_DIFF(CourseHeight);
    KV_DIFF(DeviceName);
    KV_DIFF(ShowCourseNameOnTopBar);
    KV_DIFF(ShowBannerNames);
    KV_DIFF(BarOption1);
    KV_DIFF(BarOption2);
    KV_DIFF(BgImageAsIs);
    KV_DIFF(BgImageResize);
    KV_DIFF(BgImageCenter);
    KV_DIFF(Accessibility);
    KV_DIFF(AccessibilityLanguage);
    KV_DIFF(AccessibilityTitle);
    KV_DIFF(KeyboardHighlights);
    KV_DIFF(HighlightColor);
    KV_DIFF(HighlightThickness);
    KV_DIFF(ProgressBarVertical);
    KV_DIFF(ShowProgressCounter);
    KV_DIFF(ProgressBarStyle);
    KV_DIFF(ProgressBarMoveType);
    KV_DIFF(QBarHeight);
    KV_DIFF(EnableAutoBackup);
    KV_DIFF(LimitBackups);
    KV_DIFF(BackupLimit);
    // From here on come the members that FillEveryStoredSetting sets by hand rather than in its
    // numbered run, together with some that it does not set.
    KV_DIFF(ExpiryDate);
    KV_DIFF(GraphicsCategories);
    KV_DIFF(PriorityGraphicsCategories);
    KV_DIFF(GlossaryDocuments);
    KV_DIFF(DatabaseBranches);
    KV_DIFF(AutoProgressAfterFeedback);
    // The whole array is one entry: a difference in one button is reported as "Buttons", without
    // its index.
    KV_DIFF(Buttons);
    KV_DIFF(NavButtonSizeAuto);
    KV_DIFF(SundryButtonSizeAuto);
    KV_DIFF(ProgressBarVerticalShown);
    KV_DIFF(BarsMoved);
    // The filling function does not touch the members from here to EmulationMode, so these entries
    // check that loading does not change values that were left alone.
    KV_DIFF(UseBtnNext);
    KV_DIFF(UseBtnBack);
    KV_DIFF(UseBtnMenu);
    KV_DIFF(UseBtnQuit);
    KV_DIFF(LblNext);
    KV_DIFF(LblBack);
    KV_DIFF(LblMenu);
    KV_DIFF(LblQuit);
    KV_DIFF(LblDone);
    KV_DIFF(LblPlay);
    KV_DIFF(LblStop);
    KV_DIFF(LegacyGlossaryButton);
    KV_DIFF(LegacyHelpButton);
    KV_DIFF(LegacyOutlineButton);
    KV_DIFF(EmulationMode);
    // A saved document has these six in its project folder and a loaded one in the program's
    // folder. A test that compares the two must first make them equal, or they are reported
    // although nothing is wrong.
    KV_DIFF(DefaultAudioCorrect);
    KV_DIFF(DefaultAudioWrong);
    KV_DIFF(DefaultAudioTryAgain);
    KV_DIFF(DefaultAssessmentAudioCorrect);
    KV_DIFF(DefaultAssessmentAudioWrong);
    KV_DIFF(DefaultAssessmentAudioTryAgain);
    // For each answer sound the default flag, the switch and the file are compared separately, so
    // the report tells which of the three was lost.
    KV_DIFF(AudioCorrectUseDefault);
    KV_DIFF(AudioCorrectOn);
    KV_DIFF(AudioCorrectFile);
    KV_DIFF(AudioWrongUseDefault);
    KV_DIFF(AudioWrongOn);
    KV_DIFF(AudioWrongFile);
    KV_DIFF(AudioTryAgainUseDefault);
    KV_DIFF(AudioTryAgainOn);
    KV_DIFF(AudioTryAgainFile);
    KV_DIFF(AssessmentAudioCorrectUseDefault);
    KV_DIFF(AssessmentAudioCorrectOn);
    KV_DIFF(AssessmentAudioCorrectFile);
    KV_DIFF(AssessmentAudioWrongUseDefault);
    KV_DIFF(AssessmentAudioWrongOn);
    KV_DIFF(AssessmentAudioWrongFile);
    KV_DIFF(AssessmentAudioTryAgainUseDefault);
    KV_DIFF(AssessmentAudioTryAgainOn);
    KV_DIFF(AssessmentAudioTryAgainFile);
    KV_DIFF(NextScreenId);
    KV_DIFF(NextTextboxNumber);
    KV_DIFF(ImportAllowed);
    KV_DIFF(SpellLanguage);
#undef KV_DIFF
    // Catches a setting that takes part in the comparison of whole CourseSettings objects but has
    // no entry above. It speaks up only when no named member differs, so a result with names in it
    // does not rule out a further, unnamed difference.
    if (!(a == b) && out.empty()) {
        out = "(a member outside the list)";
    }
    return out;
}

// Compares the three lists of screens and the background screen, and joins the reports. The result
// is empty when no difference is found. Screens are compared by place and not by id, so the same
// screens in another order count as different.
std::string DiffScreens(const CKestrovaDoc& a, const CKestrovaDoc& b) {
    std::string out;
    auto lists = [&](const CScreenList& x, const CScreenList& y, const char* name) {
        // Different counts end the comparison of this list with one line. The loop below depends
        // on it, because it tests only the first position and moves both on together.
        if (x.GetCount() != y.GetCount()) {
            out += std::string(name) + " counts differ\n";
            return;
        }
        POSITION px = x.GetHeadPosition();
        POSITION py = y.GetHeadPosition();
        while (px != nullptr) {
            // Each call moves its own position, so the order in which the two arguments are
            // evaluated does not matter.
            out += CompareScreens(*x.GetNext(px), *y.GetNext(py));
        }
    };
    lists(a.Screens, b.Screens, "main");
    lists(a.PopupScreens, b.PopupScreens, "popups");
    lists(a.GlossaryScreens, b.GlossaryScreens, "glossary");
    // Two documents without a background screen are equal, and one with and one without differ.
    // Only when both have one may the pointers be followed.
    if ((a.BackgroundScreen == nullptr) != (b.BackgroundScreen == nullptr)) {
        out += "background presence differs\n";
    } else if (a.BackgroundScreen != nullptr) {
        out += CompareScreens(*a.BackgroundScreen, *b.BackgroundScreen);
    }
    return out;
}
// Runs the body in a forked child and waits for it, so that limits, signal settings or a crash
// stay in the child. The return value is the child's exit code, from 0 to 255, or 1000 plus the
// signal number if a signal ended it: SIGKILL, number 9, gives 1009. What the body changes in
// memory is lost to the parent, so results have to come back through the exit code or through
// files.
int InChild(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    // The child leaves through _exit, which skips exit handlers and the flushing of buffered
    // output copied from the parent. With a normal return it would go on to run the rest of the
    // tests a second time.
    if (pid == 0) {
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The offset of 1000 lies above the largest exit code, so the two kinds of result cannot be
    // confused.
    if (WIFSIGNALED(status)) {
        return 1000 + WTERMSIG(status);
    }
    return WEXITSTATUS(status);
}

// Imitates a full disk: a write that would take a file beyond the given size fails. The limit is
// for each file and not for their sum, and it holds for the whole process, so a child made by
// InChild is a good place for it. SIGXFSZ is ignored first, because by default that signal would
// end the process before the failed write could be reported to the code under test.
bool FullDiskPast(std::size_t bytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) {
        return false;
    }
    // Only the soft limit goes down. The hard limit keeps its value, and that is what allows
    // DiskRoomAgain to raise the soft one later without special rights. A size above the hard
    // limit is refused, and the function returns false.
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Ends the effect of FullDiskPast by raising the soft limit to the hard one, whatever it was
// before. A test can so check that a save succeeds once there is room again. The signal stays
// ignored.
bool DiskRoomAgain() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) {
        return false;
    }
    limit.rlim_cur = limit.rlim_max;
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Takes a snapshot of a folder as a map from relative path to content, so two states of a project
// folder can be compared with ==. A file a/b.txt with the text "hi" gives the entries "a" with "/"
// and "a/b.txt" with "hi". The map is sorted, so the order in which the file system lists the
// entries has no influence. The folder must exist, or the iterator throws.
std::map<std::string, std::string> TreeOf(const std::filesystem::path& folder) {
    std::map<std::string, std::string> tree;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
        // Paths are kept relative to the folder, so snapshots of two different folders can be
        // compared too. Entries that are not regular files get "/" as a mark, which makes empty
        // folders part of the snapshot.
        tree[std::filesystem::relative(e.path(), folder).string()] =
            e.is_regular_file() ? ReadBytes(e.path().string()) : "/";
    }
    return tree;
}
} // namespace kvtest
