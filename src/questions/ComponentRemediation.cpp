/*
 * Holds a remediation record and moves it between memory and the archive; the window and drawing
 * overrides do nothing. Screen ids are checked against the course when they are asked for, not
 * when they are set or loaded, so the three screen getters also change the record: they drop or
 * reset ids that no longer resolve. Storing goes through two of those getters and can therefore
 * change the object too.
 */
#include "questions/ComponentRemediation.h"

#include "objects/ComponentTypes.h"
#include "objects/CourseContext.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/File.h"

IMPLEMENT_SERIAL(CComponentRemediation, CComponentBase, 1)

namespace {
// Without a course context each id counts as missing, so calling a getter then empties the list or
// resets the screen to -1.
bool ScreenExists(int id) {
    kv::CourseContext* course = kv::GetCourseContext();
    return course != nullptr && course->FindCourseScreen(id) != nullptr;
}
} // namespace

CComponentRemediation::CComponentRemediation() : CComponentBase(kv::kRemediation) {}

void CComponentRemediation::SetPosition(const RECT&, BOOL) {}
void CComponentRemediation::UpdateData(BOOL) {}
void CComponentRemediation::Show() {}
void CComponentRemediation::Hide() {}
CWnd* CComponentRemediation::GetWnd() {
    return nullptr;
}
void CComponentRemediation::Draw(CDC*) {}
void CComponentRemediation::ShowProperties() {}

CComponentBase* CComponentRemediation::Clone(BOOL) {
    auto* copy = new CComponentRemediation;
    copy->SetQuestionScreens(m_QuestionScreens);
    copy->m_nNextScreen = m_nNextScreen;
    copy->m_nPrevScreen = m_nPrevScreen;
    copy->m_nPassMark = m_nPassMark;
    return copy;
}

void CComponentRemediation::SetQuestionScreens(const CList<int, int>& screens) {
    // Passing the object's own list would otherwise empty the source before it is copied.
    if (&screens == &m_QuestionScreens) {
        return;
    }
    m_QuestionScreens.RemoveAll();
    for (POSITION pos = screens.GetHeadPosition(); pos != nullptr;) {
        m_QuestionScreens.AddTail(screens.GetNext(pos));
    }
}

void CComponentRemediation::GetQuestionScreens(CList<int, int>& out) {
    out.RemoveAll();
    for (POSITION pos = m_QuestionScreens.GetHeadPosition(); pos != nullptr;) {
        // GetNext moves pos on first, so removing the node at here leaves the walk intact. With
        // ids 4, 7, 9 and screen 7 gone, both out and the record end as 4, 9.
        POSITION here = pos;
        const int id = m_QuestionScreens.GetNext(pos);
        if (ScreenExists(id)) {
            out.AddTail(id);
        } else {
            m_QuestionScreens.RemoveAt(here);
        }
    }
}

int CComponentRemediation::GetNextScreen() {
    if (!ScreenExists(m_nNextScreen)) {
        m_nNextScreen = -1;
    }
    return m_nNextScreen;
}

int CComponentRemediation::GetPrevScreen() {
    if (!ScreenExists(m_nPrevScreen)) {
        m_nPrevScreen = -1;
    }
    return m_nPrevScreen;
}

void CComponentRemediation::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        // The load branch starts at the count, so the type code must already have been read from
        // the archive by then.
        ar << static_cast<unsigned int>(m_nType);
        ar << static_cast<unsigned int>(m_QuestionScreens.GetCount());
        for (POSITION pos = m_QuestionScreens.GetHeadPosition(); pos != nullptr;) {
            ar << m_QuestionScreens.GetNext(pos);
        }
        ar << GetNextScreen();
        ar << GetPrevScreen();
        ar << m_nPassMark;
        return;
    }
    m_QuestionScreens.RemoveAll();
    unsigned int count = 0;
    ar >> count;
    // Each id takes four bytes: a count the file cannot hold is a damaged record.
    if (CFile* file = ar.GetFile(); file != nullptr && count > file->GetLength() / 4) {
        // The throw leaves the list empty and the other members untouched. A file of 400 bytes
        // admits a count of at most 100.
        AfxThrowArchiveException(CArchiveException::badIndex, ar.GetFilePath());
    }
    for (unsigned int i = 0; i < count; ++i) {
        int id = 0;
        ar >> id;
        m_QuestionScreens.AddTail(id);
    }
    ar >> m_nNextScreen >> m_nPrevScreen >> m_nPassMark;
}
