// Maps keyed by CString: CMapStringToString, CMapStringToPtr, CMapStringToOb. Keys compare
// exactly (case matters). Iteration (GetStartPosition / GetNextAssoc) follows insertion order;
// replacing a value keeps the key's place.
#pragma once

#include "platform/base/collections/List.h"
#include "platform/base/core/Object.h"
#include "platform/base/strings/CString.h"

#include <list>
#include <unordered_map>
#include <utility>

namespace kv {
// Keeps the entries in a list in insertion order, with a hash index from each key to its list
// iterator: lookups go through the index, iteration walks the list. The two containers have to
// change together. This works because a std::list node keeps its address and its iterators while
// other entries come and go, so the index can hold iterators and a POSITION can be the address of
// an Entry. The classes at the end only fix the value type.
template <class VALUE> class StringKeyMap {
    using Entry = std::pair<const CString, VALUE>;
    using Entries = std::list<Entry>;

public:
    explicit StringKeyMap(INT_PTR blockSize = 10) { (void)blockSize; }
    StringKeyMap(const StringKeyMap&) = delete;
    StringKeyMap& operator=(const StringKeyMap&) = delete;

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    int GetSize() const { return GetCount(); }
    bool IsEmpty() const { return m_entries.empty(); }

    // On a miss, value is left as the caller had it, so test the result before using it.
    BOOL Lookup(const CString& key, VALUE& value) const {
        auto it = m_index.find(key);
        if (it == m_index.end()) {
            return FALSE;
        }
        value = it->second->second;
        return TRUE;
    }
    // The value of key, added (value-initialised) when missing.
    VALUE& operator[](const CString& key) {
        auto it = m_index.find(key);
        if (it != m_index.end()) {
            return it->second->second;
        }
        // The list node has to exist before the index can refer to it. VALUE{} makes a new entry
        // nullptr in the pointer maps.
        m_entries.emplace_back(key, VALUE{});
        auto last = std::prev(m_entries.end());
        m_index.emplace(key, last);
        return last->second;
    }
    void SetAt(const CString& key, const VALUE& value) { (*this)[key] = value; }
    BOOL RemoveKey(const CString& key) {
        auto it = m_index.find(key);
        if (it == m_index.end()) {
            return FALSE;
        }
        // The node goes first, while it still holds the list iterator; erasing the index entry
        // first would invalidate it. key is not read after the find, so it may refer to the stored
        // key itself.
        m_entries.erase(it->second);
        m_index.erase(it);
        return TRUE;
    }
    void RemoveAll() {
        m_index.clear();
        m_entries.clear();
    }

    // nullptr when the map is empty.
    POSITION GetStartPosition() const { return ToPos(m_entries.begin()); }
    // The entry at pos; pos moves to the next entry (nullptr after the last).
    void GetNextAssoc(POSITION& pos, CString& key, VALUE& value) const {
        if (!pos) {
            throw std::out_of_range("map: no entry at this position");
        }
        // pos is the address of an Entry, not of a CList node, so positions of the two containers
        // cannot be mixed. An Entry address cannot be stepped, hence the lookup by its key to get
        // back to the list iterator.
        const Entry* e = reinterpret_cast<const Entry*>(pos);
        auto it = m_index.find(e->first);
        key = e->first;
        value = e->second;
        // pos already addresses the following entry on return, so the entry just returned may be
        // removed without ending the iteration.
        pos = ToPos(std::next(it->second));
    }

private:
    // end() has no element to take an address from, so it becomes nullptr; this is also how an
    // empty map gets a null start position.
    POSITION ToPos(typename Entries::const_iterator it) const {
        return it == m_entries.end() ? nullptr : reinterpret_cast<POSITION>(const_cast<Entry*>(&*it));
    }

    Entries m_entries;
    std::unordered_map<CString, typename Entries::iterator> m_index;
};
} // namespace kv

class CMapStringToString : public kv::StringKeyMap<CString> {
public:
    explicit CMapStringToString(INT_PTR blockSize = 10) : StringKeyMap(blockSize) {}
};

class CMapStringToPtr : public kv::StringKeyMap<void*> {
public:
    explicit CMapStringToPtr(INT_PTR blockSize = 10) : StringKeyMap(blockSize) {}
};

class CMapStringToOb : public kv::StringKeyMap<CObject*> {
public:
    explicit CMapStringToOb(INT_PTR blockSize = 10) : StringKeyMap(blockSize) {}
};
