#pragma once

#include <stdexcept>
#include <vector>

namespace gm {

// The rows of a data table. Most callers address a row by its position; the searches go by the field Key.
template <class T, auto Key>
struct BNDataTable {
    std::vector<T> records;

    int Count() const { return static_cast<int>(records.size()); }

    // The first row with that key, or null.
    const T* GetRecord(const auto& value) const {
        const int position = NormalSearch(0, Count(), value);
        return position < 0 ? nullptr : &records[position];
    }

    // Every row with that key, in a table sorted by key: those before the first hit nearest first, then the rest.
    std::vector<const T*> GetRecords(const auto& value) const {
        std::vector<const T*> found;
        const int hit = BinarySearch(0, Count(), value);
        if (hit < 0) return found;
        for (int i = hit - 1; i >= 0 && records[i].*Key == value; --i) found.push_back(&records[i]);
        for (int i = hit; i < Count() && records[i].*Key == value; ++i) found.push_back(&records[i]);
        return found;
    }

    // The first position with that key from index up to length, or -1.
    int NormalSearch(int index, int length, const auto& value) const {
        CheckRange(index, length);
        for (int i = index; i < length; ++i)
            if (records[i].*Key == value) return i;
        return -1;
    }

    // A position with that key, or the complement of the position where it would belong.
    int BinarySearch(int index, int length, const auto& value) const {
        CheckRange(index, length);
        int low = index, high = index + length - 1;
        while (low <= high) {
            const int middle = low + (high - low) / 2;
            if (records[middle].*Key == value) return middle;
            if (records[middle].*Key < value) {
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        return ~low;
    }

    void Describe(auto& f) { f("records", records); }

private:
    void CheckRange(int index, int length) const {
        if (index < 0) throw std::out_of_range("index is less than the lower bound of array.");
        if (length < 0) throw std::out_of_range("Value has to be >= 0.");
        if (length > Count() - index)
            throw std::out_of_range("index and length do not specify a valid range in array.");
    }
};

}  // namespace gm
