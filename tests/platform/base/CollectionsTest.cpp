/*
 * Checks the MFC-style lists, arrays and maps used across the platform layer: positions and
 * indexes, growth, removal and iteration order. A list or map walk starts from a position that is
 * null when the container is empty, and each step returns an element and moves the position on
 * until it is null. Access outside an array or taking the head of an empty list throws
 * std::out_of_range.
 */
#include "platform/base/collections/Array.h"
#include "platform/base/collections/Map.h"
#include "platform/base/collections/PtrList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Counts written to an archive must stay 32-bit.
static_assert(std::is_same_v<decltype(CPtrList().GetCount()), int>);
static_assert(std::is_same_v<decltype(CStringArray().GetSize()), int>);
static_assert(std::is_same_v<decltype(CMapStringToString().GetCount()), int>);

// CObList holds CObject pointers, so the element class has to derive from CObject. The list does
// not own the items: the test puts objects from the stack into it and removes them.
class CItem : public CObject {
public:
    explicit CItem(int v) : value(v) {}
    int value;
};

std::vector<int> Forward(const CTypedPtrList<CObList, CItem*>& list) {
    std::vector<int> out;
    for (POSITION p = list.GetHeadPosition(); p;) {
        // GetNext returns the item at p and then advances p, so the loop ends when p turns null
        // after the tail.
        out.push_back(list.GetNext(p)->value);
    }
    return out;
}

std::vector<int> Backward(const CTypedPtrList<CObList, CItem*>& list) {
    std::vector<int> out;
    for (POSITION p = list.GetTailPosition(); p;) {
        out.push_back(list.GetPrev(p)->value);
    }
    return out;
}

TEST(PtrList, PositionsInsertFindAndRemoveInBothDirections) {
    CItem a(1), b(2), c(3), d(4), e(5);
    CTypedPtrList<CObList, CItem*> list;
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    // The position of b is kept and must still be valid after items are added on both sides of it,
    // because InsertAfter uses it below. The order grows from b to a b d, then a b c d, then e a b
    // c d.
    const POSITION pb = list.AddTail(&b);
    list.AddHead(&a);
    list.AddTail(&d);
    list.InsertAfter(pb, &c);
    list.InsertBefore(list.GetHeadPosition(), &e);
    EXPECT_EQ(Forward(list), (std::vector<int>{5, 1, 2, 3, 4}));
    EXPECT_EQ(Backward(list), (std::vector<int>{4, 3, 2, 1, 5}));
    EXPECT_EQ(list.GetCount(), 5);
    EXPECT_EQ(list.GetHead(), &e);
    EXPECT_EQ(list.GetTail(), &d);

    EXPECT_EQ(list.Find(&c), list.FindIndex(3));
    // The second argument is a position to search after, so an item that occurs once is not found
    // again from its own place.
    EXPECT_EQ(list.Find(&a, list.Find(&a)), nullptr);
    EXPECT_EQ(list.FindIndex(5), nullptr);
    EXPECT_EQ(list.FindIndex(-1), nullptr);

    list.RemoveAt(list.Find(&b));
    EXPECT_EQ(list.RemoveHead(), &e);
    EXPECT_EQ(list.RemoveTail(), &d);
    EXPECT_EQ(Forward(list), (std::vector<int>{1, 3}));
    list.SetAt(list.GetHeadPosition(), &e);
    EXPECT_EQ(Forward(list), (std::vector<int>{5, 3}));
    // Inserting at a null position adds at the ends.
    list.InsertBefore(nullptr, &a);
    list.InsertAfter(nullptr, &d);
    EXPECT_EQ(Forward(list), (std::vector<int>{1, 5, 3, 4}));
    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_THROW(list.RemoveHead(), std::out_of_range);
}

TEST(PtrList, StringListAndPointerList) {
    CStringList names;
    names.AddTail("b");
    names.AddHead("a");
    names.AddTail("c");
    EXPECT_NE(names.Find("b"), nullptr);
    EXPECT_EQ(names.Find("B"), nullptr);
    POSITION p = names.GetHeadPosition();
    CString joined;
    while (p) {
        joined += names.GetNext(p);
    }
    EXPECT_EQ(joined, CString("abc"));

    int x = 0, y = 0;
    CTypedPtrList<CPtrList, int*> ints;
    ints.AddTail(&x);
    ints.AddTail(&y);
    *ints.GetTail() = 9;
    EXPECT_EQ(y, 9);
    CTypedPtrList<CPtrList, int*> more;
    // Passing a list instead of an element adds its whole contents, so two calls with the two-item
    // list give four.
    more.AddTail(&ints);
    more.AddHead(&ints);
    EXPECT_EQ(more.GetCount(), 4);
}

