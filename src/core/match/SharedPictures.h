#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace gm {

class Fields;

// The pictures and colours that many screens look up by number.
struct SharedPictures {
    // Portraits, by row of the opponent table.
    std::vector<std::string> spriteChars;
    // By rank grade. The card backgrounds go on with two for currencies and keys.
    std::vector<std::string> spriteRanks, spriteBluprintCardBg;
    std::vector<std::string> spritesBG1, spritesBG1_Locked, spritesBG2, spritesBG2_Locked;
    std::vector<Color> color_Rank;
    // By kind of stone; picture 9 stands for a stone of any kind.
    std::vector<std::string> spritesStone;

    // Once the tables are loaded.
    void LoadPictures();
    void Describe(Fields& f);
};

}  // namespace gm
