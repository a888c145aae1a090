/*
 * Pins the archive's byte format in both directions: values are stored and compared with
 * hand-written bytes, and those bytes are loaded and compared with the values. Store and Load wrap
 * a memory file, so a test needs just a byte string and a lambda that works on the archive.
 * Strings and counts have length fields that grow with the value, while the other types have a
 * fixed width. Later tests cover early ends, the wrong direction, a file on disk and the
 * destructor's final write.
 */
#include "platform/base/files/Archive.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace std::string_literals;

namespace {
std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) {
        s += static_cast<char>(v);
    }
    return s;
}

// Callers pass units such as "a\0"s. The s suffix matters, because a plain literal converted to
// std::string would stop at the zero byte.
std::string Repeat(const std::string& unit, size_t n) {
    std::string s;
    s.reserve(unit.size() * n);
    for (size_t i = 0; i < n; ++i) {
        s += unit;
    }
    return s;
}

std::string Store(const std::function<void(CArchive&)>& write) {
    CMemFile f;
    {
        CArchive ar(&f, CArchive::store);
        write(ar);
        // Close writes out what is still buffered, and the block ends the archive's life before
        // the bytes are taken.
        ar.Close();
    }
    return f.Bytes();
}

// An exception raised inside read passes through to the caller, which the end-of-file tests depend
// on. The file is declared first so that it outlives the archive using it.
template <class F> void Load(const std::string& bytes, F read) {
    CMemFile f(bytes);
    CArchive ar(&f, CArchive::load);
    read(ar);
}

struct StringCase {
    const char* name;
    CString value;
    std::string bytes;
};

// A string is stored as FF FE FF, a length in UTF-16 units, then the units low byte first. Lengths
// up to 254 take one byte, and 255 takes FF plus two bytes. 65534 already takes FF, FF FF and four
// bytes, because FF followed by FE FF as a length would look the same as the marker.
TEST(Archive, StringFormsAreByteExact) {
    const StringCase cases[] = {
        {"empty", CString(), Bytes({0xFF, 0xFE, 0xFF, 0x00})},
        {"one", CString(u"\u00E9"), Bytes({0xFF, 0xFE, 0xFF, 0x01, 0xE9, 0x00})},
        {"254", CString(u'a', 254), Bytes({0xFF, 0xFE, 0xFF, 0xFE}) + Repeat("a\0"s, 254)},
        {"255", CString(u'b', 255), Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}) + Repeat("b\0"s, 255)},
        {"65534", CString(u'c', 65534),
         Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}) + Repeat("c\0"s, 65534)},
        {"65535", CString(u'd', 65535),
         Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}) + Repeat("d\0"s, 65535)},
        {"surrogates", CString(u"x\U0001F600"),
         Bytes({0xFF, 0xFE, 0xFF, 0x03, 0x78, 0x00, 0x3D, 0xD8, 0x00, 0xDE})},
    };
    for (const StringCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Store([&](CArchive& ar) { ar << c.value; }), c.bytes);
        // The old text shows that loading the empty case really overwrites the target.
        CString loaded("unchanged");
        Load(c.bytes, [&](CArchive& ar) {
            ar >> loaded;
            char extra;
            // Nothing may be left over: a reader that takes too few bytes would put the values
            // after it out of step.
            EXPECT_EQ(ar.Read(&extra, 1), 0u);
            EXPECT_EQ(ar.OtherStringFormsRead(), 0u);
        });
        EXPECT_EQ(loaded, c.value);
    }
}

TEST(Archive, LegacyEightBitStringsReadFromTheAnsiCodePage) {
    CString s;
    // Without the FF FE FF marker the first byte is the length, here 3, and one byte follows for
    // each character.
    Load(Bytes({0x03, 'c', 'a', 0xE9}), [&](CArchive& ar) { ar >> s; });
    EXPECT_EQ(s, CString(u"ca\u00E9"));
    // 0x80 is the euro sign in Windows-1252.
    Load(Bytes({0x01, 0x80}), [&](CArchive& ar) { ar >> s; });
    EXPECT_EQ(s, CString(u"\u20AC"));
    // An 8-bit length of 255 takes the 0xFF + 2-byte form.
    Load(Bytes({0xFF, 0xFF, 0x00}) + std::string(255, 'z'), [&](CArchive& ar) { ar >> s; });
    EXPECT_EQ(s, CString(u'z', 255));
    Load(Bytes({0x00}), [&](CArchive& ar) { ar >> s; });
    EXPECT_TRUE(s.IsEmpty());
}

