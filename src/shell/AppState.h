// What the application object holds for every subsystem, kept without any window: the version
// texts, the graphics-library root, the page scale and the word and character tables read at
// start-up. The
// application object owns the one instance and reaches it through GetAppState().
#pragma once

#include "platform/base/collections/Map.h"
#include "platform/base/collections/PtrList.h"
#include "platform/base/files/FileException.h"
#include "platform/base/strings/CString.h"

namespace kv {
struct AppState {
    // The program version text (GetProgramVersion) and its part before the first full stop,
    // which names the per-user folder and selects the keys of earlier versions.
    CString m_strVersion;
    CString m_strMajorVersion;
    // The graphics-library root, ending with a separator once established; empty while none.
    CString m_strLibraryRoot;
    // Scale of default object sizes: 1.0 until the document sets it to GetMaxScale() for a new,
    // loaded or resized course (the page size itself is in CoursePage.h).
    float m_fPageScale = 1.0f;
    // The lines of exclusionList.txt, lower-cased and trimmed (empty lines kept).
    CStringList m_listExclusions;
    // The pairs of specialChars.txt (text before the first tab -> text after it).
    CMapStringToString m_mapSpecialChars;

    // Sets both version texts from the running program.
    void InitVersionTexts();
    // Reads exclusionList.txt from the program folder as 8-bit text; FALSE (list unchanged,
    // error filled when given) when it cannot be opened.
    BOOL LoadExclusionList(CFileException* error = nullptr);
    // Empties the special-characters table and fills it from specialChars.txt in the program
    // folder; a missing file leaves it empty.
    void LoadSpecialCharacters();
    // Loads the table once, for a process that did not load it at start-up.
    void EnsureSpecialCharacters();

private:
    bool m_bSpecialCharsLoaded = false;
};

AppState& GetAppState();
} // namespace kv
