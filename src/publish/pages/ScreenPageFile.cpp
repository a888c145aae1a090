/*
 * Writes each screen's page file as one ksv.updatePage call whose argument holds header members
 * followed by the contents. BuildContents writes the background screen, then walks the course
 * tree, and reports the failed screens together at the end. For each file a fresh PageState is
 * filled by GatherScripts, written out by WriteScreenHeader, and then used again by
 * WriteScreenContents. Both passes go through the screen's objects in the same order and number
 * textboxes, pictures and tables separately, so they must count the same objects or scripts and
 * markup will disagree.
 */
#include "publish/pages/ScreenPageFile.h"

#include "document/CourseTree.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "objects/ComponentBase.h"
#include "objects/ComponentTypes.h"
#include "objects/SnippetTemplate.h"
#include "objects/media/ComponentAudio.h"
#include "objects/media/ComponentHTML5.h"
#include "objects/media/ComponentSlideshow.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/simple/ComponentButton.h"
#include "objects/simple/ComponentFacebookComments.h"
#include "objects/simple/ComponentLine.h"
#include "objects/simple/ComponentLink.h"
#include "objects/simple/ComponentShape.h"
#include "objects/simple/ComponentYouTube.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "publish/engine/Publish.h"
#include "publish/engine/PublishServices.h"
#include "publish/engine/TextEscaping.h"
#include "publish/pages/ActivityWriters.h"
#include "publish/pages/ImageWriter.h"
#include "publish/pages/ObjectWriters.h"
#include "publish/pages/PageObjectWriters.h"
#include "publish/pages/TableWriter.h"
#include "publish/pages/TextboxWriters.h"
#include "questions/ComponentActivity.h"

