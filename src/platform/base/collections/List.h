// CList: a doubly linked list addressed by POSITION values, with the framework's operations.
// A POSITION stays valid until its element is removed. Counts are int, so that a count written
// to an archive takes the 4 bytes the stored files hold.
#pragma once

#include "platform/base/core/Types.h"

#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <utility>

struct KvPosition;
using POSITION = KvPosition*;

template <class TYPE, class ARG_TYPE = const TYPE&> class CList {
    struct Node {
        Node* next;
        Node* prev;
        TYPE data;
    };
    static Node* N(POSITION p) { return reinterpret_cast<Node*>(p); }
    static POSITION P(Node* n) { return reinterpret_cast<POSITION>(n); }

public:
    explicit CList(INT_PTR blockSize = 10) { (void)blockSize; }
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;
    ~CList() { RemoveAll(); }

    int GetCount() const { return m_count; }
    int GetSize() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    TYPE& GetHead() { return Need(m_head)->data; }
    const TYPE& GetHead() const { return Need(m_head)->data; }
    TYPE& GetTail() { return Need(m_tail)->data; }
    const TYPE& GetTail() const { return Need(m_tail)->data; }

    TYPE RemoveHead() {
        Node* n = Need(m_head);
        TYPE v = std::move(n->data);
        Unlink(n);
        return v;
    }
    TYPE RemoveTail() {
        Node* n = Need(m_tail);
        TYPE v = std::move(n->data);
        Unlink(n);
        return v;
    }

    POSITION AddHead(ARG_TYPE v) { return InsertBefore(GetHeadPosition(), v); }
    POSITION AddTail(ARG_TYPE v) { return InsertAfter(GetTailPosition(), v); }
    void AddHead(const CList* other) {
        for (POSITION p = other->GetTailPosition(); p;) {
            AddHead(other->GetPrev(p));
        }
    }
    void AddTail(const CList* other) {
        for (POSITION p = other->GetHeadPosition(); p;) {
            AddTail(other->GetNext(p));
        }
    }

    // Exchanges the elements of two lists; allocates nothing.
    void Swap(CList& other) noexcept {
        std::swap(m_head, other.m_head);
        std::swap(m_tail, other.m_tail);
        std::swap(m_count, other.m_count);
    }

    void RemoveAll() {
        Node* n = m_head;
        while (n) {
            Node* next = n->next;
            delete n;
            n = next;
        }
        m_head = m_tail = nullptr;
        m_count = 0;
    }

    POSITION GetHeadPosition() const { return P(m_head); }
    POSITION GetTailPosition() const { return P(m_tail); }
    // The element at pos; pos moves to the next (nullptr after the tail).
    TYPE& GetNext(POSITION& pos) {
        Node* n = Need(N(pos));
        pos = P(n->next);
        return n->data;
    }
    const TYPE& GetNext(POSITION& pos) const {
        Node* n = Need(N(pos));
        pos = P(n->next);
        return n->data;
    }
    // The element at pos; pos moves to the previous (nullptr before the head).
    TYPE& GetPrev(POSITION& pos) {
        Node* n = Need(N(pos));
        pos = P(n->prev);
        return n->data;
    }
    const TYPE& GetPrev(POSITION& pos) const {
        Node* n = Need(N(pos));
        pos = P(n->prev);
        return n->data;
    }

    TYPE& GetAt(POSITION pos) { return Need(N(pos))->data; }
    const TYPE& GetAt(POSITION pos) const { return Need(N(pos))->data; }
    void SetAt(POSITION pos, ARG_TYPE v) { Need(N(pos))->data = v; }
    void RemoveAt(POSITION pos) { Unlink(Need(N(pos))); }

    // With a null pos, InsertBefore adds at the head and InsertAfter at the tail.
    POSITION InsertBefore(POSITION pos, ARG_TYPE v) {
        Node* at = N(pos);
        Node* n = new Node{at, at ? at->prev : nullptr, TYPE(v)};
        if (!at) {
            n->next = m_head;
            if (m_head) {
                m_head->prev = n;
            } else {
                m_tail = n;
            }
            m_head = n;
        } else {
            if (at->prev) {
                at->prev->next = n;
            } else {
                m_head = n;
            }
            at->prev = n;
        }
        ++m_count;
        return P(n);
    }
    POSITION InsertAfter(POSITION pos, ARG_TYPE v) {
        Node* at = N(pos);
        Node* n = new Node{at ? at->next : nullptr, at, TYPE(v)};
        if (!at) {
            n->prev = m_tail;
            if (m_tail) {
                m_tail->next = n;
            } else {
                m_head = n;
            }
            m_tail = n;
        } else {
            if (at->next) {
                at->next->prev = n;
            } else {
                m_tail = n;
            }
            at->next = n;
        }
        ++m_count;
        return P(n);
    }

    // The first element equal to v after startAfter (from the head when null); nullptr if none.
    POSITION Find(ARG_TYPE v, POSITION startAfter = nullptr) const {
        for (Node* n = startAfter ? N(startAfter)->next : m_head; n; n = n->next) {
            if (n->data == v) {
                return P(n);
            }
        }
        return nullptr;
    }
    // The position of the element with that zero-based index; nullptr when out of range.
    POSITION FindIndex(INT_PTR index) const {
        if (index < 0 || index >= m_count) {
            return nullptr;
        }
        Node* n = m_head;
        while (index-- > 0) {
            n = n->next;
        }
        return P(n);
    }

private:
    static Node* Need(Node* n) {
        if (!n) {
            throw std::out_of_range("CList: no element at this position");
        }
        return n;
    }
    void Unlink(Node* n) {
        (n->prev ? n->prev->next : m_head) = n->next;
        (n->next ? n->next->prev : m_tail) = n->prev;
        delete n;
        --m_count;
    }

    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    int m_count = 0;
};
