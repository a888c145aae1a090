// The object writers one by one, on the cases their behaviour turns on.
#include "publish/pages/ImageWriter.h"
#include "publish/pages/ObjectWriters.h"
#include "publish/pages/PageFixture.h"
#include "publish/pages/StoryMaker.h"
#include "publish/pages/TableWriter.h"
#include "publish/pages/TextboxWriters.h"

#include "document/MetaMPage.h"
#include "objects/SnippetTemplate.h"
#include "objects/media/ComponentAudio.h"
#include "objects/media/ComponentHTML5.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/simple/ComponentButton.h"
#include "objects/simple/ComponentFacebookComments.h"
#include "objects/simple/ComponentShape.h"
#include "objects/simple/ComponentYouTube.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/base/system/MessageBox.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {
using namespace kvtest;

// Members are initialised in the order they are declared, and the later ones build on the earlier:
// the screen and the context come from the course, and the page state takes both. Moving one up
// would hand it an object that is not built yet.
struct Writers : ::testing::Test {
    PageInstall install;
    FixtureCourse course;
    CMetaMPage* screen = course.Add("1", 2, FixtureCourse::List::Main, "One");
    kv::PageContext context = TestContext(course, course.OutputFolder("out"));
    kv::PageState page{context, screen};
    kv::MessageBoxRecorder boxes;

    // Runs one writer into a string. What comes back is JavaScript source, not HTML, so the
    // expected texts in these tests hold the enclosing quotes, the escapes and the joins between
    // literals.
    std::string Html(const std::function<void(kv::TextOutput&)>& write) {
        kv::StringOutput out;
        write(out);
        return out.Text().ToUtf8();
    }
};

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Covers the bare text box first and then the same box with rounded corners, margins, a background
// and a border, so the second half shows what those settings add.
TEST_F(Writers, TextBoxFramesAndContent) {
    auto* box = Place(screen, new CComponentTextbox(nullptr), CRect(10, 20, 310, 220));
    box->GetEdit().SetStory(
        MakeStory({Item({Plain(u"one")}, PFN_LCROMAN), Item({Plain(u"two")}, PFN_LCROMAN)}));
    const std::string bare = Html([&](kv::TextOutput& o) { kv::WriteTextboxHtml(o, *box, 1, context); });
    // Compares everything before the list. The rectangle from 10,20 to 310,220 gives the position
    // and a size of 300 by 200. Two inner divs share that geometry: the first is closed at once
    // and carries the decoration, the second holds the text.
    EXPECT_EQ(
        bare.substr(0, bare.find("<ol")),
        "\"<div id='textbox01'  style='position:absolute; left:10px; top:20px; overflow: visible; '>\" + \n"
        "\"<div style='position:absolute; left:0px; top:0px; width:300px; height:200px; overflow:auto ; "
        "border-radius: 0px 0px 0px 0px'></div>\" + \n"
        "\"<div style='position:absolute; left:0px; top:0px; width:300px; height:200px; overflow:auto ; "
        "border-radius: 0px 0px 0px 0px'>\" + \n"
        "\"<div style='; padding-left:0px; padding-right:0px; padding-top:0px; padding-bottom:0px'>");
    EXPECT_TRUE(Has(bare,
                    "<ol style='list-style-type:lower-roman;'>    <li style='color:#000000; text-align:left; "
                    "margin-left:1.6em;'>one<br></li>"))
        << bare;
    // The list has to close before the three divs still open around it: the padding, the text
    // frame and the outer box.
    EXPECT_TRUE(Has(bare, "</ol></div></div></div>\"")) << bare;

    box->Corners().rounded = TRUE;
    // The four corners are numbered from 1, so the loop runs from 1 to 4 and leaves element 0
    // alone.
    for (int k = 1; k <= 4; ++k)
        box->Corners().radii[k] = 30;
    // With corners of 30 pixels, margins of 5 come out below as a padding of 15 on every side,
    // where the bare box had 0.
    for (int& m : box->Frame().margin)
        m = 5;
    box->Frame().backgroundOn = TRUE;
    box->Frame().backColour = RGB(0x10, 0x20, 0x30);
    // Transparency is a percentage and is written as its complement: 25 gives an opacity of 0.75
    // and an alpha of 75. It lands on the empty div, so the text in the second one does not fade
    // with the background.
    box->Frame().transparency = 25;
    box->Frame().borderStyle = u"Dashed";
    // Index 2 is the top edge, as the border-top-width of 3px below shows. The style name is
    // written in lower case.
    box->Frame().border[2] = 3;
    const std::string styled = Html([&](kv::TextOutput& o) { kv::WriteTextboxHtml(o, *box, 2, context); });
    EXPECT_TRUE(Has(styled, "padding-left:15px; padding-right:15px; padding-top:15px; padding-bottom:15px"))
        << styled;
    EXPECT_TRUE(Has(
        styled, "; background-color:#102030; opacity:0.75;filter:alpha(opacity=75); border:dashed #000000;; "
                "border-top-width:3px; border-radius: 30px 30px 30px 30px'></div>"))
        << styled;
}

