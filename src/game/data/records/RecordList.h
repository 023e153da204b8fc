#pragma once

#include "game/data/records/Fields.h"

#include <algorithm>
#include <vector>

namespace tide::records {

/// What the reader needs of a list, whatever its elements.
class AnyRecordList : public SavedRecord {
public:
    [[nodiscard]] bool IsList() const final { return true; }

    /// Makes room for `count` elements, which `ListFields` then shows in order.
    virtual void PrepareForReading(std::size_t count) = 0;

protected:
    /// Throws unless the `count` elements from `index` on lie within `size`.
    static void CheckRange(int index, int count, int size);
    /// Throws for null.
    static SavedRecord& RequireRecord(SavedRecord* record);
};

/// An ordered list of records (held by `std::shared_ptr`, never null), numbers or texts. It is marked dirty
/// after an element joins and before one leaves; a removed record keeps reporting to it.
template <class T> class RecordList final : public Record<RecordList<T>, AnyRecordList> {
    static constexpr bool HOLDS_RECORDS = !std::is_same_v<T, int> && !std::is_same_v<T, std::string>;

public:
    using Element = std::conditional_t<HOLDS_RECORDS, std::shared_ptr<T>, T>;

    [[nodiscard]] int GetCount() const { return static_cast<int>(_elements.size()); }
    [[nodiscard]] bool IsEmpty() const { return _elements.empty(); }
    [[nodiscard]] bool Contains(const Element& element) const {
        return std::find(begin(), end(), element) != end();
    }
    const Element& operator[](int index) const { return _elements.at(static_cast<std::size_t>(index)); }

    [[nodiscard]] auto begin() const { return _elements.begin(); }
    [[nodiscard]] auto end() const { return _elements.end(); }

    /// A copy to walk while the list may change.
    [[nodiscard]] std::vector<Element> ToVector() const { return _elements; }

    /// The index of the first match from `start` on, or -1. The predicate is given a `T&`.
    template <class Predicate> [[nodiscard]] int FindIndex(int start, Predicate matches) const {
        for (int index = start; index < GetCount(); ++index) {
            if (matches(Unwrap((*this)[index]))) {
                return index;
            }
        }
        return -1;
    }
    template <class Predicate> [[nodiscard]] int FindIndex(Predicate matches) const {
        return FindIndex(0, matches);
    }

    template <class Predicate> [[nodiscard]] bool Any(Predicate matches) const {
        return FindIndex(matches) >= 0;
    }

    /// The first record that matches, or null.
    template <class Predicate> [[nodiscard]] Element Find(Predicate matches) const requires HOLDS_RECORDS {
        const int index = FindIndex(matches);
        return index < 0 ? nullptr : (*this)[index];
    }

    void Add(Element element) {
        Admit(element);
        _elements.push_back(std::move(element));
        this->SetDirty();
    }

    void Set(int index, Element element) {
        this->CheckRange(index, 1, GetCount());
        Admit(element);
        _elements[static_cast<std::size_t>(index)] = std::move(element);
        this->SetDirty();
    }

    bool Remove(Element element) {
        this->SetDirty();
        const auto found = std::find(begin(), end(), element);
        if (found == end()) {
            return false;
        }
        _elements.erase(found);
        return true;
    }

    void RemoveAt(int index) { RemoveRange(index, 1); }

    void RemoveRange(int index, int count) {
        this->SetDirty();
        this->CheckRange(index, count, GetCount());
        _elements.erase(begin() + index, begin() + index + count);
    }

    /// From the last element to the first. Marks nothing when none matches.
    template <class Predicate> void RemoveAll(Predicate matches) {
        for (int index = GetCount() - 1; index >= 0; --index) {
            if (matches(Unwrap((*this)[index]))) {
                RemoveAt(index);
            }
        }
    }

    /// Drops records from the end, or appends new ones. Marks nothing when the count is already right.
    void Resize(int count) requires HOLDS_RECORDS {
        if (GetCount() > count) {
            RemoveRange(count, GetCount() - count);
        }
        while (GetCount() < count) {
            Add(T::Instantiate());
        }
    }

    void Clear() {
        this->SetDirty();
        _elements.clear();
    }

    void ListFields(FieldVisitor& field) override {
        for (Element& element : _elements) {
            if constexpr (HOLDS_RECORDS) {
                Child<T> child;
                child.Reset(element);
                field({}, child);
                element = std::static_pointer_cast<T>(child.GetShared());
            } else {
                field({}, element);
            }
        }
    }

    void PrepareForReading(std::size_t count) override { _elements.assign(count, {}); }

private:
    static decltype(auto) Unwrap(const Element& element) {
        if constexpr (HOLDS_RECORDS) {
            return *element;
        } else {
            return element;
        }
    }

    void Admit([[maybe_unused]] const Element& element) {
        if constexpr (HOLDS_RECORDS) {
            this->Follow(this->RequireRecord(element.get()));
        }
    }

    std::vector<Element> _elements;
};

} // namespace tide::records
