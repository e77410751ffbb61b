/*
 * Builds node trees from XML snippets and records from JSON, then checks the values that arrive in
 * C++ objects and the errors logged for mistakes. Entry and Shop stand in for game types: their
 * Describe() methods tie names in the data to members and handlers. Template tests go through
 * BuildSnippet(), and the record test loads an Entry directly. Error checks rely on the log's
 * count and order, so one mistake must produce exactly one error.
 */
#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/data/Fields.h"
#include "engine/ui/Button.h"
#include "support/Snippets.h"

namespace gm {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The gap before 5 leaves values such as 3 without a name, which the record test uses.
enum class Mood { Calm, VeryCross = 5 };

struct Entry {
    int price = 1;
    Mood mood = Mood::Calm;
    std::vector<Vec2> points;

    void Describe(Fields& f) {
        f("price", price);
        f("mood", mood);
        f("points", points);
    }
};

struct Shop : Component {
    std::vector<Entry> entries;
    Ref<Node> sign;
    std::vector<Ref<Button>> slots;
    int picked = -1;

    void Pick(int slot) { picked = slot; }
    // An element named "entry" adds to entries, while sign and slots are bound to nodes by name.
    // Only slots is marked optional, so a bare Shop is reported for its missing sign.
    void Describe(Fields& f) override {
        f("entry", entries);
        f("sign", sign);
        f.Optional("slots", slots);
        f.Handler("Pick", this, &Shop::Pick);
    }
};
GM_COMPONENT(Shop);

TEST(Template, WidgetsStylesRepeatsAndIncludesExpandAndBind) {
    WriteSnippet("ui/kit/kit.xml", R"(<Library>
        <Style name="big" size="100 50" scale="2"/>
        <Widget name="Frame" title=""><Node style="big"><Node if="${title}" name="sign" tag="${title}"/><Node name="body"><Slot/></Node></Node></Widget>
    </Library>)");
    WriteSnippet("slot.xml", R"(<Button name="slots" at="${x} 0"><Params x="0"/></Button>)");
    // The scale given at the place of use beats the 2 from the style, while the style's size
    // stays: (100, 50) * 3 = (300, 150).
    Node& root = BuildSnippet(R"xml(<Frame component="Shop" title="Wares" scale="3">
        <entry price="7" mood="very-cross" points="1 2 | 3 4"/><entry/>
        <Repeat count="3"><Include template="slot" x="${-5 - i * -10}" tap="Pick(${i})"/></Repeat>
    </Frame>)xml");
    ASSERT_THAT(Log::Errors(), IsEmpty());
    const Shop& shop = *root.Get<Shop>();
    EXPECT_EQ(root.size * root.scale, Vec2(300, 150));
    EXPECT_EQ(shop.sign->tag, "Wares");
    ASSERT_EQ(shop.entries.size(), 2u);
    // "very-cross" in the data matches the enumerator VeryCross.
    EXPECT_EQ(shop.entries[0].mood, Mood::VeryCross);
    EXPECT_EQ(shop.entries[0].points.back(), Vec2(3, 4));
    ASSERT_EQ(shop.slots.size(), 3u);
    // Children written inside the Frame end up where the widget has its Slot, under "body".
    EXPECT_EQ(shop.slots[2]->node->Parent()->name, "body");
    // For i = 2 the expression gives -5 - 2 * -10 = 15, which replaces the default x of 0 in the
    // included file.
    EXPECT_EQ(shop.slots[2]->node->position.x, 15);
    // The button comes from another file, but its handler is found on the Shop at the root and
    // called with the repeat's index.
    shop.slots[2]->TapAction()();
    EXPECT_EQ(shop.picked, 2);
}

TEST(Template, EachMistakeIsReportedWithItsFileAndLine) {
    struct {
        const char *second, *mention;
    } cases[] = {
        {R"(<Node colour="red"/>)", "colour"},
        {R"(<Nodule/>)", "Nodule"},
        {R"(<Button tap="OnNothing"/>)", "OnNothing"},
        {R"(<Node at="left"/>)", "left"},
        {R"(<Node style="plaid"/>)", "plaid"},
        {R"(<Shop/>)", "sign"},
        {R"(<Include template="nowhere"/>)", "nowhere"},
        {R"(<Node at="${y}"/>)", "${y}"},
        {R"(<Animator play="Jig" active="false"/>)", "Jig"},
        {R"(<Button component="Image Button"/>)", "\"Button\" is given twice"},
    };
    // Counts the cases so far. It serves both as the expected number of errors and as the number
    // in the snippet's file name, so a case that logs two errors breaks those after it.
    size_t reported = 0;
    for (auto [second, mention] : cases) {
        BuildSnippet(std::string("<Node>\n") + second + "\n</Node>");
        ASSERT_EQ(Log::Errors().size(), ++reported) << second;
        EXPECT_THAT(Log::Errors().back(),
                    AllOf(HasSubstr(fmt::format("snippet{}.xml:2:", reported)), HasSubstr(mention)));
    }
    WriteSnippet("torn.xml", "<Node>\n\n<Node></Nod>");
    EXPECT_EQ(Template::Find("torn").Instantiate(), nullptr);
    EXPECT_THAT(Log::Errors().back(), HasSubstr("torn.xml:3:"));
}

TEST(Record, TakesItsBaseFirstAndNamesThePlaceOfAnUnknownMember) {
    WriteSnippet("base.xml", R"(<Entry price="5" mood="VeryCross"/>)");
    WriteSnippet("entry.json", R"({"base": "base.xml", "price": 6, "points": [[1, 2]], "prize": 1})");
    // The base supplies price 5 and the mood. The record's own price 6 then wins, and the mood
    // stays because the record does not mention it.
    const auto entry = LoadRecord<Entry>("entry.json");
    EXPECT_EQ(entry->price, 6);
    EXPECT_EQ(NameOf(entry->mood), "VeryCross");
    EXPECT_THAT(entry->points, ElementsAre(Vec2(1, 2)));
    // An unknown member is logged, but the rest of the record is still loaded.
    EXPECT_THAT(Log::Errors(), ElementsAre(AllOf(HasSubstr("entry.json"), HasSubstr("prize"))));
    EXPECT_EQ(NameOf(static_cast<Mood>(3)), "3");
}

}  // namespace
}  // namespace gm