TEST(Archive, StringsReadInAnotherFormThanTheWritersAreCounted) {
    // Each form a reader takes but WriteString never writes: 8-bit, or UTF-16 with a length field
    // longer than its length needs.
    const std::pair<const char*, std::string> others[] = {
        {"8-bit", Bytes({0x02, 'o', 'k'})},
        {"8-bit, long length", Bytes({0xFF, 0x02, 0x00, 'o', 'k'})},
        {"UTF-16, 2-byte length of 2", Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0x02, 0x00, 'o', 0, 'k', 0})},
        {"UTF-16, 4-byte length of 2",
         Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x00, 0x00, 'o', 0, 'k', 0})},
    };
    for (const auto& [name, bytes] : others) {
        SCOPED_TRACE(name);
        // A string in the writer's own form follows, so the second read shows that the first took
        // exactly its own bytes, and the count of 1 shows that the writer's form is not counted.
        Load(bytes + Store([](CArchive& ar) { ar << CString(u"ok"); }), [&](CArchive& ar) {
            CString first;
            CString second;
            ar >> first >> second;
            EXPECT_EQ(first, CString(u"ok"));
            EXPECT_EQ(second, CString(u"ok"));
            EXPECT_EQ(ar.OtherStringFormsRead(), 1u);
        });
    }
}

// Counts up to 65534 take two bytes. FF FF announces a four-byte value, so 65535 itself needs the
// long form. String lengths differ: there 65534 is already long.
TEST(Archive, CountFormsAreByteExact) {
    const std::pair<std::uint64_t, std::string> cases[] = {
        {0, Bytes({0x00, 0x00})},
        {65534, Bytes({0xFE, 0xFF})},
        {65535, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})},
        {0x12345678, Bytes({0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12})},
    };
    for (const auto& testCase : cases) {
        // The lambdas below capture these locals; a structured binding cannot be captured before
        // C++20.
        const std::uint64_t count = testCase.first;
        const std::string& bytes = testCase.second;
        SCOPED_TRACE(count);
        EXPECT_EQ(Store([&](CArchive& ar) { ar.WriteCount(count); }), bytes);
        Load(bytes, [&](CArchive& ar) { EXPECT_EQ(ar.ReadCount(), count); });
    }
}

// The stream carries no type marks, so the reads further down must use the same types in the same
// order as the writes. BOOL takes four bytes and bool one. As examples of the byte order, -2 is FE
// FF FF FF and 258 is 02 01 00 00.
TEST(Archive, FixedValuesAreLittleEndianAndRaw) {
    const CRect rect(1, -2, 3, 4);
    const CPoint point(-1, 258);
    const CTime time(0x65A1B2C3LL);
    const std::string expected = Bytes({
        0x01, 0x00, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF,
        0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, // RECT
        0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x01, 0x00, 0x00, // POINT
        0xC3, 0xB2, 0xA1, 0x65, 0x00, 0x00, 0x00, 0x00, // CTime
        0x01, 0x00, 0x00, 0x00,                         // BOOL
        0x01,                                           // bool
        0x34, 0x12,                                     // WORD
        0x00, 0x00, 0x80, 0x3F,                         // float 1
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F, // double 1.5
        0x9C, 0xFF, 0xFF, 0xFF,                         // int -100
    });
    const BOOL flag = TRUE;
    EXPECT_EQ(Store([&](CArchive& ar) {
                  ar << rect << point << time << flag << true << WORD(0x1234) << 1.0f << 1.5 << -100;
              }),
              expected);

    CRect r;
    CPoint p;
    CTime t;
    BOOL f = FALSE;
    bool b = false;
    WORD w = 0;
    float fl = 0;
    double d = 0;
    int i = 0;
    Load(expected, [&](CArchive& ar) { ar >> r >> p >> t >> f >> b >> w >> fl >> d >> i; });
    EXPECT_TRUE(r == rect);
    EXPECT_TRUE(p == point);
    EXPECT_EQ(t, time);
    EXPECT_EQ(f, TRUE);
    EXPECT_TRUE(b);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(fl, 1.0f);
    EXPECT_EQ(d, 1.5);
    EXPECT_EQ(i, -100);
}

// The writer stores true as 1, but a reader has to accept 2 as well and turn it into a proper
// bool.
TEST(Archive, AnyNonZeroByteReadsAsTrue) {
    bool b = false;
    Load(Bytes({0x02}), [&](CArchive& ar) { ar >> b; });
    EXPECT_TRUE(b);
}