// One box holds two links whose targets are written differently: a main screen is addressed by its
// publish id, a glossary screen by its title, although it has a publish id too.
TEST_F(Writers, TextBoxLinksByNumberAndGlossaryByName) {
    CMetaMPage* target = course.Add("2", 2, FixtureCourse::List::Main, "Two");
    CMetaMPage* term = course.Add("G1", 2, FixtureCourse::List::Glossary, "Photosynthesis");
    target->SetPublishId(u"1_2");
    term->SetPublishId(u"9000_1");
    auto* box = Place(screen, new CComponentTextbox(nullptr), CRect(0, 0, 400, 100));
    box->GetEdit().SetStory(MakeStory({Paragraph({Plain(u"go on or learn")})}));
    // Both insertions are asserted, since the markup checks further down mean nothing if a phrase
    // was not found and linked.
    ASSERT_TRUE(box->InsertLink(u"learn", 9, 1, term->GetId(), u"", FALSE, FALSE, FALSE, 100, 250, u"Tip"));
    ASSERT_TRUE(box->InsertLink(u"go", 0, 1, target->GetId(), u"", TRUE, FALSE, FALSE, 900, 400, u"Next"));
    const std::string html = Html([&](kv::TextOutput& o) { kv::WriteTextboxHtml(o, *box, 1, context); });
    // The sizes 900 and 400 come out as 400 and 680, so the two change places and the larger one
    // is cut down to 680.
    EXPECT_TRUE(Has(
        html, "<a title=\\\"Next\\\" href='#' onclick='ksv.popup(\\\"1_2\\\",400,680);return false;'>go</a>"))
        << html;
    EXPECT_TRUE(
        Has(html, "class='glossaryLink' onclick='ksv.glossary(\\\"Photosynthesis\\\");return false;'>"))
        << html;
    // The link numbers sit in the story as hidden text around the linked words. The writer uses
    // them up, and none of it may show on the page.
    EXPECT_FALSE(Has(html, "[0002#")) << html;
    EXPECT_FALSE(Has(html, "#0003]")) << html;
}

// Each record gives the effect, the acceleration, the duration in seconds and the delay, in that
// order; 6 is written as a fade in and 7 as a fade out.
TEST_F(Writers, FadeCommandsStartWhenTheirRecordsSay) {
    kv::TextEffects effects;
    effects.records[0] = {6, 0, 2.0f, 1.0f};
    effects.records[1] = {7, 2, 2.0f, 0.5f};
    CString list;
    kv::AppendTextboxFadeScript(list, effects, 3);
    // In sequence, a record starts once the one before it has ended. The first waits 1 second and
    // runs for 2, so the second, with its own delay of 0.5, starts at 1 + 2 + 0.5 = 3.5.
    EXPECT_EQ(
        list.ToUtf8(),
        "\"ksv.KB('fade', {'container':'textbox03','src':'textbox03','type':'fade in', 'seconds':2, 'accelType':0, "
        "'bounce':0, 'oe':null, 'click':false,'delay':1});\" +\n"
        "\"ksv.KB('fade', {'container':'textbox03','src':'textbox03','type':'fade out', 'seconds':2, 'accelType':2, "
        "'bounce':0, 'oe':null, 'click':false,'delay':3.5});\"");
    kv::TextEffects second;
    // Record 0 keeps its defaults and yields no command. With the sequence off, record 1 keeps its
    // own delay of 0, and clickStarts turns its click flag on.
    second.records[1] = {6, 0, 1.0f, 0.0f};
    second.playInSequence = FALSE;
    second.clickStarts = TRUE;
    // The list already has an entry, so the new command must be set off with a comma; in the empty
    // list above there was none in front.
    CString other = u"\"x\"";
    kv::AppendTextboxFadeScript(other, second, 1);
    EXPECT_EQ(other.ToUtf8(),
              "\"x\", \"ksv.KB('fade', {'container':'textbox01','src':'textbox01','type':'fade in', "
              "'seconds':1, 'accelType':0, 'bounce':0, 'oe':null, 'click':true,'delay':0});\"");
    // Default effects add nothing, not even a separator, so the caller's list stays empty.
    CString none;
    kv::AppendTextboxFadeScript(none, kv::TextEffects{}, 1);
    EXPECT_EQ(none, u"");
}

