/*
 * Runs a stored, one-time guide over a screen. OnShow starts it when its flag is due, and each
 * OnNextTutorial then runs a routine that puts the last element back, waits, and moves the next
 * one into the overlay's container. lifted_ records where that element came from, so that Restore
 * can undo the step at any moment. When the steps run out, the overlay hides itself, and Disabled
 * undoes whatever is still in progress.
 */
#include "shell/guide/TutorialView1.h"

#include "core/player/StoredInt.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"

namespace gm {
namespace {

constexpr int Due = 1, Done = 2;
constexpr float ShortestDelay = 0.1f;

}  // namespace

void TutorialView1::Describe(Fields& f) {
    f("viewname", viewname);
    f("tfShowTuts", tfShowTuts);
    f("objMessages", objMessages);
    f("tfhands", tfhands);
    f("tfParent", tfParent);
    f.Optional("layouts", layouts);
    f("timeDelay", timeDelay);
    f("isHandChild", isHandChild);
    f.Handler("NextTutorial", this, &TutorialView1::Advance);
    imgRoot = node->Get<Image>();
    // One step number indexes all three lists, so their lengths must agree.
    if (objMessages.size() != tfShowTuts.size() || tfhands.size() != tfShowTuts.size())
        f.Fail("an overlay needs one step for each of its elements");
}

void TutorialView1::OnShow() {
    if (StoredInt{viewname}.Get() != Due) return SetActive(false);
    if (isTutorialRunning) return;
    SetActive(true);
    // If the node is still not live, the flag stays due and a later OnShow can try again.
    if (!IsLive()) return SetActive(false);
    NextTutorial();
    isTutorialRunning = true;
    // The first element is lifted only after a delay of at least 0.1 s, so the layouts are already
    // off by then.
    EnableLayouts(false);
}

void TutorialView1::OnShowTutIndex0(Node& holder) {
    if (holder.ChildCount() > 0) tfShowTuts.front() = &holder.Child(0);
}

void TutorialView1::Advance() {
    if (isTutorialRunning) OnNextTutorial();
}

float TutorialView1::GetTimeDelay() const {
    // With delays {0.5, 0}, step 0 waits 0.5 s, step 1 is raised to 0.1 s, and step 2, which has
    // no entry, also waits 0.1 s.
    return idTutorial < std::ssize(timeDelay) ? std::max(ShortestDelay, timeDelay[idTutorial]) : ShortestDelay;
}

void TutorialView1::OnTutorialComplete() {
    StoredInt{viewname}.Set(Done);
    SetActive(false);
}

void TutorialView1::Enabled() { OnNextTutorial.Add(this, &TutorialView1::NextTutorial); }

// The screen may leave in the middle of a step. It must come back whole, and without the dark layer.
void TutorialView1::Disabled() {
    OnNextTutorial.Remove(this);
    isTutorialRunning = false;
    Restore();
    // Only after Restore, so that the layouts find their elements back in place.
    EnableLayouts(true);
    SetActive(false);
}

Routine TutorialView1::IENextTutorial() {
    Restore();
    imgRoot->SetEnabled(false);
    co_await Seconds{GetTimeDelay()};
    imgRoot->SetEnabled(true);
    // Stored once the delay is over: a screen left during the first wait keeps its guide due, one
    // left later does not.
    StoredInt{viewname}.Set(Done);
    // Lift overwrites lifted_, so an element that another run lifted during the wait must go back
    // first.
    Restore();
    // With two elements, the runs take steps 0 and 1, and the third finds step 2 and completes. A
    // null element ends the guide too.
    const int step = idTutorial++;
    if (step < std::ssize(tfShowTuts) && tfShowTuts[step]) {
        Lift(step);
    } else {
        OnTutorialComplete();
    }
}

void TutorialView1::Lift(int step) {
    const Ref<Node> element = tfShowTuts[step];
    // Parent and index must be read before SetParent changes them.
    lifted_ = {step, element, element->Parent(), element->SiblingIndex()};
    FollowParent();
    element->SetParent(tfParent.Get());
    objMessages[step]->SetActive(true);
    if (!isHandChild) return;
    tfhands[step]->SetParent(element.Get());
    tfhands[step]->position.x = 0;
}

void TutorialView1::Restore() {
    // Emptying the record makes a second call harmless: it finds no parent and returns.
    const auto [step, element, parent, siblingIndex] = std::exchange(lifted_, {});
    if (!parent || !objMessages[step]) return;
    if (isHandChild && tfhands[step]) tfhands[step]->SetParent(objMessages[step].Get());
    objMessages[step]->SetActive(false);
    if (!element) return;
    element->SetParent(parent.Get());
    element->SetSiblingIndex(siblingIndex);
}

// The container takes the place and shape of the element's own parent, so that the element needs no conversion and
// keeps moving with a panel that is still sliding in.
void TutorialView1::FollowParent() {
    if (!lifted_.parent) return;
    // The old parent's transform as seen from the overlay. The lengths of its two axes are the
    // scale.
    const Affine placement = node->LocalToWorld().Inverse() * lifted_.parent->LocalToWorld();
    tfParent->position = placement.origin;
    tfParent->rotation = AngleOf(placement.x);
    tfParent->scale = {glm::length(placement.x), glm::length(placement.y)};
    tfParent->size = lifted_.parent->RectSize();
    tfParent->pivot = lifted_.parent->pivot;
}

void TutorialView1::EnableLayouts(bool enabled) {
    for (const Ref<LayoutGroup> layout : layouts) {
        if (!layout) continue;
        // Arranged one last time, so that the elements freeze in their final places and do not
        // close up when one is taken out.
        if (!enabled) layout->Arrange();
        layout->SetEnabled(enabled);
    }
}

GM_COMPONENT(TutorialView1);

}  // namespace gm
