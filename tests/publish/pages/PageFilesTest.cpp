// A fixture course with every page-object kind published by a standalone run: every page file
// parses, carries the header keys of its screen kind, and ties its scripts to its elements.
#include "publish/pages/PageFixture.h"
#include "publish/pages/ScreenPageFile.h"
#include "publish/pages/StoryMaker.h"
#include "publish/questions/PageFileWriters.h"

#include "document/MetaMPage.h"
#include "objects/media/ComponentAudio.h"
#include "objects/media/ComponentHTML5.h"
#include "objects/media/ComponentSlideshow.h"
#include "objects/media/ComponentVideo.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/pictures/ComponentMagnifier.h"
#include "objects/simple/ComponentButton.h"
#include "objects/simple/ComponentFacebookComments.h"
#include "objects/simple/ComponentLine.h"
#include "objects/simple/ComponentLink.h"
#include "objects/simple/ComponentShape.h"
#include "objects/simple/ComponentYouTube.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "objects/text/ComponentTopicLabel.h"
#include "platform/base/system/MessageBox.h"
#include "publish/engine/Publish.h"
#include "questions/quiz/ComponentMultipleChoice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

namespace {
using namespace kvtest;

// Puts a classic text box on the screen and gives it its story through GetEdit(). The box is
// returned so that the caller can add links and effects to it before the course is published.
CComponentTextbox* AddTextbox(CMetaMPage* s, const CRect& r, std::vector<Para> paras) {
    auto* box = Place(s, new CComponentTextbox(nullptr), r);
    box->GetEdit().SetStory(MakeStory(paras));
    return box;
}

// The second kind of text box takes its story through GetControl() instead of GetEdit(), and here
// it holds a single plain paragraph.
CComponentTextbox2* AddTextbox2(CMetaMPage* s, const CRect& r, const std::u16string& text) {
    auto* box = Place(s, new CComponentTextbox2(nullptr), r);
    box->GetControl().SetStory(MakeStory({Paragraph({Plain(text)})}));
    return box;
}

// Makes a two by two table with a letter in each cell; the callers vary only the header setting,
// the colours and the old borders. The summary holds an apostrophe, the same character that
// delimits attributes in the page markup these tests look for.
CComponentTable* AddTable(CMetaMPage* s, const CRect& r, int header, BOOL colours, BOOL oldBorders) {
    auto* t = Place(s,
                    new CComponentTable(nullptr, 2, 2, 1, 1, 2, RGB(255, 255, 255), u"Sum'mary", header,
                                        colours, RGB(200, 200, 200), oldBorders, 0, 0),
                    r);
    t->SetCellText(u"a", 0, 0);
    t->SetCellText(u"b", 0, 1);
    t->SetCellText(u"c", 1, 0);
    t->SetCellText(u"d", 1, 1);
    return t;
}

// Builds the whole course and publishes it in its constructor, so a test only has to read the
// results. The members are constructed in the order they are declared: the install exists before
// the course and is destroyed after it. The screen pointers are kept so that a test can find the
// page file belonging to each screen.
struct PublishedCourse {
    PageInstall install;
    FixtureCourse course;
    CMetaMPage* menu = nullptr;
    CMetaMPage* text = nullptr;
    CMetaMPage* tables = nullptr;
    CMetaMPage* pictures = nullptr;
    CMetaMPage* media = nullptr;
    CMetaMPage* shapes = nullptr;
    CMetaMPage* empty = nullptr;
    CMetaMPage* assessment = nullptr;
    CMetaMPage* question = nullptr;
    CMetaMPage* popup = nullptr;
    CMetaMPage* glossary = nullptr;
    std::string out;
    std::vector<CString> messages;
    // The validity of the incomplete question just before and just after the publish run, to show
    // that publishing leaves it as it was.
    BOOL questionValidBefore = TRUE, questionValidAfter = TRUE;

