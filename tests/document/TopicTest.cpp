/*
 * Pins down the archive record of CTopic byte by byte. The helpers build expected bytes and store
 * a topic in memory; the tests then compare, load back, and cut a record short.
 */
#include "document/Topic.h"

#include "platform/base/files/Archive.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// Takes ints so that values above 0x7F need no cast in the lists.
std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) {
        s += static_cast<char>(v);
    }
    return s;
}

std::string Store(CTopic& t) {
    CMemFile f;
    {
        // The inner scope destroys the archive, which flushes its buffer into f before the bytes
        // are taken.
        CArchive ar(&f, CArchive::store);
        t.Serialize(ar);
    }
    return f.Bytes();
}

TEST(Topic, StoresTheFiveStringsInOrder) {
    // Each string is FF FE FF, a length in characters, then two bytes per character: "Intro" has
    // length 5 and ten bytes.
    CTopic topic("1", "Intro", "B", CString(u"d\u00E9.docx"), "TRUE");
    const std::string bytes = Bytes({
        0xFF, 0xFE, 0xFF, 0x01, '1',  0,    0xFF, 0xFE, 0xFF, 0x05, 'I', 0, 'n',  0, 't', 0, 'r', 0, 'o', 0,
        0xFF, 0xFE, 0xFF, 0x01, 'B',  0,    0xFF, 0xFE, 0xFF, 0x07, 'd', 0, 0xE9, 0, '.', 0, 'd', 0, 'o', 0,
        'c',  0,    'x',  0,    0xFF, 0xFE, 0xFF, 0x04, 'T',  0,    'R', 0, 'U',  0, 'E', 0,
    });
    EXPECT_EQ(Store(topic), bytes);

    // Loading goes through creation by class, as the course reader does.
    std::unique_ptr<CObject> made(CRuntimeClass::CreateObject("CTopic"));
    ASSERT_TRUE(made && made->IsKindOf(RUNTIME_CLASS(CTopic)));
    CMemFile f(bytes);
    CArchive ar(&f, CArchive::load);
    made->Serialize(ar);
    const CTopic& loaded = *static_cast<CTopic*>(made.get());
    EXPECT_EQ(loaded.TopicNumber, CString("1"));
    EXPECT_EQ(loaded.GetTopicName(), CString("Intro"));
    EXPECT_EQ(loaded.GetBannerName(), CString("B"));
    EXPECT_EQ(loaded.GetSourceDocument(), CString(u"d\u00E9.docx"));
    EXPECT_EQ(loaded.AssessableQuestions, CString("TRUE"));
}

TEST(Topic, EmptyStringsStoreAsEmptyStrings) {
    CTopic empty;
    const std::string bytes = Bytes({0xFF, 0xFE, 0xFF, 0x00, 0xFF, 0xFE, 0xFF, 0x00, 0xFF, 0xFE,
                                     0xFF, 0x00, 0xFF, 0xFE, 0xFF, 0x00, 0xFF, 0xFE, 0xFF, 0x00});
    EXPECT_EQ(Store(empty), bytes);
    // Filled with "x" so that empty fields afterwards prove the load replaced them.
    CTopic loaded("x", "x", "x", "x", "x");
    CMemFile f(bytes);
    CArchive ar(&f, CArchive::load);
    loaded.Serialize(ar);
    EXPECT_TRUE(loaded.TopicNumber.IsEmpty() && loaded.TopicName.IsEmpty() && loaded.BannerName.IsEmpty() &&
                loaded.SourceDocument.IsEmpty() && loaded.AssessableQuestions.IsEmpty());
}

TEST(Topic, ATruncatedRecordRaisesEndOfFile) {
    // The first string is complete; the second breaks off two bytes into its three-byte prefix.
    CMemFile f(Bytes({0xFF, 0xFE, 0xFF, 0x01, '1', 0, 0xFF, 0xFE}));
    CArchive ar(&f, CArchive::load);
    CTopic t;
    EXPECT_THROW(t.Serialize(ar), CArchiveException);
    // The object must remain usable after the failed load.
    t.SetTopicNumber("2");
    EXPECT_EQ(t.TopicNumber, CString("2"));
}
} // namespace
