/*
 * Writes the course's settings as a script of assignments that the published pages read at run
 * time. WritePrefsScript runs from top to bottom and sends each line to the output at once, while
 * the helpers above it turn single settings into script values. The order of the lines is part of
 * the result: an object is created before its members are set, and some script code reads values
 * assigned earlier. The publishing mode decides which database, server and tracking lines appear.
 * The branching block closes the script, with its trees taken from BranchingTrees.
 */
#include "publish/scripts/PrefsScript.h"

#include "document/CourseTree.h"
#include "document/KestrovaDoc.h"
#include "objects/pictures/ComponentTopicImage.h"
#include "objects/text/ComponentTopicLabel.h"
#include "platform/base/strings/TextNumbers.h"
#include "publish/engine/PublishFile.h"
#include "publish/engine/SettingsMap.h"
#include "publish/engine/TextEscaping.h"
#include "publish/engine/TokenHelpers.h"
#include "publish/scripts/BranchingTrees.h"
#include "settings/themes/ButtonsFromXML.h"
#include "shell/KeyedEncoding.h"
#include "shell/PathHelpers.h"

#include <algorithm>
#include <map>

namespace kv::scripts {
namespace {

CString Bool(bool value) {
    return value ? CString(u"true") : CString(u"false");
}
// For text that goes between double quotes in the script; the caller writes the quotes.
CString Js(const CString& text) {
    return JsStringEscape(text);
}
// The trimmed form the run-time reads for titles, descriptions and messages; the two line
// separators that older script engines take as line ends are escaped as well.
CString Trimmed(const CString& text) {
    CString out = EscapedScriptText(text);
    // These replacements come after the escaping, because the backslashes they add would otherwise
    // be doubled.
    out.Replace(u"\u2028", u"\\u2028");
    out.Replace(u"\u2029", u"\\u2029");
    return out;
}
CString Int(int value) {
    return CString::Formatted(u"%d", value);
}

CString FileName(const CString& path) {
    CString name;
    GetFileNameFromPath(path, name, TRUE);
    return name;
}

// A non-negative number of seconds, as digits with an optional fraction; anything else is 0.
CString DelaySeconds(const CString& stored) {
    CString text = stored;
    text.Trim();
    const std::string s = text.ToUtf8();
    // The text is written into the script without quotes, so anything that is not a plain short
    // number has to be turned into 0 here. More than 12 bytes is refused as well.
    if (s.empty() || s.size() > 12) {
        return CString(u"0");
    }
    bool dot = false;
    bool digit = false;
    // The test runs over UTF-8 bytes, so a character outside ASCII fails on its first byte. "2.5"
    // and ".5" pass and are kept as typed, while "-1" and "1,5" give 0.
    for (char c : s) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !dot) {
            // Only the first dot is accepted: in "1.2.3" the second one falls to the branch below
            // and gives 0.
            dot = true;
        } else {
            return CString(u"0");
        }
    }
    // A lone "." passes the loop without a digit and gives 0 too.
    return digit ? text : CString(u"0");
}

// The caption colours for the three states of a button, as COLORREF values with red in the lowest
// byte.
struct ButtonColours {
    COLORREF normal;
    COLORREF over;
    COLORREF inactive;
};

// The caption colours of a theme button set; the built-in ones when the set is missing.
ButtonColours CaptionColours(const ButtonsFromXML* set, int record) {
    if (set == nullptr || set->GetFont(record) == nullptr) {
        // White, amber and grey: 0x00CCFF reads as blue 0, green 204, red 255.
        return {0xFFFFFF, 0x00CCFF, 0x808080};
    }
    const ButtonFontFromXML* f = set->GetFont(record);
    return {f->m_crNormal, f->m_crOver, f->m_crInactive};
}

// Quotes and escapes each item, so items must come in raw. The brackets are left to the caller,
// and an empty list gives an empty text.
CString Quoted(const std::vector<CString>& items, const CString& separator) {
    CString text;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            text += separator;
        }
        text += u"\"" + Js(items[i]) + u"\"";
    }
    return text;
}

// Builds two array texts: the topic names shown on the main menu, placed by topic number, and the
// banner names in topic order. The texts bring their own brackets, and filled lists their own
// semicolon, so the caller adds only the line end.
void TopicLists(const CKestrovaDoc& doc, CString& labels, CString& banners) {
    const CMetaMPage* menu = nullptr;
    // The search stops at the first main menu screen; a later one is not looked at.
    for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr && menu == nullptr;) {
        CMetaMPage* screen = doc.Screens.GetNext(pos);
        if (IsMainMenuScreen(screen)) {
            menu = screen;
        }
    }
    // Without a main menu both lists are written empty, the banners included, even when the course
    // has topics.
    if (menu == nullptr) {
        labels = u"[];";
        banners = u"[];";
        return;
    }
    // The map sorts the entries by topic number, whatever their order on the screen. When two
    // objects share a number, emplace keeps the first one met.
    std::map<int, CString> entries;
    for (POSITION pos = menu->Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* c = menu->Components.GetNext(pos);
        if (auto* label = dynamic_cast<CComponentTopicLabel*>(c); label != nullptr) {
            // A label without a target is left out entirely. One whose target cannot be found
            // keeps its place with an empty name, so the positions of the others do not move.
            if (label->GetTargetScreen() != 0) {
                const CMetaMPage* linked = doc.FindScreen(static_cast<int>(label->GetTargetScreen()));
                entries.emplace(std::max(0, label->GetTopicNumber()),
                                linked != nullptr ? linked->GetName() : CString());
            }
        } else if (auto* picture = dynamic_cast<CComponentTopicImage*>(c); picture != nullptr) {
            entries.emplace(std::max(0, picture->GetTopicNumber()), picture->GetTopicName());
        }
    }
    std::vector<CString> items;
    for (const auto& [position, name] : entries) {
        // Fills gaps so that an item's index equals its topic number: A at 1 and B at 3 give "",
        // "A", "", "B". This relies on the map running upwards and on negative numbers having been
        // raised to 0.
        while (static_cast<int>(items.size()) < position) {
            items.emplace_back();
        }
        items.push_back(name);
    }
    // Topics without an object on the menu still need a place, so the list is padded to at least
    // the number of topics.
    while (items.size() < static_cast<size_t>(doc.ImportTopics.GetCount())) {
        items.emplace_back();
    }
    std::vector<CString> bannerItems;
    for (POSITION pos = doc.ImportTopics.GetHeadPosition(); pos != nullptr;) {
        bannerItems.push_back(doc.ImportTopics.GetNext(pos)->BannerName);
    }
    labels = items.empty() ? CString(u"[\"\"]") : u"[" + Quoted(items, u", ") + u"];";
    banners = bannerItems.empty() ? CString(u"[\"\"]") : u"[" + Quoted(bannerItems, u", ") + u"];";
}

