#!/usr/bin/env python3
"""Writes a course file of version 10000061 (the layout before the interface table) whose main
menu holds the old topic buttons: one small (type code 13) and one large (14). Each button names
its picture by a tile in the project folder, which the script writes too.

Usage: make-topic-button-course.py FOLDER  (writes FOLDER/topicbuttons.ksv and its project folder)
"""
import struct
import sys
import zlib
from pathlib import Path

VERSION = 10000061

# The settings block of this version, in file order: U a u32 (0; U1 one), S a string (empty),
# L a string list (empty), X the expiry flag and date, T the import topics, G the glossary files.
SETTINGS = [
    ("CourseName", "S"), ("ShowCourseName", "U"), ("CourseCode", "S"), ("ShowCourseCode", "U"),
    ("CourseAuthor", "S"), ("ShowCourseAuthor", "U"), ("CourseDate", "S"), ("ShowCourseDate", "U"),
    ("CourseDescription", "S"), ("ShowCourseDescription", "U"), ("MetadataKeywords", "S"),
    ("MetadataOrganization", "S"), ("MetadataAddress", "S"), ("MetadataTelephone", "S"),
    ("MetadataEmail", "S"), ("MetadataCatalog", "S"), ("MetadataEntry", "S"),
    ("MetadataCost", "U"), ("MetadataRightsRestricted", "U"), ("MetadataRights", "S"),
    ("MetadataVersion", "S"), ("MetadataOrganizationTitle", "S"), ("MetadataItemTitle", "S"),
    ("MetadataLanguage", "U"), ("MetadataStatus", "U"), ("MetadataPurpose", "U"),
    ("MetadataType", "U"), ("Theme", "S"), ("UseCustomBackground", "U"), ("BgColor", "U"),
    ("BgImage", "S"), ("UseBgImgTile", "U"), ("Logo", "U"), ("LogoImage", "S"),
    ("SwapTopAndNavigationBars", "U"), ("HideTopBar", "U"), ("RemoveTopBarSpace", "U"),
    ("HideNavigationBar", "U"), ("RemoveNavigationBarSpace", "U"), ("BackgroundAudio", "U"),
    ("LoopBackgroundAudio", "U"), ("BackgroundAudioFile", "S"), ("TemplateType", "U"),
    ("FontName0", "S"), ("FontSize0", "U"), ("FontColor0", "U"), ("FontFamily0", "S"),
    ("FontSizePoints0", "S"), ("FontWeight0", "S"), ("FontName1", "S"), ("FontSize1", "U"),
    ("FontColor1", "U"), ("FontFamily1", "S"), ("FontSizePoints1", "S"), ("FontWeight1", "S"),
    ("FontName2", "S"), ("FontSize2", "U"), ("FontColor2", "U"), ("FontFamily2", "S"),
    ("FontSizePoints2", "S"), ("FontWeight2", "S"), ("FontName3", "S"), ("FontSize3", "U"),
    ("FontColor3", "U"), ("FontFamily3", "S"), ("FontSizePoints3", "S"), ("FontWeight3", "S"),
    ("Charset", "S"), ("RightToLeft", "U"), ("GraphicSize", "U"),
    ("IncludeSourceDocGraphics", "U"), ("AddBorderToImages", "U"), ("ImageBorderType", "U"),
    ("AutoGenerateGraphics", "U"), ("UseColorPhotos", "U"), ("UseBWPhotos", "U"),
    ("UsePhotoObjects", "U"), ("UseClipArt", "U"), ("UseRandomlyDisplayMatchingGraphics", "U"),
    ("UsePrioritiseGraphicsCategories", "U"), ("GraphicsCategories", "L"),
    ("PriorityGraphicsCategories", "L"), ("UseBtnNext", "U1"), ("UseBtnBack", "U1"),
    ("UseBtnMenu", "U1"), ("UseBtnQuit", "U1"), ("LblNext", "S"), ("LblBack", "S"),
    ("LblMenu", "S"), ("LblQuit", "S"), ("LblDone", "S"), ("LblPlay", "S"), ("LblStop", "S"),
    ("UseProgressBar", "U"), ("TimeBetweenScreens", "U"), ("McToggleType", "U"),
    ("DelayNextButton", "U"), ("NextButtonDelay", "S"), ("CompleteTopicsInOrder", "U"),
    ("NoNextAtTopicEnd", "U"), ("NextButtonDelayTimer", "U"), ("NextButtonTimerRight", "U"),
    ("NextButtonTimerTop", "U"), ("MainMenuOnlyList", "U"), ("HideMainMenuImages", "U"),
    ("UseGlossaryButton", "U"), ("LegacyGlossaryButton", "U"), ("HelpAsPopup", "U"),
    ("HelpFromScreen", "U"), ("UseHelp", "U"), ("LegacyHelpButton", "U"), ("QuestResponse", "U"),
    ("UseQuestFeedback", "U"), ("FeedBackCorrect", "S"), ("FeedBackWrong", "S"),
    ("DisableNextBtn", "U"), ("IncEvalBtn", "U"), ("LegacyOutlineButton", "U"),
    ("OutlineActive", "U"), ("OutlineLabel", "S"), ("OutlineFontName", "S"),
    ("OutlineFontWeight", "S"), ("OutlineFontSize", "U"), ("OutlineFontColor", "U"),
    ("OutlineFontFamily", "S"), ("OutlineCharset", "S"), ("OutlineLeft", "U"), ("OutlineTop", "U"),
    ("OutlineWidth", "U"), ("OutlineHeight", "U"), ("OutlineCloseOnSelect", "U"),
    ("OutlineButton", "U"), ("OutlineHideInAssessment", "U"), ("AutoCreateDragDropQuest", "U"),
    ("DragDropQuestInterval", "U"), ("DragDropQuestWordCount", "U"), ("UseRandScreensQuest", "U"),
    ("LastAssessmentTopic", "U"), ("ShowCorrectAnswer", "U"), ("ProvideFeedback", "U"),
    ("AssmntFeedBackCorrect", "S"), ("AssmntFeedBackWrong", "S"), ("SetTimeLimitPerQuestion", "U"),
    ("ShowTimer", "U"), ("TimeLimitType", "U"), ("TimeLimitEachQuestion", "U"),
    ("TimeLimitAllQuestions", "U"), ("SetQuestionCountFromPool", "U"),
    ("QuestionCountFromPool", "U"), ("SetPercentagePassMark", "U"), ("PercentagePassMark", "U"),
    ("IncEvalBtn4Assessment", "U"), ("PresentRandomQuestions", "U"),
    ("PresentRandomMultiChoice", "U"), ("CreateFinalFeedbackScreen", "U"),
    ("DisableNextBtn2", "U"), ("DisableBackBtn2", "U"), ("DisableMenuBtn2", "U"),
    ("AutoProgressTest", "U"), ("PrinterFriendly", "U"), ("CreateObjectivePages", "U"),
    ("WarnInteractTooLow", "U"), ("ContentScreenCount", "U"), ("ForceNewPage", "U"),
    ("UseSrcPageBreaks", "U"), ("UseSrcWordHeadings", "U"), ("LeftAlignBulletedLists", "U"),
    ("LeftAlignNumberedLists", "U"), ("SetExpiryDate", "X"), ("ExpiryMessage", "S"),
    ("RecordData", "U"), ("SignIn", "U"), ("MaySelfRegister", "U"), ("UseSignInName", "U"),
    ("SignInName", "S"), ("UseSignInID", "U"), ("SignInID", "S"), ("UseSignInPassword", "U"),
    ("SignInPassword", "S"), ("UseSendEmail", "U"), ("EmailAddress", "S"), ("AllowResume", "U"),
    ("LANDbTableName", "S"), ("UseLANDbDSN", "U"), ("LANDbDSN", "S"), ("LANDbUID", "S"),
    ("LANDbPassword", "S"), ("LANDbProvider", "S"), ("LANDbDataSource", "S"), ("LANDbSundry", "S"),
    ("LANDbTable2Name", "S"), ("Encoded", "U"), ("UseASP", "U"), ("WebASPDbTableName", "S"),
    ("UseWebDbASPDSN", "U"), ("WebASPDbDSN", "S"), ("WebASPDbUID", "S"), ("WebASPDbPassword", "S"),
    ("WebASPDbProvider", "S"), ("WebASPDbDataSource", "S"), ("UseWebASPDbRelativePath", "U"),
    ("WebASPDbSundry", "S"), ("PayPalIntegration", "U"), ("PayPalAddDebugFiles", "U"),
    ("PayPalServerName", "S"), ("PayPalPort", "U"), ("PayPalEmailMechanism", "U"),
    ("PayPalUseSSL", "U"), ("PayPalServerOutgoingAuthentication", "U"), ("PayPalUsername", "S"),
    ("PayPalPassword", "S"), ("PayPalAuthenticationType", "U"), ("PayPalEmailAddress", "S"),
    ("PayPalReplytoAddress", "S"), ("PayPalSubject", "S"), ("PayPalDefaultEmail", "S"),
    ("PayPalURL", "S"), ("WebPHPDbTableName", "S"), ("UseWebPHPStandardParameters", "U"),
    ("WebPHPDbType", "S"), ("WebPHPDbType4Publish", "S"), ("UseWebPHPStandardParameters", "U"),
    ("WebPHPServer", "S"), ("WebPHPDatabase", "S"), ("UseWebPHPPersistence", "U"),
    ("WebPHPUserID", "S"), ("WebPHPPassword", "S"), ("WebPHPConnectionString", "S"),
    ("WebDbTable2Name", "S"), ("SCORM12", "U"), ("CreateZip", "U"), ("ScormExit12", "S"),
    ("ScormExit2004", "S"), ("LmsCompatibility", "S"), ("LmsScorm", "U"), ("LmsVorlani", "U"),
    ("VorlaniLessonFolder", "S"), ("StandaloneUseDefaultFolder", "U"),
    ("StandalonePublishFolder", "S"), ("LanUseDefaultFolder", "U"), ("LanPublishFolder", "S"),
    ("WebUseDefaultFolder", "U"), ("WebPublishFolder", "S"), ("LmsUseDefaultFolder", "U"),
    ("LmsPublishFolder", "S"), ("LmsOpensNewWindow", "U"), ("MultipleTopicCourse", "U"),
    ("SourceDocument", "S"), ("QuestionsAssessable", "U"), ("ImportTopics", "T"),
    ("AutoProgressOnDone", "U"), ("AutoProgressOnDoneTest", "U"), ("LmsProtectPassedStatus", "U"),
    ("GlossaryDocuments", "G"), ("EmulationMode", "U"), ("KenBurnsRandom", "U"),
    ("KenBurnsEvery", "U"), ("KenBurnsZoomIn", "U"), ("KenBurnsZoomOut", "U"),
    ("KenBurnsPan", "U"), ("KenBurnsFadeIn", "U"), ("KenBurnsGrow", "U"),
    ("LastLibraryFilename", "S"), ("UseSourceDocumentFonts", "U"), ("KeepClassicTextboxes", "U"),
]


