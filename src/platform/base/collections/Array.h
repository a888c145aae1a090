// CArray: a growable array with the framework's operations, and the arrays built on it:
// CPtrArray, CByteArray, CWordArray, CDWordArray, CUIntArray, CStringArray, CTypedPtrArray.
// Indexes outside the array throw std::out_of_range instead of touching memory. Sizes are int,
// so that a size written to an archive takes the 4 bytes the stored files hold.
#pragma once

#include "platform/base/core/Types.h"
#include "platform/base/strings/CString.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <vector>

template <class TYPE, class ARG_TYPE = const TYPE&> class CArray {
public:
    CArray() = default;
    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;
    virtual ~CArray() = default;

    int GetSize() const { return static_cast<int>(m_data.size()); }
    int GetCount() const { return GetSize(); }
    bool IsEmpty() const { return m_data.empty(); }
    int GetUpperBound() const { return GetSize() - 1; }

    // New elements are value-initialised; growBy (when not -1) is kept as the growth step.
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1) {
        if (newSize < 0) {
            throw std::invalid_argument("CArray::SetSize: negative size");
        }
        if (growBy >= 0) {
            m_growBy = growBy;
        }
        Reserve(static_cast<size_t>(newSize));
        m_data.resize(static_cast<size_t>(newSize));
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data.clear(); }

    const TYPE& GetAt(INT_PTR i) const { return m_data.at(Index(i)); }
    TYPE& GetAt(INT_PTR i) { return m_data.at(Index(i)); }
    void SetAt(INT_PTR i, ARG_TYPE v) { m_data.at(Index(i)) = v; }
    TYPE& ElementAt(INT_PTR i) { return m_data.at(Index(i)); }
    const TYPE& ElementAt(INT_PTR i) const { return m_data.at(Index(i)); }
    TYPE& operator[](INT_PTR i) { return m_data.at(Index(i)); }
    const TYPE& operator[](INT_PTR i) const { return m_data.at(Index(i)); }
    TYPE* GetData() { return m_data.data(); }
    const TYPE* GetData() const { return m_data.data(); }

    // Grows the array as needed to hold index i.
    void SetAtGrow(INT_PTR i, ARG_TYPE v) {
        const size_t k = Index(i);
        if (k >= m_data.size()) {
            SetSize(static_cast<INT_PTR>(k) + 1);
        }
        m_data[k] = v;
    }
    int Add(ARG_TYPE v) {
        Reserve(m_data.size() + 1);
        m_data.push_back(v);
        return GetUpperBound();
    }
    int Append(const CArray& src) {
        const int first = GetSize();
        if (&src == this) {
            const std::vector<TYPE> copy = m_data;
            m_data.insert(m_data.end(), copy.begin(), copy.end());
        } else {
            m_data.insert(m_data.end(), src.m_data.begin(), src.m_data.end());
        }
        return first;
    }
    void Copy(const CArray& src) {
        if (&src != this) {
            m_data = src.m_data;
        }
    }

    // Inserts count copies of v before index i; an index at or past the end grows the array.
    void InsertAt(INT_PTR i, ARG_TYPE v, INT_PTR count = 1) {
        const size_t k = Index(i);
        if (count <= 0) {
            return;
        }
        const TYPE copy = v;
        if (k >= m_data.size()) {
            SetSize(static_cast<INT_PTR>(k));
        }
        Reserve(m_data.size() + static_cast<size_t>(count));
        m_data.insert(m_data.begin() + static_cast<std::ptrdiff_t>(k), static_cast<size_t>(count), copy);
    }
    void InsertAt(INT_PTR start, const CArray* src) {
        const size_t k = Index(start);
        if (!src || src->IsEmpty()) {
            return;
        }
        const std::vector<TYPE> copy = src->m_data;
        if (k >= m_data.size()) {
            SetSize(static_cast<INT_PTR>(k));
        }
        m_data.insert(m_data.begin() + static_cast<std::ptrdiff_t>(k), copy.begin(), copy.end());
    }
    void RemoveAt(INT_PTR i, INT_PTR count = 1) {
        const size_t k = Index(i);
        if (count < 0 || k + static_cast<size_t>(count) > m_data.size()) {
            throw std::out_of_range("CArray::RemoveAt: range outside the array");
        }
        m_data.erase(m_data.begin() + static_cast<std::ptrdiff_t>(k),
                     m_data.begin() + static_cast<std::ptrdiff_t>(k + static_cast<size_t>(count)));
    }

    auto begin() { return m_data.begin(); }
    auto end() { return m_data.end(); }
    auto begin() const { return m_data.begin(); }
    auto end() const { return m_data.end(); }

private:
    static size_t Index(INT_PTR i) {
        if (i < 0) {
            throw std::out_of_range("CArray: negative index");
        }
        return static_cast<size_t>(i);
    }
    // Capacity grows by the growth step (or geometrically when none was given).
    void Reserve(size_t n) {
        if (n <= m_data.capacity()) {
            return;
        }
        size_t want = m_growBy > 0 ? m_data.size() + static_cast<size_t>(m_growBy) : m_data.capacity() * 2;
        m_data.reserve(std::max(n, want));
    }

    std::vector<TYPE> m_data;
    INT_PTR m_growBy = 0;
};

class CPtrArray : public CArray<void*, void*> {};
class CByteArray : public CArray<BYTE, BYTE> {};
class CWordArray : public CArray<WORD, WORD> {};
class CDWordArray : public CArray<DWORD, DWORD> {};
class CUIntArray : public CArray<UINT, UINT> {};
class CStringArray : public CArray<CString, const CString&> {};

// CTypedPtrArray<CPtrArray, T*>: the pointer array with the element type restored.
template <class BASE_CLASS, class TYPE> class CTypedPtrArray : public BASE_CLASS {
    using Base = BASE_CLASS;
    static void* E(TYPE v) { return const_cast<std::remove_const_t<std::remove_pointer_t<TYPE>>*>(v); }

public:
    TYPE GetAt(INT_PTR i) const { return static_cast<TYPE>(Base::GetAt(i)); }
    void SetAt(INT_PTR i, TYPE v) { Base::SetAt(i, E(v)); }
    void SetAtGrow(INT_PTR i, TYPE v) { Base::SetAtGrow(i, E(v)); }
    int Add(TYPE v) { return Base::Add(E(v)); }
    void InsertAt(INT_PTR i, TYPE v, INT_PTR count = 1) { Base::InsertAt(i, E(v), count); }
    TYPE operator[](INT_PTR i) const { return GetAt(i); }
    TYPE* GetData() { return reinterpret_cast<TYPE*>(Base::GetData()); }
};
