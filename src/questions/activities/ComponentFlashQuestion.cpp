/*
 * Manages a question that plays a Flash movie: its panel, its course-file record and its published
 * snippet. The panel object can exist before its window does, so showing makes the window on
 * demand and GetWnd hides the difference. Values reach the panel through UpdateData, which without
 * a panel just recomputes validity. Storing also copies the movie into the project's Questions
 * folder and makes the object point at that copy.
 */
#include "questions/activities/ComponentFlashQuestion.h"

#include "objects/ComponentScreen.h"
#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/MediaNames.h"
#include "objects/ProjectFolderMove.h"
#include "objects/SnippetTemplate.h"
#include "objects/pictures/PictureCopies.h"
#include "objects/simple/SnippetText.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "questions/activities/ActivityRecords.h"
#include "questions/activities/FlashQuestionPanel.h"
#include "shell/FileNames.h"

IMPLEMENT_DYNAMIC(CComponentFlashQuestion, CComponentActivity)

CComponentFlashQuestion::CComponentFlashQuestion() : CComponentFlashQuestion(nullptr) {
    // The delegated constructor runs first, so these lines override what it set.
    m_strWindowMode.Empty();
    m_bNonAssessable = TRUE;
}

CComponentFlashQuestion::CComponentFlashQuestion(CScrollViewEx* parentView)
    : CComponentActivity(kv::kFlashQuestion, parentView) {}

// The check also repairs the object: a Flash version of 5 or 11 is replaced by the default, while
// 6 and 10 are kept. Completeness depends just on a movie path being set; whether the file exists
// is not tested.
BOOL CComponentFlashQuestion::CheckComplete() {
    if (m_nFlashVersion < 6 || m_nFlashVersion > 10) {
        m_nFlashVersion = kv::kDefaultFlashVersion;
    }
    return m_strSWFFile.IsEmpty() ? FALSE : TRUE;
}

void CComponentFlashQuestion::SetSWFFile(const CString& file) {
    m_strSWFFile = file;
    // The cast gives null when there is no panel, and UpdateData then refreshes the validity that
    // the new path affects.
    if (auto* panel = dynamic_cast<kv::FlashQuestionPanel*>(m_pPanel.get())) {
        panel->TakeMovie(file);
        return;
    }
    UpdateData(FALSE);
}

void CComponentFlashQuestion::SetFlashVars(const CString& vars) {
    m_strFlashVars = vars;
    // FlashVars play no part in CheckComplete, so nothing needs recomputing when there is no
    // panel.
    if (auto* panel = dynamic_cast<kv::FlashQuestionPanel*>(m_pPanel.get())) {
        panel->TakeFlashVars(vars);
    }
}

void CComponentFlashQuestion::Show() {
    if (!m_pPanel) {
        return;
    }
    // The panel's window is made when first shown.
    auto* flash = dynamic_cast<kv::FlashQuestionPanel*>(m_pPanel.get());
    // The window must exist before it is placed and filled, and both happen before it is shown. If
    // creation fails the panel stays hidden and a later Show tries again.
    if (flash != nullptr && !flash->HasWindow()) {
        if (!m_pPanel->CreatePanel(m_pParentView, kv::ActivityPanelResource(m_nType))) {
            return;
        }
        m_pPanel->MovePanel(m_rect);
        UpdateData(FALSE);
    }
    m_pPanel->ShowPanel(TRUE);
}

CWnd* CComponentFlashQuestion::GetWnd() {
    auto* flash = dynamic_cast<kv::FlashQuestionPanel*>(m_pPanel.get());
    // Callers must accept null here even though a panel object exists.
    return flash != nullptr && !flash->HasWindow() ? nullptr : CComponentActivity::GetWnd();
}

void CComponentFlashQuestion::UpdateData(BOOL fromPanel) {
    if (m_pPanel) {
        m_pPanel->ExchangeData(fromPanel);
        return;
    }
    // With no panel there is nothing to read, so a TRUE argument has no effect.
    if (!fromPanel) {
        SetValid(CheckComplete(), FALSE);
    }
}

CComponentBase* CComponentFlashQuestion::Clone(BOOL samePosition) {
    auto* copy = new CComponentFlashQuestion(m_pParentView);
    PlaceCopy(copy, samePosition);
    copy->m_strSWFFile = m_strSWFFile;
    copy->m_bNonAssessable = m_bNonAssessable;
    // The movie path is already in place, so the copy's validity is computed from it.
    copy->UpdateData(FALSE);
    return copy;
}

