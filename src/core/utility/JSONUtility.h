#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

// A forgiving JSON reader and a compact, ASCII-only writer.
namespace gm::JSONUtility {

// Never fails: a broken object, array or escape reads as null, and a broken number as 0.
// Stray commas, and whatever follows the first value, are ignored.
nlohmann::ordered_json Deserialize(std::string_view text);
std::string Serialize(const nlohmann::ordered_json& value);

}  // namespace gm::JSONUtility
