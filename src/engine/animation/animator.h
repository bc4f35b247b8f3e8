#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/draw/graphic.h"

namespace tavrin {

// Shows a rig standing on its node's pivot, and plays its clips. Clips and their events run whether or
// not anything is drawn. In the world the rig is scaled from layout units to world units.
class Animator : public Graphic {
 public:
  explicit Animator(const RigName& rig);

  // Raised for each event of the playing clip as its time comes.
  Signal<const std::string&> clipEvent;
  float speed = 1;
  // For menus, which go on while game time stands.
  bool useRealTime = false;

  // Asks for the clip of that name from the next animation step on. A later trigger replaces an earlier
  // one, and a name without a clip is ignored.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  // A change triggers the clip `name`, or `name` + "_off" (failing that, the starting clip).
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  // Starts a clip at once, whatever is playing or asked for.
  void Play(std::string_view name);

  // Declares an event that somebody waits for. A clip is not interrupted before such an event, and the
  // trigger of a clip that carries one is never replaced: it waits its turn.
  void NeverSkip(std::string eventName) { unskippable_.push_back(std::move(eventName)); }

  const Rig& GetRig() const { return *rig_; }
  // Empty and 0 while no clip plays.
  std::string_view CurrentState() const { return playing_.clip ? playing_.clip->name : std::string_view(); }
  float CurrentLength() const { return playing_.clip ? playing_.clip->seconds : 0; }

  // Where a part rests, in the node's own units.
  std::optional<Vec2> RestPosition(std::string_view part) const;
  // Adds a child node where that part rests, or at the origin if the rig has no such part.
  Node& AddAnchor(const std::string& part);
  // The box around the parts at rest, in layout units.
  Rect RestBounds() const;

  void Animate() override;
  void Draw(Painter& painter) override;

 private:
  struct Playback {
    const Clip* clip = nullptr;
    float time = 0;
    std::size_t nextEvent = 0;
  };
  struct PlacedPart {
    Transform transform;
    float alpha = 1;
  };

  void Begin(const Clip* clip);
  void TakeTrigger();
  bool OwesEvent(const Clip& clip, std::size_t fromEvent) const;
  float UnitScale() const;
  std::vector<PartPose> Pose(const Playback& playback) const;
  std::vector<PlacedPart> Place(const std::vector<PartPose>& poses) const;

  std::shared_ptr<const Rig> rig_;
  Playback playing_;
  // The clip that is being faded out, held at its last pose.
  Playback fading_;
  float sinceChange_ = 0;
  std::vector<const Clip*> triggers_;
  std::vector<std::string> unskippable_;
  std::map<std::string, bool> bools_;
};

}  // namespace tavrin
