/*
 * Plays a rig's clips and draws its parts. Each Animate call takes at most one waiting trigger,
 * advances the time, raises the events that have come due, and then loops, moves on to the next
 * clip or holds the last pose. Draw turns the playback into a pose per part, blends it with the
 * outgoing clip just after a change, and places each part relative to its parent. Drawing changes
 * none of this state.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/assets.h"
#include "engine/draw/painter.h"
#include "engine/engine.h"

namespace tavrin {
namespace {

constexpr float kCrossFadeSeconds = 0.08f;

PartPose Blend(const PartPose& a, const PartPose& b, float t) {
  return {Lerp(a.x, b.x, t),           Lerp(a.y, b.y, t),           Lerp(a.rotation, b.rotation, t),
          Lerp(a.scaleX, b.scaleX, t), Lerp(a.scaleY, b.scaleY, t), Lerp(a.alpha, b.alpha, t)};
}

// The box around a pivot at the origin: a 100 by 40 sprite with pivot (0.5, 0) spans x from -50 to
// 50 and y from 0 to 40.
Rect SpriteRect(const Rig::Part& part) {
  const Vec2 size = Service<Assets>().Get(part.sprite).size;
  return {-size * part.pivot, size - size * part.pivot};
}

}  // namespace

Animator::Animator(const RigName& rig)
    : rig_(Service<Assets>().Get(rig)), playing_{rig_->FindClip(rig_->start)} {}

void Animator::SetTrigger(std::string_view name) {
  const Clip* clip = rig_->FindClip(name);
  if (!clip) return;
  // Throws out the waiting clips that carry no unskippable event, so at most one ordinary trigger
  // waits, behind those that must play. Event names count from the moment they are declared, so
  // NeverSkip belongs before the triggers.
  std::erase_if(triggers_, [this](const Clip* earlier) { return !OwesEvent(*earlier, 0); });
  triggers_.push_back(clip);
}

void Animator::ResetTrigger(std::string_view name) { std::erase(triggers_, rig_->FindClip(name)); }

void Animator::SetBool(const std::string& name, bool value) {
  // A name not seen before counts as false, so a first call with false triggers nothing.
  if (std::exchange(bools_[name], value) == value) return;
  const std::string off = name + "_off";
  SetTrigger(value ? name : rig_->FindClip(off) ? off : rig_->start);
}

bool Animator::GetBool(const std::string& name) const { return bools_.contains(name) && bools_.at(name); }

void Animator::Play(std::string_view name) {
  const Clip* clip = rig_->FindClip(name);
  if (!clip) return;
  // Drops even the triggers that would otherwise wait their turn. Clearing the fade makes the new
  // pose appear without a blend.
  triggers_.clear();
  playing_ = {clip};
  fading_ = {};
}

void Animator::Begin(const Clip* clip) {
  // The old playback keeps its time, and that is the pose the cross-fade starts from.
  fading_ = std::exchange(playing_, {clip});
  sinceChange_ = 0;
}

bool Animator::OwesEvent(const Clip& clip, std::size_t fromEvent) const {
  return std::any_of(clip.events.begin() + fromEvent, clip.events.end(), [this](const Clip::Event& event) {
    return std::ranges::count(unskippable_, event.name) > 0;
  });
}

void Animator::TakeTrigger() {
  // Only events from `nextEvent` on hold a trigger back; those already raised do not. With such an
  // event at 0.4 s, a trigger set at 0.1 s starts in the step after the event was raised.
  if (triggers_.empty() || (playing_.clip && OwesEvent(*playing_.clip, playing_.nextEvent))) return;
  const Clip* clip = triggers_.front();
  triggers_.erase(triggers_.begin());
  // A looping clip that is already playing runs on without a jump, while a clip that does not loop
  // starts again. The trigger is used up either way.
  if (clip != playing_.clip || !clip->loop) Begin(clip);
}

void Animator::Animate() {
  TakeTrigger();
  if (!playing_.clip) return;
  const float step = (useRealTime ? Time::RealDelta() : Time::Delta()) * speed;
  playing_.time += step;
  sinceChange_ += step;

  // A handler may play another clip, so the playback is read afresh after each event.
  while (playing_.nextEvent < playing_.clip->events.size() &&
         playing_.clip->events[playing_.nextEvent].time <= playing_.time) {
    // The index moves on before the handler runs, so a handler that calls Play has its fresh
    // playback left intact.
    clipEvent(playing_.clip->events[playing_.nextEvent++].name);
  }

  const Clip& clip = *playing_.clip;
  if (playing_.time < clip.seconds) return;
  if (clip.loop) {
    // Keeps the overshoot so that the rhythm does not drift: 0.85 s in a clip of 0.8 s goes on at
    // 0.05 s. Events start over, and one that lies before 0.05 s is raised in the next step.
    playing_ = {&clip, std::fmod(playing_.time, clip.seconds)};
  } else if (!clip.next.empty()) {
    Begin(rig_->FindClip(clip.next));
  }
}

float Animator::UnitScale() const {
  return GetNode().IsWithin(CurrentStage().World()) ? 1 / kLayoutUnitsPerWorldUnit : 1;
}

std::vector<PartPose> Animator::Pose(const Playback& playback) const {
  std::vector<PartPose> poses(rig_->parts.size());
  if (!playback.clip) return poses;
  // Channels without a track keep PartPose's defaults, so an empty playback yields the rest pose.
  for (const Clip::Track& track : playback.clip->tracks)
    poses[track.part].*track.channel = track.curve.At(playback.time);
  return poses;
}

std::vector<Animator::PlacedPart> Animator::Place(const std::vector<PartPose>& poses) const {
  std::vector<PlacedPart> placed;
  placed.reserve(poses.size());
  for (const Rig::Part& part : rig_->parts) {
    const PartPose& pose = poses[placed.size()];
    // Relies on each parent standing before its children in `parts`, as its place is read from the
    // list being built. Alpha multiplies down the chain: 0.5 under 0.5 gives 0.25.
    const PlacedPart parent = part.parent < 0 ? PlacedPart{} : placed[part.parent];
    const Transform local =
        Transform::From(part.position + Vec2{pose.x, pose.y}, part.rotation + pose.rotation,
                        part.scale * Vec2{pose.scaleX, pose.scaleY});
    placed.push_back({parent.transform * local, parent.alpha * part.alpha * pose.alpha});
  }
  return placed;
}

std::optional<Vec2> Animator::RestPosition(std::string_view part) const {
  const int index = rig_->PartIndex(part);
  if (index < 0) return std::nullopt;
  return Place(Pose({}))[index].transform.origin * UnitScale();
}

Node& Animator::AddAnchor(const std::string& part) {
  // The place is set once from the rest pose; the child does not follow the part as it moves.
  return GetNode().AddChild(part).At(RestPosition(part).value_or(Vec2{}));
}

Rect Animator::RestBounds() const {
  const std::vector<PlacedPart> placed = Place(Pose({}));
  Rect bounds;
  for (const std::size_t index : rig_->drawOrder) {
    const Rect box = placed[index].transform(SpriteRect(rig_->parts[index]));
    bounds = {{std::min(bounds.min.x, box.min.x), std::min(bounds.min.y, box.min.y)},
              {std::max(bounds.max.x, box.max.x), std::max(bounds.max.y, box.max.y)}};
  }
  return bounds;
}

void Animator::Draw(Painter& painter) {
  std::vector<PartPose> poses = Pose(playing_);
  if (fading_.clip && sinceChange_ < kCrossFadeSeconds) {
    const std::vector<PartPose> earlier = Pose(fading_);
    for (std::size_t i = 0; i < poses.size(); ++i)
      poses[i] = Blend(earlier[i], poses[i], sinceChange_ / kCrossFadeSeconds);
  }
  const std::vector<PlacedPart> placed = Place(poses);
  const Transform toNode = Transform::From({}, 0, Vec2{1, 1} * UnitScale());
  for (const std::size_t index : rig_->drawOrder) {
    const Rig::Part& part = rig_->parts[index];
    painter.DrawSprite(part.sprite, SpriteRect(part), color.WithAlpha(color.a * placed[index].alpha),
                       part.additive ? BlendMode::Add : BlendMode::Alpha, toNode * placed[index].transform);
  }
}

}  // namespace tavrin
