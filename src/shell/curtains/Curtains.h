#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Singleton.h"

namespace gm {

class Image;
class Text;

// A cover over the whole screen that fades in and out, on unscaled time, and is inactive while idle.
class Curtain : public Component {
public:
    void Describe(Fields& f) override;

protected:
    void Close(Callback whenCovered);
    // Does nothing while the curtain is still closing: what it closes for has yet to happen. The fade waits, though not
    // for ever, for the pictures behind that are still loading.
    void Open(Callback whenClear = {});

private:
    // A new screen's or scene's pictures take several frames' time to load, which would make the fades and the
    // progress stutter. So while any curtain covers the screen, each frame loads only a few of them. The curtain's
    // own pictures load as it starts to close, all at once.
    void Cover(bool covering);
    void Disabled() override { Cover(false); }
    Routine Reveal(Callback whenClear);

    static inline int curtainsCovering_ = 0;
    bool covering_ = false;
    float fadeSeconds_ = 0.3f, longestWaitSeconds_ = 1;
    Job closing_, opening_;
};

// A curtain behind which a scene loads, with the progress on show.
class SceneCurtain : public Curtain {
public:
    void Describe(Fields& f) override;

protected:
    void CloseAndLoad(int sceneIndex, Callback whenLoading);

private:
    Routine Load(int sceneIndex);
    void ShowPercent(int percent);
    void Localize();

    Ref<Text> progressTx, textLoading;
    Ref<Image> imgProgress;
};

class LoadBattle : public SceneCurtain {
public:
    // The callback runs when the curtain has closed and the battle scene has begun to load.
    void EnterBattle(Callback callback = {});
    void HideLoadBattle() { Open(); }
};

class LoadMainMenu : public SceneCurtain {
public:
    // The curtain opens by itself on the tutorial scene; on any other it waits to be hidden.
    void ShowBackground(int sceneIndex) { CloseAndLoad(sceneIndex, {}); }
    void HideBackground() { Open(); }
};

// The light curtain between menu screens.
class LoadUIView : public Curtain {
public:
    void StartoadView(Callback callback) { Close(std::move(callback)); }
    void EndLoadView(Callback callback = {}) { Open(std::move(callback)); }
};

// Holds the three curtains across scene loads.
class GlobalGUI : public SingletonMono<GlobalGUI> {
public:
    Ref<LoadBattle> loadBattle;
    Ref<LoadMainMenu> loadMainMenu;
    Ref<LoadUIView> loadUIView;

    void Describe(Fields& f) override;
    bool IsAnyCurtainUp() const;
};

}  // namespace gm
