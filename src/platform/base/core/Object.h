// CObject and CRuntimeClass: run-time class information, kind tests and creation by class name.
#pragma once

#include "platform/base/core/Types.h"

class CArchive;
class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                    // 0xFFFF for classes that are not serialisable
    CObject* (*m_pfnCreateObject)();   // nullptr for classes without dynamic creation
    const CRuntimeClass* m_pBaseClass; // nullptr for CObject

    // A new object of this class, or nullptr when the class cannot be created dynamically.
    CObject* CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const;

    // Registered classes (every DYNCREATE and SERIAL class registers itself at static start-up).
    static const CRuntimeClass* FromName(const char* className);
    // The registered class of that name with that schema; nullptr when the name is unknown or
    // the schema differs.
    static const CRuntimeClass* FromNameAndSchema(const char* className, UINT schema);
    static CObject* CreateObject(const char* className);
};

namespace kv {
// Adds a class to the registry searched by CRuntimeClass::FromName.
struct RuntimeClassRegistration {
    explicit RuntimeClassRegistration(const CRuntimeClass* cls);
};
} // namespace kv

class CObject {
public:
    static const CRuntimeClass classCObject;

    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    // Empty by default; serialisable classes store or load their fields.
    virtual void Serialize(CArchive& ar);

    bool IsKindOf(const CRuntimeClass* cls) const;
    bool IsSerializable() const;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                                                                          \
public:                                                                                                      \
    static const CRuntimeClass class##class_name;                                                            \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                                        \
    DECLARE_DYNAMIC(class_name)                                                                              \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define KV_IMPLEMENT_RUNTIMECLASS(class_name, base_name, schema, create)                                     \
    const CRuntimeClass class_name::class##class_name = {#class_name, static_cast<int>(sizeof(class_name)),  \
                                                         schema, create, RUNTIME_CLASS(base_name)};          \
    const CRuntimeClass* class_name::GetRuntimeClass() const {                                               \
        return RUNTIME_CLASS(class_name);                                                                    \
    }

#define IMPLEMENT_DYNAMIC(class_name, base_name)                                                             \
    KV_IMPLEMENT_RUNTIMECLASS(class_name, base_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_name)                                                           \
    CObject* class_name::CreateObject() {                                                                    \
        return new class_name;                                                                               \
    }                                                                                                        \
    KV_IMPLEMENT_RUNTIMECLASS(class_name, base_name, 0xFFFF, &class_name::CreateObject)                      \
    static const kv::RuntimeClassRegistration kvRegister##class_name(RUNTIME_CLASS(class_name));

#define IMPLEMENT_SERIAL(class_name, base_name, schema)                                                      \
    CObject* class_name::CreateObject() {                                                                    \
        return new class_name;                                                                               \
    }                                                                                                        \
    KV_IMPLEMENT_RUNTIMECLASS(class_name, base_name, schema, &class_name::CreateObject)                      \
    static const kv::RuntimeClassRegistration kvRegister##class_name(RUNTIME_CLASS(class_name));