// A course with a single topic gives one digit. With several topics the list starts with a 0 for
// topic zero, then has one digit per topic: an assessable topic followed by one that is not gives
// "0,1,0".
CString AssessableList(const CKestrovaDoc& doc) {
    if (!doc.MultipleTopicCourse) {
        return doc.QuestionsAssessable == 1 ? CString(u"1") : CString(u"0");
    }
    CString list = u"0";
    for (POSITION pos = doc.ImportTopics.GetHeadPosition(); pos != nullptr;) {
        const CTopic* topic = doc.ImportTopics.GetNext(pos);
        // A topic with neither a name nor a source document is an unused slot and takes no place
        // in the list.
        if (!topic->TopicName.IsEmpty() || !topic->SourceDocument.IsEmpty()) {
            list += topic->AssessableQuestions.CompareNoCase(u"true") == 0 ? CString(u",1") : CString(u",0");
        }
    }
    return list;
}

// Picks the table by publishing mode. The ASP test comes first, so mode 2 reaches the PHP name
// only when UseASP is off. Modes without a match get an empty name.
CString TableName(const CKestrovaDoc& doc, int mode) {
    if (mode == 1) {
        return doc.LANDbTableName;
    }
    if ((mode == 2 || mode == 5 || mode == 6) && doc.UseASP) {
        return doc.WebASPDbTableName;
    }
    if (mode == 2) {
        return doc.WebPHPDbTableName;
    }
    return CString();
}

// A lesson export changes the answer for modes 2 and 3 only. The words are compared as text in the
// published script, so their spelling must not change.
CString ProjectType(int mode, bool lessonExport) {
    switch (mode) {
    case 2:
        return lessonExport ? CString(u"vorlani") : CString(u"webdb");
    case 5:
    case 6:
        return CString(u"app");
    case 1:
        return CString(u"lan");
    case 3:
        return lessonExport ? CString(u"standalone") : CString(u"scorm");
    default:
        return CString(u"standalone");
    }
}

// Works on its own copy and removes the parts one after the other, so a later part is searched for
// in what the earlier ones left.
CString Removed(CString text, std::initializer_list<const char16_t*> parts) {
    for (const char16_t* p : parts) {
        text.Replace(CString(p), CString());
    }
    return text;
}

// Name of a property padded with blanks to 42 characters, then "= ".
CString Padded(const CString& name) {
    // The padding only lines up the written script. "ksvPrefs.outline.width" has 22 characters and
    // gets 20 blanks; a name of 42 or more gets none.
    CString text = name;
    while (text.GetLength() < 42) {
        text += u" ";
    }
    return text + u"= ";
}

// The written function decides whether a screen belongs to the branch taken. For every tree for
// which the screen has keys, one of them must equal the tree's current key; trees without keys on
// the screen are ignored. A screen with "a" and "b" for tree 0 and nothing for tree 1 is accepted
// when key[0] is "a" or "b", whatever key[1] holds.
void WriteCheckBranching(TextOutput& out) {
    static constexpr const char16_t* kLines[] = {
        u"ksvPrefs.checkBranching = function(lc) {",
        u"\t// returning FALSE means no branch found",
        u"\t// No associated branches",
        u"if (!ksv.branches || !ksv.branches[lc] ||",
        u"\t!ksvPrefs.branching.activate) {",
        u"\treturn true;",
        u"}",
        u"\tvar i, j, count, current = ksv.branches[lc];",
        u"\tif (!ksvPrefs.branching.activate || !current || !current.length) {",
        u"\t\treturn true;",
        u"\t}",
        u"\tfor (i = 0; i < ksvPrefs.branching.allkeys.length; i++) {",
        u"\t\t// Has a key been assigned for the tree",
        u"\t\tif (!current[i] || !current[i].length) {",
        u"\t\t\tcontinue;",
        u"\t\t}",
        u"\t\tcount = 0;",
        u"\t\t// For the tree, does a branch match at least one screen branch",
        u"\t\tfor (j = 0; j < current[i].length; j++) {",
        u"\t\t\tif (current[i][j] == ksvPrefs.branching.key[i]) {",
        u"\t\t\t\tcount = 1;",
        u"\t\t\t\tbreak;",
        u"\t\t\t}",
        u"\t\t}",
        u"\t\tif (!count) {",
        u"\t\t\treturn false;",
        u"\t\t}",
        u"\t}",
        u"\treturn true;",
        u"};",
    };
    // The lines are stored without their ends, so each one gets its line break here.
    for (const char16_t* line : kLines) {
        out.WriteString(CString(line) + u"\n");
    }
}

