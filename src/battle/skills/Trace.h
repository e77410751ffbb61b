#pragma once

#include "engine/scene/Template.h"

// A trace is an effect that reaches from its root to its child "endPoint": the look of a beam, without its rules.
namespace gm {

class BaseCharacter;

// Null for an empty template.
Node* SpawnTrace(BaseCharacter& fighter, const Template& trace, Vec2 from, Vec2 to);
void AimTrace(Node& trace, Vec2 to);

}  // namespace gm
