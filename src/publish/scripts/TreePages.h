// The outline and search pages: the installed templates filled with the course tree as
// `details.push` lines and the screen list `pg` that their links index (node i links to pg[i - 1]).
#pragma once

#include "document/CourseTree.h"
#include "publish/engine/PublishServices.h"

#include <map>
#include <vector>

class CKestrovaDoc;

namespace kv::scripts {
// Replaces, in key order, every occurrence of each key by its text; stops once the page holds no
// "<~" any more. Raises a PublishFileError naming the page when the texts would make it grow
// past kv::kMaxProfileGrowth.
void ApplyProfileReplacements(CString& page, const std::map<CString, CString>& replacements,
                              const CString& pageName);

// The charset name between the first "[" and the first "]" of the setting; "utf-8" when a bracket
// is missing.
CString CharsetOfSetting(const CString& setting);

class OutlinePageBuilder {
public:
    // The special item is looked up in final-assessment mode; the profile's texts are read here.
    OutlinePageBuilder(const CourseTree* tree, const CString& prefix, const CString& charsetSetting,
                       bool finalAssessment, const CKestrovaDoc& doc,
                       const std::vector<ProfileItem>& profile);
    virtual ~OutlinePageBuilder() = default;
    OutlinePageBuilder(const OutlinePageBuilder&) = delete;
    OutlinePageBuilder& operator=(const OutlinePageBuilder&) = delete;

    // The installed outline template filled in; empty (after a message) when it cannot be read.
    CString Build();

    // The pg lines: chunks of at most ten entries, one "\t\t\tpg.push(...);" line each.
    static CString PageListLines(const std::vector<CString>& entries);
    static CString PageListChunk(const std::vector<CString>& entries, size_t first, size_t count);

    const std::vector<CString>& PageList() const { return m_pages; }
    const CourseTree::Item* SpecialItem() const { return m_special; }
    const std::map<CString, CString>& ProfileReplacements() const { return m_replacements; }
    const CString& AssessmentLabel() const { return m_assessmentLabel; }

protected:
    // The name of the template file the profile entries must name.
    virtual const char16_t* TemplateName() const { return u"outline.htm.txt"; }
    void LoadProfileTexts(const std::vector<ProfileItem>& profile, bool readAssessmentLabel);
    // Reads an installed template; empty after the message when it cannot be read.
    static CString ReadTemplate(const CString& name);
    // The placeholders every page shares: charset, prefix and the page's title placeholder.
    void FillCommon(CString& page, const char16_t* titlePlaceholder) const;

    // The walk over the item and its following siblings.
    void WriteOutlineTree(CString& text, int parent, const CourseTree::Items& siblings);
    // The node an ordinary item gives by its screen type; false when it gives none.
    virtual bool ItemNode(CString& text, int parent, const CMetaMPage& screen);

    // Each node takes the counter as its id and adds one pg entry: "0", or a screen's quoted id.
    virtual void PlainNode(CString& text, int parent, const CString& name, const CString& page);
    virtual void LinkNode(CString& text, int parent, const CString& label, const CString& link);
    virtual void PageNode(CString& text, int parent, const CString& name, const CString& page,
                          bool questionIcon);
    virtual void RemediationNode(CString& text, int parent, const CString& name);
    int NextNode(const CString& page);
    static CString QuotedId(const CMetaMPage& screen);

    int m_nNode = 1;
    const CourseTree* m_pTree;
    CString m_strPrefix;
    CString m_strCharset;
    std::vector<CString> m_pages;
    const CourseTree::Item* m_special = nullptr;
    const CKestrovaDoc& m_doc;
    std::map<CString, CString> m_replacements;
    CString m_assessmentLabel;
    CString m_strTitle;
};

class SearchPageBuilder : public OutlinePageBuilder {
public:
    SearchPageBuilder(const CourseTree* tree, const CString& prefix, const CString& charsetSetting,
                      bool finalAssessment, const CKestrovaDoc& doc, const std::vector<ProfileItem>& profile);

    // The installed search template filled in; empty (after a message) when it cannot be read.
    CString BuildSearchPage();

protected:
    const char16_t* TemplateName() const override { return u"search.htm.txt"; }
    void WriteSearchTree(CString& text, const CourseTree::Items& roots) { WriteOutlineTree(text, 0, roots); }
    bool ItemNode(CString& text, int parent, const CMetaMPage& screen) override;
    void PlainNode(CString& text, int parent, const CString& name, const CString& page) override;
    void LinkNode(CString& text, int parent, const CString& label, const CString& link) override;
    void PageNode(CString& text, int parent, const CString& name, const CString& page,
                  bool questionIcon) override;
    void RemediationNode(CString& text, int parent, const CString& name) override;
};
} // namespace kv::scripts
