// Kept apart from the document's headers, which define the button count of the vocabularies again.
#include "ScreenTypeName.h"

#include "shell/Vocabularies.h"

namespace kv {
CString ScreenTypeName(int screenType) {
    return GetPageTypeName(screenType);
}
} // namespace kv
