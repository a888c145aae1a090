// Template and control ids, media commands and the file filters of the media dialogs.
#pragma once

#include "platform/base/core/Types.h"

namespace kv::media_dialogs {
// Media commands: the menu ids of the kinds that the insertion and the edit windows pass on.
constexpr UINT kAudioCommand = 32949;
constexpr UINT kVideoCommand = 32950;
constexpr UINT kFlashCommand = 32951;
constexpr UINT kGifCommand = 32952;
constexpr UINT kPdfCommand = 32953;
constexpr UINT kNarrationCommand = 32954;
constexpr UINT kYouTubeCommand = 33011;
constexpr UINT kFlashVideoCommand = 33019;
constexpr UINT kSilverlightCommand = 33147;
constexpr UINT kFacebookCommand = 33362;
constexpr UINT kHTML5Command = 33366;
// The Flash question's movie, which the import dialog has no entry for.
constexpr UINT kFlashQuestionCommand = 32995;

constexpr const char16_t* kAudioFilter =
    u"AudioFile (*.aif,*.au,*.mid,*.mp3,*.rm,*.wav,*.wma,*.ogg)|*.aif;*.au;*.mid;*.mp3;*.rm;*.wav;*.wma;*.ogg;||";
constexpr const char16_t* kVideoFilter =
    u"Video File (*.avi,*.mov,*.mpg,*.mp4,*.rm,*.wmv)|*.avi;*.mov;*.mpg;*.mp4;*.rm;*.wmv||";
constexpr const char16_t* kFlashFilter = u"Flash File (*.swf)|*.swf||";
constexpr const char16_t* kGifFilter = u"Animated GIF File (*.gif)|*.gif||";
constexpr const char16_t* kPdfFilter = u"Acrobat File (*.pdf)|*.pdf||";
constexpr const char16_t* kFlashVideoFilter = u"Flash Video Files (*.flv,*.f4v,*.mov)|*.flv;*.f4v;*.mov||";
constexpr const char16_t* kPosterFilter =
    u"Picture Files (*.gif,*.jpg,*.jpeg*.png)|*.gif;*.jpg;*.jpeg;*.png||";
constexpr const char16_t* kMovieFilter =
    u"Movie File (*.avi,*.mov,*.mpg,*.mp4,*.rm,*.swf,*.wmv)|*.avi;*.mov;*.mpg;*.mp4;*.rm;*.swf;*.wmv||";
constexpr const char16_t* kSilverlightFilter = u"Silverlight file (*.xap, *.xaml)|*.xap;*.xaml||";
constexpr const char16_t* kHTML5Filter = u"HTML5 File (*.htm,*.html)|*.htm;*.html;||";
constexpr const char16_t* kJpegFilter = u"Jpeg File (*.jpg,*.jpeg)|*.jpg;*.jpeg||";
// What the import dialog offers for a command outside its table.
constexpr const char16_t* kAllMediaFilter = u"All media (*.*)|*.*||";

// The "?" buttons' picture.
constexpr UINT kHelpBitmap = 367;
} // namespace kv::media_dialogs

// Templates.
constexpr UINT IDD_IMPORT_MEDIA = 200;
constexpr UINT IDD_UPDATE_AUDIO = 221;
constexpr UINT IDD_UPDATE_VIDEO = 222;
constexpr UINT IDD_ADD_FLASH = 330;
constexpr UINT IDD_ADD_PDF = 334;
constexpr UINT IDD_FLASH_VIDEO = 337;
constexpr UINT IDD_ADD_YOUTUBE = 345;
constexpr UINT IDD_ADD_SILVERLIGHT = 463;
constexpr UINT IDD_ADD_GIF = 506;
constexpr UINT IDD_SLIDESHOW = 576;
constexpr UINT IDD_FACEBOOK_COMMENTS = 582;
constexpr UINT IDD_ADD_HTML5 = 584;
constexpr UINT IDD_ADD_MAGNIFIER = 589;

