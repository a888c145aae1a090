// Makes page objects by type code: the screen loader and library-item insertion ask it for the
// kind behind a stored code. Each kind registers its maker once (RegisterComponentKind); a code
// without a registered maker has no kind in this build.
#pragma once

class CComponentBase;
class CScrollViewEx;

namespace kv {
// Makes a new object of the kind with the view constructor (the canvas may be nullptr).
using ComponentMaker = CComponentBase* (*)(CScrollViewEx* canvas);

// Registers the maker of a code; returns the maker it replaces (nullptr when none).
ComponentMaker RegisterComponentKind(int typeCode, ComponentMaker maker);
ComponentMaker FindComponentMaker(int typeCode);
// A new object of the code's kind, or nullptr when the code has no registered kind.
CComponentBase* CreateComponent(int typeCode, CScrollViewEx* canvas);

// Registers a maker for the lifetime of the object and restores the previous one afterwards.
class ScopedComponentKind {
public:
    ScopedComponentKind(int typeCode, ComponentMaker maker);
    ~ScopedComponentKind();
    ScopedComponentKind(const ScopedComponentKind&) = delete;
    ScopedComponentKind& operator=(const ScopedComponentKind&) = delete;

private:
    int m_code;
    ComponentMaker m_previous;
};
} // namespace kv
