#pragma once

#include <string>

// Preferences that carry a tag beside their value. A value that was edited by hand reads as the default.
// The texts mixed into the tags are the settings under "hashedPreferences".
namespace gm::HashedPreferences {

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
// Values tagged under one id do not read under another.
void SetDeviceID(std::string id);
// As 32 lowercase hexadecimal digits.
std::string Md5(const std::string& text);

}  // namespace gm::HashedPreferences
