#pragma once

#include <memory>

namespace gm {

class CurrentUser;

// Keeps the profile in the preferences, as a text and its checksum.
namespace UserUtils {

void WriteProfileOnDevice(CurrentUser& user);
// A profile that is missing, damaged or altered gives a new one.
std::unique_ptr<CurrentUser> ReadProfileFromDevice();
void RemoveProfileFromDevice();

}  // namespace UserUtils
}  // namespace gm
