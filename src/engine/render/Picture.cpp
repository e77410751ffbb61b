/*
 * Reads the JSON indexes of baked atlases into one shared catalogue and finds pictures in it by
 * name. The catalogue is built at the first lookup or added folder, starting with the default
 * folder. Handles point straight at its records, which are never removed.
 */
#include "engine/render/Picture.h"

#include <deque>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"

namespace gm {
namespace {

using nlohmann::json;

Vec2 PairAt(const json& numbers, int first = 0) {
    return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

// The indexes of all baked atlases.
struct Catalogue {
    // Records point at pages and handles at records, so both containers must keep their elements
    // in place as they grow; a vector would not.
    std::deque<AtlasPage> pages;
    std::map<std::string, Picture::Record, std::less<>> records;

    static Catalogue& I() {
        static Catalogue catalogue;
        return catalogue;
    }

    Catalogue() { AddFolder(""); }

    void AddFolder(const std::string& prefix) {
        for (const std::string& path : Assets::List(prefix + "pictures", ".json")) {
            try {
                Add(json::parse(Assets::Read(path).value_or("")), prefix);
            } catch (const json::exception& error) {
                // A bad index does not stop the others, but what it added before the error stays.
                Log::Error("{}: {}", path, error.what());
            }
        }
    }

    void Add(const json& atlas, const std::string& prefix) {
        // Page numbers count from zero within each index: with 3 pages already held, its page 1 is
        // pages[4].
        const size_t firstPage = pages.size();
        for (const json& page : atlas.at("pages"))
            pages.push_back({prefix + page.at("file").get<std::string>(), PairAt(page.at("size"))});
        for (const auto& [name, entry] : atlas.at("pictures").items()) {
            const AtlasPage& page = pages.at(firstPage + entry.at("page").get<size_t>());
            // The first picture of a name wins.
            if (!records.emplace(name, Read(name, entry, page)).second)
                Log::Error("{}: there is another picture named '{}'", page.file, name);
        }
    }

    static Picture::Record Read(const std::string& name, const json& entry, const AtlasPage& page) {
        // Ink holds two corners, but pixels a corner and a size: 10, 20, 30, 40 spans (10, 20) to
        // (40, 60).
        const json &ink = entry.at("ink"), &pixels = entry.at("pixels");
        Picture::Record record{.name = name,
                               .size = PairAt(entry.at("size")),
                               .pivot = PairAt(entry.at("pivot")),
                               .page = &page,
                               .ink = {PairAt(ink), PairAt(ink, 2)},
                               .pixels = {PairAt(pixels), PairAt(pixels) + PairAt(pixels, 2)},
                               .opaque = entry.contains("opaque")};
        if (const auto slice = entry.find("slice"); slice != entry.end())
            record.slice = {slice->at(0), slice->at(1), slice->at(2), slice->at(3)};
        return record;
    }
};

}  // namespace

// Stands behind every empty handle, so measures can be asked without a check and give a size of
// zero.
const Picture::Record Picture::None;

Picture Picture::Find(std::string_view name) {
    const Catalogue& catalogue = Catalogue::I();
    const auto found = catalogue.records.find(name);
    return Picture(found == catalogue.records.end() ? nullptr : &found->second);
}

void Pictures::AddFolder(const std::string& bakedFolder) { Catalogue::I().AddFolder(bakedFolder + '/'); }

bool Parse(std::string_view text, Picture& picture) {
    picture = Picture::Find(text);
    return picture || text.empty();
}

}  // namespace gm
