// Video, Flash video and PDF objects: records by version, the Movies copy, posters, previews and
// the publish snippets.
#include "objects/ComponentFactory.h"
#include "objects/ComponentTypes.h"
#include "objects/media/ComponentAudio.h"
#include "objects/media/ComponentFlashVideo.h"
#include "objects/media/ComponentHTML5.h"
#include "objects/media/ComponentPDF.h"
#include "objects/media/ComponentSilverlight.h"
#include "objects/media/ComponentSlideshow.h"
#include "objects/media/ComponentVideo.h"
#include "objects/media/MediaFixtures.h"
#include "platform/image/CxImage.h"
#include "platform/media/FixtureScript.h"
#include "shell/ProgramInfo.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <typeinfo>

namespace {
using kvtest::RecordBytes;

// Guards the factory table and Clone together: a kind that inherits Clone without its own version
// would come back as its base class, which the type check on the copy catches.
TEST(MediaKinds, EachCodeMakesItsKind) {
    kvtest::MediaTestEnvironment env;
    struct Case {
        int code;
        const std::type_info& type;
    };
    const Case cases[] = {
        {kv::kVideo, typeid(CComponentVideo)},
        {kv::kFlashVideo, typeid(CComponentFlashVideo)},
        {kv::kPDF, typeid(CComponentPDF)},
        {kv::kAudio, typeid(CComponentAudio)},
        {kv::kSlideshow, typeid(CComponentSlideshow)},
        {kv::kSilverlight, typeid(CComponentSilverlight)},
        {kv::kHTML5, typeid(CComponentHTML5)},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CComponentBase> object(kv::CreateComponent(c.code, nullptr));
        ASSERT_NE(object, nullptr) << c.code;
        // typeid applied to a reference to a polymorphic class gives the type of the actual
        // object, not CComponentBase.
        const CComponentBase& made = *object;
        EXPECT_EQ(typeid(made), c.type) << c.code;
        EXPECT_EQ(object->GetType(), c.code);
        std::unique_ptr<CComponentBase> copy(object->Clone(TRUE));
        const CComponentBase& copied = *copy;
        EXPECT_EQ(typeid(copied), c.type) << "copy of " << c.code;
        EXPECT_EQ(copy->GetType(), c.code);
    }
}

// Three stages of the record are covered: the file name alone, seven settings before the name, and
// the full twelve fields that are written today. Fields a version lacks keep the defaults of a new
// object.
TEST(VideoRecord, FieldsAreReadAsFarAsTheVersionAllows) {
    kvtest::MediaTestEnvironment env;
    // 8 is the video's type code. Nothing but the rectangle and the file name follows it.
    const std::string old = RecordBytes().U32(8).Rect(10, 20, 110, 120).Str(u"clip.avi").Bytes();
    auto video = kvtest::LoadRecord(old, 1000005);
    ASSERT_NE(video, nullptr);
    // Files of this age get their objects moved down by 60 pixels: top 20 becomes 80 and bottom
    // 120 becomes 180, while left and right stay.
    EXPECT_EQ(video->GetRect(), CRect(10, 80, 110, 180));
    EXPECT_EQ(
        kvtest::Dump(*video),
        "autostart: 0\ncontroller: 0\nloop: 0\nwindow mode: window\nflash variables: \nbackground colour: "
        "#ffffff\n"
        "flash version: 8\ntoolbar: 0\nscroll bar: 0\nnavigation panes: 0\ntitle: \nmedia file: clip.avi\n");

    // In order: autostart, controller, loop, window mode, flash variables, background colour,
    // flash version and file name. Toolbar, scroll bar, navigation panes and title are not there
    // yet.
    const std::string middle = RecordBytes()
                                   .U32(8)
                                   .Rect(10, 20, 110, 120)
                                   .U32(1)
                                   .U32(1)
                                   .U32(0)
                                   .Str(u"transparent")
                                   .Str(u"a=1")
                                   .U32(0x00332211)
                                   .U32(9)
                                   .Str(u"movie.swf")
                                   .Bytes();
    video = kvtest::LoadRecord(middle, 10000020);
    // The colour 0x00332211 shows as #112233 because red sits in the lowest byte of the number.
    EXPECT_EQ(
        kvtest::Dump(*video),
        "autostart: 1\ncontroller: 1\nloop: 0\nwindow mode: transparent\nflash variables: a=1\nbackground "
        "colour: #112233\n"
        "flash version: 9\ntoolbar: 0\nscroll bar: 0\nnavigation panes: 0\ntitle: \nmedia file: movie.swf\n");
    // Stored again, the record holds all twelve fields.
    const std::string fields = kvtest::StoredFields(*video);
    // The three viewer options and the title go in between the flash version and the file name,
    // with the defaults they got while loading.
    const std::string expected = RecordBytes()
                                     .U32(1)
                                     .U32(1)
                                     .U32(0)
                                     .Str(u"transparent")
                                     .Str(u"a=1")
                                     .U32(0x00332211)
                                     .U32(9)
                                     .U32(0)
                                     .U32(0)
                                     .U32(0)
                                     .Str(u"")
                                     .Str(u"movie.swf")
                                     .Bytes();
    EXPECT_EQ(fields, expected);

    // The 60-pixel move of old files saturates on a damaged rectangle.
    video = kvtest::LoadRecord(RecordBytes().U32(8).Rect(0, 0x7FFFFFF0, 1, 0x7FFFFFFF).Str(u"a.avi").Bytes(),
                               1000005);
    // 0x7FFFFFF0 is 15 below the largest int, so adding 60 would overflow, which is undefined for
    // signed numbers. Both edges stop at the maximum instead.
    EXPECT_EQ(video->GetRect().top, 0x7FFFFFFF);
    EXPECT_EQ(video->GetRect().bottom, 0x7FFFFFFF);

    // A stored name that is not a plain file name names no file.
    video =
        kvtest::LoadRecord(RecordBytes().U32(8).Rect(0, 0, 1, 1).Str(u"../../etc/passwd").Bytes(), 1000005);
    // The name is cleared rather than cut down to passwd, so the object ends up without a file.
    EXPECT_TRUE(dynamic_cast<CComponentVideo&>(*video).GetFileName().IsEmpty());
}

// No course folder is prepared here; tests that store outside the temporary folder's top level
// create theirs first.
class VideoStore : public ::testing::Test {
protected:
    kvtest::MediaTestEnvironment env;
    kvtest::TempDir dir;
};

// Two rules meet in one path: the folder taken from the course file keeps its spaces and capitals,
// while the media file's name loses both. My Courses/Intro Course therefore holds
// Movies/myclip.wmv.
TEST_F(VideoStore, CopyKeepsTheProjectFoldersSpellingAndLowerCasesTheName) {
    dir.Write("in/My Clip.WMV", "clip");
    kvtest::FakeScreen screen;
    screen.Add(new CComponentVideo(nullptr))->UpdatePreview(CString(dir / "in/My Clip.WMV"), FALSE);
    std::filesystem::create_directories(dir / "My Courses");
    kvtest::StoreObjects(dir / "My Courses/Intro Course.ksv", screen.objects);
    EXPECT_EQ(kvtest::ReadFile(dir / "My Courses/Intro Course/Movies/myclip.wmv"), "clip");
    // A WMV gets a playlist with the same base name beside it, which the page loads in place of
    // the video.
    EXPECT_TRUE(std::filesystem::exists(dir / "My Courses/Intro Course/Movies/myclip.wvx"));
}

// A failed copy must not cost the author the link to the file: the object keeps its old path and
// the record is still written, so the course can be stored again once the file is back.
TEST_F(VideoStore, FailedCopyKeepsTheAuthorsFileAndIsReported) {
    kvtest::FakeScreen screen;
    const CString missing(dir / "in/gone.avi");
    auto* video = screen.Add(new CComponentVideo(nullptr));
    video->UpdatePreview(missing, FALSE);
    const std::string bytes = kvtest::StoreObjects(dir / "c.ksv", screen.objects);
    // Exactly one message: the failure is neither silent nor reported twice.
    ASSERT_EQ(env.messages.Texts().size(), 1u);
    EXPECT_EQ(env.messages.Texts()[0],
              u"Failed to copy file from " + missing + u"\nto " + CString(dir / "c/Movies/gone.avi"));
    EXPECT_EQ(video->GetFileName(), missing);
    // The record holds the name the copy would have had, so loading it later looks for gone.avi in
    // Movies.
    EXPECT_NE(bytes.find(RecordBytes().Str(u"gone.avi").Bytes()), std::string::npos);
}

TEST_F(VideoStore, KeepPathsCopiesButLeavesTheMemberPath) {
    dir.Write("in/clip.mp4", "clip");
    auto* video = new CComponentVideo(nullptr);
    kvtest::FakeScreen screen;
    // From here the screen owns the video; the raw pointer stays usable while the screen lives.
    screen.Add(video);
    video->UpdatePreview(CString(dir / "in/clip.mp4"), FALSE);
    // Exporting writes a copy for someone else, so the object in the open course has to go on
    // naming its own file.
    video->SetKeepPaths(TRUE);
    std::filesystem::create_directories(dir / "export");
    // The media folder follows the file's name: export/item.kvo puts its files under export/item.
    ASSERT_TRUE(video->SaveToFile(CString(dir / "export/item.kvo")));
    EXPECT_EQ(video->GetFileName(), CString(dir / "in/clip.mp4"));
    EXPECT_EQ(kvtest::ReadFile(dir / "export/item/Movies/clip.mp4"), "clip");
}

// A poster is stored as a copy under Images and as one scaled to the object under Images/Resized.
// A BMP is turned into a PNG and gets a third copy under Images/KV; a JPEG does not.
TEST_F(VideoStore, FlashVideoPosterCopies) {
    kvtest::WriteJpeg(dir / "in/cover photo.jpeg", 64, 32);
    CxImage bmp(40, 20, 24);
    ASSERT_TRUE(bmp.Save(CString(dir / "in/frame.bmp"), CXIMAGE_FORMAT_BMP));
    dir.Write("in/talk.flv", "flv");

    struct Case {
        const char* poster;
        const char* stored;
        // Whether a copy under Images/KV is expected.
        bool kv;
    };
    for (const Case& c :
         {Case{"cover photo.jpeg", "coverphoto.jpg", false}, Case{"frame.bmp", "frame.png", true}}) {
        // A new screen for each poster, but the same course file and project folder, so files of
        // the first case are still there during the second. The checks go by name and are not
        // disturbed by that.
        kvtest::FakeScreen screen;
        auto* flv = screen.Add(new CComponentFlashVideo(nullptr));
        // Smaller than both pictures and of the same 2:1 shape, so the resized copy must measure
        // 30 x 15 exactly.
        flv->SetRect(CRect(0, 0, 30, 15));
        flv->UpdatePreview(CString(dir / "in/talk.flv"), FALSE);
        flv->SetPoster(CString(dir / (std::string("in/") + c.poster)));
        kvtest::StoreObjects(dir / "c.ksv", screen.objects);
        // The object names the plain copy, not the resized one, so resizing again does not start
        // from an already small picture.
        EXPECT_EQ(flv->GetPoster(), CString(dir / (std::string("c/Images/") + c.stored)));
        CxImage resized;
        ASSERT_TRUE(resized.Load(CString(dir / (std::string("c/Images/Resized/") + c.stored)))) << c.stored;
        EXPECT_EQ(resized.GetWidth(), 30u);
        EXPECT_EQ(resized.GetHeight(), 15u);
        EXPECT_EQ(std::filesystem::exists(dir / (std::string("c/Images/KV/") + c.stored)), c.kv) << c.stored;
        EXPECT_EQ(kvtest::ReadFile(dir / "c/Movies/talk.flv"), "flv");
        // The playlist belongs to WMV; a Flash video must not get one.
        EXPECT_FALSE(std::filesystem::exists(dir / "c/Movies/talk.wvx"));
    }
    EXPECT_TRUE(env.messages.Texts().empty());
}

// The media files are generated by two scripts into the temporary folder before each test, so the
// sizes in the expectations come from those scripts.
class VideoPreview : public ::testing::Test {
protected:
    void SetUp() override {
        KV_MAKE_FIXTURES(std::string(KV_TEST_SOURCE_DIR) + "/platform/media/make-media-fixtures.py",
                         dir.path().string());
        KV_MAKE_FIXTURES(std::string(KV_TEST_SOURCE_DIR) + "/objects/media/flash/make-swf-fixtures.py",
                         dir.path().string());
    }
    kvtest::MediaTestEnvironment env;
    kvtest::TempDir dir;
};

// With TRUE, UpdatePreview fits the rectangle to the medium; the top left corner stays where it
// was. A new video is 390 x 330 and a new PDF object 390 x 390, and the expected sizes start from
// those.
TEST_F(VideoPreview, ResizeTakesTheMediumsProportionsAndPreviewSize) {
    CComponentVideo video(nullptr);
    // 320 + 2 = 322 wide and 240 + 30 = 270 high.
    video.UpdatePreview(CString(dir / "clip.webm"), TRUE);
    // The first frame (320 x 240) fits, so the placeholder is its size plus border and caption.
    EXPECT_EQ(video.GetRect(), CRect(10, 70, 10 + 322, 70 + 270));

    CComponentVideo movie(nullptr);
    // 330 x 400 / 550 = 240, and the width of 390 is left alone.
    movie.UpdatePreview(CString(dir / "movie-fws.swf"), TRUE);
    // 330 high, 400 / 550 of it.
    EXPECT_EQ(movie.GetRect(), CRect(10, 70, 400, 70 + 240));

    CComponentPDF pdf(nullptr);
    // 280 less a border of 2 is 278, half of it is 139, and 30 is added for border and caption.
    pdf.UpdatePreview(CString(dir / "page.pdf"), TRUE);
    // A square rectangle becomes 280 wide; the page (2:1) fills the width less the border.
    EXPECT_EQ(pdf.GetRect(), CRect(10, 10, 10 + 280, 10 + 139 + 30));

    CComponentVideo unresized(nullptr);
    // FALSE takes over the file name and leaves the rectangle as it is, which the store tests rely
    // on when they set a size first.
    unresized.UpdatePreview(CString(dir / "clip.webm"), FALSE);
    EXPECT_EQ(unresized.GetRect(), CRect(10, 70, 400, 400));
    EXPECT_EQ(unresized.GetFileName(), CString(dir / "clip.webm"));
}

// The extension picks the template, ignoring case: clip.MPG is handled like clip.mpeg but keeps
// its spelling in the path. The table also shows what differs between players: WMV points to its
// .wvx playlist and turns loop into a count, RM and RV name a control layout, and SWF refers to
// its file without the media/ folder.
TEST(VideoSnippet, EachExtensionFillsItsTemplate) {
    kvtest::MediaTestEnvironment env;
    struct Case {
        const char* file;
        std::string html;
    };
    // Script literals, attributes quoted with \", for the page files' contents expression.
    const Case cases[] = {
        {"clip.avi",
         "\"<div class=\\\"kvmedia\\\" data-ksv-video=\\\"media/clip.avi\\\" data-autostart=\\\"true\\\" data-loop=\\\"true\\\" data-controls=\\\"false\\\" data-title=\\\"Q&amp;A &quot;1&quot;\\\" style=\\\"position:absolute; left:10px; top:70px; width:390px; height:330px;\\\"></div>\"\n"},
        {"clip.MPG",
         "\"<div class=\\\"kvmedia\\\" data-ksv-video=\\\"media/clip.MPG\\\" data-autostart=\\\"true\\\" data-loop=\\\"true\\\" data-controls=\\\"false\\\" data-title=\\\"Q&amp;A &quot;1&quot;\\\" style=\\\"position:absolute; left:10px; top:70px; width:390px; height:330px;\\\"></div>\"\n"},
        {"clip.mpeg",
         "\"<div class=\\\"kvmedia\\\" data-ksv-video=\\\"media/clip.mpeg\\\" data-autostart=\\\"true\\\" data-loop=\\\"true\\\" data-controls=\\\"false\\\" data-title=\\\"Q&amp;A &quot;1&quot;\\\" style=\\\"position:absolute; left:10px; top:70px; width:390px; height:330px;\\\"></div>\"\n"},
        {"clip.mov",
         "\"<div class=\\\"kvmedia\\\" data-ksv-video=\\\"media/clip.mov\\\" data-autostart=\\\"true\\\" data-loop=\\\"true\\\" data-controls=\\\"false\\\" data-title=\\\"Q&amp;A &quot;1&quot;\\\" style=\\\"position:absolute; left:10px; top:70px; width:390px; height:330px;\\\"></div>\"\n"},
        {"clip.mp4",
         "\"<div class=\\\"kvmedia\\\" style=\\\"position:absolute; left:10px; top:70px; width:390px; height:330px;\\\">\" + \n\"<video src=\\\"media/clip.mp4\\\" width=\\\"390\\\" height=\\\"330\\\" title=\\\"Q&amp;A &quot;1&quot;\\\" preload=\\\"metadata\\\" autoplay loop ></video></div>\"\n"},
        {"clip.webm",
         "\"<div class=\\\"kvmedia\\\" style=\\\"position:absolute; left:10px; top:70px; width:390px; height:330px;\\\">\" + \n\"<video src=\\\"media/clip.webm\\\" width=\\\"390\\\" height=\\\"330\\\" title=\\\"Q&amp;A &quot;1&quot;\\\" preload=\\\"metadata\\\" autoplay loop ></video></div>\"\n"},
        {"intro.part.wmv",
         "\"<div class=\\\"kvmedia\\\" data-ksv-video=\\\"media/intro.part.wvx\\\" data-autostart=\\\"true\\\" data-loop=\\\"10000\\\" data-controls=\\\"false\\\" data-uimode=\\\"none\\\" data-title=\\\"Q&amp;A &quot;1&quot;\\\" style=\\\"position:absolute; left:10px; top:70px; width:390px; height:330px;\\\"></div>\"\n"},
        {"clip.rm", "\"<div class=\\\"kvmedia\\\" data-ksv-video=\\\"media/clip.rm\\\" data-autostart=\\\"true\\\" data-loop=\\\"true\\\" data-controls=\\\"imageWindow\\\" data-title=\\\"Q&amp;A &quot;1&quot;\\\" style=\\\"position:absolute; left:10px; top:70px; width:390px; height:330px;\\\"></div>\"\n"},
        {"clip.rv",
         "\"<div class=\\\"kvmedia\\\" data-ksv-video=\\\"media/clip.rv\\\" data-autostart=\\\"true\\\" data-loop=\\\"true\\\" data-controls=\\\"imageWindow\\\" data-title=\\\"Q&amp;A &quot;1&quot;\\\" style=\\\"position:absolute; left:10px; top:70px; width:390px; height:330px;\\\"></div>\"\n"},
        {"doc.pdf",
         "\"<div class=\\\"kvmedia ksvPdf\\\" style=\\\"position:absolute; left:10px; top:70px; width:390px; height:330px;\\\">\" + \n\"<iframe src=\\\"media/doc.pdf#toolbar=1&amp;scrollbar=0&amp;navpanes=1\\\" title=\\\"Q&amp;A &quot;1&quot;\\\" width=\\\"390\\\" height=\\\"330\\\" style=\\\"border:0;\\\"></iframe></div>\"\n"},
        {"spin.gif",
         "\"<div class=\\\"kvmedia\\\" style=\\\"position:absolute; left:10px; top:70px; width:390px; height:330px;\\\">\" + \n\"<img src=\\\"media/spin.gif\\\" alt=\\\"Q&amp;A &quot;1&quot;\\\" width=\\\"390\\\" height=\\\"330\\\"></div>\"\n"},
        {"movie.swf",
         "\"<div class=\\\"kvmedia ksvPlugin\\\" data-ksv-text=\\\"noflash\\\" data-src=\\\"movie.swf\\\" data-play=\\\"true\\\" data-loop=\\\"true\\\" data-wmode=\\\"opaque\\\" data-vars=\\\"a=1&amp;b=&quot;x&quot;\\\" data-version=\\\"10\\\" style=\\\"position:absolute; left:10px; top:70px; width:390px; height:330px; background-color:#102030;\\\"></div>\"\n"},
    };
    // Every case gets the same settings, so the differences in the output come from the extension.
    // Options a template has no place for, such as the flash variables in a video tag, are simply
    // not written.
    for (const Case& c : cases) {
        CComponentVideo video(nullptr);
        video.UpdatePreview(CString(c.file), FALSE);
        video.SetAutostart(TRUE);
        video.SetLoop(TRUE);
        video.SetToolbar(TRUE);
        video.SetNavPanes(TRUE);
        // The title holds & and quotes so that a template that inserts it without escaping would
        // break the attribute.
        video.SetTitle(u"Q&A \"1\"");
        video.SetWindowMode(u"opaque");
        video.SetFlashVars(u"a=1&b=\"x\"");
        // Three different parts show that red, green and blue come out in the right order, as
        // #102030.
        video.SetBgColour(RGB(0x10, 0x20, 0x30));
        video.SetFlashVersion(10);
        CString html;
        video.GenerateHTML(html);
        EXPECT_EQ(html.ToUtf8(), c.html) << c.file;
    }
    // A known extension must not report anything, even though none of these files exists.
    EXPECT_TRUE(env.messages.Texts().empty());

    // With the controller on, WMV shows its full interface and plays once without loop.
    CComponentVideo wmv(nullptr);
    // The name has a space to show that the snippet uses the stripped name, with .wvx in place of
    // .wmv.
    wmv.UpdatePreview(u"My Clip.wmv", FALSE);
    wmv.SetController(TRUE);
    CString html;
    wmv.GenerateHTML(html);
    // The string is searched for with a backslash before each quote, since the snippet is a script
    // literal.
    EXPECT_NE(html.Find(u"data-ksv-video=\\\"media/MyClip.wvx\\\""), -1);
    EXPECT_NE(html.Find(u"data-uimode=\\\"full\\\""), -1);
    // Without loop the play count is 1, where the table above has 10000 for a looping WMV.
    EXPECT_NE(html.Find(u"data-loop=\\\"1\\\""), -1);
}

// Both failures must leave the caller's string untouched and report one message each, so a page
// loses that one object and not what was collected before.
TEST(VideoSnippet, UnknownExtensionsAndMissingTemplatesGiveNoSnippet) {
    kvtest::MediaTestEnvironment env;
    // FLV is handled by CComponentFlashVideo; the plain video object has no template for it.
    CComponentVideo flv(nullptr);
    flv.UpdatePreview(u"/x/talk.flv", FALSE);
    // A marker that shows whether a failed call wrote to the string.
    CString html = u"before";
    flv.GenerateHTML(html);
    EXPECT_EQ(html, u"before");
    ASSERT_EQ(env.messages.Texts().size(), 1u);
    EXPECT_EQ(env.messages.Texts()[0],
              u"FATAL Error:\nCComponentMedia don't know how to generate file type\n/x/talk.flv");

    kvtest::TempDir empty;
    // An empty program folder makes the template of a known extension impossible to open. The
    // environment's destructor resets the folder afterwards.
    kv::SetAppFolder(CString(empty.path().string()));
    CComponentVideo avi(nullptr);
    avi.UpdatePreview(u"clip.avi", FALSE);
    avi.GenerateHTML(html);
    EXPECT_EQ(html, u"before");
    ASSERT_EQ(env.messages.Texts().size(), 2u);
    // Find returning 0 means the message starts with this text; the rest is left open because it
    // depends on the temporary folder.
    EXPECT_EQ(env.messages.Texts()[1].Find(u"FATAL Error:\nCComponentMedia: Could not open file\n"), 0);
}

// No poster is set, so the snippet falls back to media/x.gif.
TEST(FlashVideoSnippet, PlayerOptionsAndPosterFallback) {
    kvtest::MediaTestEnvironment env;
    CComponentFlashVideo flv(nullptr);
    // The size is 320 x 240, and the corner also makes the element's id: 50 x 65536 + 100 =
    // 3276900. Moving the object changes the id.
    flv.SetRect(CRect(100, 50, 420, 290));
    // Just the name is used from the path, and its space is written as %20 because it becomes part
    // of a URL.
    flv.UpdatePreview(u"/c/Movies/my talk.flv", FALSE);
    flv.SetAutostart(TRUE);
    flv.SetMiddleButton(TRUE);
    flv.SetVolume(70);
    // Pure red, green and blue, so that mixing up bar, bar shadow and sound bar would be visible
    // in the result.
    flv.SetBarColours(RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255));
    CString html;
    flv.GenerateHTML(html);
    const std::string expected =
        "\"<div class=\\\"kvmedia\\\" id=\\\"flv3276900\\\" data-ksv-video=\\\"media/my%20talk.flv\\\" data-image=\\\"media/x.gif\\\" data-autostart=\\\"true\\\" data-volume=\\\"70\\\" data-sounds=\\\"false\\\" data-autohide=\\\"false\\\" data-fullscreen=\\\"false\\\" data-middle=\\\"false\\\" data-version=\\\"8\\\" data-bar=\\\"#FF0000\\\" data-bar-shadow=\\\"#00FF00\\\" data-sound-bar=\\\"#0000FF\\\" style=\\\"position:absolute; left:100px; top:50px; width:320px; height:240px; background-color:#FFFFFF;\\\"></div>\"\n";
    EXPECT_EQ(html.ToUtf8(), expected);
}
} // namespace

namespace {
// The options live in the object and not in a viewer control, so they can be set and dumped with
// nothing displayed and no environment set up.
TEST(PdfObject, KeepsItsViewerOptionsWithoutAViewer) {
    CComponentPDF pdf(nullptr);
    // A PDF object starts at the top 10, unlike a video, which starts at 70.
    EXPECT_EQ(pdf.GetRect(), CRect(10, 10, 400, 400));
    pdf.SetToolbar(TRUE);
    pdf.SetScrollbar(TRUE);
    // Left off while its two neighbours are on, so swapped options would show in the dump.
    pdf.SetNavPanes(FALSE);
    pdf.SetDocumentFile(u"/p/guide.pdf");
    // The fields are the same twelve as a video's, and the path is reduced to guide.pdf.
    EXPECT_EQ(kvtest::Dump(pdf),
              "autostart: 0\ncontroller: 0\nloop: 0\nwindow mode: window\nflash variables: \n"
              "background colour: #ffffff\nflash version: 8\ntoolbar: 1\nscroll bar: 1\nnavigation panes: 0\n"
              "title: \nmedia file: guide.pdf\n");
}
} // namespace
