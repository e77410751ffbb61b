#pragma once

#include "engine/scene/Singleton.h"

namespace gm {

// Shows one of the menu's backdrops behind the screens, for as long as the main scene is loaded.
class UI2DManager : public SingletonMono<UI2DManager> {
public:
    enum class UI2D { MENU, ARCADE, VERSUS, SHOP, SELECTMODE };

    void Describe(Fields& f) override;

    void ShowUI(UI2D ui);
    // Plays the clip "VS" of the backdrop shown last.
    void PlayVS();

private:
    void Created() override;
    void ShowBackdrop();

    std::vector<Ref<Node>> UIList;
    int idUI = 0;
};

}  // namespace gm
