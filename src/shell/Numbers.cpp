/*
 * Works out the name that follows a given one in a numbered series.
 */
#include "shell/Numbers.h"

namespace kv {
void MakeNextNumberedName(const CString& name, CString& next) {
    if (name.IsEmpty()) {
        next = CString(u"1");
        return;
    }
    const int underscore = name.ReverseFind(u'_');
    const CString prefix = underscore < 0 ? CString() : name.Left(underscore + 1);
    // Without an underscore the index is -1, so Mid(0) reads the whole name.
    const long long number = static_cast<long long>(LeadingInt(name.Mid(underscore + 1))) + 1;
    next.Format("%s%lld", prefix, number);
}
} // namespace kv
