#pragma once

#include <map>

namespace gm {

// A map of maps. Indexing makes the inner map; asking for a pair of keys makes nothing.
template <class K1, class K2, class V>
struct MultiKeyDictionary : std::map<K1, std::map<K2, V>> {
    bool ContainsKey(const K1& key1, const K2& key2) const {
        const auto inner = this->find(key1);
        return inner != this->end() && inner->second.contains(key2);
    }
};

}  // namespace gm
