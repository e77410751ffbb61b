/*
 * Checks the registry of templates and the tracking of objects made from them. The fixture builds
 * a Content node whose templates are looked up by name or component type; GetItem makes a plain
 * copy, while Emit makes a live one that ILiveContent counts until it is killed or destroyed. The
 * symbols on the same node decide which SDSMask nodes may stay.
 */
#include <gtest/gtest.h>

#include "core/utility/Content.h"
#include "support/Snippets.h"

namespace gm {
namespace {

struct Marble : ILiveContent {
    int initialized = 0;

    void Initialize() override { ++initialized; }
};

GM_COMPONENT(Marble);

class Registry : public testing::Test {
protected:
    // The empty third entry is dropped on loading, so three templates remain.
    Node& registry = BuildSnippet(R"(<Content SDSymbols="X Y">
        <cItems><item><Node name="Plain" /></item></cItems>
        <cItems><item><Marble name="A" /></item></cItems>
        <cItems />
        <cItems><item><Marble name="B" /></item></cItems>
      </Content>)");
};

TEST_F(Registry, FindsAndCopiesTemplatesByNameOrKind) {
    EXPECT_EQ(Content::main()->cItems.size(), 3u);
    EXPECT_EQ(Content::GetTemplate<Marble>()->node, Content::GetTemplate("A"));
    EXPECT_EQ(Content::GetItem<Marble>("B", Vec2(3, 4))->node->position, Vec2(3, 4));
    EXPECT_EQ(Content::GetItem("C"), nullptr);
    // Plain has a template but no live component to return, so the result is null, whereas an
    // unknown name throws.
    EXPECT_EQ(Content::Emit("Plain"), nullptr);
    EXPECT_THROW(Content::Emit("C"), std::invalid_argument);
    // A copy from GetItem is neither a template nor an emitted object, so nothing can be emitted
    // from it.
    EXPECT_THROW(Content::Emit(Content::GetItem<Marble>()), std::invalid_argument);
    EXPECT_EQ(ILiveContent::Count(), 0);

    // The same item listed twice makes Initialize refuse the registry.
    Content::main()->cItems.push_back({Content::main()->cItems.back().item});
    EXPECT_THROW(Content::main()->Initialize(), std::invalid_argument);
    registry.DestroyNow();
    EXPECT_EQ(Content::Emit("A"), nullptr);
}

TEST_F(Registry, TracksLiveObjectsByTheirTemplate) {
    const Marble* model = Content::GetTemplate<Marble>("A");
    Marble* first = Content::Emit<Marble>("A");
    // Emitting from a live object goes back to its template, so first and second count as equal
    // content.
    Marble* second = Content::Emit(first);
    Marble* other = Content::Emit<Marble>("B");
    EXPECT_EQ(second->initialized, 1);
    EXPECT_EQ(ILiveContent::GetAll<Marble>(), (std::vector{first, second, other}));
    EXPECT_TRUE(first->EqualContent(second) && first->EqualContent(model) && model->EqualContent(first));
    EXPECT_FALSE(first->EqualContent(other));

    first->Kill();
    // Killed objects leave the count at once, before their nodes are gone.
    EXPECT_EQ(ILiveContent::Count({}, model), 1);
    const Ref<Marble> survivor = second;
    // Destroyed without Kill, so KillEverything must not stumble over it.
    other->node->DestroyNow();
    ILiveContent::KillEverything();
    RunFrames();
    EXPECT_FALSE(survivor);
}

TEST_F(Registry, AMaskRemovesItsNodeWhenASymbolIsMissing) {
    const Ref<Node> met = &BuildSnippet(R"(<SDSMask requirements="X" />)");
    // All the listed symbols are needed: X is defined, Z is not.
    const Ref<Node> unmet = &BuildSnippet(R"(<SDSMask requirements="X Z" />)");
    RunFrames();
    EXPECT_TRUE(met);
    EXPECT_FALSE(unmet);
}

}  // namespace
}  // namespace gm