// The tail is cut out of the box's own rectangle. Here it takes 20 pixels at the top: the box
// drops from 100 to 120 and its height shrinks from 100 to 80, while the width stays 200.
TEST_F(Writers, SpeechBubbleTailTakesRoom) {
    auto* bubble = Place(screen, new CComponentTextbox2(nullptr), CRect(100, 100, 300, 200));
    bubble->SetSpeechBubble(TRUE, 6);
    const std::string html = Html([&](kv::TextOutput& o) { kv::WriteTextbox2Html(o, *bubble, 1, context); });
    EXPECT_TRUE(Has(html, "left:100px; top:120px; overflow: visible;")) << html;
    EXPECT_TRUE(
        Has(html, "width:200px; height:80px; overflow:auto ; box-shadow:2px 2px 4px #888; border-radius"))
        << html;
}

// Gives each of five characters its own link code and checks the anchor that each one turns into,
// then the change from a plain paragraph to a bulleted one.
TEST_F(Writers, Textbox2LinkCodesBecomeRunTimeCalls) {
    CMetaMPage* target = course.Add("2", 2, FixtureCourse::List::Main, "Two");
    CMetaMPage* term = course.Add("G1", 2, FixtureCourse::List::Glossary, "Big \"word\"");
    target->SetPublishId(u"1_2");
    term->SetPublishId(u"9000_1");
    kv::rtf::Story story;
    kv::rtf::CharFormat red;
    red.autoColor = false;
    red.color = RGB(255, 0, 0);
    kv::rtf::CharFormat underlined = red;
    underlined.color = RGB(0x11, 0x22, 0x33);
    underlined.underline = true;
    story.Insert(0, u"agwjm\ri", red);
    // Only the g is underlined and has a colour of its own. Its span below keeps the colour but
    // has no underline, since the character lies inside a link.
    story.SetCharFormat(1, 2, underlined);
    // In order: a popup screen, a glossary term, a web address, a script, and a screen id that the
    // course does not have. In the second and third forms, ^T starts the title.
    const CString codes[] = {
        CString::Formatted(u"^X1;2000;300;%d;Pop \"up\"", target->GetId()),
        CString::Formatted(u"^X0;1;1;%d;", term->GetId()),
        u"^Ualert.example/?a=1&b=2^TSite",
        u"^Jalert(\\\"x\\\")^TRun",
        u"^X0;1;1;9999;gone",
    };
    for (int k = 0; k < 5; ++k) {
        // Field k covers the single character from k to k + 1, so a, g, w, j and m take the codes
        // in order, and the carriage return and the i stay unlinked.
        story.Fields().push_back(kv::rtf::Field{k + 1, 2, k, k + 1, {codes[k], CString()}, CString()});
    }
    kv::rtf::ParaFormat bullet;
    bullet.numbering = PFN_BULLET;
    story.SetParaFormat(1, bullet);
    const std::string html = kv::Textbox2Markup(story, context).ToUtf8();
    // The width of 2000 is cut to 1008, while the height of 300 passes unchanged. Quotes in the
    // title become entities because they stand inside a quoted attribute.
    EXPECT_TRUE(Has(
        html,
        "<a title=\\\"Pop &quot;up&quot;\\\" href=\\\"#\\\" onclick=\\'ksv.popup(\\\"1_2\\\",1008,300);return "
        "false;\\'><span style="))
        << html;
    // The term's quotes pass through three readers. Evaluating the literal turns the doubled
    // backslash into one, the attribute turns the entity into a quote, and the handler's own
    // string then sees an escaped quote.
    EXPECT_TRUE(
        Has(html,
            "class=\\'glossaryLink\\' onclick=\\'ksv.glossary(\\\"Big \\\\&quot;word\\\\&quot;\\\");return "
            "false;\\'><span style=\\\"font-family:\\'Arial\\';font-size:12pt;color:#112233;\\\">g<\\/span>"))
        << html;
    EXPECT_TRUE(Has(
        html, "<a target=\\\"_blank\\\" title=\\\"Site\\\" href=\\\"alert.example/?a=1&amp;b=2\\\"><span"))
        << html;
    // The backslashes stored before the quotes are removed, the quotes become entities, and a
    // semicolon and a return are added after the call.
    EXPECT_TRUE(Has(
        html, "<a title=\\\"Run\\\" href=\\\"#\\\" onclick=\\'alert(&quot;x&quot;); return false;\\'><span"))
        << html;
    // An unknown screen id leaves the raw code as the address, with no title and no handler, so
    // the text still appears as an anchor.
    EXPECT_TRUE(Has(html, "<a href=\\\"#^X0;1;1;9999;gone\\\"><span")) << html;
    // The plain paragraph must be closed before the list opens. The list item takes its colour
    // from the red text inside it.
    EXPECT_TRUE(Has(
        html,
        "<\\/p>\" + \r\n\"<ul style=\\\"margin-top:0pt;margin-bottom:0pt;list-style-type:disc;\\\">\" + \r\n\"<li "
        "style=\\\"color:#FF0000;margin-left:0pt;"))
        << html;
}

