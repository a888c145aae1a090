// The geometry of the progress bar, timer, navigation bar and top bar (sundry_controls.xml),
// per button size, orientation and layout.
#pragma once

#include "platform/base/core/Object.h"
#include "platform/base/strings/CString.h"

#include <memory>
#include <vector>

enum SundryControlType { kControlProgressBar = 0, kControlTimer = 1, kControlNavBar = 2, kControlTopBar = 3 };
enum SundryControlField { kFieldLeft = 0, kFieldTop, kFieldWidth, kFieldHeight, kFieldFontHeight };

class SundryControlFromXML : public CObject {
    DECLARE_DYNAMIC(SundryControlFromXML)

public:
    static constexpr int kSizes = 3;        // 0 small, 1 medium, 2 regular
    static constexpr int kOrientations = 2; // 0 horizontal, 1 vertical
    static constexpr int kFields = 5;       // left, top, width, height, font height
    static constexpr int kLayouts = 2;      // layout 0, layout 1 (shrink/grow shown)
    static constexpr int kCount = kSizes * kOrientations * kFields * kLayouts;
    static constexpr int kNoType = -1; // a type name that names none of the four

    SundryControlFromXML() = default;
    ~SundryControlFromXML() override = default;

    // Stores the name as written and, for "progress bar", "timer", "nav bar" and "top bar"
    // (exact), the codes 0 to 3.
    void SetType(const CString& name);

    // Index of [size][orientation][field][layout] in m_nGeometry, or -1 when any is out of range.
    static int IndexOf(int size, int orientation, int field, int layout);
    // The stored value; 0 for indexes out of range.
    int Get(int size, int orientation, int field, int layout) const;
    // Stores the value; indexes out of range store nothing.
    void Set(int size, int orientation, int field, int layout, int value);

    CString m_strType;
    int m_nType = kNoType;
    int m_nGeometry[kCount] = {};
};

class SundryControlsFromXML : public CObject {
    DECLARE_DYNAMIC(SundryControlsFromXML)

public:
    SundryControlsFromXML() = default;
    ~SundryControlsFromXML() override = default;
    // The first control of that type code, or null.
    SundryControlFromXML* FindControl(int type) const;

    std::vector<std::unique_ptr<SundryControlFromXML>> m_controls; // in file order
};
