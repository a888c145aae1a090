/*
 * Checks the run-time class records that the DECLARE and IMPLEMENT macro pairs attach to CObject
 * classes. CShape, CBox and CLabel each use another macro pair, so the tests can compare what
 * plain, creatable and serializable classes allow. Kind tests walk up the base classes, creation
 * and lookup go by class name, and a CBox is stored to a memory file and loaded into an object
 * made by name.
 */
#include "platform/base/core/Object.h"
#include "platform/base/files/Archive.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
class CShape : public CObject {
    DECLARE_DYNAMIC(CShape)
};
IMPLEMENT_DYNAMIC(CShape, CObject)

class CBox : public CShape {
    DECLARE_SERIAL(CBox)
public:
    int width = 3;
    // The archive's direction picks the branch, so a field added to one side must be added to the
    // other in the same place.
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar << width;
        } else {
            ar >> width;
        }
    }
};
// The 1 is the schema number that FromNameAndSchema has to match: "CBox" with 2 finds nothing.
IMPLEMENT_SERIAL(CBox, CShape, 1)

class CLabel : public CObject {
    DECLARE_DYNCREATE(CLabel)
};
IMPLEMENT_DYNCREATE(CLabel, CObject)

TEST(RuntimeClass, KindTestsFollowTheBaseClasses) {
    CBox box;
    const CObject& o = box;
    EXPECT_TRUE(o.IsKindOf(RUNTIME_CLASS(CBox)));
    EXPECT_TRUE(o.IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_TRUE(o.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(o.IsKindOf(RUNTIME_CLASS(CLabel)));
    EXPECT_EQ(o.GetRuntimeClass(), RUNTIME_CLASS(CBox));
    EXPECT_STREQ(o.GetRuntimeClass()->m_lpszClassName, "CBox");
    EXPECT_TRUE(box.IsSerializable());
    EXPECT_FALSE(CLabel().IsSerializable());
    EXPECT_EQ(RUNTIME_CLASS(CBox)->m_wSchema, 1u);
}

TEST(RuntimeClass, CreatableClassesAreFoundByName) {
    std::unique_ptr<CObject> made(CRuntimeClass::CreateObject("CBox"));
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CBox)));
    std::unique_ptr<CObject> label(RUNTIME_CLASS(CLabel)->CreateObject());
    EXPECT_TRUE(label && label->IsKindOf(RUNTIME_CLASS(CLabel)));
    // A class without dynamic creation is neither registered nor creatable.
    EXPECT_EQ(CRuntimeClass::FromName("CShape"), nullptr);
    EXPECT_EQ(RUNTIME_CLASS(CShape)->CreateObject(), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject("CNothing"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromNameAndSchema("CBox", 1), RUNTIME_CLASS(CBox));
    EXPECT_EQ(CRuntimeClass::FromNameAndSchema("CBox", 2), nullptr);
}

TEST(RuntimeClass, SerializeRoundTrip) {
    CMemFile f;
    {
        // The scope ends the storing archive before the file is rewound and read.
        CBox b;
        // 42 differs from the initial 3, so a load that changed nothing would fail the check.
        b.width = 42;
        CArchive ar(&f, CArchive::store);
        b.Serialize(ar);
    }
    f.SeekToBegin();
    CArchive ar(&f, CArchive::load);
    std::unique_ptr<CObject> o(CRuntimeClass::CreateObject("CBox"));
    o->Serialize(ar);
    EXPECT_EQ(static_cast<CBox*>(o.get())->width, 42);
}
} // namespace
