/*
 * Draws a progress bar's fill, picture and count from two numbers.
 */
#include "shell/widgets/FragmentBar.h"

#include <fmt/core.h>

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gm {

void FragmentBar::Show(int have, int need) const {
    // Tested first so that 0 of 0 counts as full and never reaches the division. For 3 of 5 the
    // fill is 0.6; for 7 of 5 it stops at 1 while the text reads 7/5.
    const bool full = have >= need;
    img_progressFragment->fillAmount = full ? 1 : static_cast<float>(have) / static_cast<float>(need);
    img_progressFragment->SetPicture(sprite_progress.at(full ? 0 : 1));
    txt_progress->SetText(fmt::format("{}/{}", have, need));
}

void FragmentBar::Describe(Fields& f) {
    f("img_progressFragment", img_progressFragment);
    f("txt_progress", txt_progress);
    f("sprite_progress", sprite_progress);
}

}  // namespace gm
