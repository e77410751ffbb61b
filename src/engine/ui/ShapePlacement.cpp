#include "engine/base/Log.h"
#include "engine/data/Fields.h"
#include "engine/scene/Screen.h"
#include "engine/ui/LayoutGroup.h"

namespace gm {

// Gives its node another position, scale, size, visibility or row gap on a tablet or on a tall phone. What the template
// gives is the wide screen's. The window can change shape while the game runs, and a pooled screen sleeps through such
// changes, so the placement follows the shape as the canvas changes and as it wakes, whenever the shape differs from
// the one last placed for: it undoes what it did for the old shape and does what the new one asks, leaving alone
// whatever else has moved the node meanwhile.
class ShapePlacement : public Component {
public:
    void Describe(Fields& f) override {
        f("tabletAt", tabletAt_);
        f("tabletScale", tabletScale_);
        f("tabletSize", tabletSize_);
        f("tabletGap", tabletGap_);
        f("tallAt", tallAt_);
        f("tallSize", tallSize_);
        f("tabletShown", shown_[Tablet]);
        f("tallShown", shown_[Tall]);
    }

private:
    using Shape = ThisPlatform::Shape;
    static constexpr int Wide = 0, Tall = 1, Tablet = 2;

    void Created() override {
        wideAt_ = node->position;
        wideSize_ = node->size;
        if (tabletGap_) row_ = node->Get<LayoutGroup>();
        if (tabletGap_ && !row_) Log::Error("\"{}\" has a tabletGap but is no row, column or grid", node->name);
        if (row_) wideGap_ = row_->Gap();
        Follow();
    }
    void Enabled() override { Follow(); }
    void Reshaped() override { Follow(); }

    void Follow() {
        const Shape shape = ThisPlatform::Current();
        if (shape == placedFor_) return;
        const int from = static_cast<int>(placedFor_), to = static_cast<int>(shape);
        node->position += At(to) - At(from);
        node->scale *= ScaleOf(to) / ScaleOf(from);
        node->size += SizeOf(to) - SizeOf(from);
        if (row_) row_->SetGap(to == Tablet ? *tabletGap_ : wideGap_);
        if (shown_[to] != shown_[from]) Show(shown_[to]);
        placedFor_ = shape;
    }

    Vec2 At(int shape) const {
        const std::optional<Vec2>& at = shape == Tablet ? tabletAt_ : shape == Tall ? tallAt_ : std::nullopt;
        return at.value_or(wideAt_);
    }
    float ScaleOf(int shape) const { return shape == Tablet ? tabletScale_ : 1; }
    Vec2 SizeOf(int shape) const {
        const std::optional<Vec2>& size = shape == Tablet ? tabletSize_ : shape == Tall ? tallSize_ : std::nullopt;
        return size.value_or(wideSize_);
    }

    // Hides the node's own pictures and texts, not its children, and shows again only what it hid.
    void Show(bool shown) {
        if (!shown) {
            for (const auto& component : node->Components())
                if (component.get() != this && component->IsEnabled()) {
                    component->SetEnabled(false);
                    hidden_.emplace_back(component.get());
                }
            return;
        }
        for (const Ref<Component> component : hidden_)
            if (component) component->SetEnabled(true);
        hidden_.clear();
    }

    std::optional<Vec2> tabletAt_, tallAt_, tabletSize_, tallSize_, tabletGap_;
    Vec2 wideAt_{}, wideSize_{}, wideGap_{};
    Ref<LayoutGroup> row_;
    float tabletScale_ = 1;
    bool shown_[3] = {true, true, true};
    Shape placedFor_ = Shape::Wide;
    std::vector<Ref<Component>> hidden_;
};

GM_COMPONENT(ShapePlacement);

}  // namespace gm