// The first table has headers both ways and borders drawn by style rules; the second has no
// headers and leaves its border to the browser.
TEST_F(Writers, TablesWithHeadersBordersAndSummaries) {
    auto* first = Place(screen,
                        new CComponentTable(nullptr, 2, 2, 2, 1, 4, RGB(255, 255, 255), u"It's \"ours\"", 3,
                                            TRUE, RGB(1, 2, 3), FALSE, RGB(9, 9, 9), RGB(8, 8, 8)),
                        CRect(10, 20, 210, 120));
    first->SetCellText(u"a", 0, 0);
    const std::string html = Html([&](kv::TextOutput& o) { kv::WriteTableHtml(o, *first, 1, context); });
    // Header value 3 turns both the first row and the first column into th cells, and the corner
    // counts as a row header. A 200 by 100 table of two by two gives cells of 100 by 50. The
    // summary loses its apostrophe, which would end the single-quoted attribute, and empty cells
    // get no paragraph.
    EXPECT_EQ(
        html,
        "\"<table class='table1' style='left:10px; top:20px;' summary='Its &quot;ours&quot;'><tr>"
        "<th scope='row' style='width:100px; height:50px; vertical-align: top;'><p style='text-align:left;'>a</p></th>"
        "<th scope='col' style='width:100px; height:50px; vertical-align: top;'></th></tr><tr>"
        "<th scope='row' style='width:100px; height:50px; vertical-align: top;'></th>"
        "<td style='width:100px; height:50px; vertical-align: top; '></td></tr></table>\"");
    CString rules;
    kv::AppendTableCssRules(rules, *first, 1);
    // The outer border, 2 pixels in #090909, goes to the table and its headers, and the inner one,
    // 1 pixel in #080808, to the data cells. The last argument counts the rules from 0 within this
    // table.
    EXPECT_EQ(
        rules.ToUtf8(),
        "\"ksv.addTableRule('.table1', 'position: absolute; border-collapse: collapse; border:2px solid "
        "#090909; background-color: #FFFFFF;', 0)\",\"ksv.addTableRule('.table1 th', 'background-color: "
        "#010203; border:2px solid #090909; padding:4px;', 1)\",\"ksv.addTableRule('.table1 td', "
        "'border:1px solid #080808; padding:4px;', 2)\"");
    // The TRUE before the two border colours asks for the plain HTML border. It becomes an
    // attribute on the table tag, and the style rules then carry no border at all.
    auto* second = Place(screen, new CComponentTable(nullptr, 1, 1, 1, 1, 3, 0, u"", 0, FALSE, 0, TRUE, 0, 0),
                         CRect(0, 0, 50, 50));
    EXPECT_TRUE(Has(Html([&](kv::TextOutput& o) { kv::WriteTableHtml(o, *second, 2, context); }),
                    "<table class='table2' style='left:0px; top:0px;' summary='' border='1'>"));
    rules = u"\"x\"";
    kv::AppendTableCssRules(rules, *second, 2);
    // Without headers there is no th rule, so the td rule moves up to number 1. The rules follow
    // the entry already in the list.
    EXPECT_EQ(rules.ToUtf8(), "\"x\", \"ksv.addTableRule('.table2', 'position: absolute;', 0)\","
                              "\"ksv.addTableRule('.table2 td', 'padding: 3px;', 1)\"");
}