def u32(v):
    return struct.pack("<I", v & 0xFFFFFFFF)


def string(text):
    units = text.encode("utf-16-le")
    n = len(units) // 2
    head = b"\xff\xfe\xff" + (bytes([n]) if n < 255 else b"\xff" + struct.pack("<H", n))
    return head + units


def settings_block(values):
    out = b""
    for name, kind in SETTINGS:
        if kind == "U":
            out += u32(values.get(name, 0))
        elif kind == "U1":
            out += u32(values.get(name, 1))
        elif kind == "S":
            out += string(values.get(name, ""))
        elif kind == "L":
            out += struct.pack("<H", 0)
        elif kind == "X":
            out += u32(0) + struct.pack("<q", 0)
        elif kind in ("T", "G"):
            out += u32(0)
        else:
            raise ValueError(kind)
    return out


def topic_button(code, rect, topic, tile):
    # Type code, rectangle, topic name, thumbnail index (-1: its own picture), tile name, photo
    # flag, fixed tile size.
    return u32(code) + b"".join(u32(v) for v in rect) + string(topic) + u32(-1) + string(tile) + u32(0) + u32(0)


def screen(sid, name, key, kind, main_menu, objects):
    out = u32(sid) + string(name) + string("") + string("") + u32(0) + string(key) + u32(kind) + u32(main_menu)
    return out + u32(len(objects)) + b"".join(objects)


