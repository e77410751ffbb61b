#pragma once

#include <algorithm>
#include <string_view>

namespace gm::Utils {

// A position-sensitive sum over the text's characters, which shows whether a stored text was edited.
double CheckSum(std::string_view text);

template <class Map>
void Set(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
    map.insert_or_assign(key, std::move(value));
}

// The value under the key, or the type's default when the key is missing.
template <class Map>
typename Map::mapped_type Get(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

bool Contains(const auto& sequence, auto predicate) { return std::ranges::any_of(sequence, predicate); }
void ForEach(auto&& sequence, auto action) { std::ranges::for_each(sequence, action); }
int Count(const auto& collection, auto filter) { return static_cast<int>(std::ranges::count_if(collection, filter)); }

}  // namespace gm::Utils