    PublishedCourse() {
        kv::InstallPageFileWriters();
        menu = course.Add("1", 0, FixtureCourse::List::Main, "Menu");
        menu->MainMenu = 1;
        AddTextbox(menu, CRect(10, 10, 200, 60), {Paragraph({Plain(u"Topics")})});
        auto* label = Place(menu, new CComponentTopicLabel(nullptr), CRect(10, 100, 200, 130));
        label->GetEdit().SetStory(MakeStory({Paragraph({Plain(u"The \"first\" topic")})}));
        // The quotes and the backslash have to be escaped in the page file;
        // HeadersFollowTheirScreens compares the escaped name character by character.
        text = course.Add("2", 2, FixtureCourse::List::Main, "Text \"screen\" \\ one");
        tables = course.Add("3", 2, FixtureCourse::List::Main, "Tables");
        pictures = course.Add("4", 2, FixtureCourse::List::Main, "Pictures");
        media = course.Add("5", 2, FixtureCourse::List::Main, "Media");
        shapes = course.Add("6", 2, FixtureCourse::List::Main, "Shapes");
        // Nothing is placed on this screen. It must still get a page file with the full set of
        // ordinary keys and an empty script list.
        empty = course.Add("7", 2, FixtureCourse::List::Main, "Empty");
        assessment = course.Add("8", 6, FixtureCourse::List::Main, "Results");
        question = course.Add("9", 3, FixtureCourse::List::Main, "Question");
        course.Add("P", 7, FixtureCourse::List::Popups, "Popups");
        popup = course.Add("P1", 2, FixtureCourse::List::Popups, "Popup");
        course.Add("G", 9, FixtureCourse::List::Glossary, "Glossary");
        glossary = course.Add("G1", 2, FixtureCourse::List::Glossary, "Term");
        // Marking the question invalid is what keeps its page out of the output and puts its
        // outline key into the closing message.
        Place(question, new CComponentMultipleChoice(nullptr), CRect(0, 0, 100, 100))->SetValid(FALSE, FALSE);

        auto* box = AddTextbox(text, CRect(20, 30, 320, 230), {Paragraph({Plain(u"Read "), Plain(u"more")})});
        // "Read " is five characters long, so the linked word "more" starts at index 5.
        box->InsertLink(u"more", 5, 1, popup->GetId(), u"", TRUE, FALSE, FALSE, 200, 300, u"Pop");
        box->Effects().records[0].kind = 6;
        box->Effects().records[1].kind = 7;
        // The order of placing matters, because elements are numbered by it: the classic box above
        // is textbox01, this bubble textbox02 and the next one textbox03. The direction 6 given
        // here is expected in the page as "a", and the 2 of the next bubble as "c".
        auto* bubble = AddTextbox2(text, CRect(400, 30, 600, 130), u"Hello");
        bubble->SetSpeechBubble(TRUE, 6);
        auto* bubble2 = AddTextbox2(text, CRect(400, 200, 600, 300), u"Again");
        bubble2->SetSpeechBubble(TRUE, 2);
        bubble2->Effects().records[0].kind = 6;

        // The two tables take opposite settings: the first has a header setting and colours, the
        // second has neither but uses the old borders.
        AddTable(tables, CRect(10, 10, 210, 110), 3, TRUE, FALSE);
        AddTable(tables, CRect(10, 200, 210, 300), 0, FALSE, TRUE);

        auto* plain = Place(pictures, new CComponentImage(nullptr), CRect(0, 0, 100, 80));
        plain->SetImageFile(u"/nowhere/My Photo.JPG");
        // An apostrophe, a tag and double quotes together: left raw, they could end an attribute
        // or a script string early and the page would no longer parse.
        plain->SetAltText(u"It's <b> \"x\"");
        plain->SetLink(1, popup->GetId(), u"", TRUE, FALSE, FALSE, 300, 200, u"See");
        auto* zoom = Place(pictures, new CComponentImage(nullptr), CRect(100, 0, 300, 100));
        zoom->SetImageFile(u"/nowhere/zoom.png");
        zoom->SetKenBurnsEnabled(0, kv::kKbZoomIn);
        // The picture is placed 200 by 100 and this rectangle is 100 by 50, half of it each way,
        // which agrees with the scale of 2.0 set next.
        zoom->SetKenBurnsRect(0, CRect(0, 0, 100, 50));
        zoom->KenBurns(0).Scale = 2.0f;
        auto* flip = Place(pictures, new CComponentImage(nullptr), CRect(300, 0, 400, 100));
        flip->SetImageFile(u"/nowhere/card.png");
        flip->SetFlipCard(TRUE);
        // The line break has to be escaped on its way into the page, since a raw one inside a
        // quoted JavaScript string is a syntax error.
        flip->SetFlipcardString6(u"Back\ntext");
        auto* lensed = Place(pictures, new CComponentImage(nullptr), CRect(400, 0, 500, 100));
        lensed->SetImageFile(u"/nowhere/lens.png");
        lensed->SetMagnifier(TRUE);
        // The same key is given to the magnifier below as its image file, which ties the lens to
        // this picture. Change both together.
        lensed->SetMagnifierKey(u"lens.png_1");
        auto* lens = Place(pictures, new CComponentMagnifier(nullptr), CRect(600, 10, 700, 110));
        lens->SetImageFile(u"lens.png_1");

        auto* link = Place(media, new CComponentLink(nullptr), CRect(0, 0, 80, 20));
        link->SetLinkTarget(u"5_1");
        Place(media, new CComponentRectangle(nullptr), CRect(0, 30, 50, 80));
        Place(media, new CComponentEllipse(nullptr), CRect(60, 30, 110, 80));
        auto* line = Place(media, new CComponentLine(nullptr), CRect(0, 0, 10, 10));
        line->SetPoints(CPoint(1, 2), CPoint(30, 40), TRUE);
        Place(media, new CComponentButton(nullptr), CRect(500, 500, 560, 530));
        auto* play = Place(media, new CComponentAudio(nullptr), CRect(0, 100, 40, 130));
        play->SetSoundFile(u"/nowhere/tune.mp3");
        play->SetPlayButton(1);
        auto* stop = Place(media, new CComponentAudio(nullptr), CRect(50, 100, 90, 130));
        stop->SetSoundFile(u"/nowhere/tune.mp3");
        auto* youtube = Place(media, new CComponentYouTube(nullptr), CRect(100, 200, 400, 400));
        youtube->m_strEmbedCode =
            u"<iframe width=\"560\" height=\"315\" src=\"//video.example/embed/x\"></iframe>";
        auto* comments = Place(media, new CComponentFacebookComments(nullptr), CRect(500, 0, 800, 300));
        comments->m_strURL = u"https://example.org/page";
        auto* html5 = Place(media, new CComponentHTML5(nullptr), CRect(10, 400, 110, 500));
        html5->SetActivityFile(u"/somewhere/Game.html");
        html5->SetFolder(u"game1");
        auto* video = Place(media, new CComponentVideo(nullptr), CRect(600, 400, 800, 550));
        video->UpdatePreview(u"/nowhere/clip.mp4", FALSE);
        // Two slideshows on one screen, the second ten units lower at the top, so that the page
        // has to join them into a single array.
        for (int k = 0; k < 2; ++k) {
            auto* show = Place(media, new CComponentSlideshow(nullptr), CRect(300, 300 + k * 10, 500, 400));
            show->SetSlides({SlideRecord{u"/nowhere/s1.jpg", u"One", u"First", 80}});
        }
        Place(shapes, new CComponentEllipse(nullptr), CRect(10, 10, 50, 50));
        // No SetPoints call here, unlike the line on the media screen, so the script is expected
        // to draw it with four zero coordinates in spite of its rectangle.
        Place(shapes, new CComponentLine(nullptr), CRect(0, 0, 10, 10));

        // The engine is handed this tree, so it is filled only after the last screen has been
        // added.
        course.FillTree();
        out = course.OutputFolder("published");
        // Has to be alive while the engine runs, as it collects the message box texts. They are
        // copied out at the end because the recorder goes away with the constructor.
        kv::MessageBoxRecorder boxes;
        CPublish engine(&course.doc, CString(out), u"course", &course.tree);
        questionValidBefore = question->IsQuestionValid();
        engine.PublishStandalone();
        questionValidAfter = question->IsQuestionValid();
        messages = boxes.Texts();
    }
    // The prefix "course" is the name handed to the engine above. The tests use this path both to
    // read pages and to show that a page is absent; the absence checks mean something because the
    // same rule finds the pages that do exist.
    std::string PageOf(const CMetaMPage* screen) const {
        return out + "/content/course_" + screen->GetPublishId().ToUtf8() + ".js";
    }
};

// The keys are compared as one string, so an extra key, a lost one or a changed order fails the
// test.
const char* const kOrdinary = "nonordinary,currentpage,pagename,scriptstorun,contents";

TEST(PageFiles, ACourseWithEveryKindPublishesPageFilesThatParse) {
    KV_REQUIRE_NODE();
    PublishedCourse p;
    const struct {
        CMetaMPage* screen;
        const char* keys;
    } expected[] = {
        {p.menu, kOrdinary},
        {p.text, "nonordinary,currentpage,pagename,scriptstorun,speechbubbles,contents"},
        {p.tables, kOrdinary},
        {p.pictures, kOrdinary},
        {p.media, "nonordinary,currentpage,pagename,slideshows,scriptstorun,contents"},
        {p.shapes, kOrdinary},
        {p.empty, kOrdinary},
        {p.assessment, "fps,currentpage,pagename,scriptstorun,contents"},
        {p.popup, kOrdinary},
    };
    for (const auto& e : expected) {
        const std::string path = p.PageOf(e.screen);
        const PageRead page = ReadPage(path);
        EXPECT_EQ(page.check, 0) << path;
        EXPECT_EQ(page.error, "") << path;
        EXPECT_EQ(page.keys, e.keys) << e.screen->GetName().ToUtf8();
        // Every element a script names is in the contents.
        const std::regex ids("textbox\\d\\d|'kb\\d+(img|txt)?'|\\.table\\d+");
        for (auto it = std::sregex_iterator(page.scripts.begin(), page.scripts.end(), ids);
             it != std::sregex_iterator(); ++it) {
            std::string id = it->str();
            // The scripts quote an id where the contents have an attribute: 'kb1img' loses its
            // first quote and becomes id='kb1img', and .table1 becomes class='table1'. A textbox01
            // is searched for as it stands.
            if (id[0] == '\'') {
                id = "id='" + id.substr(1);
            } else if (id[0] == '.') {
                id = "class='" + id.substr(1) + "'";
            }
            EXPECT_NE(page.contents.find(id), std::string::npos) << id << " in " << path;
        }
    }
    // The background has a file of its own, named with "bg" in place of a publish id, and carries
    // an extra "bg" key.
    const PageRead bg = ReadPage(p.out + "/content/course_bg.js");
    EXPECT_EQ(bg.keys, "nonordinary,bg,currentpage,scriptstorun,contents");
    // The incomplete question gets no file and is listed; the glossary screen is not walked.
    EXPECT_FALSE(std::filesystem::exists(p.PageOf(p.question)));
    EXPECT_FALSE(p.questionValidBefore);
    EXPECT_FALSE(p.questionValidAfter);
    // An assertion that stops the test, because back() on an empty vector is undefined.
    ASSERT_FALSE(p.messages.empty());
    const std::string final = p.messages.back().ToUtf8();
    EXPECT_NE(final.find("Publish has completed successfully"), std::string::npos) << final;
    EXPECT_NE(final.find(p.question->GetOutlineKey().ToUtf8()), std::string::npos) << final;
    EXPECT_FALSE(std::filesystem::exists(p.PageOf(p.glossary)));
}

TEST(PageFiles, HeadersFollowTheirScreens) {
    KV_REQUIRE_NODE();
    PublishedCourse p;
    const PageRead menu = ReadPage(p.PageOf(p.menu));
    // An exact match: the text box and the topic label on the menu add no script of their own.
    EXPECT_EQ(menu.scripts, "ksv.createMenu()");
    EXPECT_NE(menu.contents.find("id='textbox01'"), std::string::npos);
    EXPECT_NE(menu.contents.find("The &quot;first&quot; topic</span></p>"), std::string::npos)
        << menu.contents;
    const PageRead shapes = ReadPage(p.PageOf(p.shapes));
    // Shapes are drawn by script alone, so the contents stay empty. The ellipse's rectangle
    // 10,10,50,50 appears as left, top, width and height: 10,10,40,40.
    EXPECT_EQ(shapes.contents, "");
    EXPECT_EQ(shapes.scripts,
              "ksv.drawShapes([['ellipse','#000000',1,10,10,40,40], ['line','#000000',1,0,0,0,0]])");
    EXPECT_EQ(ReadPage(p.PageOf(p.empty)).scripts, "");
    // Read raw rather than through ReadPage, since the escapes, the separators and the leading
    // bytes are what is checked here.
    const std::string text = kvtest::ReadFile(p.PageOf(p.text));
    EXPECT_NE(text.find("\"pagename\": \"Text \\\"screen\\\" \\\\ one\",\n"), std::string::npos) << text;
    // The surrounding quotes and commas show that the call is a separate entry with others before
    // and after it.
    EXPECT_NE(text.find("\", \"ksv.addSpeechBubble(o.speechbubbles);\", "), std::string::npos) << text;
    // The first and last positions being equal means one occurrence. Both would also be equal if
    // the call were missing, which the line above rules out.
    EXPECT_EQ(text.find("ksv.addSpeechBubble"), text.rfind("ksv.addSpeechBubble"));
    EXPECT_NE(text.find("\"speechbubbles\":[ {\"elem\":\"textbox02\", \"dir\": \"a\", "), std::string::npos)
        << text;
    EXPECT_NE(text.find("},{\"elem\":\"textbox03\", \"dir\": \"c\", "), std::string::npos) << text;
    // Two slideshows: one start-up call and one "slideshows" array with both.
    const std::string media = kvtest::ReadFile(p.PageOf(p.media));
    EXPECT_EQ(std::count(media.begin(), media.end(), '\n') > 0, true);
    EXPECT_NE(media.find("\"slideshows\": [\n{"), std::string::npos) << media;
    EXPECT_EQ(media.find("ksv.addSlideShows"), media.rfind("ksv.addSlideShows"));
    // The separator between two slideshow objects, showing that the second one joined the array.
    EXPECT_NE(media.find("},\n{"), std::string::npos);
    // Page files carry a byte-order mark in a standalone run.
    EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
}
} // namespace