def png(width, height, rgb):
    rows = b"".join(b"\x00" + bytes(rgb) * width for _ in range(height))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def main():
    folder = Path(sys.argv[1])
    project = folder / "topicbuttons"
    (project / "Images" / "M").mkdir(parents=True, exist_ok=True)
    (project / "Images" / "KV").mkdir(parents=True, exist_ok=True)
    (project / "Images" / "M" / "m1.png").write_bytes(png(38, 38, (200, 40, 40)))
    (project / "Images" / "KV" / "kv2.png").write_bytes(png(200, 145, (40, 40, 200)))

    menu = screen(1, "Main menu", "1", 1, 1, [
        topic_button(13, (100, 40, 500, 80), "Getting started", "m1.png"),
        topic_button(14, (300, 140, 500, 330), "Going further", "kv2.png"),
    ])
    topics = [screen(2, "Getting started", "1.1", 2, 0, []), screen(3, "Going further", "1.2", 2, 0, [])]
    course = u32(VERSION) + u32(4) + u32(1) + u32(1) + u32(32958)
    course += settings_block({"CourseName": "Topic buttons"})
    course += u32(1 + len(topics)) + menu + b"".join(topics)
    course += string("<popups>") + u32(0) + string("<glossary>") + u32(0)
    (folder / "topicbuttons.ksv").write_bytes(course)


if __name__ == "__main__":
    main()
