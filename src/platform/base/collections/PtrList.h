// Lists of pointers: CPtrList (void*), CObList (CObject*), CStringList, and the typed wrapper
// CTypedPtrList<CPtrList, T*> / CTypedPtrList<CObList, T*>. The lists never own what they point to.
#pragma once

#include "platform/base/collections/List.h"
#include "platform/base/core/Object.h"
#include "platform/base/strings/CString.h"

// Names the CList instantiations for void*, CObject* and CString, and adds a typed wrapper over
// the pointer lists. The wrapper stores nothing itself: each call converts its argument to the
// base's element type, delegates to the base list and casts the result back. That cast is a
// static_cast with no run-time check, so an element added through the base class must really be of
// the wrapper's type.
class CPtrList : public CList<void*, void*> {
public:
    explicit CPtrList(INT_PTR blockSize = 10) : CList(blockSize) {}
};

class CObList : public CList<CObject*, CObject*> {
public:
    explicit CObList(INT_PTR blockSize = 10) : CList(blockSize) {}
};

class CStringList : public CList<CString, const CString&> {
public:
    explicit CStringList(INT_PTR blockSize = 10) : CList(blockSize) {}
};

template <class BASE_CLASS, class TYPE> class CTypedPtrList : public BASE_CLASS {
    using Base = BASE_CLASS;
    using Elem = std::remove_reference_t<decltype(std::declval<Base&>().GetHead())>;
    // The base lists hold pointers to non-const, so const is stripped from the pointee: a const T*
    // goes in as T*, and the cast on the way out restores the const.
    static Elem E(TYPE v) { return const_cast<std::remove_const_t<std::remove_pointer_t<TYPE>>*>(v); }

public:
    // Elements are returned by value (a pointer), never as a reference into the list.
    explicit CTypedPtrList(INT_PTR blockSize = 10) : Base(blockSize) {}

    // Throws std::out_of_range on an empty list, as do GetTail, RemoveHead and RemoveTail, through
    // the check in CList.
    TYPE GetHead() const { return static_cast<TYPE>(Base::GetHead()); }
    TYPE GetTail() const { return static_cast<TYPE>(Base::GetTail()); }
    TYPE RemoveHead() { return static_cast<TYPE>(Base::RemoveHead()); }
    TYPE RemoveTail() { return static_cast<TYPE>(Base::RemoveTail()); }
    POSITION AddHead(TYPE v) { return Base::AddHead(E(v)); }
    POSITION AddTail(TYPE v) { return Base::AddTail(E(v)); }
    // The order of other is kept, since CList walks it from the tail: adding {3, 4} to {1, 2}
    // gives {3, 4, 1, 2}.
    void AddHead(const CTypedPtrList* other) { Base::AddHead(other); }
    void AddTail(const CTypedPtrList* other) { Base::AddTail(other); }
    TYPE GetNext(POSITION& pos) const { return static_cast<TYPE>(Base::GetNext(pos)); }
    TYPE GetPrev(POSITION& pos) const { return static_cast<TYPE>(Base::GetPrev(pos)); }
    TYPE GetAt(POSITION pos) const { return static_cast<TYPE>(Base::GetAt(pos)); }
    void SetAt(POSITION pos, TYPE v) { Base::SetAt(pos, E(v)); }
    POSITION InsertBefore(POSITION pos, TYPE v) { return Base::InsertBefore(pos, E(v)); }
    POSITION InsertAfter(POSITION pos, TYPE v) { return Base::InsertAfter(pos, E(v)); }
    // Compares the pointers, not the objects they point to.
    POSITION Find(TYPE v, POSITION startAfter = nullptr) const { return Base::Find(E(v), startAfter); }
};
