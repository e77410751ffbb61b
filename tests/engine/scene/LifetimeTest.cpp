/*
 * Builds small node trees, runs the world a few frames at a time and checks when callbacks,
 * routines, delayed calls, tweens, notices, scene loads and pooled instances take effect. The
 * frame counts rest on frames of a sixtieth of a second, so a wait of 0.5 takes 30. Components
 * write to a shared story or count their steps, and a Ref that turns false tells that its object
 * is gone.
 */
#include <gmock/gmock.h>

#include "engine/animation/Tween.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Time.h"
#include "engine/scene/TreeSearch.h"
#include "support/Snippets.h"

namespace gm {
namespace {

using testing::ElementsAre;

// Nothing empties it, so a second test that reads it in the same process would also find the lines
// of the first.
std::vector<std::string> story;

struct Narrator : Component {
    void Tell(const std::string& what) { story.push_back(node->name + ' ' + what); }
    void Created() override { Tell("created"); }
    void Enabled() override { Tell("enabled"); }
    void Started() override { Tell("started"); }
    void Update() override { Tell("update"); }
    void Disabled() override { Tell("disabled"); }
    void Destroyed() override { Tell("destroyed"); }
};
GM_COMPONENT(Narrator);

struct Worker : Component {
    int steps = 0;

    // Counts after the wait, so steps tells how many waits have ended; a wait of 0 still takes a
    // frame.
    Routine Count(int times, float seconds) {
        for (int i = 0; i < times; ++i) {
            co_await Seconds{seconds};
            ++steps;
        }
    }

    Routine CountTwiceThenLeave() {
        Routine inner = Count(2, 0);
        co_await inner;
        // Ends the owner of this very routine: from here on the body may not touch a member.
        node->DestroyNow();
        co_await NextFrame{};
        ADD_FAILURE() << "resumed after its owner was destroyed";
    }
};

Worker& NewWorker() { return Node::Create("worker").Add<Worker>(); }

TEST(Lifetime, ComponentsHearEachStepOnceAndInOrder) {
    const Ref<Node> parent = &BuildSnippet(R"(<Narrator name="a"><Narrator name="b" active="false"/></Narrator>)");
    RunFrames();
    // Destroy takes effect in the next frame: the Ref still holds right after it, and a gets one
    // more update. As b was never enabled, it hears no disabled.
    parent->Destroy();
    EXPECT_TRUE(parent);
    RunFrames();
    EXPECT_FALSE(parent);
    EXPECT_THAT(story, ElementsAre("b created", "a created", "a enabled", "a started", "a update", "a update",
                                   "a disabled", "b destroyed", "a destroyed"));
}

TEST(Lifetime, RoutinesEndOnDeactivationButDelayedCallsAndTweensOnlyOnDestruction) {
    Worker& worker = NewWorker();
    int calls = 0;
    float value = 0;
    worker.Start(worker.Count(9, 0));
    worker.After(0.05f, [&] { ++calls; });
    worker.After(1, [&] { ++calls; });
    Tween::Value(&worker, 0, 60, 1, [&](float now) { value = now; }).With(Ease::Linear);
    RunFrames(2);
    // The call due at 0.05 s falls in this inactive stretch and still runs. The tween goes on too:
    // 10 frames of its 60 bring it to 10, where the owner's end leaves it.
    worker.SetActive(false);
    RunFrames(4);
    worker.SetActive(true);
    RunFrames(4);
    EXPECT_EQ(worker.steps, 2);
    worker.node->DestroyNow();
    RunFrames(100);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(value, 10, 0.01);
}

TEST(Lifetime, ARoutineMayDestroyItsOwner) {
    const Ref<Worker> worker = &NewWorker();
    const Job job = worker->Start(worker->CountTwiceThenLeave());
    RunFrames();
    EXPECT_EQ(worker->steps, 1);
    RunFrames(3);
    EXPECT_FALSE(worker);
    EXPECT_FALSE(job.IsRunning());
}

TEST(Time, WaitsFollowTheScaleButAZeroWaitEndsEvenWhenFrozen) {
    struct {
        float scale, wait;
        int frames;
    } cases[] = {{1, 0.5f, 30}, {0.5f, 0.5f, 60}, {0, 0, 1}};
    // At half speed, 0.5 s takes 0.5 / 0.5 * 60 = 60 frames. The check one frame early catches a
    // wait that ends too soon.
    for (auto [scale, wait, frames] : cases) {
        Time::SetScale(scale);
        Worker& worker = NewWorker();
        worker.Start(worker.Count(1, wait));
        RunFrames(frames - 1);
        EXPECT_EQ(worker.steps, 0);
        RunFrames();
        EXPECT_EQ(worker.steps, 1);
    }
    // The last case left time frozen. At scale 1 a step of 500 s is cut to 0.1 s in the scaled
    // delta only.
    Time::SetScale(1);
    World::Step(500);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.1f);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 500);
}

