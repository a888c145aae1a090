// The line walk of the plain converter and the run writer.
#include "publish/richhtml/RichHtml.h"
#include "publish/pages/StoryMaker.h"

#include "platform/rtf/Measurer.h"

#include <gtest/gtest.h>

namespace {
using namespace kvtest;
using kv::RichHtmlForm;

// One row of the conversion table: the paragraphs put in, the exact HTML expected, and a name that
// is printed when they differ.
struct Case {
    const char* name;
    std::vector<Para> paras;
    const char16_t* expected;
};

// Runs the whole path: paragraphs to story, story to visual lines, lines to HTML in the Span form.
// The same measurer settings serve each call, so results differ only by text, width and settings.
CString Convert(const std::vector<Para>& paras, int width = 0, const kv::RichHtmlSettings& settings = {}) {
    const kv::rtf::Story story = MakeStory(paras);
    kv::rtf::FixedMeasurer measurer(100);
    return kv::RichHtml(story, kv::VisualLines(story, measurer, width), RichHtmlForm::Span, settings);
}

TEST(RichEditToHtml, WritesParagraphsListsAndRunsAsTheLineWalkSays) {
    // A break belongs to the line before it, so it stands inside the span or list item that is
    // about to close, and the last line gets none. Indents change unit: 400 gives 20px in a
    // paragraph, while 720 gives 4.8em in the numbered list. A first paragraph wholly in 14 point
    // bold becomes a heading of 1.2em, but bold at 12 point stays an ordinary run. Quotes and
    // backslashes come out escaped because the HTML goes into a JavaScript string.
    const Case cases[] = {
        {"plain paragraph",
         {Paragraph({Plain(u"Hello")})},
         u"<span style='text-align:left; margin-left:0px;'>Hello</span>"},
        {"same alignment shares one span, no trailing break",
         {Paragraph({Plain(u"One")}), Paragraph({Plain(u"Two")})},
         u"<span style='text-align:left; margin-left:0px;'>One<br>Two</span>"},
        {"alignment change closes the span",
         {Paragraph({Plain(u"One")}), Paragraph({Plain(u"Two")}, PFA_CENTER)},
         u"<span style='text-align:left; margin-left:0px;'>One<br></span>"
         u"<span style='text-align:center; margin-left:0px;'>Two</span>"},
        {"indent in pixels",
         {Paragraph({Plain(u"In")}, PFA_RIGHT, 400)},
         u"<span style='text-align:right; margin-left:20px;'>In</span>"},
        {"heading",
         {Paragraph({Bold(u"Title", 14)}), Paragraph({Plain(u"Body")})},
         u"<span style='text-align:left; margin-left:0px;'><span style='font-size:1.2em; font-weight:bold;'>Title<br>"
         u"</span>Body</span>"},
        {"bold run inside a paragraph",
         {Paragraph({Plain(u"a "), Bold(u"b"), Plain(u" c")})},
         u"<span style='text-align:left; margin-left:0px;'>a <span style='font-size: 12pt; font-family:Arial; color: "
         u"#000000; font-weight:bold; '>b</span> c</span>"},
        {"coloured run",
         {Paragraph({Coloured(u"red", RGB(255, 0, 0))})},
         u"<span style='text-align:left; margin-left:0px;'><span style='font-size: 12pt; font-family:Arial; color: "
         u"#FF0000; '>red</span></span>"},
        {"bullets after a paragraph, continuation, paragraph after",
         {Paragraph({Plain(u"Intro")}), Item({Plain(u"First")}, PFN_BULLET),
          Item({Plain(u"more")}, PFN_BULLET, true), Item({Plain(u"Second")}, PFN_BULLET),
          Paragraph({Plain(u"After")})},
         u"<span style='text-align:left; margin-left:0px;'>Intro<br></span><ul>"
         u"    <li style='color:#000000; text-align:left; margin-left:18px;'>First<br></li>more<br>"
         u"    <li style='color:#000000; text-align:left; margin-left:18px;'>Second<br></li></ul>"
         u"<span style='text-align:left; margin-left:0px;'>After</span>"},
        {"numbered list in em",
         {Item({Plain(u"One")}, PFN_ARABIC, false, 720), Item({Plain(u"Two")}, PFN_ARABIC, false, 720)},
         u"<ol>    <li style='color:#000000; text-align:left; margin-left:4.8em;'>One<br></li>"
         u"    <li style='color:#000000; text-align:left; margin-left:4.8em;'>Two</li></ol>"},
        {"letters and roman numbers are text",
         {Item({Plain(u"a")}, PFN_LCLETTER), Item({Plain(u"b")}, PFN_UCROMAN)},
         u"a<br>b"},
        {"quotes and backslashes",
         {Paragraph({Plain(u"say \"hi\" \\ 'x'")})},
         u"<span style='text-align:left; margin-left:0px;'>say \\\"hi\\\" \\\\ \\'x\\'</span>"},
        {"markup, script end and line separator",
         {Paragraph({Plain(u"a<b> & </script>\u2028")})},
         u"<span style='text-align:left; margin-left:0px;'>a&lt;b&gt; &amp; &lt;/script&gt;\\u2028</span>"},
        {"linked text loses its markers and gets no anchor",
         {Paragraph([] {
             // The plain piece has to go in front of the pieces LinkPieces returns, so the
             // paragraph is put together in a lambda.
             auto p = LinkPieces(2, u"go");
             p.insert(p.begin(), Plain(u"Now "));
             return p;
         }())},
         u"<span style='text-align:left; margin-left:0px;'>Now go</span>"},
        {"a paragraph mark in another format gives no second break",
         {Paragraph({Bold(u"x", 12), Plain(u"")}), Paragraph({Plain(u"y")})},
         u"<span style='text-align:left; margin-left:0px;'><span style='font-size: 12pt; font-family:Arial; color: "
         u"#000000; font-weight:bold; '>x<br></span>y</span>"},
        {"empty text", {Paragraph({})}, u""},
    };
    // Uses EXPECT, so one failing row does not hide the others. Both sides are compared as UTF-8.
    for (const Case& c : cases) {
        EXPECT_EQ(Convert(c.paras).ToUtf8(), CString(c.expected).ToUtf8()) << c.name;
    }
}

TEST(RichEditToHtml, AWrappedListParagraphIsOneItem) {
    const std::vector<Para> paras = {Item({Plain(u"alpha beta gamma delta epsilon")}, PFN_BULLET),
                                     Item({Plain(u"zeta")}, PFN_BULLET)};
    const kv::rtf::Story story = MakeStory(paras);
    kv::rtf::FixedMeasurer measurer(100);
    const auto lines = kv::VisualLines(story, measurer, 60); // 900 twips: a few characters a line
    // Two unwrapped paragraphs would give two lines. More than three proves that the text really
    // wrapped, without which the test would show nothing.
    ASSERT_GT(lines.size(), 3u);
    // The wrapped lines of the first item join without a break or a new item; the only break comes
    // at the end of its paragraph.
    EXPECT_EQ(
        kv::RichHtml(story, lines, RichHtmlForm::Span, {}).ToUtf8(),
        CString(
            u"<ul>    <li style='color:#000000; text-align:left; margin-left:18px;'>alpha beta gamma delta "
            u"epsilon<br></li>    <li style='color:#000000; text-align:left; margin-left:18px;'>zeta</li></ul>")
            .ToUtf8());
}

TEST(RichEditToHtml, SpecialCharactersApplyAfterEscapingInTableOrder) {
    kv::RichHtmlSettings settings;
    settings.specialChars = {{u"&amp;", u"&#38;"}, {u"\u2019", u"&rsquo;"}, {u"&#38;", u"and"}};
    EXPECT_EQ(Convert({Paragraph({Plain(u"R&D\u2019s")})}, 0, settings).ToUtf8(),
              CString(u"<span style='text-align:left; margin-left:0px;'>RandD&rsquo;s</span>").ToUtf8());
}

TEST(RichEditToHtml, ConvertsAModelAndWritesTheSameThroughASink) {
    kv::rtf::RichEditModel model;
    model.SetStory(MakeStory({Paragraph({Plain(u"One")}), Paragraph({Plain(u"Two")})}));
    CString html;
    kv::RichEditToHtml(html, model, {});
    EXPECT_EQ(html.ToUtf8(),
              CString(u"<span style='text-align:left; margin-left:0px;'>One<br>Two</span>").ToUtf8());
    CString written;
    // The sink appends, so the result is right whether the HTML arrives in one piece or several.
    kv::WriteRichEditHtml([&](const CString& t) { written += t; }, model, {});
    EXPECT_EQ(written, html);
    kv::WriteRichEditHtml({}, model, {}); // no sink: nothing happens
}

TEST(RunHtml, WritesAnchorsForEveryKindOfLink) {
    kv::RichHtmlSettings settings;
    // Knows a single term, 9000_2. Its name holds both kinds of quote to test the escaping, and
    // false for another id means that there is no such term.
    settings.glossaryName = [](const CString& id, CString& name) {
        if (id == u"9000_2") {
            name = u"O'Brien \"term\"";
            return true;
        }
        return false;
    };
    // Takes the link by value, so setting isLink here does not change the caller's object, and
    // popup can still be copied from screen afterwards.
    const auto run = [&](kv::LinkParameters link) {
        link.isLink = TRUE;
        CString out, text = u"t";
        kv::AppendRunHtml(&out, &text, CourseFont(), link, settings);
        return out.ToUtf8();
    };
    kv::LinkParameters screen;
    screen.screenLink = TRUE;
    screen.target = u"2_3";
    // The quotes of the title become &quot; inside the attribute, while the quotes around the
    // attribute get a backslash for the JavaScript string that holds the HTML.
    screen.title = u"Go \"on\"";
    EXPECT_EQ(run(screen),
              "<a title=\\\"Go &quot;on&quot;\\\" href='#' onclick='ksv.gotoNewPage(\\\"2_3\\\");return "
              "false;'>t</a>");
    kv::LinkParameters popup = screen;
    popup.popup = TRUE;
    // The width of 5000 is cut to 1008, while the height of 300 is kept.
    popup.popupWidth = 5000;
    popup.popupHeight = 300;
    EXPECT_EQ(run(popup),
              "<a title=\\\"Go &quot;on&quot;\\\" href='#' onclick='ksv.popup(\\\"2_3\\\",1008,300);return "
              "false;'>t</a>");
    kv::LinkParameters glossary;
    glossary.screenLink = TRUE;
    glossary.target = u"9000_2";
    // The name passes through three layers. The apostrophe gets a backslash for the string in the
    // onclick call, becomes &#39; for the attribute, and the backslash is doubled for the
    // JavaScript string around the HTML.
    EXPECT_EQ(run(glossary),
              "<a title=\\\"\\\" href='#' class='glossaryLink' onclick='ksv.glossary(\\\"O\\\\&#39;Brien "
              "\\\\&quot;term\\\\&quot;\\\");return false;'>t</a>");
    glossary.target = u"9000_7";
    // A term without a name gives the bare text, with no anchor at all.
    EXPECT_EQ(run(glossary), "t");
    kv::LinkParameters script;
    script.scriptLink = TRUE;
    // The handler stands in single quotes, so those of the script become &#39;. The browser turns
    // them back before running it.
    script.target = u"alert('x')";
    EXPECT_EQ(run(script), "<a title=\\\"\\\" href='#' onclick='alert(&#39;x&#39;); return false;'>t</a>");
    kv::LinkParameters web;
    // With neither screenLink nor scriptLink set, the target is taken as a web address: its
    // ampersand is escaped and the link opens in a new window.
    web.target = u"https://example.org/?a=1&b=2";
    EXPECT_EQ(run(web), "<a title=\\\"\\\" href='https://example.org/?a=1&amp;b=2' target='_blank'>t</a>");
    // Marked as a link but with no target, the text is written without an anchor.
    EXPECT_EQ(run(kv::LinkParameters{}), "t");
    // Linked text in another format keeps the link colour: no colour in its span.
    kv::LinkParameters none;
    none.isLink = TRUE;
    CString out, text = u"t";
    // At 20 point bold the text differs from the CourseFont format used above and so gets a span
    // of its own.
    kvtest::Piece big = Bold(u"t", 20);
    kv::AppendRunHtml(&out, &text, big.format, none, settings);
    EXPECT_EQ(out.ToUtf8(), "<span style='font-size: 20pt; font-family:Arial; font-weight:bold; '>t</span>");
}
} // namespace
