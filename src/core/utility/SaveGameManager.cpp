/*
 * Writes the registered records to two files and hands them back their data. Saving turns each
 * record into JSON text, gathers names and texts in two parallel arrays, scrambles the result and
 * swaps it into place; loading takes the same path backwards. Records must be registered before
 * either call, since both walk the registered lists. The device id is the scrambling key, so it
 * has to be the same for saving and loading.
 */
#include "core/utility/SaveGameManager.h"

#include <resolv.h>

#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

#include "core/utility/Utf16.h"
#include "core/utility/Utils.h"
#include "engine/base/Log.h"
#include "engine/services/Platform.h"
#include "engine/storage/DataFolder.h"

namespace gm {
namespace {

using Json = nlohmann::ordered_json;
using LoadGameDictionary = std::map<std::string, std::string>;

const DataFolder& Files() { return Platform::I().Files(); }
std::string BackupOf(const std::string& name) { return "_" + name; }

// Pairs the arrays by index: keys ["a"] with values ["1"] give a -> 1. Text that does not parse, a
// missing array or too few values give an empty map, without the pairs read so far.
LoadGameDictionary ParseDictionary(const std::string& text) try {
    const Json json = Json::parse(text);
    LoadGameDictionary texts;
    for (size_t i = 0; i < json.at("_keys").size(); ++i) json.at("_values").at(i).get_to(texts[json.at("_keys").at(i)]);
    return texts;
} catch (const Json::exception&) {
    return {};
}

}  // namespace

// A name that is registered again has its record replaced in place, so names stay unique and keep
// their order.
void SaveGameManager::Register(SaveGameDictionary& records, const std::string& name, ISaveData& record) {
    auto entry = std::ranges::find(records, name, &SaveGameDictionary::value_type::first);
    (entry == records.end() ? records.emplace_back() : *entry) = {name, &record};
}

void SaveGameManager::Save(bool mandatory, bool optional) const {
    if (mandatory) SavePart(mMandatory, MANDATORY_SAVE_NAME);
    if (optional) SavePart(mOptional, OPTIONAL_SAVE_NAME);
}

// An exception from a record or from dump() skips the write, so the file on the disk stays
// untouched.
void SaveGameManager::SavePart(const SaveGameDictionary& records, const std::string& file) try {
    Json dictionary;
    for (const auto& [name, record] : records) {
        // The file is built anew from the live records, so a name whose record is gone drops out
        // of it.
        if (!record) continue;
        dictionary["_keys"].push_back(name);
        // Stored as a string within the JSON, so that loading can pass the text to SetData() as it
        // is.
        dictionary["_values"].push_back(record->GetData().dump());
    }
    // Without a live record nothing is written, and the existing file stays.
    if (!dictionary.empty()) SaveToFile(file, dictionary.dump(), true);
} catch (const std::exception& error) {
    Log::Warning("{} is left as it was: {}", file, error.what());
}

void SaveGameManager::Load(bool mandatory, bool optional) const {
    if (mandatory) LoadPart(mMandatory, MANDATORY_SAVE_NAME);
    if (optional) LoadPart(mOptional, OPTIONAL_SAVE_NAME);
}

void SaveGameManager::LoadPart(const SaveGameDictionary& records, const std::string& file) {
    const auto bytes = LoadFromFile(file);
    const LoadGameDictionary texts = bytes ? ParseDictionary(*bytes) : LoadGameDictionary{};
    // Runs even when no file could be read, so each live record gets its SetData() call.
    for (const auto& [name, record] : records)
        if (record) record->SetData(Utils::Get(texts, name));
}

void SaveGameManager::DeleteAll() {
    DeleteSave(MANDATORY_SAVE_NAME);
    DeleteSave(OPTIONAL_SAVE_NAME);
    mMandatory.clear();
    mOptional.clear();
}

bool SaveGameManager::SaveToFile(const std::string& name, std::string bytes, bool hasBackup) {
    SimpleEncrypt(bytes);
    // The new content is whole on the disk before the old file is touched.
    const std::string successor = name + ".next";
    // Each step runs only if the one before succeeded. Between the two renames there is no file
    // under the name itself, but the backup already holds the old content, and LoadFromFile()
    // finds it there.
    const bool saved = Files().Write(successor, bytes) &&
                       (!hasBackup || !Files().Exists(name) || Files().Rename(name, BackupOf(name))) &&
                       Files().Rename(successor, name);
    if (!saved) Log::Error("{} cannot be written: {}", Files().PathOf(name), std::strerror(errno));
    return saved;
}

std::optional<std::string> SaveGameManager::LoadFromFile(const std::string& name) {
    // The backup is tried when the file is absent or cannot be read.
    for (const std::string& file : {name, BackupOf(name)}) {
        if (!Files().Exists(file)) continue;
        if (auto bytes = Files().Read(file)) {
            SimpleEncrypt(*bytes);
            return bytes;
        }
        Log::Error("{} cannot be read: {}", Files().PathOf(file), std::strerror(errno));
    }
    return std::nullopt;
}

bool SaveGameManager::DeleteSave(const std::string& name) {
    const bool deleted = Files().Delete(name) && Files().Delete(BackupOf(name));
    if (!deleted) Log::Error("{} cannot be deleted: {}", Files().PathOf(name), std::strerror(errno));
    return deleted;
}

void SaveGameManager::SimpleEncrypt(std::string& bytes) { SimpleEncrypt(bytes, Platform::I().DeviceId()); }

void SaveGameManager::SimpleEncrypt(std::string& bytes, std::string_view key) {
    // An empty key leaves the bytes as they are; the remainder below would divide by zero.
    if (key.empty()) return;
    // The key repeats along the bytes: with 3 key bytes, byte 4 takes key byte 1. XOR undoes
    // itself: 0x41 with 0x03 gives 0x42, and 0x42 with 0x03 gives 0x41.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
}

std::string SaveGameManager::StringToEncryptBase64(std::string text) {
    SimpleEncrypt(text);
    // Each started group of 3 bytes takes 4 digits, and b64_ntop adds a closing zero: 4 bytes need
    // 2 * 4 + 1 = 9. The resize then cuts the text to the returned length, without the zero.
    std::string base64((text.size() + 2) / 3 * 4 + 1, '\0');
    base64.resize(
        b64_ntop(reinterpret_cast<const unsigned char*>(text.data()), text.size(), base64.data(), base64.size()));
    return base64;
}

std::string SaveGameManager::EncryptBase64ToString(const std::string& base64) {
    // Decoding gives at most 3 bytes for 4 digits, so the length of the input is room enough.
    std::string text(base64.size(), '\0');
    const int length = b64_pton(base64.c_str(), reinterpret_cast<unsigned char*>(text.data()), text.size());
    if (length < 0) Log::Error("\"{}\" is not Base64", base64);
    // A failed decoding returns -1, which becomes length 0 and so an empty result.
    text.resize(std::max(length, 0));
    SimpleEncrypt(text);
    // Whatever does not read as UTF-8 becomes the replacement character.
    return ToUtf8(ToUtf16(text));
}

}  // namespace gm
