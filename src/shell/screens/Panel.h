#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace gm {

// Something that opens over a screen or a fight and takes the input, without being a managed dialog.
class Panel : public Component {
public:
    virtual bool IsOpen() const { return IsLive(); }
};

// What the screen manager knows of the win, lose and revive popups.
class ResultPopup : public Panel {
public:
    // Readies, while it is still hidden, what it will show.
    virtual void Prepare() {}
    // Stores, while it is still hidden, the result it will show; showing it then stores nothing more.
    virtual void Store() {}
    virtual void Show() = 0;
};

// What it knows of the gift calendar, which is made anew for each opening and destroys itself.
class GiftCalendar : public Panel {
public:
    virtual void Show(Callback claimCallback, std::function<void(bool)> onClose) = 0;
};

}  // namespace gm
