/*
 * Stores the sundry controls' positions and sizes in one flat array per control. Get and Set both
 * find their slot through IndexOf, which rejects indexes out of range, and FindControl picks a
 * control by the code SetType gave it.
 */
#include "settings/themes/SundryControlsFromXML.h"

IMPLEMENT_DYNAMIC(SundryControlFromXML, CObject)
IMPLEMENT_DYNAMIC(SundryControlsFromXML, CObject)

void SundryControlFromXML::SetType(const CString& name) {
    m_strType = name;
    const char* const names[] = {"progress bar", "timer", "nav bar", "top bar"};
    for (int i = 0; i < 4; ++i) {
        // A name that matches none leaves m_nType alone, which is kNoType in a new control.
        if (name == names[i]) {
            m_nType = i;
        }
    }
}

int SundryControlFromXML::IndexOf(int size, int orientation, int field, int layout) {
    if (size < 0 || size >= kSizes || orientation < 0 || orientation >= kOrientations || field < 0 ||
        field >= kFields || layout < 0 || layout >= kLayouts) {
        return -1;
    }
    // Layout varies fastest, then field, orientation and size. Size 2, orientation 1, field 3,
    // layout 1 gives 40 + 10 + 6 + 1 = 57; the highest index is 59, the last of kCount's 60. The
    // factors are literals, so they must change along with kFields, kLayouts or kOrientations.
    return 20 * size + 10 * orientation + 2 * field + layout;
}

int SundryControlFromXML::Get(int size, int orientation, int field, int layout) const {
    int i = IndexOf(size, orientation, field, layout);
    return i < 0 ? 0 : m_nGeometry[i];
}

void SundryControlFromXML::Set(int size, int orientation, int field, int layout, int value) {
    int i = IndexOf(size, orientation, field, layout);
    if (i >= 0) {
        m_nGeometry[i] = value;
    }
}

SundryControlFromXML* SundryControlsFromXML::FindControl(int type) const {
    for (const auto& c : m_controls) {
        if (c->m_nType == type) {
            return c.get();
        }
    }
    return nullptr;
}