// Writes one list of keys and one current key per tree, both by tree index. The index must agree
// with the trees in ksv.branches, which is why the trees come from BranchingTrees and are not
// gathered here.
void WriteBranching(const CKestrovaDoc& doc, TextOutput& out) {
    const std::vector<BranchingTree> trees = BranchingTrees(doc);
    const bool keywords = !doc.DatabaseBranches.empty();
    // A keyword list is enough to switch branching on, even in a course without a branching or
    // remediation screen.
    const bool active = doc.HasBranchingOrRemediation() || keywords;
    out.WriteString(u"ksvPrefs.branching = {};\n");
    out.WriteString(u"ksvPrefs.branching.activate = " + Bool(active) + u";\n");
    out.WriteString(u"ksvPrefs.branching.allkeys    = [];\n");
    // When branching is off, no key array is written. checkBranching can cope with that because it
    // tests activate before it touches the keys.
    if (active) {
        CString minusOnes;
        for (const BranchingTree& tree : trees) {
            CString items;
            for (size_t i = 0; i < tree.keys.size(); ++i) {
                if (tree.keys[i].IsEmpty()) {
                    continue;
                }
                items += (i > 0 ? CString(u",") : CString()) + u"\"" + Js(tree.keys[i]) + u"\"";
            }
            out.WriteString(u"ksvPrefs.branching.allkeys.push([" + items + u"]);\n");
            // Each tree starts with -1 as its current key, a stand-by value until a branch is
            // taken: three trees give [-1,-1,-1].
            minusOnes += minusOnes.IsEmpty() ? CString(u"-1") : CString(u",-1");
        }
        out.WriteString(u"ksvPrefs.branching.key = [" + minusOnes + u"];\n");
    }
    // The function is written in both cases; with branching off it answers true for every screen.
    WriteCheckBranching(out);
}
} // namespace

// Joins the three parts of the connection setting and encodes the result with the prefix. With
// UseLANDbDSN at 1 the parts are built from name, user and password; otherwise the stored
// provider, source and extra parts are taken as typed.
CString DatabaseConnectionText(const CKestrovaDoc& doc, const CString& prefix) {
    CString part1;
    CString part2;
    CString part3;
    if (doc.UseLANDbDSN == 1) {
        part1 = u"DSN=" + doc.LANDbDSN;
        part2 = u"UID=" + doc.LANDbUID;
        part3 = u"PWD=" + doc.LANDbPassword;
    } else {
        part1 = doc.LANDbProvider;
        part2 = doc.LANDbDataSource;
        part3 = doc.LANDbSundry;
    }
    // Only the first two parts need a closing semicolon, as nothing follows the third. An empty
    // part stays empty, so no stray semicolon appears, and one that already ends in a semicolon
    // gets no second.
    for (CString* part : {&part1, &part2}) {
        if (!part->IsEmpty() && part->Right(1) != u";") {
            *part += u";";
        }
    }
    const CString joined = part1 + part2 + part3;
    // The prefix is the key of the encoding, so without one there is no result, just as when all
    // parts are empty.
    if (joined.IsEmpty() || prefix.IsEmpty()) {
        return CString();
    }
    return EncodeWithKeyForScript(joined, prefix);
}

// Completes the typed setting: host/app becomes host/app/tracking/ and then gets the http scheme
// in front, because it names none.
CString TrackingAddress(const CString& setting) {
    CString address = setting;
    if (address.Right(1) != u"/") {
        address += u"/";
    }
    address += u"tracking/";
    // Eight characters are enough to hold the longer scheme; its first seven are compared with the
    // shorter one. Case is ignored, so a scheme typed in capitals is not given a second one.
    const CString head = address.Left(8);
    if (head.Left(7).CompareNoCase(u"http://") != 0 && head.CompareNoCase(u"https://") != 0) {
        address = u"http://" + address;
    }
    return address;
}

