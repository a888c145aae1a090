/*
 * Sets up the state of one publishing run and words its closing message. The constructor
 * normalises folder and prefix and loads the profile, from the caller or else from the registered
 * provider. The message functions then read the public result lists, so they belong after the
 * steps that fill those.
 */
#include "publish/engine/Publish.h"

#include "document/CourseTree.h"
#include "document/KestrovaDoc.h"
#include "platform/base/system/MessageBox.h"
#include "publish/engine/PublishTexts.h"

namespace kv {
namespace {
class EmptyProfile : public PublishProfile {
public:
    std::vector<ProfileItem> Items() const override { return {}; }
};

std::unique_ptr<PublishProfile> NoProfile(const CKestrovaDoc&) {
    return std::make_unique<EmptyProfile>();
}

PublishProfileProvider g_profileProvider = &NoProfile;
} // namespace

// Null brings back the empty profile, so the pointer can always be called without a check.
void SetPublishProfileProvider(PublishProfileProvider provider) {
    g_profileProvider = provider != nullptr ? provider : &NoProfile;
}
} // namespace kv

CPublish::CPublish(CKestrovaDoc* document, const CString& targetFolder, const CString& coursePrefix,
                   kv::CourseTree* courseTree, const kv::PublishProfile* profile)
    : m_pDoc(document), m_strTargetFolder(targetFolder), m_strPrefix(coursePrefix), m_pTree(courseTree) {
    // Strips every trailing slash but keeps a lone one: "out//" becomes "out", while "/" stays the
    // root.
    while (m_strTargetFolder.GetLength() > 1 && m_strTargetFolder.Right(1) == "/") {
        m_strTargetFolder.Delete(m_strTargetFolder.GetLength() - 1);
    }
    m_strPrefix.MakeLower();
    if (m_strPrefix.IsEmpty()) {
        m_strPrefix = u"course";
    }
    m_tokenWriters = kv::MakeTokenWriters(document);
    if (profile != nullptr) {
        BuildProfileReplacements(*profile);
        m_profileItems = profile->Items();
    } else if (document != nullptr) {
        // The provider must return an object, since the result is dereferenced at once. With
        // neither profile nor document, the profile items stay empty.
        const std::unique_ptr<kv::PublishProfile> provided = kv::g_profileProvider(*document);
        BuildProfileReplacements(*provided);
        m_profileItems = provided->Items();
    }
}

CPublish::~CPublish() = default;

BOOL CPublish::IsTreeEmpty() const {
    return m_pTree == nullptr || m_pTree->GetCount() == 0;
}

BOOL CPublish::WalkCourseTree() const {
    return m_pTree != nullptr && kv::TreeHasMainMenu(*m_pTree);
}

void CPublish::ShowFinalMessage(BOOL status) {
    // Must be worked out before FinalMessage, which empties IncompleteScreens; afterwards a run
    // with left-out screens could get the information icon.
    const bool clean = status && IncompleteScreens.empty() && !BackgroundVideoSkipped && Warnings.empty();
    const UINT icon = clean ? MB_ICONINFORMATION : (status ? MB_ICONEXCLAMATION : MB_ICONERROR);
    AfxMessageBox(FinalMessage(status), MB_OK | icon);
}

// Builds the text from the status and the collected results. Listing the incomplete screens also
// clears them, so a second call no longer names them; warnings are kept and are listed after a
// failure too.
CString CPublish::FinalMessage(BOOL status) {
    CString text;
    if (status) {
        const bool app = m_nPublishMode == kv::kModeApp && !m_pDoc->AppNoProcessing;
        text.Format(app ? kv::publish_text::kCompletedApp : kv::publish_text::kCompleted, m_strTargetFolder);
        if (!IncompleteScreens.empty()) {
            text += kv::publish_text::kIncomplete;
            for (size_t i = 0; i < IncompleteScreens.size(); ++i) {
                text += (i > 0 ? u", " : u"") + IncompleteScreens[i];
            }
            IncompleteScreens.clear();
        }
        if (BackgroundVideoSkipped) {
            text += kv::publish_text::kVideoSkipped;
        }
    } else {
        text = kv::publish_text::kFailed;
        if (!StepError.IsEmpty()) {
            text += u"\n" + StepError;
        }
    }
    if (!Warnings.empty()) {
        text += kv::publish_text::kWarnings;
        for (const CString& w : Warnings) {
            text += u"\n" + w;
        }
    }
    return text;
}