// Takes pictures through their forms in turn: a zoom effect, the kinds of link, a magnifier, a
// flip card, and a picture with no file.
TEST_F(Writers, PicturesByTheirPresentation) {
    CMetaMPage* target = course.Add("2", 2, FixtureCourse::List::Main, "Two");
    target->SetPublishId(u"1_2");
    auto* image = Place(screen, new CComponentImage(nullptr), CRect(10, 10, 110, 60));
    image->SetImageFile(u"/pics/Sea View.PNG");
    image->SetTitleText(u"a'b<c>d\"e&f");
    image->SetKenBurnsEnabled(1, kv::kKbZoomIn);
    image->SetKenBurnsRect(1, CRect(0, 0, 50, 25));
    image->KenBurns(1).Scale = 1.0f;
    std::string html = Html([&](kv::TextOutput& o) { kv::WriteImageHtml(o, *image, 1, context); });
    // The file name is put in lower case and loses its space, and its folder is replaced by
    // images. In the title, quotes and angle brackets become numeric entities while the ampersand
    // stays as it is.
    EXPECT_EQ(html,
              "\"<div id='kb1' style='position:absolute; left:10px; top:10px; width:100px; height:50px;'>"
              "<img id='kb1img' src='images/seaview.png' alt='' title='a&#39;b&#60;c&#62;d&#34;e&f' "
              "style='position:absolute; left:0px; top:0px; width:100%; height:100%; margin:0;'></div>\"");
    CString script;
    kv::WriteImageScript(script, *image, 1);
    // The effect's frame, 50 by 25, is half the picture's 100 by 50, so the zoom works with twice
    // the size, 200 by 100. The frame's centre is 25 by 12.5, and the half is dropped.
    EXPECT_EQ(script.ToUtf8(),
              "\"ksv.KB('size', {'container':'kb1','src':'kb1img','type':'zoom in','w':200,'h':100,'cx':25, "
              "'cy':12,'seconds':6, 'accelType':0, 'bounce':0, 'oe':null, 'click':false, 'delay':8});\"");
    // Links: a popup with width before height, a script with its semicolon, a web link in a new window.
    image->SetLink(1, target->GetId(), u"", TRUE, FALSE, FALSE, 300, 400, u"T");
    html = Html([&](kv::TextOutput& o) { kv::WriteImageHtml(o, *image, 1, context); });
    EXPECT_TRUE(Has(html, "<a href='#' onclick='parent.ksv.popup(\\\"1_2\\\",300,400);return false;'><img"))
        << html;
    image->SetLink(0, -1, u"go(1); x()", FALSE, TRUE, FALSE, 0, 0, u"");
    EXPECT_TRUE(Has(Html([&](kv::TextOutput& o) { kv::WriteImageHtml(o, *image, 1, context); }),
                    "<a href='#' onclick='go(1); x() return false;'>"));
    image->SetLink(0, -1, u"https://example.org/", FALSE, FALSE, FALSE, 0, 0, u"");
    EXPECT_TRUE(Has(Html([&](kv::TextOutput& o) { kv::WriteImageHtml(o, *image, 1, context); }),
                    "<a href='https://example.org/' target='_blank'><img"));
    // No screen has the id 4242, so the picture is written without an anchor. A second-kind text
    // box keeps a dead link in the same case.
    image->SetLink(1, 4242, u"", FALSE, FALSE, FALSE, 0, 0, u"");
    html = Html([&](kv::TextOutput& o) { kv::WriteImageHtml(o, *image, 1, context); });
    EXPECT_FALSE(Has(html, "<a ")) << html;
    // A record with a zero frame is no effect at all.
    auto* flat = Place(screen, new CComponentImage(nullptr), CRect(0, 0, 10, 10));
    flat->SetKenBurnsEnabled(0, kv::kKbZoomOut);
    CString none;
    kv::WriteImageScript(none, *flat, 2);
    EXPECT_EQ(none, u"");
    // A magnifier without its lens, and a flip card with both flags.
    auto* lens = Place(screen, new CComponentImage(nullptr), CRect(0, 0, 10, 10));
    lens->SetImageFile(u"/pics/lens.png");
    lens->SetMagnifier(TRUE);
    CString magnify;
    kv::WriteImageScript(magnify, *lens, 3);
    // The lens has no size set, which gives 0,0, and the colour comes from the default.
    EXPECT_EQ(magnify.ToUtf8(), "\"ksvMagnify.setColor('#DD0000');\",\"ksvMagnify.setSize(0,0);\"");
    // The magnifier is still on here, yet the script below holds just the flip, so the flip card
    // takes precedence.
    lens->SetFlipCard(TRUE);
    // Quotes and the backslash are escaped for the literal, and the line end, a pair of
    // characters, becomes one br.
    lens->SetFlipcardString6(u"He said \"hi\" \\ bye\r\nnext");
    html = Html([&](kv::TextOutput& o) { kv::WriteImageHtml(o, *lens, 3, context); });
    EXPECT_TRUE(Has(html, "overflow:hidden;'>He said \\\"hi\\\" \\\\ bye<br>next</td>")) << html;
    CString flip;
    kv::WriteImageScript(flip, *lens, 3);
    EXPECT_EQ(flip.ToUtf8(), "\"ksv.transform.flip('kb3img');\"");

    // Without a picture file: no img at all; a flip card keeps a blank picture side to turn to.
    auto* empty = Place(screen, new CComponentImage(nullptr), CRect(0, 0, 40, 30));
    for (bool textFirst : {false, true}) {
        empty->SetMagnifier(TRUE);
        // The pass before left the flip card on and the magnifier off, so both are set again
        // before the empty case is checked.
        empty->SetFlipCard(FALSE);
        empty->SetKenBurnsEnabled(0, kv::kKbZoomIn);
        empty->SetKenBurnsRect(0, CRect(0, 0, 20, 15));
        CString nothing;
        kv::WriteImageScript(nothing, *empty, 4);
        EXPECT_EQ(nothing, u"");
        EXPECT_EQ(Html([&](kv::TextOutput& o) { kv::WriteImageHtml(o, *empty, 4, context); }), "");
        empty->SetMagnifier(FALSE);
        empty->SetFlipCard(TRUE);
        empty->m_bFlipTextFirst = textFirst;
        html = Html([&](kv::TextOutput& o) { kv::WriteImageHtml(o, *empty, 4, context); });
        EXPECT_FALSE(Has(html, "<img")) << html;
        // The blank picture side keeps the picture's id and its full 40 by 30 size, because the
        // flip script addresses the sides by id.
        EXPECT_TRUE(Has(
            html, "<div id='kb4img' style='position:absolute; left:0%; top:0px; width:40px; height:30px;"))
            << html;
        EXPECT_TRUE(Has(html, "<div id='kb4txt'")) << html;
        CString turn;
        kv::WriteImageScript(turn, *empty, 4);
        // The script names the side that shows first: the text side when textFirst is set,
        // otherwise the picture side.
        EXPECT_EQ(turn.ToUtf8(),
                  textFirst ? "\"ksv.transform.flip('kb4txt');\"" : "\"ksv.transform.flip('kb4img');\"");
    }
}

