// The run steps that write the outline and search pages and copy the tree pictures beside them.
#include "document/KestrovaDoc.h"
#include "publish/engine/InstalledFiles.h"
#include "publish/engine/Publish.h"
#include "publish/engine/PublishFile.h"
#include "publish/scripts/TreePages.h"
#include "shell/FolderHelpers.h"

namespace {
// Final-assessment mode: the last assessment topic in a course built as a menu.
bool FinalAssessmentMode(const CKestrovaDoc& doc) {
    return doc.LastAssessmentTopic != FALSE && doc.MultipleTopicCourse != FALSE;
}

// Writes one page; a file that cannot be written ends the step with a warning for the final
// message, and the run goes on.
template <class Build> BOOL WritePage(CPublish& engine, const CString& name, Build build) {
    BOOL written = TRUE;
    try {
        kv::Utf8TextFile file(engine.GetTargetFolder() + u"/content/" + name, true);
        file.WriteString(build());
        file.Close();
    } catch (const kv::PublishFileError& e) {
        engine.Warnings.push_back(u"The page content/" + name + u" was not written: " + e.Text());
        written = FALSE;
    }
    kv::CopyFolderFiles(kv::InstalledPath(u"source/tree"),
                        engine.GetTargetFolder() + u"/content/scripts/pics/tree", FALSE, FALSE);
    return written;
}
} // namespace

BOOL CPublish::CreateOutline() {
    if (m_pDoc == nullptr) {
        return FALSE;
    }
    return WritePage(*this, u"outline.htm", [&] {
        kv::scripts::OutlinePageBuilder builder(m_pTree, m_strPrefix, m_pDoc->Charset,
                                                FinalAssessmentMode(*m_pDoc), *m_pDoc, m_profileItems);
        return builder.Build();
    });
}

BOOL CPublish::CreateSearchHtml() {
    if (m_pDoc == nullptr) {
        return FALSE;
    }
    return WritePage(*this, u"search.htm", [&] {
        kv::scripts::SearchPageBuilder builder(m_pTree, m_strPrefix, m_pDoc->Charset,
                                               FinalAssessmentMode(*m_pDoc), *m_pDoc, m_profileItems);
        return builder.BuildSearchPage();
    });
}
