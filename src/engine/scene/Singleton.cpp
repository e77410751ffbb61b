/*
 * Demangles a type's name and strips its namespace.
 */
#include "engine/scene/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>

namespace gm {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> spelled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = spelled ? spelled.get() : type.name();
    // Without a colon, npos + 1 wraps to 0 and the whole name is kept.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace gm