namespace kv {
namespace {
// An object of the screen whose snippet could not be written (its template is missing).
class ObjectSnippetError : public PublishFileError {
public:
    using PublishFileError::PublishFileError;
};

std::vector<CComponentBase*> Objects(const CMetaMPage& screen) {
    std::vector<CComponentBase*> list;
    for (POSITION pos = screen.Components.GetHeadPosition(); pos != nullptr;) {
        list.push_back(screen.Components.GetNext(pos));
    }
    return list;
}

// What is removed here is a backslash followed by n or r, two visible characters, not a real line
// end; nothing takes their place. The script escape comes last so that it also covers whatever
// ReplaceSpecialChars puts in.
CString PageName(const CMetaMPage& screen, const PageContext& c) {
    CString name = screen.GetName();
    name.Replace(u"\\n", u"");
    name.Replace(u"\\r", u"");
    ReplaceSpecialChars(name, c.rich);
    return JsStringEscape(name);
}

// An ellipse both filled and outlined gives two entries, the fill first. With line width 2 and a
// 100 by 50 box at 10, 20, the numbers of an entry read 2,10,20,100,50. One that is neither
// returns before the comma and the count, so the list gets no stray separator.
void AddEllipseShape(PageState& page, const CComponentEllipse& e) {
    const CRect& r = e.GetRect();
    const auto entry = [&](const char16_t* kind, COLORREF colour) {
        return CString::Formatted(u"['%s','%s',%d,%d,%d,%d,%d]", kind, HtmlColour(colour), e.GetLineWidth(),
                                  r.left, r.top, r.Width(), r.Height());
    };
    CString entries;
    if (e.IsFilled()) {
        entries = entry(u"filled ellipse", e.GetFillColour());
    }
    if (e.IsOutlined()) {
        entries += (entries.IsEmpty() ? u"" : u", ") + entry(u"ellipse", e.GetLineColour());
    }
    if (entries.IsEmpty()) {
        return;
    }
    page.scripts += (page.shapeCount > 0 ? u", " : u"") + entries;
    ++page.shapeCount;
}

// Unlike an ellipse, a line's last four numbers are its two end points, not a corner and a size.
void AddLineShape(PageState& page, const CComponentLine& line) {
    POINT a{}, b{};
    line.GetPoints(a, b);
    page.scripts += (page.shapeCount > 0 ? u", " : u"") +
                    CString::Formatted(u"['line','%s',%d,%d,%d,%d,%d]", HtmlColour(line.GetLineColour()),
                                       line.GetLineWidth(), a.x, a.y, b.x, b.y);
    ++page.shapeCount;
}

// The slideshow's configuration object, out of the block it writes.
CString SlideshowEntry(CComponentSlideshow& slideshow) {
    CString block;
    slideshow.WriteSlideshowsJson(block);
    const int open = block.Find(u'{');
    const int close = block.ReverseFind(u'}');
    return open >= 0 && close > open ? block.Mid(open, close - open + 1) : CString();
}

// Fills the page's scripts, extra blocks and bubbles, so it must run before the header is put
// together. Entries follow the order of the objects, except the shapes, which a second pass adds
// at the end.
void GatherScripts(PageState& page) {
    int textboxes = 0, pictures = 0, tables = 0;
    bool slideshows = false;
    for (CComponentBase* object : Objects(*page.screen)) {
        const int type = object->GetType();
        if (type == kTable) {
            // The type test keeps an object that derives from CComponentImage but has another type
            // code out of the picture count, since WriteFragment numbers only kImage. Such an
            // object goes on to the branches below.
            AppendTableCssRules(page.scripts, static_cast<CComponentTable&>(*object), ++tables);
        } else if (auto* image = dynamic_cast<CComponentImage*>(object); image != nullptr && type == kImage) {
            WriteImageScript(page.scripts, *image, ++pictures);
        } else if (auto* box2 = dynamic_cast<CComponentTextbox2*>(object)) {
            // Both textbox kinds share one counter, here and in WriteFragment. The number is taken
            // whether or not there is a bubble.
            const int n = ++textboxes;
            if (box2->GetSpeechBubble()) {
                // No bubbles gathered yet means this is the first one, so the call is queued once
                // per page. The test has to come before the append.
                if (page.bubbles.IsEmpty()) {
                    page.AddScript(u"\"ksv.addSpeechBubble(o.speechbubbles);\"");
                }
                page.bubbles += (page.bubbles.IsEmpty() ? u"" : u",") + GetSpeechBubbleDescription(*box2, n);
            }
            AppendTextboxFadeScript(page.scripts, box2->Effects(), n);
        } else if (auto* box = dynamic_cast<CComponentTextbox*>(object); box != nullptr && type == kTextbox) {
            AppendTextboxFadeScript(page.scripts, box->Effects(), ++textboxes);
        } else if (auto* slideshow = dynamic_cast<CComponentSlideshow*>(object)) {
            // One call serves all slideshows of the page; it is queued even if the configuration
            // then comes back empty.
            if (!slideshows) {
                page.AddScript(u"\"ksv.addSlideShows(o.slideshows)\"");
                slideshows = true;
            }
            const CString entry = SlideshowEntry(*slideshow);
            if (!entry.IsEmpty()) {
                page.extra.slideshows.push_back(entry);
            }
        } else if (auto* comments = dynamic_cast<CComponentFacebookComments*>(object)) {
            AddCommentsScript(page, comments);
        } else if (const PageObjectWriter* writer = FindPageObjectWriter(type);
                   writer != nullptr && writer->scripts) {
            writer->scripts(*object, page);
        }
    }
    // All shapes of the screen form one drawing call.
    page.shapeCount = 0;
    bool shapes = false;
    for (CComponentBase* object : Objects(*page.screen)) {
        auto* ellipse = dynamic_cast<CComponentEllipse*>(object);
        auto* line = dynamic_cast<CComponentLine*>(object);
        if (ellipse == nullptr && line == nullptr) {
            continue;
        }
        // Written by hand instead of through AddScript because this quoted entry stays open while
        // the shapes are appended and is closed after the loop. A screen whose only shape is an
        // ellipse without fill or outline gets a call with an empty list.
        if (!shapes) {
            page.scripts += page.scripts.IsEmpty() ? u"\"ksv.drawShapes([" : u", \"ksv.drawShapes([";
            shapes = true;
        }
        if (ellipse != nullptr) {
            AddEllipseShape(page, *ellipse);
        } else {
            AddLineShape(page, *line);
        }
    }
    if (shapes) {
        page.scripts += u"])\"";
    }
}

// Writes one object's fragment; nothing for the kinds that have none.
void WriteFragment(TextOutput& out, CComponentBase& object, PageState& page, int& textboxes, int& pictures,
                   int& tables) {
    PageContext& c = page.context;
    switch (object.GetType()) {
    case kTextbox:
        WriteTextboxHtml(out, static_cast<CComponentTextbox&>(object), ++textboxes, c);
        return;
    case kTextbox2:
        WriteTextbox2Html(out, static_cast<CComponentTextbox2&>(object), ++textboxes, c);
        return;
    case kImage:
        WriteImageHtml(out, static_cast<CComponentImage&>(object), ++pictures, c);
        return;
    case kTable:
        WriteTableHtml(out, static_cast<CComponentTable&>(object), ++tables, c);
        return;
    case kLink:
        WriteLinkHtml(out, static_cast<CComponentLink&>(object));
        return;
    case kRectangle:
        WriteRectangleHtml(out, static_cast<CComponentRectangle&>(object));
        return;
    case kButton:
        WritePrintButtonHtml(out, static_cast<CComponentButton&>(object), page);
        return;
    case kAudio:
        WriteAudioHtml(out, static_cast<CComponentAudio&>(object), page);
        return;
    case kYouTube:
        WriteYouTubeHtml(out, static_cast<CComponentYouTube&>(object));
        return;
    case kFacebookComments:
        WriteCommentsHtml(out, static_cast<CComponentFacebookComments&>(object));
        return;
    case kHTML5:
        WriteHtml5ActivityHtml(out, static_cast<CComponentHTML5&>(object));
        return;
    case kVideo:
        // In app mode a video on the background screen is left out, and the engine's flag is set
        // through the context's pointer. Any other video is written as a snippet.
        if (c.mode == kModeApp && page.screen->GetType() == pt_background) {
            if (c.backgroundVideoSkipped != nullptr) {
                *c.backgroundVideoSkipped = TRUE;
            }
            return;
        }
        WriteSnippetHtml(out, object, page);
        return;
    case kPDF:
    case kFlashVideo:
    case kSilverlight:
    case kSlideshow:
    case kTopicImage:
    case kTopicLabel:
    case kTopicTCImage:
        WriteSnippetHtml(out, object, page);
        return;
    case kCrossword:
    case kWordsearch:
    case kTicTacKnow:
    case kJigsaw:
    case kSlider:
    case kHangman:
    case kMemory:
    case kFlashQuestion:
        // An object with one of these codes that is not a CComponentActivity writes nothing.
        if (auto* activity = dynamic_cast<CComponentActivity*>(&object)) {
            WriteActivityHtml(out, *activity, page);
        }
        return;
    default:
        // Registered writers are asked for contents only here, so registering one for a code that
        // has its own case above does not replace that case's markup.
        if (const PageObjectWriter* writer = FindPageObjectWriter(object.GetType());
            writer != nullptr && writer->contents) {
            writer->contents(out, object, page);
        }
        return;
    }
}

// True for the three modes listed, unless the document uses ASP; a missing document counts as not
// using it.
bool WithoutBom(const PageContext& c) {
    const bool server = c.mode == kModeWebDatabase || c.mode == kModeApp || c.mode == kModeWebRemote;
    return server && (c.doc == nullptr || !c.doc->UseASP);
}

// Writes a screen before its children and carries on after a failure, collecting names in failed.
// firstPath keeps the path of the first file error only.
void WalkTree(PageContext& c, const CourseTree::Items& items, std::vector<CString>& failed,
              CString& firstPath) {
    for (const auto& item : items) {
        CMetaMPage* screen = item->screen;
        // An item without a screen is passed over together with its children.
        if (screen == nullptr) {
            continue;
        }
        const int type = screen->GetType();
        // These types get no page file of their own unless the screen's MainMenu is 1, but their
        // children are still visited, apart from those of a glossary.
        const bool skipped = type == pt_container || type == pt_asmt_folder || type == pt_asmt_container ||
                             type == pt_popups_only || type == pt_remediation || type == pt_glossary ||
                             type == pt_background;
        if (!skipped || screen->MainMenu == 1) {
            try {
                // ObjectSnippetError derives from PublishFileError, so it has to be caught first
                // or its text would be lost from the list. It leaves firstPath alone.
                WriteScreenPageFile(c, screen);
            } catch (const ObjectSnippetError& e) {
                failed.push_back(screen->GetName() + u" (" + e.Text() + u")");
            } catch (const PublishFileError& e) {
                failed.push_back(screen->GetName());
                if (firstPath.IsEmpty()) {
                    firstPath = e.Path();
                }
            } catch (const std::exception&) {
                failed.push_back(screen->GetName());
            }
        }
        if (type != pt_glossary) {
            WalkTree(c, item->children, failed, firstPath);
        }
    }
}
} // namespace

// With prefix abc and publish id 12 the file is content/abc_12.js in the target folder. The
// background screen is always named bg, the same value its header gives as "currentpage".
CString PageFilePath(const PageContext& c, const CMetaMPage& screen) {
    const CString id = screen.GetType() == pt_background ? CString(u"bg") : screen.GetPublishId();
    return c.ContentPath(c.prefix + u"_" + id + u".js");
}

// Each form of the header ends in a comma, so WriteScreenContents must follow on the same output.
void WriteScreenHeader(TextOutput& out, PageState& page) {
    CMetaMPage& screen = *page.screen;
    const CString id = JsStringEscape(screen.GetPublishId());
    const CString name = PageName(screen, page.context);
    // This form and the background's return before GatherScripts, so script entries of their
    // objects are not written, though their contents are.
    if (screen.GetType() == pt_folder && IsMainMenuScreen(&screen)) {
        out.WriteString(
            CString::Formatted(u"\"nonordinary\": false,\n\"currentpage\": \"%s\",\n\"pagename\": \"%s\",\n"
                               u"\"scriptstorun\": [\"ksv.createMenu()\"],\n",
                               id, name));
        return;
    }
    if (screen.GetType() == pt_background) {
        out.WriteString(
            u"\"nonordinary\": false,\n\"bg\": true,\n\"currentpage\": \"bg\",\n\"scriptstorun\": [],\n");
        return;
    }
    // Has to come before page.extra and page.scripts are read below.
    GatherScripts(page);
    const CString first =
        screen.GetType() == pt_asmt_document ? u"\"fps\": true,\n" : u"\"nonordinary\": false,\n";
    out.WriteString(
        first +
        CString::Formatted(u"\"currentpage\": \"%s\",\n\"pagename\": \"%s\",\n%s\"scriptstorun\": [%s],\n",
                           id, name, page.extra.Text(), page.scripts));
    if (!page.bubbles.IsEmpty()) {
        out.WriteString(u"\"speechbubbles\":[ " + page.bubbles + u" ],\n");
    }
}

// Runs after the header is already in the file, so anything a fragment writer adds to the page's
// scripts, extra blocks or bubbles comes too late to be written.
void WriteScreenContents(TextOutput& out, PageState& page) {
    page.audioNumber = 0;
    out.WriteString(u"\"contents\":\t");
    int textboxes = 0, pictures = 0, tables = 0;
    bool any = false;
    for (CComponentBase* object : Objects(*page.screen)) {
        // These kinds have no markup; ellipses and lines are drawn by the script entry from
        // GatherScripts. The continue moves on to the next object, not just out of the switch.
        switch (object->GetType()) {
        case kLargeTopic:
        case kSmallTopic:
        case kEllipse:
        case kLine:
        case kMagnifier:
        case kBackgroundImage:
            continue;
        default:
            break;
        }
        // Each fragment is built in memory first, so an empty one adds no plus sign and a failed
        // one leaves none of its text in the file. The failures object must exist before
        // WriteFragment runs, as its texts are read right after.
        StringOutput fragment;
        SnippetFailures failures;
        WriteFragment(fragment, *object, page, textboxes, pictures, tables);
        if (!failures.Texts().empty()) {
            throw ObjectSnippetError(failures.Texts().front(), PageFilePath(page.context, *page.screen));
        }
        if (fragment.Text().IsEmpty()) {
            continue;
        }
        // The plus goes before every fragment but the first: with A, an empty one and B, the file
        // gets A + B.
        if (any) {
            out.WriteString(u" + \n");
        }
        out.WriteString(fragment.Text());
        any = true;
    }
    // The member needs a value even when no object wrote anything, so an empty literal stands in.
    if (!any) {
        out.WriteString(u"\"\"");
    }
    page.audioNumber = 0;
}

void WriteScreenPageFile(PageContext& context, CMetaMPage* screen) {
    if (screen == nullptr) {
        return;
    }
    const int type = screen->GetType();
    // An invalid question or activity is only listed by its outline key. This comes before the
    // file object is made, so the call does not touch the page file, and the caller sees no error.
    if ((type == pt_question || type == pt_activity) && !screen->IsQuestionValid()) {
        if (context.incompleteScreens != nullptr) {
            context.incompleteScreens->push_back(screen->GetOutlineKey());
        }
        return;
    }
    const CString path = PageFilePath(context, *screen);
    Utf8TextFile file(path, !WithoutBom(context));
    PageState page(context, screen);
    file.WriteString(u"ksv.updatePage({\n");
    WriteScreenHeader(file, page);
    WriteScreenContents(file, page);
    // The contents are the last member, so no comma is needed before the closing brace.
    file.WriteString(u"\n});\n");
    file.Close();
}

// Builds a new context for a single screen, while BuildContents uses one for its whole run. Errors
// go through to the caller.
void WriteScreenPageFile(CPublish& engine, CMetaMPage* screen) {
    PageContext context = MakePageContext(engine);
    WriteScreenPageFile(context, screen);
}

BOOL BuildContents(CPublish& engine) {
    PageContext c = MakePageContext(engine);
    std::vector<CString> failed;
    CString firstPath;
    // The background is written on its own because WalkTree normally skips its type. A failure
    // here does not stop the tree from being written.
    if (c.doc != nullptr && c.doc->BackgroundScreen != nullptr) {
        try {
            WriteScreenPageFile(c, c.doc->BackgroundScreen);
        } catch (const PublishFileError& e) {
            failed.push_back(c.doc->BackgroundScreen->GetName());
            firstPath = e.Path();
        }
    }
    if (CourseTree* tree = engine.GetCourseTree()) {
        WalkTree(c, tree->Roots(), failed, firstPath);
    }
    // Thrown only after every screen has had its turn, so one message names them all, for example
    // "Intro, (unnamed)". Screens listed as incomplete do not count as failures.
    if (!failed.empty()) {
        CString names;
        for (size_t i = 0; i < failed.size(); ++i) {
            names += (i > 0 ? u", " : u"") + (failed[i].IsEmpty() ? CString(u"(unnamed)") : failed[i]);
        }
        throw PublishFileError(u"The page files of these screens could not be written: " + names + u".",
                               firstPath);
    }
    return TRUE;
}

// Must run before a publish that is to write its page files through BuildContents.
void InstallScreenPageStep() {
    SetPageFilesStep(&BuildContents);
}
} // namespace kv
