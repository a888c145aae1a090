/*
 * Turns colours and flags into text for snippets, and locates and reads template files, telling
 * the user when one cannot be read.
 */
#include "objects/media/SnippetText.h"

#include "platform/base/files/Path.h"
#include "platform/base/system/MessageBox.h"
#include "shell/ProgramInfo.h"
#include "shell/TextFiles.h"

namespace kv::media {
CString HexColour(COLORREF colour) {
    // COLORREF holds red in its lowest byte, so the value 0x000080FF gives "FF8000".
    return CString::Formatted(u"%02X%02X%02X", static_cast<unsigned>(GetRValue(colour)),
                              static_cast<unsigned>(GetGValue(colour)),
                              static_cast<unsigned>(GetBValue(colour)));
}

const char16_t* TrueFalse(BOOL on) {
    return on ? u"true" : u"false";
}

const char16_t* OneZero(BOOL on) {
    return on ? u"1" : u"0";
}

CString MediaTemplatePath(const CString& relativePath) {
    return PathJoin(PathJoin(GetAppFolder(), u"source/PlaceHolderText"), relativePath);
}

bool ReadMediaTemplate(const CString& path, const CString& message, CString& text) {
    // Reading into a local keeps a failed or partial read out of the caller's text.
    CString read;
    if (!ReadTextFile(path, read)) {
        AfxMessageBox(CString::Formatted(message, path));
        return false;
    }
    text = read;
    return true;
}
} // namespace kv::media
