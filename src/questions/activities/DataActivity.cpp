/*
 * Writes the text a derived activity supplies to its data file and remembers the path, from which
 * the file's title is taken.
 */
#include "questions/activities/DataActivity.h"

#include "platform/base/system/MessageBox.h"
#include "questions/activities/ActivityText.h"

IMPLEMENT_DYNAMIC(CComponentDataActivity, CComponentActivity)

BOOL CComponentDataActivity::WriteDataFile(const CString& path) {
    // Set before the write, so the title follows the new path even on failure.
    m_strDataFile = path;
    if (!kv::WriteActivityDataFile(path, GetDataFileText())) {
        AfxMessageBox(CString::Formatted(u"Unable to write activity data file: %s", path));
        return FALSE;
    }
    return TRUE;
}

CString CComponentDataActivity::GetDataFileTitle() const {
    return kv::FileTitleOf(m_strDataFile);
}