// Single cases for the smaller objects: rectangle, video, activity and sound.
TEST_F(Writers, OtherObjects) {
    auto* rect = Place(screen, new CComponentRectangle(nullptr), CRect(1, 2, 11, 22));
    rect->SetFilled(TRUE);
    rect->SetFillColour(RGB(0xAA, 0xBB, 0xCC));
    rect->SetOutlined(FALSE);
    // A rectangle is written as two divs of the same size, and the fill goes on the first alone.
    // With the outline off, the second carries no border.
    EXPECT_EQ(
        Html([&](kv::TextOutput& o) { kv::WriteRectangleHtml(o, *rect); }),
        "\"<div style='position:absolute; left:1px; top:2px; width:10px; height:20px; overflow:auto ; "
        "background-color:#AABBCC'></div>\" + \n"
        "\"<div style='position:absolute; left:1px; top:2px; width:10px; height:20px; overflow:auto '></div>\"");
    rect->SetOutlined(TRUE);
    // An outline that is switched on but 0 wide must leave no border either.
    rect->SetLineWidth(0);
    EXPECT_FALSE(Has(Html([&](kv::TextOutput& o) { kv::WriteRectangleHtml(o, *rect); }), "border"));

    auto* player = Place(screen, new CComponentYouTube(nullptr), CRect(5, 6, 305, 206));
    player->m_strEmbedCode = u"<iframe width=\"560\" height=\"315\" src=\"//video.example/e\"></iframe>";
    // The iframe's own 560 by 315 gives way to the object's 300 by 200, and an address without a
    // scheme gets https. Double quotes become escaped single quotes, so the code fits in the
    // literal.
    EXPECT_EQ(
        Html([&](kv::TextOutput& o) { kv::WriteYouTubeHtml(o, *player); }),
        "\"<div style=\\'position:absolute; left:5px; top:6px;\\'><iframe width=\\'300\\' height=\\'200\\' "
        "src=\\'https://video.example/e\\'><\\/iframe><\\/div>\"");
    // This form keeps its own width of 1 and its http scheme, and the backslash in the address is
    // doubled for the literal.
    player->m_strEmbedCode = u"<object width=\"1\" data=\"x\"><embed src=\"http://v.example/\\x\"></object>";
    EXPECT_EQ(Html([&](kv::TextOutput& o) { kv::WriteYouTubeHtml(o, *player); }),
              "\"<div style=\\'position:absolute; left:5px; top:6px;\\'><object width=\\'1\\' data=\\'x\\'>"
              "<embed src=\\'http://v.example/\\\\x\\'><\\/object><\\/div>\"");

    auto* html5 = Place(screen, new CComponentHTML5(nullptr), CRect(7, 8, 57, 58));
    // Just the file name survives from this path; the folder in the written address comes from
    // SetFolder.
    html5->SetActivityFile(u"/any/where/game.html");
    html5->SetFolder(u"game1");
    const std::string activity = Html([&](kv::TextOutput& o) { kv::WriteHtml5ActivityHtml(o, *html5); });
    EXPECT_TRUE(Has(
        activity,
        "media/html5activities/game1/game.html\\\" style=\\\"position:absolute; left:7px; top:8px; width:50px; "
        "height:50px;"))
        << activity;

    // A play button without a stop partner leaves the number for the next sound.
    auto* play = Place(screen, new CComponentAudio(nullptr), CRect(0, 0, 40, 40));
    play->SetSoundFile(u"/s/a.mp3");
    play->SetPlayButton(1);
    auto* stop = Place(screen, new CComponentAudio(nullptr), CRect(0, 0, 40, 40));
    stop->SetSoundFile(u"/s/a.mp3");
    page.audioNumber = 0;
    // The play button writes both its own id and the sound's with number 0, and leaves the counter
    // there so that the stop button for the same file can use it.
    const std::string pair = Html([&](kv::TextOutput& o) { kv::WriteAudioHtml(o, *play, page); });
    EXPECT_EQ(page.audioNumber, 0);
    EXPECT_TRUE(Has(pair, "id=\\\"play0\\\"")) << pair;
    EXPECT_TRUE(Has(pair, "id=\\\"sound0\\\"")) << pair;
    const std::string stopped = Html([&](kv::TextOutput& o) { kv::WriteAudioHtml(o, *stop, page); });
    // The stop button takes number 0 as well and then moves the counter on to 1. The first 19
    // characters are enough to show its id.
    EXPECT_EQ(stopped.substr(0, 19), "\"<a id=\\'stop0\\' hr");
    EXPECT_EQ(page.audioNumber, 1);
}

