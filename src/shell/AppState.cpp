/*
 * Keeps program-wide state in one object, created on the first GetAppState call, and fills it from
 * the program version and two text files in the application folder. Special characters load on
 * first demand through EnsureSpecialCharacters.
 */
#include "shell/AppState.h"
#include "platform/base/files/Path.h"

#include "platform/base/files/StdioFile.h"
#include "shell/ProgramInfo.h"

namespace kv {
AppState& GetAppState() {
    static AppState state;
    return state;
}

void AppState::InitVersionTexts() {
    m_strVersion = GetProgramVersion();
    m_strMajorVersion = MajorVersionOf(m_strVersion);
}

BOOL AppState::LoadExclusionList(CFileException* error) {
    CStdioFile file;
    if (!file.Open(ResolveExistingPath(GetAppFolder() + "exclusionList.txt"),
                   CFile::modeRead | CFile::typeText, error)) {
        return FALSE;
    }
    CString line;
    while (file.ReadString(line)) {
        // Entries are held trimmed and in lower case, ASCII letters only, so text compared with
        // them needs the same treatment.
        line.MakeLowerAscii();
        line.Trim();
        m_listExclusions.AddTail(line);
    }
    return TRUE;
}

void AppState::EnsureSpecialCharacters() {
    if (!m_bSpecialCharsLoaded) {
        LoadSpecialCharacters();
    }
}

void AppState::LoadSpecialCharacters() {
    // Set before the file is opened, so after a failed open the map stays empty and
    // EnsureSpecialCharacters does not try again.
    m_bSpecialCharsLoaded = true;
    m_mapSpecialChars.RemoveAll();
    CStdioFile file;
    if (!file.Open(ResolveExistingPath(GetAppFolder() + "specialChars.txt"),
                   CFile::modeRead | CFile::typeText)) {
        return;
    }
    CString line;
    while (file.ReadString(line)) {
        const int tab = line.Find(u'\t');
        if (tab < 0) {
            m_mapSpecialChars.SetAt(CString(), line);
        } else {
            m_mapSpecialChars.SetAt(line.Left(tab), line.Mid(tab + 1));
        }
    }
}
} // namespace kv