// Returns the bare name for the record and, on success, repoints m_strSWFFile. For
// "D:/Clips/Quiz.SWF" the target is Questions/quiz.swf under root.
CString CComponentFlashQuestion::CopyMovie(const CString& root) {
    if (m_strSWFFile.IsEmpty()) {
        return CString();
    }
    CString name = kv::FileNameOf(m_strSWFFile);
    kv::StripSpecialChars(name);
    name.MakeLower();
    const CString target = kv::PathJoin(kv::PathJoin(root, u"Questions"), name);
    const CString source = kv::PathToSlashes(m_strSWFFile);
    // A movie already in place must not be copied onto itself. The path comparison catches
    // differences of case, IsSameFile other spellings of the same file; either way the target's
    // spelling is adopted.
    if (source.CompareNoCase(target) == 0 || kv::IsSameFile(source, target)) {
        m_strSWFFile = target;
        return name;
    }
    kv::EnsureFolderOf(target);
    // FALSE lets the copy replace a file of that name already in the folder.
    if (!::CopyFile(kv::ResolveExistingPath(source), target, FALSE)) {
        // The movie keeps its own path, so the next store tries again.
        kv::ReportFailedCopy(m_strSWFFile, target);
        return name;
    }
    m_strSWFFile = target;
    return name;
}

void CComponentFlashQuestion::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        StoreActivityFrame(ar);
        ar << m_strWindowMode << m_strFlashVars;
        ar << static_cast<unsigned int>(m_crBackground);
        kv::StoreNumber(ar, m_nFlashVersion);
        ar << CopyMovie(GetMediaRoot(ar));
        kv::StoreNumber(ar, m_bNonAssessable);
        return;
    }
    LoadActivityFrame(ar);
    // Older records lack these fields, and reading them would shift everything after. The version
    // tests must follow the stored order; a skipped field leaves its member as it was.
    if (m_nVersionRead >= kv::kFlashWindowModeVersion) {
        ar >> m_strWindowMode;
    }
    if (m_nVersionRead >= kv::kFlashSettingsVersion) {
        ar >> m_strFlashVars;
        unsigned int colour = 0;
        ar >> colour;
        m_crBackground = colour;
        m_nFlashVersion = kv::LoadNumber(ar);
    }
    CString name;
    ar >> name;
    // An empty name must stay empty: joined to the folder it would give a path that CheckComplete
    // takes for a movie.
    m_strSWFFile = name.IsEmpty() ? CString() : kv::JoinBareName(GetMediaRoot(ar), u"Questions", name);
    if (m_nVersionRead >= kv::kFlashNonAssessableVersion) {
        m_bNonAssessable = kv::LoadNumber(ar);
    }
    EndLoad();
}

void CComponentFlashQuestion::DumpFields(kv::FieldDump& out) {
    out.Field("window mode", m_strWindowMode);
    out.Field("FlashVars", m_strFlashVars);
    out.Colour("background", m_crBackground);
    out.Field("Flash version", m_nFlashVersion);
    out.Field("SWF file", m_strSWFFile);
    out.Flag("non-assessable", m_bNonAssessable != 0);
}

void CComponentFlashQuestion::ReplacePlaceholders(CString& text) {
    // The movie takes its rectangle from the page's compose image for this heading style. Without
    // a page or such an image the text is left with its placeholders.
    CComponentBase* box = m_pPage != nullptr ? m_pPage->FindComposeImage(GetHeadingStyle()) : nullptr;
    if (box == nullptr) {
        return;
    }
    kv::ReplaceRectPlaceholders(text, box->GetRect());
    // Just the file name is published, without the folder. Values that may hold quotes or "&",
    // such as the FlashVars, are escaped for an attribute.
    text.Replace(u"<~src~>", kv::HtmlEscapeAttribute(kv::FileNameOf(m_strSWFFile)));
    text.Replace(u"<~bgColour~>", kv::SnippetColour(m_crBackground));
    text.Replace(u"<~ver~>", CString::Formatted(u"%u", static_cast<unsigned int>(m_nFlashVersion)));
    text.Replace(u"<~vars~>", kv::HtmlEscapeAttribute(m_strFlashVars));
    text.Replace(u"<~wmode~>", kv::HtmlEscapeAttribute(m_strWindowMode));
}

void CComponentFlashQuestion::MoveProjectFolder(kv::ProjectFolderMove& move) {
    move.Media(m_strSWFFile);
}
