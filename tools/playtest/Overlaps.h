#pragma once

#include <string>
#include <vector>

// Lettering that runs into other lettering or into a picture.
namespace gm::playtest {

// Each visible text against the other visible texts and pictures of the same screen, dialog or panel. A picture that
// the text stands on, or one that holds it whole, is its ground and no fault; any other that lies across its
// letters is, whichever of the two is drawn first.
std::vector<std::string> OverlapFaults();

}  // namespace gm::playtest
