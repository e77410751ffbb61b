/*
 * Turns asset text into Element trees, by way of pugixml for XML and nlohmann::json for JSON. Both
 * readers work from the top down and give each element its place before its children, so later
 * errors can point into the file. A syntax error is logged and gives no element. The attribute
 * methods at the end keep names unique when values are put in through Set.
 */
#include "engine/data/Element.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"

namespace gm {
namespace {

using Json = nlohmann::ordered_json;

class XmlReader {
public:
    // Path and text are held by reference and must outlive the reader.
    XmlReader(const std::string& path, const std::string& text) : path_(path), text_(text) {}

    std::optional<Element> Read() {
        pugi::xml_document document;
        const auto result = document.load_buffer(text_.data(), text_.size());
        if (result) return Convert(document.document_element());
        Log::Error("{}: {}", PlaceOf(result.offset), result.description());
        return std::nullopt;
    }

private:
    // Offsets come in rising order, so the lines are counted once.
    std::string PlaceOf(ptrdiff_t offset) {
        offset = std::clamp(offset, counted_, std::ssize(text_));
        line_ += std::count(text_.begin() + counted_, text_.begin() + offset, '\n');
        counted_ = offset;
        return fmt::format("{}:{}", path_, line_);
    }

    Element Convert(pugi::xml_node xml) {
        Element element{xml.name(), PlaceOf(xml.offset_debug())};
        // Set replaces, so of two attributes with the same name the later one stays.
        for (const auto attribute : xml.attributes()) element.Set(attribute.name(), attribute.value());
        // Text and comments between the elements are dropped.
        for (const auto child : xml.children())
            if (child.type() == pugi::node_element) element.children.push_back(Convert(child));
        return element;
    }

    const std::string &path_, &text_;
    ptrdiff_t counted_ = 0, line_ = 1;
};

std::string AsText(const Json& value, char separator) {
    if (value.is_string()) return value.get<std::string>();
    if (!value.is_array()) return value.dump();
    std::string text;
    // A separator follows the last item too, and nested arrays are parted by spaces: [[1,2],[3,4]]
    // with '|' becomes "1 2 |3 4 |".
    for (const Json& item : value) text += AsText(item, ' ') + separator;
    return text;
}

Element Convert(const Json& object, const std::string& tag, const std::string& place) {
    Element element{.tag = tag, .place = place, .fromJson = true};
    for (const auto& [key, value] : object.items()) {
        std::string inner = place + '/';
        inner += key;
        if (value.is_object()) {
            element.children.push_back(Convert(value, key, inner));
        } else if (value.is_array() && !value.empty() && value.front().is_object()) {
            // The first item decides for the whole array. Its items become siblings with the same
            // tag, told apart by places such as "a.json:/records/0".
            for (size_t i = 0; i < value.size(); ++i)
                element.children.push_back(Convert(value[i], key, fmt::format("{}/{}", inner, i)));
        } else if (!value.is_null()) {
            // A null member leaves no attribute, as if it had not been written. An empty array
            // does leave one, with empty text.
            element.attributes.push_back({key, AsText(value, '|')});
        }
    }
    return element;
}

std::optional<Element> ReadJson(const std::string& path, const std::string& text) {
    try {
        Json json = Json::parse(text);
        // The conversion needs named members, so a bare array is wrapped: [{"id":1}] becomes a
        // root with one child "records" whose id is "1".
        if (json.is_array()) json = Json{{"records", std::move(json)}};
        return Convert(json, "root", path + ':');
    } catch (const Json::exception& error) {
        Log::Error("{}: {}", path, error.what());
        return std::nullopt;
    }
}

}  // namespace

// The pointer leads into the attribute list, so a later Set or Take on this element may invalidate
// it.
const std::string* Element::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

void Element::Set(std::string_view name, std::string value) {
    // The old attribute goes first and the new one is added at the end. The name must not be a
    // view into this element's own attribute, which is erased here before the name is copied.
    Take(name);
    attributes.push_back({std::string(name), std::move(value)});
}

std::optional<std::string> Element::Take(std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) return std::nullopt;
    std::string value = std::move(found->value);
    attributes.erase(found);
    return value;
}

std::optional<Element> ReadElement(const std::string& path) {
    const auto text = Assets::Read(path);
    if (text) return path.ends_with(".json") ? ReadJson(path, *text) : XmlReader(path, *text).Read();
    Log::Error("{}: there is no such file among the assets", path);
    return std::nullopt;
}

}  // namespace gm