// Controls shared by several of the dialogs.
constexpr int IDC_MEDIA_FILE = 1225;    // import, update audio/video: the file
constexpr int IDC_MEDIA_BROWSE = 1226;  // Browse in most of the dialogs
constexpr int IDC_MEDIA_PATH = 1325;    // Flash, Flash video, PDF, Silverlight: the file; YouTube: the code
constexpr int IDC_MEDIA_VERSION = 1326; // Flash, Flash video: version; Silverlight: minimum version
constexpr int IDC_MEDIA_SPIN = 1118;
constexpr int IDC_MEDIA_SPIN2 = 1119;
constexpr int IDC_MEDIA_COLOUR = 1046; // Silverlight and magnifier colour
constexpr int IDC_MEDIA_PARAMS = 1666; // Silverlight InitParams; HTML5 width; comments App Id
constexpr int IDC_MEDIA_OPTION = 1611; // Silverlight pop-ups; HTML5 import all; slideshow top bar

// Import media.
constexpr int IDC_IMPORT_PROMPT = 1450;
constexpr int IDC_IMPORT_AUTOSTART = 1451;
constexpr int IDC_IMPORT_LOOP = 1452;
constexpr int IDC_IMPORT_CONTROLLER = 1453;
constexpr int IDC_IMPORT_MODE_LABEL = 1493;
constexpr int IDC_IMPORT_MODE = 1492;
constexpr int IDC_IMPORT_RECORDER = 1494;

// Update audio / video.
constexpr int IDC_UPDATE_AUTOSTART = 1484;
constexpr int IDC_UPDATE_CONTROLS = 1485;
constexpr int IDC_UPDATE_LOOP = 1486;

// Flash video.
constexpr int IDC_FLV_BROWSE = 1527;
constexpr int IDC_FLV_POSTER = 1569;
constexpr int IDC_FLV_POSTER_BROWSE = 1570;
constexpr int IDC_FLV_AUTOSTART = 1227;
constexpr int IDC_FLV_VOLUME = 1572;
constexpr int IDC_FLV_SFX = 1574;
constexpr int IDC_FLV_FULLSCREEN = 1577;
constexpr int IDC_FLV_MIDDLE = 1578;
constexpr int IDC_FLV_AUTOHIDE = 1579;
constexpr int IDC_FLV_DEFAULT_COLOURS = 1580;
constexpr int IDC_FLV_BAR = 1581;
constexpr int IDC_FLV_SHADOW = 1583;
constexpr int IDC_FLV_VOLUME_BAR = 1584;
constexpr int IDC_FLV_BACKGROUND = 1585;

// PDF.
constexpr int IDC_PDF_TOOLBAR = 1550;
constexpr int IDC_PDF_SCROLLBAR = 1551;
constexpr int IDC_PDF_NAVPANES = 1553;
constexpr int IDC_PDF_TITLE = 1925;

// Silverlight.
constexpr int IDC_SL_ACCESS = 1678;

// YouTube.
constexpr int IDC_YT_TEXT1 = 1617;
constexpr int IDC_YT_TEXT2 = 1618;
constexpr int IDC_YT_TEXT3 = 1619;

// HTML5.
constexpr int IDC_HTML5_FILE = 2141;
constexpr int IDC_HTML5_HELP = 2142;
constexpr int IDC_HTML5_HEIGHT = 1716;
constexpr int IDC_HTML5_WIDTH_SPIN = 1717;
constexpr int IDC_HTML5_HEIGHT_SPIN = 1718;

// Magnifier.
constexpr int IDC_MAGNIFIER_TEXT = 2143;

// Flash, GIF and comments.
constexpr int IDC_FLASH_AUTOSTART = 1532;
constexpr int IDC_FLASH_LOOP = 1533;
constexpr int IDC_FLASH_VARS = 1536;
constexpr int IDC_FLASH_BACKGROUND = 1021;
constexpr int IDC_GIF_PATH = 1927;
constexpr int IDC_GIF_ALT = 1926;
constexpr int IDC_FB_COLOUR = 1527;
constexpr int IDC_FB_HELP = 1528;
constexpr int IDC_FB_URL = 1826;
constexpr int IDC_FB_SPIN = 2140;

// Slideshow.
constexpr int IDC_SS_LIST = 2129;
constexpr int IDC_SS_HEADING = 2130;
constexpr int IDC_SS_SPIN = 2131;
constexpr int IDC_SS_AUTOSTART = 1678;
constexpr int IDC_SS_THUMBNAILS = 1804;
constexpr int IDC_SS_INFOBAR = 2132;
