#pragma once

#include <string>

#include "engine/scene/World.h"

namespace gm {

// Runs that many frames of a sixtieth of a second.
void RunFrames(int count = 1);

// Builds an instance of a template given as text, which errors name "snippet<number>.xml".
// From then on the test sees no other assets than its snippets and the fonts.
Node& BuildSnippet(const std::string& xml);

// Writes a file among the test's snippets.
void WriteSnippet(const std::string& path, const std::string& content);

}  // namespace gm
