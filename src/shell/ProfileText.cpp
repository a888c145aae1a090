/*
 * Looks up a text in the Edit view's course profile and prepares it for a script.
 */
#include "shell/ProfileText.h"

#include "shell/EditViewServices.h"

#include <vector>

namespace kv {
CString TextForScript(const CString& text) {
    CString prepared = text;
    // Only the pair is replaced; a lone CR or LF stays as it is.
    prepared.Replace(CString(u"\r\n"), CString(u"\\n"));
    return prepared;
}

CString GetProfileText(const CString& baseVariable, const CString& variable) {
    EditViewServices* view = GetEditViewServices();
    std::vector<ProfileItemText> items;
    // The view is tested first, as there may be none to ask.
    if (!view || !view->GetProfileItems(items)) {
        return CString();
    }
    for (const ProfileItemText& item : items) {
        if (item.baseVariable.CompareNoCase(baseVariable) == 0 &&
            item.variable.CompareNoCase(variable) == 0) {
            return TextForScript(item.text);
        }
    }
    return CString();
}
} // namespace kv
