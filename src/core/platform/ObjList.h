#pragma once
// An owning doubly linked list with stable positions, as the material lists
// and the sheet's cells use: a position stays valid until its element is
// removed. (The pages have a list of their own, core/model/PageList.h.)

#include <cstddef>
#include <memory>
#include <utility>

template <class T>
class CObjList {
    struct Node {
        std::unique_ptr<T> pElem;
        Node* pPrev = nullptr;
        Node* pNext = nullptr;
    };

public:
    // A position in the list; nullptr stands for none.
    using POSITION = Node*;

    CObjList() = default;
    CObjList(const CObjList&) = delete;
    CObjList& operator=(const CObjList&) = delete;
    ~CObjList() { RemoveAll(); }

    POSITION GetHeadPosition() const { return m_pHead; }
    POSITION GetTailPosition() const { return m_pTail; }
    static POSITION NextPosition(POSITION pos) { return pos ? pos->pNext : nullptr; }
    static POSITION PrevPosition(POSITION pos) { return pos ? pos->pPrev : nullptr; }

    // Element at pos; pos moves to the next position.
    static T* GetNext(POSITION& pos)
    {
        T* p = pos->pElem.get();
        pos = pos->pNext;
        return p;
    }
    static T* GetAt(POSITION pos) { return pos->pElem.get(); }

    T* GetHead() const { return m_pHead ? m_pHead->pElem.get() : nullptr; }
    T* GetTail() const { return m_pTail ? m_pTail->pElem.get() : nullptr; }

    // Position of the 0-based index, or none when out of range (walks the list).
    POSITION FindIndex(std::ptrdiff_t nIndex) const
    {
        if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= m_nCount) return nullptr;
        POSITION pos = m_pHead;
        while (nIndex-- > 0) pos = pos->pNext;
        return pos;
    }
    T* GetAtIndex(std::ptrdiff_t nIndex) const
    {
        POSITION pos = FindIndex(nIndex);
        return pos ? pos->pElem.get() : nullptr;
    }

    std::size_t GetCount() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }

    POSITION AddTail(std::unique_ptr<T> pElem) { return InsertAfter(m_pTail, std::move(pElem)); }

    // Inserts after pos; with no position, at the tail.
    POSITION InsertAfter(POSITION pos, std::unique_ptr<T> pElem)
    {
        if (!pos) pos = m_pTail;
        Node* pNode = new Node{std::move(pElem), pos, pos ? pos->pNext : m_pHead};
        Link(pNode);
        return pNode;
    }
    // Inserts before pos; with no position, at the head.
    POSITION InsertBefore(POSITION pos, std::unique_ptr<T> pElem)
    {
        if (!pos) pos = m_pHead;
        Node* pNode = new Node{std::move(pElem), pos ? pos->pPrev : m_pTail, pos};
        Link(pNode);
        return pNode;
    }

    // Takes the element out of the list and hands it to the caller.
    std::unique_ptr<T> Detach(POSITION pos)
    {
        (pos->pPrev ? pos->pPrev->pNext : m_pHead) = pos->pNext;
        (pos->pNext ? pos->pNext->pPrev : m_pTail) = pos->pPrev;
        std::unique_ptr<T> pElem = std::move(pos->pElem);
        delete pos;
        --m_nCount;
        return pElem;
    }
    // Removes and deletes the element at pos.
    void RemoveAt(POSITION pos) { Detach(pos); }
    void RemoveHead() { Detach(m_pHead); }
    void RemoveAll()
    {
        while (m_pHead) RemoveHead();
    }

    // Range-for over the elements, in order.
    class const_iterator {
    public:
        explicit const_iterator(POSITION pos) : m_pos(pos) {}
        T& operator*() const { return *m_pos->pElem; }
        T* operator->() const { return m_pos->pElem.get(); }
        const_iterator& operator++()
        {
            m_pos = m_pos->pNext;
            return *this;
        }
        bool operator!=(const const_iterator& o) const { return m_pos != o.m_pos; }
        bool operator==(const const_iterator& o) const { return m_pos == o.m_pos; }
    private:
        POSITION m_pos;
    };
    const_iterator begin() const { return const_iterator(m_pHead); }
    const_iterator end() const { return const_iterator(nullptr); }

private:
    void Link(Node* pNode)
    {
        (pNode->pPrev ? pNode->pPrev->pNext : m_pHead) = pNode;
        (pNode->pNext ? pNode->pNext->pPrev : m_pTail) = pNode;
        ++m_nCount;
    }

    Node* m_pHead = nullptr;
    Node* m_pTail = nullptr;
    std::size_t m_nCount = 0;
};