// Mode 1 is the local database, 2, 5 and 6 are the web database modes and 3 is the SCORM one, as
// the Management lines below show. On/off settings are stored as numbers and tested in different
// ways: a value of 2 counts as on where the test is "not 0" but as off where it is "equal to 1".
// Changing a test changes what old values mean.
void WritePrefsScript(const CKestrovaDoc& doc, const PrefsRun& run, TextOutput& out) {
    const int mode = run.mode;
    const auto& buttons = doc.Buttons;
    auto line = [&out](const CString& text) { out.WriteString(text); };

    // Declarations.
    for (const char16_t* text :
         {u"// Options used by the course\n", u"var ksv = {};\n", u"var ksvAssessScore = {};\n",
          u"var ksvFdbck = {};\n", u"var ksvMem = {};\n", u"var ksvObj = {};\n", u"var ksvPrefs = {};\n",
          u"var ksvRandom = {};\n", u"ksvFdbck.audio = {};\n", u"var ksvMain;\n",
          u"ksvObj.ksvBgLoaded = false;\n"}) {
        // These objects must exist before any line below sets a member on them, so they come first
        // in the script.
        line(text);
    }

    // Objects, progress bar, layout.
    line(u"ksvObj.version = " + run.programVersion + u";\n");
    line(u"ksvObj.ksvname = \"\";\n");
    line(u"ksvObj.ksvID = \"\";\n");
    line(u"ksvObj.ksvpwd = \"\";\n");
    line(u"ksvObj.progBarVertical = " + Bool(!ProgressBarHorizontal(doc)) + u";\n");
    line(u"ksvPrefs.progBarMoveType = " + Bool(doc.ProgressBarMoveType != 0) + u";\n");
    // Only creates the object; its members are filled further down, once the timer setting has
    // been worked out.
    line(u"ksvPrefs.nextBtnDelayTimer \t\t\t= {};\n");
    line(u"// The colour of the line in Match the Pairs questions\n");
    line(u"ksvObj.lineColour = \"" + Js(run.lineColour) + u"\";\n");
    line(u"// The colour of the shadow line in Match the Pairs questions\n");
    line(u"ksvObj.lineShadow = \"" + Js(run.shadowColour) + u"\";\n");
    line(u"ksvPrefs.autoLaunch = " + Bool(doc.ShowStartPage == 0) + u";\n");
    line(CString::Formatted(u"ksvPrefs.winSize = [%d, %d];\n", run.pageWidth, run.pageHeight));
    line(u"ksvPrefs.mainMenuOnlyListMenu = " + Bool(doc.MainMenuOnlyList != 0) + u";\n");
    line(u"ksvPrefs.mainMenuDontAllowImages = " + Bool(doc.HideMainMenuImages != 0) + u";\n");
    line(u"ksvPrefs.logoImage = \"" + Js(FileName(doc.LogoImage)) + u"\";\n");
    // The countdown needs both the delayed Next button and its timer switched on. Otherwise it is
    // inactive and its position is written as 0, 0, whatever is stored.
    const bool timer = doc.DelayNextButton == 1 && doc.NextButtonDelayTimer == 1;
    line(u"ksvPrefs.nextBtnDelayTimer.active = " + Bool(timer) + u";\n");
    line(u"ksvPrefs.nextBtnDelayTimer.right = " + Int(timer ? doc.NextButtonTimerRight : 0) + u";\n");
    line(u"ksvPrefs.nextBtnDelayTimer.top = " + Int(timer ? doc.NextButtonTimerTop : 0) + u";\n");
    line(u"ksvPrefs.accessible = {};\n");
    line(u"ksvPrefs.accessible.active = " + Bool(doc.Accessibility != 0) + u";\n");
    line(u"ksvPrefs.accessible.keyboard = " + Bool(doc.KeyboardHighlights != 0) + u";\n");
    line(u"ksvPrefs.accessible.colour = \"" + HexColour(doc.HighlightColor) + u"\";\n");
    line(u"ksvPrefs.accessible.thickness = " + Int(doc.HighlightThickness) + u";\n");
    line(u"ksvPrefs.accessible.title = \"" + Js(doc.AccessibilityTitle) + u"\";\n");
    if (doc.DeviceName.Find(u"landscape") >= 0) {
        line(u"ksvPrefs.orientation = \"landscape\";\n");
    } else if (doc.DeviceName.Find(u"portrait") >= 0) {
        line(u"ksvPrefs.orientation = \"portrait\";\n");
    }
    // Only modes 1 and 4 assign this property, the second with an empty text; in the other modes
    // the script does not set it.
    if (mode == 1) {
        line(u"ksvObj.background = \"" + DatabaseConnectionText(doc, run.prefix) + u"\";\n\n");
    } else if (mode == 4) {
        line(u"ksvObj.background = \"\";\n\n");
    }
    // The title loses every backslash and both kinds of quote before it is escaped, so a course
    // called Say "hi" appears as Say hi.
    line(u"ksvPrefs.title = \"" + Trimmed(Removed(doc.CourseName, {u"\\", u"\"", u"'"})) + u"\";\n");
    CString labels;
    CString banners;
    TopicLists(doc, labels, banners);
    line(u"ksvPrefs.topicLabels = " + labels + u"\n");
    line(u"ksvPrefs.bannerNames = " + banners + u"\n\n");
    line(u"ksvPrefs.navTitles = [\"\", \"\", \"\", \"\"];\n");
    // The run-time finds these messages by position: wrong, correct, try again. The assessment
    // line below uses the same order.
    line(u"ksvPrefs.intDefaultFdbck = [\"" + Trimmed(doc.FeedBackWrong) + u"\", \"" +
         Trimmed(doc.FeedBackCorrect) + u"\", \"" + Trimmed(doc.FeedBackTryAgain) + u"\"];\n");
    line(u"ksvPrefs.assDefaultFdbck = [\"" + Trimmed(doc.AssmntFeedBackWrong) + u"\", \"" +
         Trimmed(doc.AssmntFeedBackCorrect) + u"\", \"" + Trimmed(doc.AssmntFeedBackTryAgain) + u"\"];\n");
    CString again;
    CString assessAgain;
    doc.GetFeedbackAudioTryAgain(again);
    doc.GetAssessmentFeedbackAudioTryAgain(assessAgain);
    // The try-again sounds share the audio object with the feedback entries of single questions,
    // under the key "again": the ordinary sound first, the assessment sound second.
    line(u"ksvFdbck.audio[\"again\"] = [\"" + Js(FileName(again)) + u"\",\"" + Js(FileName(assessAgain)) +
         u"\"];\n");
    // The ids are inserted as they come, so the caller must supply them already quoted and
    // separated as items of a script array.
    line(u"ksvPrefs.fps = [" + run.assessmentIds + u"];\n");
    // The callback is optional and writes straight to the output at this point, after ksvFdbck and
    // its audio object have been created.
    if (run.customFeedback) {
        run.customFeedback(out);
    }
    line(u"\nksvObj.projectPrefix = \"" + Js(run.prefix) + u"\";\n");
    // Pages get a server suffix only in the web modes and only outside a lesson export: asp when
    // UseASP is 1, else php. All the rest use htm.
    const bool server = (mode == 2 || mode == 5 || mode == 6) && !run.lessonExport;
    line(u"ksvObj.projectSuf = \"." + CString(server ? (doc.UseASP == 1 ? u"asp" : u"php") : u"htm") +
         u"\";\n\n");
    // Has to be written before the devices part, where the script compares this value to set
    // another preference.
    line(u"ksvObj.projectType = \"" + ProjectType(mode, run.lessonExport) + u"\";\n");
    if (mode == 5 || mode == 6) {
        line(u"ksvPrefs.appURL =\"" + Js(TrackingAddress(doc.TrackingURL)) + u"\";\n");
    }
    line(u"// image type (generally)\n");
    line(u"ksvObj.imgExt = \".png\";\n\n");
    line(u"ksvPrefs.popup = {};\n");
    // A popup shows the course's own colour only when a custom background is chosen and no image
    // is set for it. In every other case hasbg is true and the theme's colour is given.
    const bool ownColour = doc.UseCustomBackground != 0 && doc.BgImage.IsEmpty();
    line(u"ksvPrefs.popup.hasbg = " + Bool(!ownColour) + u";\n");
    const COLORREF themeColour =
        RGB(doc.ThemeBackgroundRGB[0], doc.ThemeBackgroundRGB[1], doc.ThemeBackgroundRGB[2]);
    line(u"ksvPrefs.popup.bgcolor = \"" + HexColour(ownColour ? doc.BgColor : themeColour) + u"\";\n");

    // General.
    line(u"//\n");
    line(u"/* General */\n");
    // Unlike the title, this removes only the pairs backslash-backslash and backslash-quote. A
    // quote on its own stays in the name and is left to the escaping.
    line(u"ksvPrefs.courseName = \"" + Js(Removed(doc.CourseName, {u"\\\\", u"\\\""})) + u"\";\n");
    line(u"ksvPrefs.courseCode = \"" + Js(doc.CourseCode) + u"\";\n");
    line(u"ksvPrefs.courseDesc = \"" + Trimmed(doc.CourseDescription) + u"\";\n");
    line(u"ksvPrefs.courseKeywords = \"\";\n");
    line(u"ksvPrefs.courseAuthor = \"" + Js(doc.CourseAuthor) + u"\";\n");
    line(u"ksvPrefs.courseDate = \"" + Js(doc.CourseDate) + u"\";\n");
    line(CString::Formatted(u"ksvPrefs.indexDisplay = [%d,%d,%d,%d,%d];\n", doc.ShowCourseName == 1 ? 1 : 0,
                            doc.ShowCourseCode == 1 ? 1 : 0, doc.ShowCourseAuthor == 1 ? 1 : 0,
                            doc.ShowCourseDate == 1 ? 1 : 0, doc.ShowCourseDescription == 1 ? 1 : 0));
    line(u"ksvPrefs.courseObjectives = \"\";\n");
    line(u"ksvPrefs.courseAudience = \"\";\n");
    line(u"// Is it a single topic course: [true, false]\n");
    line(u"ksvPrefs.singleTopic = " + Bool(!doc.MultipleTopicCourse) + u";\n");
    const int points = LeadingInt(doc.FontSizePoints[0]);
    // Converts points to a percentage with 16 as 100, rounded to the nearest whole number: 12
    // gives 75, and 11 gives 68.75, written as 69.
    line(u"ksvPrefs.mainFontSize = " + Int(static_cast<int>(points * 0.0625 * 100 + 0.5)) + u";\n");
    line(u"ksvPrefs.fontSizeBtnsVisible = false;\n");

    // Buttons.
    line(u"//\n");
    line(u"// Buttons\n");
    // Each button set has its own font record, and a set that is missing falls back to the
    // built-in colours without affecting the other.
    const ButtonColours nav = CaptionColours(doc.NavButtonSet.get(), ButtonsFromXML::kNavFont);
    const ButtonColours sundry = CaptionColours(doc.SundryButtonSet.get(), ButtonsFromXML::kSundryFont);
    line(u"ksvPrefs.navbuttonDefaultColor = \"" + HexColour(nav.normal) + u"\";\n");
    line(u"ksvPrefs.navbuttonHoverColor = \"" + HexColour(nav.over) + u"\";\n");
    line(u"ksvPrefs.navbuttonInactiveColor = \"" + HexColour(nav.inactive) + u"\";\n");
    line(u"ksvPrefs.sunbuttonDefaultColor = \"" + HexColour(sundry.normal) + u"\";\n");
    line(u"ksvPrefs.sunbuttonHoverColor = \"" + HexColour(sundry.over) + u"\";\n");
    line(u"ksvPrefs.sunbuttonInactiveColor = \"" + HexColour(sundry.inactive) + u"\";\n");
    const bool nextShown = buttons[kBtnNext].Use == 1;
    line(u"ksvPrefs.nextVisible = " + Bool(nextShown) + u";\n");
    // A shown Next button gets null here, since the learner moves on by hand; only a hidden one
    // gets the time between screens.
    line(u"ksvPrefs.nextTime = " + (nextShown ? CString(u"null") : Int(doc.TimeBetweenScreens)) + u";\n");
    line(u"ksvPrefs.backVisible = " + Bool(buttons[kBtnBack].Use == 1) + u";\n");
    line(u"ksvPrefs.menuVisible = " + Bool(buttons[kBtnMenu].Use == 1) + u";\n");
    line(u"ksvPrefs.quitVisible = " + Bool(buttons[kBtnQuit].Use == 1) + u";\n");
    line(u"ksvPrefs.progressVisible = " + Bool(doc.UseProgressBar == 1) + u";\n\n");
    line(u"ksvPrefs.disableDoneUntilUserAttempt = " + Bool(doc.DisableDoneUntilAttempt == 1) + u";\n");
    line(u"ksvPrefs.disableDoneUntilUserAttemptTest = " + Bool(doc.DisableDoneUntilAttemptTest == 1) +
         u";\n");

    // Interactivity.
    line(u"//\n");
    line(u"// Interactivity\n");
    // Stored the other way round from its script name: 0 means that the answer is shown. The same
    // goes for the settings that begin with Disable or Hide.
    line(u"ksvPrefs.showCorrect = " + Bool(doc.QuestResponse == 0) + u";\n");
    line(u"ksvPrefs.allowQuestTries = " + Int(doc.NumberOfAttempts) + u";\n");
    line(u"ksvPrefs.showFeedback = " + Bool(doc.UseQuestFeedback == 1) + u";\n");
    line(u"ksvPrefs.nextEnabled = " + Bool(doc.DisableNextBtn == 0) + u";\n");
    line(u"// Is the done button visible during a question [true, false] default true\n");
    line(u"ksvPrefs.doneVisible = " + Bool(doc.IncEvalBtn == 1) + u";\n\n");
    // Only 0 to 4 are valid kinds; a stored value outside that range, such as 7, is written as 0.
    const int toggle = doc.McToggleType >= 0 && doc.McToggleType <= 4 ? doc.McToggleType : 0;
    line(u"ksvPrefs.useMCToggleBtn = " + Int(toggle) + u";\n\n");

    // Assessable topics.
    line(u"// which topics have assessable questions\n");
    line(u"// [topic zero, one, two, three,...]\n");
    line(u"ksvPrefs.assessable = [" + AssessableList(doc) + u"];\n\n");

    // Assessment.
    line(u"// Assessment\n");
    line(u"// Is the last topic an assessment\n");
    line(u"ksvPrefs.assessment = " + Bool(doc.LastAssessmentTopic == 1) + u";\n");
    line(u"//\n");
    line(u"ksvPrefs.assessAllowQuestTries  = " + Int(doc.NumberOfAssessmentAttempts) + u";\n");
    line(u"ksvPrefs.assessShowCorrect = " + Bool(doc.ShowCorrectAnswer == 1) + u";\n");
    line(u"ksvPrefs.assessFeedback = " + Bool(doc.ProvideFeedback == 1) + u";\n");
    // One switch guards both limits and the type chooses between them, so at most one is a number.
    // A limit of 30 with type 0 gives 30 for each question and null for the whole; with the switch
    // off both are null.
    const bool timed = doc.SetTimeLimitPerQuestion == 1;
    line(u"ksvPrefs.assessTimeLimit = " + Bool(timed) + u";\n");
    line(u"ksvPrefs.assessTimeEach = " +
         (timed && doc.TimeLimitType == 0 ? Int(doc.TimeLimitEachQuestion) : CString(u"null")) + u";\n");
    line(u"ksvPrefs.assessTimeAll = " +
         (timed && doc.TimeLimitType == 1 ? Int(doc.TimeLimitAllQuestions) : CString(u"null")) + u";\n");
    line(u"ksvPrefs.showTimeRemaining = " + Bool(doc.ShowTimer == 1) + u";\n");
    line(u"ksvPrefs.assessNumQuestions = " +
         (doc.SetQuestionCountFromPool == 1 ? Int(doc.QuestionCountFromPool) : CString(u"null")) + u";\n");
    // Without a set pass mark the stored percentage is ignored and 0 is written.
    line(u"ksvPrefs.assessPassMark = " + Int(doc.SetPercentagePassMark != 0 ? doc.PercentagePassMark : 0) +
         u";\n");
    line(u"ksvPrefs.assessRandom = " + Bool(doc.PresentRandomQuestions == 1) + u";\n");
    line(u"ksvPrefs.assessOptionsRandom = " + Bool(doc.PresentRandomMultiChoice == 1) + u";\n");
    line(u"// limit the number of assessment attempts (0 is no limit)\n");
    line(u"ksvPrefs.assessTryLimit = 0;\n");
    line(u"//\n");
    line(u"// can a user go backwards from a question to a non-question\n");
    line(u"// by default, no (false)\n");
    line(u"ksvPrefs.assessPrevToNonQuestion = false;\n");
    line(u"ksvPrefs.assessNextEnabled = " + Bool(doc.DisableNextBtn2 != 1) + u";\n");
    line(u"ksvPrefs.assessBackEnabled = " + Bool(doc.DisableBackBtn2 != 1) + u";\n");
    line(u"ksvPrefs.assessMenuEnabled = " + Bool(doc.DisableMenuBtn2 != 1) + u";\n");
    line(u"ksvPrefs.assessDoneVisible = " + Bool(doc.IncEvalBtn4Assessment == 1) + u";\n\n");
    line(u"// Can the state of questions be remembered\n");
    line(u"// They will only be remembered if: it's an assessment; it's not timed per question;\n");
    line(u"// the correct answer is not shown; feedback is not given; and, the Done button is visible\n");
    // Starts as false and is raised by the script itself, in the test that follows. That test
    // reads assessment, assessTimeEach, assessShowCorrect, assessFeedback and assessDoneVisible,
    // so all five must be assigned above it. The null written for an unused time limit counts as
    // false there.
    line(u"ksvPrefs.assessMemory = false;\n");
    line(u"if (ksvPrefs.assessment && \n   !ksvPrefs.assessTimeEach && \n   !ksvPrefs.assessShowCorrect && \n"
         u"   !ksvPrefs.assessFeedback && \n   ksvPrefs.assessDoneVisible) {\n");
    line(u"\t   ksvPrefs.assessMemory = true;\n");
    line(u"}\n");

    // Management and targets.
    line(u"// Management\n");
    line(u"ksvPrefs.signin = " + Bool(doc.SignIn == 1) + u";\n");
    line(u"ksvPrefs.selfRegister = " + Bool(doc.MaySelfRegister == 1) + u";\n");
    line(u"ksvPrefs.reqUsername = " + Bool(doc.UseSignInName == 1) + u";\n");
    line(u"ksvPrefs.labelName = \"" + Js(doc.SignInName) + u"\";\n");
    line(u"ksvPrefs.reqID = " + Bool(doc.UseSignInID == 1) + u";\n");
    line(u"ksvPrefs.labelID = \"" + Js(doc.SignInID) + u"\";\n");
    line(u"ksvPrefs.reqPwd = " + Bool(doc.UseSignInPassword == 1) + u";\n");
    line(u"ksvPrefs.labelPwd = \"" + Js(doc.SignInPassword) + u"\";\n");
    line(u"ksvPrefs.labelPwd2 = \"Re-enter Password\";\n");
    line(u"// do you want data recorded\n");
    line(u"ksvPrefs.record = " + Bool(doc.RecordData == 1) + u";\n");
    line(u"// email\n");
    line(u"ksvPrefs.sendEmail = " + Bool(doc.UseSendEmail == 1) + u";\n");
    // Quotes of both kinds are taken out of the address before it is escaped.
    line(u"ksvPrefs.email = \"" + Js(Removed(doc.EmailAddress, {u"\"", u"'"})) + u"\";\n");
    line(u"// local db\n");
    line(u"ksvPrefs.localDB = " + Bool(mode == 1) + u";\n");
    line(u"ksvPrefs.table = \"" + Js(TableName(doc, mode)) + u"\";\n");
    line(u"// web db\n");
    line(u"ksvPrefs.webDB = " + Bool(mode == 2 || mode == 5 || mode == 6) + u";\n");
    line(u"// Connected to SCORM LMS\n");
    line(u"ksvPrefs.LMS = " + Bool(mode == 3) + u";\n");
    line(u"ksvPrefs.LMSversion = " + CString(doc.SCORM12 ? u"12" : u"2004") + u";\n");
    // Written only when set; otherwise the property is undefined, which a script test reads as
    // false.
    if (doc.LmsOpensNewWindow) {
        line(u"ksvPrefs.opensNew = true;\n");
    }
    line(u"// Once a SCO is passed and the score\n//cannot be changed by the SCO\n");
    line(u"ksvPrefs.LMSProtectPassedStatus = " + Bool(doc.LmsProtectPassedStatus != 0) + u";\n");
    line(u"// resume\nksvPrefs.allowResume = " + Bool(doc.AllowResume == 1) + u";\n");

    // Search and outline.
    const NavButton& outlineButton = buttons[kBtnOutline];
    line(u"\n/////////////\n//Outline\n//////////////////\n");
    line(u"ksvPrefs.search\t\t\t\t\t\t= {};\n");
    line(u"ksvPrefs.search.win \t\t\t\t\t= null;\n");
    line(u"ksvPrefs.search.label\t\t\t\t= \"" + Js(buttons[kBtnSearch].Label) + u"\";\n");
    line(u"ksvPrefs.search.closeOnSelect \t\t= false;\n");
    line(u"ksvPrefs.outline \t\t\t\t    = {};\n");
    // Either the outline setting or the use of its button is enough to activate the outline.
    line(u"ksvPrefs.outline.activate \t\t\t    = " + Bool(doc.OutlineActive == 1 || outlineButton.Use != 0) +
         u";\n");
    line(u"ksvPrefs.outline.win \t\t\t\t= null;\n");
    line(u"ksvPrefs.outline.label \t\t\t\t\t= \"" + Js(doc.OutlineLabel) + u"\";\n");
    line(u"ksvPrefs.outline.closeOnSelect \t\t\t= " + Bool(doc.OutlineCloseOnSelect == 1) + u";\n");
    // Width and height are written as bare numbers, while left and top below are strings ending in
    // px. Script code reading them has to treat the two pairs differently.
    line(Padded(u"ksvPrefs.outline.width") + Int(doc.OutlineWidth) + u";\n");
    line(Padded(u"ksvPrefs.outline.height") + Int(doc.OutlineHeight) + u";\n");
    line(u"ksvPrefs.outline.left \t\t\t\t\t= \"" + Int(doc.OutlineLeft) + u"px\";\n");
    line(u"ksvPrefs.outline.top \t\t\t\t\t    = \"" + Int(doc.OutlineTop) + u"px\";\n");
    line(u"ksvPrefs.outline.font \t\t\t\t\t= \"" + Js(doc.FontName[2]) + u"\";\n");
    line(u"ksvPrefs.outline.fontSize \t\t\t    = \"" + Js(doc.FontSizePoints[2]) + u"px\";\n");
    line(u"ksvPrefs.outline.weight\t\t\t\t\t= \"" + Js(doc.FontWeight[2]) + u"\";\n");
    line(u"ksvPrefs.outline.color \t\t\t\t\t= \"" + HexColour(doc.OutlineFontColor) + u"\";\n");
    line(u"ksvPrefs.outline.button\t\t\t\t\t= " + Bool(doc.OutlineButton != 0) + u";\n");
    line(u"ksvPrefs.outline.assessVisible\t\t\t\t\t= " + Bool(doc.OutlineHideInAssessment == 0) + u";\n");

    // Progression, expiry, targets, help.
    line(Padded(u"ksvPrefs.nextBtnDelay") +
         (doc.DelayNextButton == 1 ? DelaySeconds(doc.NextButtonDelay) : CString(u"0")) + u";\n");
    line(Padded(u"ksvPrefs.completeTopicsInOrder") + Bool(doc.CompleteTopicsInOrder == 1) + u";\n");
    line(Padded(u"ksvPrefs.autoProgress") + Bool(doc.AutoProgressAfterFeedback == 1) + u";\n");
    line(u"ksvPrefs.autoProgressTest = " + Bool(doc.AutoProgressTest != 0) + u";\n");
    line(u"ksvPrefs.autoProgressOnDone = " + Bool(doc.AutoProgressOnDone != 0) + u";\n");
    line(u"ksvPrefs.autoProgressOnDoneTest = " + Bool(doc.AutoProgressOnDoneTest != 0) + u";\n");
    line(u"ksvPrefs.expiry = {};\n");
    line(u"ksvPrefs.expiry.isSet   = " + Bool(doc.SetExpiryDate == 1) + u";\n");
    const int day = doc.ExpiryDate.GetDay();
    const int month = doc.ExpiryDate.GetMonth();
    const int year = doc.ExpiryDate.GetYear();
    // The three fields are accepted or dropped together, so the script gets either a whole date or
    // 0, 0, 0 and never a partial one.
    const bool dateOk = day >= 1 && month >= 1 && year > 0;
    line(u"ksvPrefs.expiry.day   = " + Int(dateOk ? day : 0) + u";\n");
    line(u"ksvPrefs.expiry.month = " + Int(dateOk ? month : 0) + u";\n");
    line(u"ksvPrefs.expiry.year  = " + Int(dateOk ? year : 0) + u";\n");
    line(u"ksvPrefs.expiry.msg   = \"" + Trimmed(doc.ExpiryMessage) + u"\";\n");
    // Only the database modes have a second table; in the others the property is not written.
    if (mode == 1) {
        line(u"ksvPrefs.table2 = \"" + Js(doc.LANDbTable2Name) + u"\";\n");
    } else if (mode == 2 || mode == 5 || mode == 6) {
        line(u"ksvPrefs.table2 = \"" + Js(doc.WebDbTable2Name) + u"\";\n");
    }
    // Needs both settings at 1; the topic-end option has no effect on its own.
    line(u"ksvPrefs.noNextAtTopicEnd = " + Bool(doc.UseBtnNext == 1 && doc.NoNextAtTopicEnd == 1) + u";\n");
    CString exitValue = doc.SCORM12 == 1 ? doc.ScormExit12 : doc.ScormExit2004;
    if (exitValue.IsEmpty()) {
        // The value is written without added quotes or escaping, so the stored text has to carry
        // its own quotes, as this default does.
        exitValue = u"\"suspend\"";
    }
    line(u"ksvPrefs.cmiExit = " + exitValue + u";\n");
    const int glossaryCount = doc.GlossaryScreens.GetCount();
    // A glossary counts only from two screens upwards and only when its button is in use. A list
    // with a single screen is treated as no glossary.
    line(u"ksvPrefs.hasGlossary\t\t\t\t\t= " + Bool(glossaryCount > 1 && buttons[kBtnGlossary].Use != 0) +
         u";\n");
    // The same limit keeps GetHead away from an empty list. The first screen's name becomes the
    // label, and an empty name writes no label line.
    if (const CMetaMPage* first = glossaryCount > 1 ? doc.GlossaryScreens.GetHead() : nullptr;
        first != nullptr && !first->GetName().IsEmpty()) {
        line(u"ksvPrefs.glossaryLabel = \"" + Js(first->GetName()) + u"\";\n");
    }
    line(u"ksvPrefs.assessGlossaryVisible\t\t\t\t= " + Bool(doc.HideGlossaryInAssessment == 0) + u";\n");
    line(u"ksvPrefs.hasHelp\t\t\t\t\t\t= " + Bool(doc.HelpScreenId != 0) + u";\n");
    if (doc.HelpScreenId != 0) {
        // The help screen may stand outside the main list, so all lists are searched. It is found
        // by its internal id but named to the script by its publish id, and an empty name or
        // publish id leaves out just its own line.
        if (const CMetaMPage* help = doc.FindScreenInAllLists(doc.HelpScreenId); help != nullptr) {
            if (!help->GetName().IsEmpty()) {
                line(u"ksvPrefs.helpLabel = \"" + Js(help->GetName()) + u"\";\n");
            }
            if (!help->GetPublishId().IsEmpty()) {
                line(u"ksvPrefs.helpScreen = \"" + Js(help->GetPublishId()) + u"\";\n");
            }
        }
    }
    line(u"ksvPrefs.assessHelpVisible\t\t\t\t\t= " + Bool(doc.HideHelpInAssessment == 0) + u";\n");
    line(u"ksvPrefs.rtl = " + Bool(doc.RightToLeft == 1) + u";\n");

    // Devices.
    line(u"ksvPrefs.Vorlani = (ksvObj.projectType == \"vorlani\");\n");
    // Writes one test per event kind, giving hasTouch and hasGesture. createEvent throws for a
    // kind the browser does not know, so the catch branch is what reports false.
    for (const char16_t* event : {u"Touch", u"Gesture"}) {
        line(u"ksvPrefs.has" + CString(event) +
             u" = (function() {\nif (document && document.createEvent) {\ntry {\n");
        line(u"document.createEvent('" + CString(event) + u"Event');\nreturn true;\n} catch (e) {\n");
        line(u"return false;\n}\n}\nreturn false;\n})();\n\n");
    }
    line(u"// if testing then click on the edges mimics a swipe\n");
    line(u"ksvPrefs.testing = " + Bool(doc.TestingMode != 0) + u";\n\n");
    line(u"ksvPrefs.swipeDirection = {};\n");
    line(u"// set to true if any of the nav directions is true\n");
    line(u"// currently only 3 directions: menu, back, and next\n");
    line(u"// or it is published as an App\n");
    // The menu direction also requires several topics; with a single topic it stays off whatever
    // the button's option says.
    const bool swipeMenu = doc.MultipleTopicCourse && buttons[kBtnMenu].Option != 0;
    const bool swipeBack = buttons[kBtnBack].Option != 0;
    const bool swipeNext = buttons[kBtnNext].Option != 0;
    // Swiping is active when any direction is on. Mode 5 also activates it for a course with a
    // complete-the-paragraph question, even with all three directions off.
    line(u"ksvPrefs.swipeDirection.activate = " +
         Bool(swipeMenu || swipeBack || swipeNext || (mode == 5 && doc.HasCompleteParagraphQuestion())) +
         u";\n");
    line(u"// menu can only be true of it is a multi-topic course\n");
    line(u"ksvPrefs.swipeDirection.menu = " + Bool(swipeMenu) + u";\n");
    line(u"ksvPrefs.swipeDirection.back = " + Bool(swipeBack) + u";\n");
    line(u"ksvPrefs.swipeDirection.next = " + Bool(swipeNext) + u";\n");
    // A square page counts as landscape.
    line(u"ksvPrefs.orientation = \"" +
         CString(run.pageHeight <= run.pageWidth ? u"landscape" : u"portrait") + u"\";\n");

    WriteBranching(doc, out);
}
} // namespace kv::scripts
