// Opens a screen in place, as a button that a scene wires to it would.
#include <nlohmann/json.hpp>

#include "engine/base/EnumNames.h"
#include "playtest/Arguments.h"
#include "playtest/Registry.h"
#include "shell/screens/ViewManager.h"

namespace gm::playtest {
namespace {

void Open(Arguments& arguments, Json&) {
    const std::string name = arguments.Word("a screen");
    const auto index = EnumFrom<ViewIndex>(name);
    if (!index || *index == ViewIndex::None) Fail("there is no screen {}", name);
    ViewManager::SwitchView(*index);
}

const Command command("open", Open);

}  // namespace
}  // namespace gm::playtest
