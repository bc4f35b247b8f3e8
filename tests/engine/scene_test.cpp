/*
 * Runs the engine frame by frame and checks nodes, components, scene loads, trigger areas and
 * signals by the traces they leave. A Witness adds its name and the call to a shared diary, which
 * is then compared entry by entry, so an extra or misplaced call fails just as a missing one does.
 * The fixture holds that diary, the engine and a driver that steps it; tests build nodes first and
 * let frames pass before they look.
 */
#include <gmock/gmock.h>

#include "engine/driver.h"
#include "engine/trigger_area.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

struct Greeter {
  virtual ~Greeter() = default;
};

// Writes down every call it gets.
class Witness : public Component, public Greeter {
 public:
  Witness(Diary& diary, std::string name) : diary_(diary), name_(std::move(name)) {}

  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 protected:
  void Note(const char* call) { diary_.push_back(name_ + call); }

 private:
  Diary& diary_;
  std::string name_;
};

class SceneTest : public testing::Test {
 protected:
  Node& World() { return engine.GetStage().World(); }

  // Comes before the engine, so that it is destroyed after it: witnesses keep a reference to it
  // and may still write while the engine is torn down.
  Diary diary;
  Engine engine;
  Driver driver{engine};
};

TEST_F(SceneTest, APrefabWakesWholeBeforeAnythingIsEnabled) {
  // The callback fills the prefab while nothing in it is awake yet. Then both nodes are woken, and
  // after that both enabled, parent before child.
  Node& node = World().Instantiate("parent", [this](Node& parent) {
    parent.Add<Witness>(diary, "a ");
    parent.AddChild("child").Add<Witness>(diary, "b ");
    EXPECT_TRUE(diary.empty());
  });
  driver.Step();
  node.SetActive(false);
  node.SetActive(true);
  driver.Step();
  EXPECT_THAT(diary, ElementsAre("a awake", "b awake", "a enable", "b enable", "a start", "b start",
                                 "a disable", "b disable", "a enable", "b enable"));
}

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
  class Busy : public Witness {
   public:
    using Witness::Witness;
    void Start() override {
      StartRoutine(After(EndOfFrame(), "end"));
      StartRoutine(After(FixedStep(), "after fixed"));
    }

   private:
    Routine After(Wait wait, const char* call) {
      co_await wait;
      Note(call);
    }
    void FixedUpdate() override { Note(Time::Delta() == Time::kFixedStep ? "fixed" : "wrong step"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
  };
  World().Add<Busy>(diary, "");
  diary.clear();
  // Two fixed steps fit into 0.045 seconds. The routine that waits for a fixed step resumes
  // between them, the other after the late update.
  engine.Frame(0.045f);
  EXPECT_THAT(diary, ElementsAre("fixed", "after fixed", "fixed", "update", "late", "end"));

  diary.clear();
  // At scale zero no fixed step comes due, even in a frame of a whole second, while the updates go
  // on.
  Time::SetScale(0);
  engine.Frame(1);
  EXPECT_THAT(diary, ElementsAre("update", "late"));
}

TEST_F(SceneTest, HandlesReadAsNoneOnceTheFrameOfTheDestructionEnds) {
  Node& parent = World().AddChild("parent");
  const Ref<Node> child = &parent.AddChild("child");
  const Ref<Greeter> greeter = static_cast<Greeter*>(&child->Add<Witness>(diary, ""));
  EXPECT_EQ(Find<Greeter>(), greeter);

  parent.Destroy();
  // The child already goes with its parent, and asking again must not add a second destroy to the
  // diary.
  child->Destroy();
  EXPECT_TRUE(child && greeter);
  driver.Step();
  EXPECT_FALSE(child || greeter || Find<Greeter>());
  EXPECT_THAT(diary, ElementsAre("awake", "enable", "start", "disable", "destroy"));

  Greeter& next = World().Add<Witness>(diary, "");
  EXPECT_EQ(Find<Greeter>(), &next);
}

TEST_F(SceneTest, PlacementFollowsAnchorsPivotsAndParents) {
  // The panel's top right corner lies at (1920 - 20, 1080 - 10), so it spans 1500 to 1900 across
  // and 870 to 1070 upwards. The fill then takes 50 off its left and right.
  Node& panel = engine.GetStage().Canvas().AddChild("panel").Sized({400, 200}).Pin(kTopRight, {-20, -10});
  Node& inner = panel.AddChild("inner").Fill({50, 0});
  EXPECT_EQ(inner.GlobalRect(), (Rect{{1550, 870}, {1850, 1070}}));

  Node& turned = World().AddChild("turned").At({10, 0});
  turned.rotation = 90;
  turned.scale = {2, 2};
  Node& moved = World().AddChild("moved").At({10, 6});
  // True keeps the place in the world. Seen from the new parent that is (0, 6), which turned back
  // by 90 degrees is (6, 0), and halved by the scale (3, 0).
  moved.SetParent(turned, true);
  EXPECT_LT(Distance(moved.position, {3, 0}), 1e-4f);
}

TEST_F(SceneTest, SiblingsCanBeReordered) {
  for (const char* name : {"a", "b", "c", "d"}) World().AddChild(name);
  World().FindChild("a")->SetSiblingIndex(2);
  World().FindChild("d")->SetAsFirstSibling();
  for (const Node& child : World().Children()) diary.push_back(child.name);
  EXPECT_THAT(diary, ElementsAre("d", "b", "c", "a"));
}

TEST_F(SceneTest, AStagedLoadWaitsForItsActivationAndSparesKeptObjects) {
  engine.DefineScene("Next", {.preload = {{"one"}, {"two"}}});
  const Ref<Node> old = &World().AddChild("old");
  const Ref<Node> kept = &engine.Kept().AddChild("kept");

  const auto load = engine.LoadSceneStaged("Next");
  driver.Step(2);
  EXPECT_FLOAT_EQ(load->progress, 0.45f);
  // Ten more steps bring the load no further than kReady, and the old stage stays until activation
  // is allowed.
  driver.Step(10);
  EXPECT_EQ(load->progress, StagedLoad::kReady);
  EXPECT_TRUE(old);

  load->allowActivation = true;
  driver.Step();
  EXPECT_EQ(CurrentStage().Name(), "Next");
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
}

TEST_F(SceneTest, ATriggerAreaNoticesEachEntryOnce) {
  auto& area = World().AddChild("area").Sized({2, 2}).Add<TriggerArea>();
  area.entered.Add([this](Node& body) { diary.push_back(body.name + " in"); });
  area.left.Add([this](Node& body) { diary.push_back(body.name + " out"); });
  Node& hero = World().AddChild("hero").Sized({1, 1});
  hero.Add<TriggerBody>();
  // Outside, inside, still inside, outside: the second place within the area is no new entry.
  for (const float x : {-3.f, -1.f, 0.f, 3.f}) {
    hero.position.x = x;
    driver.Run(0.1f);
  }
  EXPECT_THAT(diary, ElementsAre("hero in", "hero out"));
}

TEST(SignalTest, ChangesDuringARaiseCountFromTheNext) {
  Signal<> signal;
  std::string calls;
  Connection second;
  Connection third;
  // In the first raise 2 is cut off and a 3 connected, yet 2 is still called and 3 is not. In the
  // second that 3 is called while its replacement waits, which makes 23.
  const Connection first = signal.Connect([&] {
    second = {};
    third = signal.Connect([&] { calls += '3'; });
  });
  second = signal.Connect([&] { calls += '2'; });
  signal();
  signal();
  EXPECT_EQ(calls, "23");
}

}  // namespace
}  // namespace tavrin