TEST(Array, GrowInsertAndRemove) {
    CArray<int, int> a;
    // The second argument is the step for growing the storage, not a fill value, so the new
    // elements are 0 rather than 10.
    a.SetSize(3, 10);
    EXPECT_EQ(a.GetSize(), 3);
    EXPECT_EQ(a[2], 0);
    a.SetAt(0, 5);
    EXPECT_EQ(a.Add(7), 3);
    // Writing at 6 in an array of four fills 4 and 5 with zeros, giving 5 0 0 7 0 0 9.
    a.SetAtGrow(6, 9);
    EXPECT_EQ(a.GetSize(), 7);
    EXPECT_EQ(a.GetUpperBound(), 6);
    a.InsertAt(1, 8, 2);
    EXPECT_EQ(std::vector<int>(a.begin(), a.end()), (std::vector<int>{5, 8, 8, 0, 0, 7, 0, 0, 9}));
    // Three elements go from index 1 on, the two 8s and the first 0.
    a.RemoveAt(1, 3);
    EXPECT_EQ(std::vector<int>(a.begin(), a.end()), (std::vector<int>{5, 0, 7, 0, 0, 9}));
    // Inserting past the end of six elements grows the array to nine, with 6 and 7 filled in.
    a.InsertAt(8, 1);
    EXPECT_EQ(a.GetSize(), 9);
    EXPECT_EQ(a[8], 1);
    EXPECT_THROW(a.GetAt(9), std::out_of_range);
    // The index 8 is valid but one element is left there, so a range of two is refused.
    EXPECT_THROW(a.RemoveAt(8, 2), std::out_of_range);
    EXPECT_THROW(a.SetAt(-1, 0), std::out_of_range);
    a.SetSize(0);
    EXPECT_TRUE(a.IsEmpty());
}

TEST(Array, NamedArrays) {
    CStringArray s;
    s.Add("one");
    s.Add("two");
    CStringArray t;
    t.Add("zero");
    t.Append(s);
    // Given an array, InsertAt puts in its whole contents: zero, one, two becomes zero, one, two,
    // one, two.
    t.InsertAt(1, &s);
    EXPECT_EQ(t.GetSize(), 5);
    EXPECT_EQ(t[1], CString("one"));
    EXPECT_EQ(t[4], CString("two"));
    CDWordArray d;
    d.Add(0xFFFFFFFFu);
    EXPECT_EQ(d[0], 0xFFFFFFFFu);
    CUIntArray u;
    u.SetAtGrow(2, 4);
    EXPECT_EQ(u.GetSize(), 3);
    int v = 3;
    CTypedPtrArray<CPtrArray, int*> p;
    p.Add(&v);
    EXPECT_EQ(*p[0], 3);
}

TEST(Map, IteratesInInsertionOrder) {
    CMapStringToString map;
    map.SetAt("zeta", "1");
    map.SetAt("alpha", "2");
    // The index operator adds a key that is missing, and it takes its place at the end like one
    // added by SetAt.
    map["mid"] = "3";
    map.SetAt("zeta", "4");  // replacing keeps the place
    map.SetAt("Alpha", "5"); // keys are case-sensitive
    EXPECT_EQ(map.GetCount(), 4);
    CString keys, values, k, v;
    for (POSITION p = map.GetStartPosition(); p;) {
        map.GetNextAssoc(p, k, v);
        keys += k + ",";
        values += v;
    }
    EXPECT_EQ(keys, CString("zeta,alpha,mid,Alpha,"));
    // The 4 stands first because zeta kept its original place when its value was replaced.
    EXPECT_EQ(values, CString("4235"));
    EXPECT_TRUE(map.Lookup("mid", v));
    EXPECT_EQ(v, CString("3"));
    EXPECT_TRUE(map.RemoveKey("alpha"));
    EXPECT_FALSE(map.RemoveKey("alpha"));
    EXPECT_FALSE(map.Lookup("alpha", v));
    map.SetAt("alpha", "6"); // a removed key comes back at the end
    keys.Empty();
    for (POSITION p = map.GetStartPosition(); p;) {
        map.GetNextAssoc(p, k, v);
        keys += k + ",";
    }
    EXPECT_EQ(keys, CString("zeta,mid,Alpha,alpha,"));

    CMapStringToPtr ptrs;
    int x = 1;
    ptrs.SetAt("x", &x);
    void* got = nullptr;
    EXPECT_TRUE(ptrs.Lookup("x", got));
    EXPECT_EQ(got, &x);
    ptrs.RemoveAll();
    EXPECT_EQ(ptrs.GetStartPosition(), nullptr);
}
} // namespace
