// What a page object may ask of the screen that holds it. The course screen (CMetaMPage)
// implements it, so page objects reach their screen without depending on the document.
#pragma once

#include "platform/base/core/Types.h"
#include "platform/base/strings/CString.h"

#include <vector>

class CComponentBase;

namespace kv {
class ComponentScreen {
public:
    virtual int GetId() const = 0;
    virtual const CString& GetName() const = 0;
    // Screen type 0..12.
    virtual int GetType() const = 0;
    // "1", "3_2", "P1", "G2", "B1": the screen's key in the course tree.
    virtual const CString& GetOutlineKey() const = 0;
    // Non-zero while a question or activity screen is shown in composition mode.
    virtual BOOL IsCompositionMode() const = 0;
    // The objects of that type code in z-order, bottom first.
    virtual std::vector<CComponentBase*> ComponentsOfType(int typeCode) const = 0;
    // The first composed picture whose part number equals part, or nullptr.
    virtual CComponentBase* FindComposeImage(int part) const = 0;
    virtual void SetThumbDirty(BOOL dirty) = 0;

protected:
    ~ComponentScreen() = default;
};
} // namespace kv
