#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "engine/scene/Singleton.h"

namespace gm {

// A record that is kept in a save file.
class ISaveData : public Tracked {
public:
    virtual nlohmann::ordered_json GetData() = 0;
    // The text is empty when nothing is stored.
    virtual void SetData(const std::string& json) = 0;
    virtual void RegisterSaveData() = 0;
};

// Keeps named records in two files of the data folder, scrambled with the device's id.
// Each file has its previous version beside it, under the same name with "_" in front.
class SaveGameManager : public Singleton<SaveGameManager> {
public:
    static inline const std::string MANDATORY_SAVE_NAME = "buhjplntqfcqpsftzgjyywaibdb";
    static inline const std::string OPTIONAL_SAVE_NAME = "yhnwkeggeyeporqjqwrzcbmpy";

    void RegisterMandatoryData(const std::string& name, ISaveData& record) { Register(mMandatory, name, record); }
    void RegisterOptionalData(const std::string& name, ISaveData& record) { Register(mOptional, name, record); }
    void Save(bool mandatory = true, bool optional = true) const;
    void Load(bool mandatory = true, bool optional = true) const;
    // Deletes both files with their backups, and forgets the records.
    void DeleteAll();

    static bool SaveToFile(const std::string& name, std::string bytes, bool hasBackup);
    // The file, else its backup.
    static std::optional<std::string> LoadFromFile(const std::string& name);
    static bool SaveToMandatoryFile(std::string bytes) {
        return SaveToFile(MANDATORY_SAVE_NAME, std::move(bytes), true);
    }
    static std::optional<std::string> LoadMandatoryFile() { return LoadFromFile(MANDATORY_SAVE_NAME); }
    static bool DeleteSave(const std::string& name);

    // Applying it twice gives the bytes back. The key is the device's id unless one is given.
    static void SimpleEncrypt(std::string& bytes);
    static void SimpleEncrypt(std::string& bytes, std::string_view key);
    static std::string StringToEncryptBase64(std::string text);
    // Empty for a text that is not Base64.
    static std::string EncryptBase64ToString(const std::string& base64);

private:
    using SaveGameDictionary = std::vector<std::pair<std::string, Ref<ISaveData>>>;

    static void Register(SaveGameDictionary& records, const std::string& name, ISaveData& record);
    static void SavePart(const SaveGameDictionary& records, const std::string& file);
    static void LoadPart(const SaveGameDictionary& records, const std::string& file);

    SaveGameDictionary mMandatory, mOptional;
};

}  // namespace gm