TEST(Archive, ReadsPastTheEndRaiseEndOfFile) {
    const std::string cases[] = {
        Bytes({0x01, 0x02, 0x03}),                   // int needs 4 bytes
        Bytes({0xFF, 0xFE, 0xFF, 0x05, 0x41, 0x00}), // string claims 5 units
        Bytes({0xFF, 0xFE}),                         // string header cut short
        Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
               0x7F}),
        std::string(),
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        try {
            Load(bytes, [&](CArchive& ar) {
                // The number of bytes picks the type to read: three mean the int case, any other
                // number a string. A new string case of three bytes would be read as an int.
                if (bytes.size() == 3) {
                    int v;
                    ar >> v;
                } else {
                    CString s;
                    ar >> s;
                }
            });
            ADD_FAILURE() << "no exception";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        }
    }
    RECT r;
    // A RECT takes 16 bytes, so 15 zeros end one byte short.
    EXPECT_THROW(Load(std::string(15, '\0'), [&](CArchive& ar) { ar >> r; }), CArchiveException);
}

TEST(Archive, RawReadReturnsWhatIsThere) {
    Load("abc", [](CArchive& ar) {
        // Zero-filled, so the three bytes read are followed by a terminator for the std::string
        // below. Read reports a short count and then 0, where the typed operators throw.
        char buf[8] = {};
        EXPECT_EQ(ar.Read(buf, 8), 3u);
        EXPECT_EQ(std::string(buf), "abc");
        EXPECT_EQ(ar.Read(buf, 8), 0u);
    });
}

TEST(Archive, WrongDirectionRaises) {
    CMemFile f("abcd");
    CArchive loading(&f, CArchive::load);
    EXPECT_TRUE(loading.IsLoading());
    EXPECT_FALSE(loading.IsStoring());
    EXPECT_EQ(loading.GetFile(), &f);
    try {
        // The cause names what the archive is: writing to a loading one gives readOnly, and
        // reading from a storing one gives writeOnly.
        loading << 1;
        ADD_FAILURE();
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::readOnly);
    }
    CMemFile g;
    CArchive storing(&g, CArchive::store);
    int v;
    try {
        storing >> v;
        ADD_FAILURE();
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::writeOnly);
    }
}

TEST(Archive, StoreAcrossBufferBoundariesOnDiskLoadsBack) {
    kvtest::TempDir dir;
    const CString path = CString(dir / "store.bin");
    {
        CFile f(path, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&f, CArchive::store);
        // A record takes 34 to 40 bytes, growing with the digits of i, so the ends of a buffer can
        // fall at different places inside a number or a string. The long string after the loop
        // adds 10 bytes of header and 140000 of text.
        for (int i = 0; i < 3000; ++i) {
            ar << i << CString::Formatted("line %d \u2014 caf\u00E9", i);
        }
        ar << CString(u'q', 70000);
        // The archive is closed before the file, since it may still hold bytes that need the file
        // open.
        ar.Close();
        f.Close();
    }
    CFile f(path, CFile::modeRead);
    CArchive ar(&f, CArchive::load);
    for (int i = 0; i < 3000; ++i) {
        int v;
        CString s;
        ar >> v >> s;
        // ASSERT stops at the first mismatch, as one wrong length would throw off the reads after
        // it.
        ASSERT_EQ(v, i);
        ASSERT_EQ(s, CString::Formatted("line %d \u2014 caf\u00E9", i));
    }
    CString big;
    ar >> big;
    EXPECT_EQ(big, CString(u'q', 70000));
    int extra;
    EXPECT_THROW(ar >> extra, CArchiveException);
}

TEST(Archive, DestructorWritesOutWhatWasBuffered) {
    CMemFile f;
    {
        CArchive ar(&f, CArchive::store);
        // There is no Close here: leaving the block runs the destructor while f is still alive to
        // take the four bytes.
        ar << 7;
    }
    EXPECT_EQ(f.Bytes(), Bytes({7, 0, 0, 0}));
}

TEST(Archive, ExceptionTextNamesTheFile) {
    const CArchiveException e(CArchiveException::endOfFile, "course.ksv");
    EXPECT_EQ(e.GetErrorMessage(), CString("An attempt was made to access course.ksv past its end."));
    const CArchiveException r(CArchiveException::readOnly, "course.ksv");
    EXPECT_EQ(r.GetErrorMessage(), CString("An attempt was made to write to the reading course.ksv."));
}
} // namespace
