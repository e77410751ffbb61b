#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gm {

// A piece of an XML or JSON file, in the one form that Fields reads.
struct Element {
    struct Attribute {
        std::string name, value;
    };

    std::string tag;
    // The file and the line (or the JSON pointer), for errors.
    std::string place;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    // Set on the children that came from JSON, whose member names may begin with a capital.
    bool fromJson = false;

    const std::string* Find(std::string_view name) const;
    void Set(std::string_view name, std::string value);
    // Removes the attribute and gives its value.
    std::optional<std::string> Take(std::string_view name);
    // An element in lower case is a field of its parent; any other is a node.
    bool IsField() const { return fromJson || (tag.front() >= 'a' && tag.front() <= 'z'); }
};

// Reads an asset by its extension. A missing or broken file is logged with the place of the fault.
// In JSON, plain values and arrays of them become attributes; objects and arrays of them become children.
std::optional<Element> ReadElement(const std::string& path);

}  // namespace gm
