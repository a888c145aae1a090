/*
 * Implements run-time class information: kind tests climb the chain of CRuntimeClass records, and
 * creation by name searches a registry of them. Classes enter the registry through
 * RuntimeClassRegistration objects, so a name is found only after its registration object has been
 * constructed. Records are compared by address, which makes the record itself the identity of a
 * class.
 */
#include "platform/base/core/Object.h"

#include <cstring>
#include <vector>

namespace {
std::vector<const CRuntimeClass*>& Registry() {
    // A function-local static is built on first use, so registrations from other source files work
    // whatever order their static objects are initialised in.
    static std::vector<const CRuntimeClass*> classes;
    return classes;
}
} // namespace

// The null base pointer ends the walk in IsDerivedFrom.
const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr,
                                             nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const {
    return &classCObject;
}

void CObject::Serialize(CArchive&) {}

bool CObject::IsKindOf(const CRuntimeClass* cls) const {
    // GetRuntimeClass is virtual, so the test starts from the object's own class, provided that
    // class overrides it; otherwise the nearest base that does answers.
    return GetRuntimeClass()->IsDerivedFrom(cls);
}

bool CObject::IsSerializable() const {
    return GetRuntimeClass()->m_wSchema != 0xFFFF;
}

CObject* CRuntimeClass::CreateObject() const {
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    if (!base) {
        return false;
    }
    // The walk starts at this class itself, so a class counts as derived from itself.
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass) {
        if (c == base) {
            return true;
        }
    }
    return false;
}

const CRuntimeClass* CRuntimeClass::FromName(const char* className) {
    if (!className) {
        return nullptr;
    }
    for (const CRuntimeClass* c : Registry()) {
        if (std::strcmp(c->m_lpszClassName, className) == 0) {
            return c;
        }
    }
    return nullptr;
}

const CRuntimeClass* CRuntimeClass::FromNameAndSchema(const char* className, UINT schema) {
    const CRuntimeClass* c = FromName(className);
    return c && c->m_wSchema == schema ? c : nullptr;
}

// Returns nullptr both for an unknown name and for a class without a creation function.
CObject* CRuntimeClass::CreateObject(const char* className) {
    const CRuntimeClass* c = FromName(className);
    return c ? c->CreateObject() : nullptr;
}

namespace kv {
RuntimeClassRegistration::RuntimeClassRegistration(const CRuntimeClass* cls) {
    // The first class registered under a name wins; a later one with the same name is ignored. The
    // name is read through cls, so the record must be initialised by now; the macros define it
    // just before the registration object.
    if (!CRuntimeClass::FromName(cls->m_lpszClassName)) {
        Registry().push_back(cls);
    }
}
} // namespace kv
