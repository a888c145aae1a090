/*
 * Fills an installed page template with the course tree, once as an outline and once as a search
 * page. The constructors take the title, the special item and the profile texts; building then
 * fills the shared placeholders, walks the tree and puts the collected lines into the page. For a
 * node the walk appends a details line to a text and an entry to m_pages, and both depend on the
 * counter m_nNode, so a link can index the screen list. The search builder reuses the walk and
 * overrides the node writers. Counter and list are not reset, so a builder serves for one page.
 */
#include "publish/scripts/TreePages.h"

#include "document/KestrovaDoc.h"
#include "document/PageTypes.h"
#include "platform/base/system/MessageBox.h"
#include "publish/engine/InstalledFiles.h"
#include "publish/engine/ProfileGrowth.h"
#include "publish/engine/PublishFile.h"
#include "publish/engine/TextEscaping.h"
#include "publish/scripts/ProfileScript.h"

namespace kv::scripts {
namespace {
constexpr size_t kPageChunk = 10;
constexpr const char16_t* kMenuLink = u"javascript:fMenu();";

// A screen name or label inside a double-quoted script string.
CString NodeText(const CString& text) {
    return JsStringEscape(text);
}

// The index counts from 0 while node ids count from 1, so callers pass id - 1: node 1 links to
// pg[0].
CString PageLink(int index) {
    return CString::Formatted(u"javascript:fPage(pg[%d]);", index);
}

// The first top-level main-menu item's last child, when it has two children or more.
const CourseTree::Item* FindSpecialItem(const CourseTree* tree) {
    if (tree == nullptr) {
        return nullptr;
    }
    for (const auto& item : tree->Roots()) {
        if (IsMainMenuScreen(item->screen)) {
            // The first main-menu item decides alone: with fewer than two children the result is
            // null, even when a later main menu has more.
            return item->children.size() >= 2 ? item->children.back().get() : nullptr;
        }
    }
    return nullptr;
}
} // namespace

void ApplyProfileReplacements(CString& page, const std::map<CString, CString>& replacements,
                              const CString& pageName) {
    ProfileGrowth growth(pageName);
    for (const auto& [key, text] : replacements) {
        // Tested again before each key, because a text put in earlier can bring in a "<~" of its
        // own, which a later key may still fill. Keys that sort before that one have had their
        // turn and are not tried again.
        if (page.Find(u"<~") < 0) {
            break;
        }
        growth.Replace(page, key, text);
    }
}

CString CharsetOfSetting(const CString& setting) {
    const int open = setting.Find(u'[');
    const int close = setting.Find(u']');
    // "Western [iso-8859-1]" has its brackets at 8 and 19 and gives the ten characters between
    // them. "]x[" falls back to utf-8, but "[]" passes the test and gives an empty name.
    if (open < 0 || close < 0 || close < open) {
        return u"utf-8";
    }
    return setting.Mid(open + 1, close - open - 1);
}

OutlinePageBuilder::OutlinePageBuilder(const CourseTree* tree, const CString& prefix,
                                       const CString& charsetSetting, bool finalAssessment,
                                       const CKestrovaDoc& doc, const std::vector<ProfileItem>& profile)
    : m_pTree(tree), m_strPrefix(prefix), m_strCharset(CharsetOfSetting(charsetSetting)), m_doc(doc),
      m_strTitle(doc.OutlineLabel) {
    if (finalAssessment) {
        m_special = FindSpecialItem(tree);
    }
    // During this constructor TemplateName() resolves to the outline's version, even when a search
    // builder is being made. The search constructor therefore passes an empty profile here and
    // loads its texts itself.
    LoadProfileTexts(profile, true);
}

void OutlinePageBuilder::LoadProfileTexts(const std::vector<ProfileItem>& profile, bool readAssessmentLabel) {
    const CString templateName = TemplateName();
    for (const ProfileItem& item : profile) {
        // Cut to the limit before escaping, so no escape is cut in half.
        const CString text = ProfileScriptText(item.text, item.limit);
        if (readAssessmentLabel && item.variable == "outlineassessment") {
            // When several items carry this variable, the last one wins, unlike the replacements
            // below.
            m_assessmentLabel = text;
        }
        for (const ProfileFileEntry& file : item.files) {
            if (file.filename == templateName && !file.replacestr.IsEmpty()) {
                // emplace keeps the first text stored for a placeholder; a later item that names
                // the same one for this template changes nothing.
                m_replacements.emplace(file.replacestr, text);
            }
        }
    }
}

CString OutlinePageBuilder::ReadTemplate(const CString& name) {
    const CString path = InstalledPath(u"source/PlaceHolderText/" + name);
    try {
        CString text = ReadUtf8File(path);
        // A byte order mark would otherwise end up inside the page text, and the line feeds below
        // match the "\n" that the generated lines use.
        text.Remove(u'\xFEFF');
        text.Replace(u"\r\n", u"\n");
        return text;
    } catch (const PublishFileError&) {
        AfxMessageBox(CString::Formatted(u"FATAL Error:\nCould not open file\n%s", path));
        // The builders take an empty text as the sign to stop, so the filling steps do not run
        // after the message.
        return CString();
    }
}

void OutlinePageBuilder::FillCommon(CString& page, const char16_t* titlePlaceholder) const {
    page.Replace(u"<~charset~>", m_strCharset);
    page.Replace(u"<~prefix~>", m_strPrefix);
    // The title goes into HTML and is escaped for it here; the profile texts below were already
    // prepared for script strings when they were loaded.
    page.Replace(titlePlaceholder, HtmlEscapeAttribute(m_strTitle));
    ApplyProfileReplacements(page, m_replacements, TemplateName());
}

CString OutlinePageBuilder::Build() {
    CString page = ReadTemplate(TemplateName());
    if (page.IsEmpty()) {
        return page;
    }
    // Done before the node lines go in, so a profile key or a shared placeholder cannot match
    // inside a screen name.
    FillCommon(page, u"<~outlinetitle~>");
    CString nodes;
    if (m_pTree != nullptr) {
        // The walk also fills m_pages, so it has to run before the screen list is written below.
        // Parent 0 marks the top level, as node ids start at 1.
        WriteOutlineTree(nodes, 0, m_pTree->Roots());
    }
    page.Replace(u"<~screens~>", PageListLines(m_pages));
    page.Replace(u"<~dtree~>", nodes);
    return page;
}

// Both bounds are tested for the comma as well, so the last entry of a short chunk has none. With
// 12 entries, first 10 and count 10, the line holds entries 10 and 11 with one comma between them.
CString OutlinePageBuilder::PageListChunk(const std::vector<CString>& entries, size_t first, size_t count) {
    CString line = u"\t\t\tpg.push(";
    for (size_t i = first; i < first + count && i < entries.size(); ++i) {
        line += entries[i] + (i + 1 < first + count && i + 1 < entries.size() ? u"," : u"");
    }
    return line + u");\n";
}

CString OutlinePageBuilder::PageListLines(const std::vector<CString>& entries) {
    // An empty list still gives a call without arguments, so the placeholder is replaced by valid
    // script.
    if (entries.empty()) {
        return u"\t\t\tpg.push();\n";
    }
    CString lines;
    for (size_t first = 0; first < entries.size(); first += kPageChunk) {
        lines += PageListChunk(entries, first, kPageChunk);
    }
    return lines;
}

void OutlinePageBuilder::WriteOutlineTree(CString& text, int parent, const CourseTree::Items& siblings) {
    for (const auto& owned : siblings) {
        const CourseTree::Item* item = owned.get();
        const CMetaMPage* screen = item->screen;
        // The name is compared without regard to case, and the item is left out together with
        // everything below it.
        if (screen == nullptr || screen->GetName().CompareNoCase(u"Final Performance Screens") == 0) {
            continue;
        }
        if (item == m_special) {
            // The id is read before PlainNode moves the counter on, because the link node needs it
            // as its parent. With the counter at 7, the item becomes node 7 and the link node 8
            // under 7. The item's own children are not walked.
            const int id = m_nNode;
            PlainNode(text, parent, screen->GetName(), u"0");
            LinkNode(text, id, m_assessmentLabel, kMenuLink);
            continue;
        }
        ItemNode(text, parent, *screen);
        const int type = screen->GetType();
        if (!item->children.empty() && type != pt_popups_only && type != pt_glossary) {
            // m_nNode - 1 is the id the item has just taken. Before the first node is written it
            // is 0, so the children of a leading item without a node land at the top level.
            WriteOutlineTree(text, m_nNode - 1, item->children);
        }
    }
}

// A type that gives no node leaves the counter and m_pages alone, so ids and list entries stay in
// step. Containers get the entry "0" and no link, while folders and documents link to their
// screen.
bool OutlinePageBuilder::ItemNode(CString& text, int parent, const CMetaMPage& screen) {
    switch (screen.GetType()) {
    case pt_folder:
    case pt_asmt_folder:
    case pt_document:
    case pt_asmt_document:
        PageNode(text, parent, screen.GetName(), QuotedId(screen), false);
        return true;
    case pt_container:
    case pt_asmt_container:
        PlainNode(text, parent, screen.GetName(), u"0");
        return true;
    case pt_question:
    case pt_activity:
        if (!screen.IsQuestionValid()) {
            // An incomplete question takes no id and no list entry.
            return false;
        }
        PageNode(text, parent, screen.GetName(), QuotedId(screen), true);
        return true;
    case pt_remediation:
        RemediationNode(text, parent, screen.GetName());
        return true;
    default:
        return false;
    }
}

// Id and list entry are handed out together: the first call fills m_pages[0] and returns 1. A node
// writer has to call this exactly once per node, or the links of later nodes point to the wrong
// screen.
int OutlinePageBuilder::NextNode(const CString& page) {
    m_pages.push_back(page);
    return m_nNode++;
}

// The quotes belong to the entry, because PageListChunk joins the entries as they are; the entry
// "0" thus stays a bare number in the script.
CString OutlinePageBuilder::QuotedId(const CMetaMPage& screen) {
    return u"\"" + JsStringEscape(screen.GetPublishId()) + u"\"";
}

void OutlinePageBuilder::PlainNode(CString& text, int parent, const CString& name, const CString& page) {
    const int id = NextNode(page);
    text += CString::Formatted(u"\t\t\tdetails.push([%d, %d, \"%s\"]);\n", id, parent, NodeText(name));
}

// The label is a profile text, escaped when it was read.
void OutlinePageBuilder::LinkNode(CString& text, int parent, const CString& label, const CString& link) {
    // The link opens no entry of pg, but the node still has to fill its place in the list.
    const int id = NextNode(u"0");
    text += CString::Formatted(u"\t\t\tdetails.push([%d, %d, \"%s\", \"%s\"]);\n", id, parent, label, link);
}

void OutlinePageBuilder::PageNode(CString& text, int parent, const CString& name, const CString& page,
                                  bool questionIcon) {
    const int id = NextNode(page);
    text += CString::Formatted(u"\t\t\tdetails.push([%d, %d, \"%s\", \"%s\"", id, parent, NodeText(name),
                               PageLink(id - 1));
    // The two empty strings keep the places between the link and the icon path.
    text += questionIcon ? u", \"\", \"\",\"scripts/pics/tree/question.gif\"]);\n" : u"]);\n";
}

void OutlinePageBuilder::RemediationNode(CString& text, int parent, const CString& name) {
    const int id = NextNode(u"0");
    text +=
        CString::Formatted(u"details.push([%d,%d,\"%s\",\"\",\"\",\"\",\"scripts/pics/tree/remediation.gif\","
                           u"\"scripts/pics/tree/remediationopen.gif\"]);",
                           id, parent, NodeText(name));
}

SearchPageBuilder::SearchPageBuilder(const CourseTree* tree, const CString& prefix,
                                     const CString& charsetSetting, bool finalAssessment,
                                     const CKestrovaDoc& doc, const std::vector<ProfileItem>& profile)
    : OutlinePageBuilder(tree, prefix, charsetSetting, finalAssessment, doc, {}) {
    // Replaces the outline title the base constructor stored. The profile can be read now because
    // TemplateName() resolves to the search template from here on, so the entries for that file
    // are picked.
    m_strTitle = doc.SearchLabel;
    LoadProfileTexts(profile, false);
}

CString SearchPageBuilder::BuildSearchPage() {
    CString page = ReadTemplate(TemplateName());
    if (page.IsEmpty()) {
        return page;
    }
    FillCommon(page, u"<~searchtitle~>");
    CString nodes;
    if (m_pTree != nullptr) {
        WriteSearchTree(nodes, m_pTree->Roots());
    }
    // Needs the finished walk above, which has filled m_pages.
    page.Replace(u"<~screens~>", PageListLines(m_pages));
    // Before the nodes go in, so no screen name is touched.
    page.Replace(u"<~close~>", u"close");
    page.Replace(u"<~details~>", nodes);
    return page;
}

// Complete questions are listed by name without a link, though their id still goes into pg.
// Branching questions get a node here, while the outline gives them none; the other types follow
// the outline's rules, but through the writers below.
bool SearchPageBuilder::ItemNode(CString& text, int parent, const CMetaMPage& screen) {
    switch (screen.GetType()) {
    case pt_question:
    case pt_branching_question:
    case pt_activity:
        if (!screen.IsQuestionValid()) {
            return false;
        }
        PlainNode(text, parent, screen.GetName(), QuotedId(screen));
        return true;
    default:
        return OutlinePageBuilder::ItemNode(text, parent, screen);
    }
}

// The search list is flat, so parent and id are not written. NextNode is still called to keep the
// list in step with the links of later nodes.
void SearchPageBuilder::PlainNode(CString& text, int, const CString& name, const CString& page) {
    NextNode(page);
    text += CString::Formatted(u"\t\t\tdetails.push([\"%s\"]);\n", NodeText(name));
}

void SearchPageBuilder::LinkNode(CString& text, int, const CString& label, const CString& link) {
    NextNode(u"0");
    text += CString::Formatted(u"\t\t\tdetails.push([\"%s\", \"%s\"]);\n", label, link);
}

void SearchPageBuilder::PageNode(CString& text, int, const CString& name, const CString& page, bool) {
    const int id = NextNode(page);
    text += CString::Formatted(u"\t\t\tdetails.push([\"%s\", \"%s\"]);\n", NodeText(name), PageLink(id - 1));
}

void SearchPageBuilder::RemediationNode(CString& text, int, const CString& name) {
    NextNode(u"0");
    text += CString::Formatted(u"details.push([\"%s\",\"\",\"\",\"\",\"scripts/pics/tree/remediation.gif\","
                               u"\"scripts/pics/tree/remediationopen.gif\"]);",
                               NodeText(name));
}
} // namespace kv::scripts