// What a contents piece gives once node evaluates it.
std::string Evaluated(const std::string& piece) {
    kvtest::TempDir dir;
    dir.Write("piece.js", "process.stdout.write(" + piece + ");\n");
    return Run("node '" + (dir.path() / "piece.js").string() + "' 2>&1").second;
}

// Markup as a caption: unescaped, its tags would become elements of the page. Quotes may stay as
// they are, since the caption is element text and not an attribute.
const char16_t* kHostile = u"a<b>&\"c'</script><script>alert(1)</script>";

TEST_F(Writers, PrintButtonFromTheCourseSettings) {
    KV_REQUIRE_NODE();
    auto* button = Place(screen, new CComponentButton(nullptr), CRect(500, 500, 560, 530));
    // The object supplies the place and the course supplies the rest. PrinterFriendly chooses the
    // certificate call over window.print, and a caption switched off leaves an empty span even
    // though its label is set.
    const struct {
        BOOL printerFriendly;
        BOOL captionOn;
        const char16_t* caption;
        const char* html;
    } cases[] = {
        {FALSE, TRUE, u"Print",
         "<div class=\"kv-print-button\" style=\"position:absolute; left:500px; top:500px; width:60px; height:30px;\">"
         "<a href=\"#\" class=\"sundry ksvPrintBtn\" role=\"button\" onclick=\"window.print();return false;\">"
         "<span>Print</span></a></div>"},
        {TRUE, FALSE, u"Print",
         "<div class=\"kv-print-button\" style=\"position:absolute; left:500px; top:500px; width:60px; height:30px;\">"
         "<a href=\"#\" class=\"sundry ksvPrintBtn\" role=\"button\" onclick=\"ksv.certificate();return false;\">"
         "<span></span></a></div>"},
        {FALSE, TRUE, kHostile,
         "<div class=\"kv-print-button\" style=\"position:absolute; left:500px; top:500px; width:60px; height:30px;\">"
         "<a href=\"#\" class=\"sundry ksvPrintBtn\" role=\"button\" onclick=\"window.print();return false;\">"
         "<span>a&lt;b&gt;&amp;\"c'&lt;/script&gt;&lt;script&gt;alert(1)&lt;/script&gt;</span></a></div>"},
    };
    for (const auto& c : cases) {
        // The page state was built before these values change, so the writer has to read the
        // settings when it is called.
        course.doc.PrinterFriendly = c.printerFriendly;
        course.doc.Buttons[kv::kBtnPrint].Use = c.captionOn;
        course.doc.Buttons[kv::kBtnPrint].Label = c.caption;
        const std::string piece =
            Html([&](kv::TextOutput& o) { kv::WritePrintButtonHtml(o, *button, page); });
        EXPECT_EQ(Evaluated(piece), c.html) << piece;
    }
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(Writers, CommentsBoxFromItsValues) {
    KV_REQUIRE_NODE();
    auto* box = Place(screen, new CComponentFacebookComments(nullptr), CRect(10, 70, 310, 470));
    box->m_strURL = u"https://example.org/a b?x=1&y=\"><script>x</script>";
    box->m_crBackground = RGB(0xF0, 0xE0, 0x0D);
    box->m_nPosts = 25;
    const std::string piece = Html([&](kv::TextOutput& o) { kv::WriteCommentsHtml(o, *box); });
    // In the address, the space, quote and angle brackets are percent-encoded and the ampersand
    // becomes an entity. The inner width is the box's 300 less 20, and each colour part keeps two
    // digits, so 0x0D is written as 0D.
    EXPECT_EQ(
        Evaluated(piece),
        "<div class=\"kv-comments\" style=\"position:absolute; left:10px; top:70px; width:300px; height:400px; "
        "background-color:#F0E00D;\"><div class=\"fb-comments\" "
        "data-href=\"https://example.org/a%20b?x=1&amp;y=%22%3E%3Cscript%3Ex%3C/script%3E\" data-numposts=\"25\" "
        "data-width=\"280\"></div></div>")
        << piece;
    EXPECT_TRUE(boxes.Texts().empty());
}

// Takes away one template at a time and expects an empty result together with a single message
// that names the class and the path.
TEST_F(Writers, AMissingButtonOrCommentsTemplateIsReportedAndWritesNothing) {
    auto* button = Place(screen, new CComponentButton(nullptr), CRect(0, 0, 60, 30));
    auto* box = Place(screen, new CComponentFacebookComments(nullptr), CRect(0, 0, 300, 300));
    const struct {
        const char* file;
        const char* className;
        std::function<void(kv::TextOutput&)> write;
    } cases[] = {
        {"print_button.txt", "CComponentButton",
         [&](kv::TextOutput& o) { kv::WritePrintButtonHtml(o, *button, page); }},
        {"fb_comments.txt", "CComponentFacebookComments",
         [&](kv::TextOutput& o) { kv::WriteCommentsHtml(o, *box); }},
    };
    for (const auto& c : cases) {
        install.Remove(std::string("source/PlaceHolderText/") + c.file);
        // A new recorder for each case starts without messages, so the count of one below belongs
        // to this writer alone.
        kv::MessageBoxRecorder reports;
        EXPECT_EQ(Html(c.write), "") << c.file;
        // Asserted rather than expected, because the next check reads element 0.
        ASSERT_EQ(reports.Texts().size(), 1u) << c.file;
        EXPECT_EQ(reports.Texts()[0], CString(u"FATAL Error: ") + CString(c.className) +
                                          u": Could not open file\n" +
                                          kv::SnippetTemplatePath(CString(c.file)));
    }
}

TEST(SnippetLiterals, PlainHtmlAndLiteralTemplatesBothBecomeSoundLiterals) {
    // Plain HTML gives one literal per line, and a line end at the very end adds no further one. A
    // template already made of literals is unwrapped and joined into one, and its escaped quotes
    // are not escaped twice. Closing tags get a backslash before the slash. Empty input still
    // gives an empty literal, which remains a valid expression.
    const struct {
        const char16_t* snippet;
        const char16_t* literals;
    } cases[] = {
        {u"<a href=\"#\">it's</a>\n<b>\\</b>\n", u"\"<a href=\\\"#\\\">it\\'s<\\/a>\" + \n\"<b>\\\\<\\/b>\""},
        {u"\"<a title=\\\"x\\\">\" + \n\"<i>y</i>\"", u"\"<a title=\\\"x\\\"><i>y<\\/i>\""},
        // A value filled into a literal template without escaping: its quotes and line ends stay text.
        {u"\"<div>\" + \n\"<p style=\"a\">q\"u\r\nb</p></div>\"",
         u"\"<div><p style=\\\"a\\\">q\\\"u\" + \n\"b<\\/p><\\/div>\""},
        {u"", u"\"\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kv::SnippetLiterals(c.snippet).ToUtf8(), CString(c.literals).ToUtf8())
            << CString(c.snippet).ToUtf8();
    }
}

// Screens added with type 6 are listed and those with type 2 are not, so 3_9 and the fixture's own
// screen drop out. The ids keep course order, quoted and separated by bare commas.
TEST_F(Writers, AssessmentScreenIds) {
    course.Add("2", 6, FixtureCourse::List::Main, "A")->SetPublishId(u"3_1");
    course.Add("3", 2, FixtureCourse::List::Main, "B")->SetPublishId(u"3_9");
    course.Add("4", 6, FixtureCourse::List::Main, "C")->SetPublishId(u"3_2");
    EXPECT_EQ(kv::GetAssessmentScreenIds(course.doc).ToUtf8(), "\"3_1\",\"3_2\"");
}
} // namespace