TEST(Notice, HandlersMayChangeTheListWhileItRuns) {
    Notice<> notice;
    Worker &a = NewWorker(), &b = NewWorker(), &c = NewWorker(), &d = NewWorker();
    std::string heard;
    notice.Add(&a, [&] { heard += "replaced"; });
    notice.Add(&a, [&] {
        heard += 'a';
        b.node->DestroyNow();
        notice.Add(&d, [&] { heard += 'd'; });
        notice.Remove(&a);
    });
    notice.Add(&b, [&] { heard += 'b'; });
    notice.AddOnce(&c, [&] { heard += 'c'; });
    // The first call gives "ac": b is destroyed before its turn, and d, added meanwhile, has to
    // wait. The second gives "d" alone, as a has removed itself and c was added for one call.
    notice();
    notice();
    EXPECT_EQ(heard, "acd");
}

TEST(Scenes, AReloadReplacesKeptNodesExceptTheEventSystem) {
    WriteSnippet("scenes/build-order.json", R"({"scenes": ["first", "second"]})");
    WriteSnippet("first.xml",
                 R"(<Scene><GlobalData name="!EventSystem"/><GlobalData name="kept"/><Node name="plain"/></Scene>)");
    WriteSnippet("second.xml", "<Scene/>");
    Scenes::LoadNow(0);
    const Ref<Node> events = World::Root().Find("!EventSystem"), kept = World::Root().Find("kept"),
                    plain = World::Root().Find("plain");
    Scenes::Load(1);
    EXPECT_LT(Scenes::Progress(), 1);
    RunFrames(3);
    EXPECT_EQ(Scenes::Current(), 1);
    EXPECT_TRUE(events && kept && !plain);
    // The old event system stays and no second one joins it; with a new "kept" and a new "plain"
    // that makes 3 children.
    Scenes::LoadNow(0);
    EXPECT_TRUE(events && !kept);
    EXPECT_EQ(World::Root().ChildCount(), 3);
}

struct Manager : SingletonMono<Manager> {};

TEST(Singleton, TakesTheFirstInTheSceneAndElseMakesOne) {
    Manager& first = Node::Create("first").Add<Manager>();
    // An instance in the scene is not known until I() first looks for it.
    EXPECT_FALSE(Manager::IsInstanceValid());
    EXPECT_EQ(&Manager::I(), &first);
    first.node->DestroyNow();
    EXPECT_EQ(Manager::I().node->name, "[@Manager]");
    EXPECT_EQ(World::Root().ChildCount(), 1);
}

TEST(Pool, ReusesInstancesAndForgetsATimedTakeBackOnceTakenBack) {
    WriteSnippet("spark.xml", "<Node/>");
    Pool& pool = Node::Create("effects").Add<Pool>();
    Node* spark = Pool::Named("effects")->Spawn(Template::Find("spark"), {3, 4});
    pool.Despawn(*spark, 0.1f);
    // Must cancel the timed take-back, or that would strike the spark's next use within the 20
    // frames below.
    pool.Despawn(*spark);
    EXPECT_EQ(pool.Spawn(Template::Find("spark")), spark);
    RunFrames(20);
    EXPECT_TRUE(spark->IsActive());
    pool.Despawn(*spark, 0.1f);
    RunFrames(6);
    EXPECT_FALSE(spark->IsActive());
}

TEST(Node, SearchesGoDepthFirst) {
    Node& root = BuildSnippet(
        R"(<Node><Node><Node name="x1" tag="deep"><Node name="x2"/></Node><Node name="x3"/></Node><Node name="x1"/></Node>)");
    // The tagged x1 lies deeper than the other, but its branch comes first. Four names start with
    // x, so the counts of 3 and 2 show that neither helper returns every match.
    EXPECT_EQ(root.FindDeepChild("x1")->tag, "deep");
    EXPECT_EQ(AExtentionMethod::FindDeepChildsWithStartName(root, "x").size(), 3u);
    EXPECT_EQ(AExtentionMethod::FindChildsSameDeep(root, "x").size(), 2u);
}

TEST(Screen, TellsTallPhonesAndTabletsFromTheRest) {
    struct {
        Vec2 size;
        bool tall, tablet;
    } cases[] = {{{2436, 1125}, true, false},
                 {{1920, 1080}, false, false},
                 {{2048, 1536}, false, true},
                 {{1280, 800}, false, false}};
    for (auto [size, tall, tablet] : cases) {
        Screen::SetSize(size);
        EXPECT_EQ(ThisPlatform::IsIphoneX(), tall);
        EXPECT_EQ(ThisPlatform::IsTablet(), tablet);
    }
}

}  // namespace
}  // namespace gm
