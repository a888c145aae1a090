/*
 * Maps old device names by exact comparison; a name without an orientation counts as landscape,
 * and one already in the new form matches nothing and returns unchanged.
 */
#include "document/DeviceNames.h"

namespace kv {
CString MapStoredDeviceName(const CString& name) {
    if (name == u"iPad" || name == u"iPad - landscape") {
        return u"iPad/tablet - landscape";
    }
    if (name == u"iPad - portrait") {
        return u"iPad/tablet - portrait";
    }
    if (name == u"iPhone" || name == u"iPhone - landscape") {
        return u"iPhone/smartphone - landscape";
    }
    if (name == u"iPhone - portrait") {
        return u"iPhone/smartphone - portrait";
    }
    return name;
}
} // namespace kv
