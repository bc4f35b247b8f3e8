#pragma once

#include <vector>

#include "engine/draw/camera.h"
#include "engine/engine.h"

namespace tavrin {

// A stop on the camera's tour.
struct CameraTransform {
  Vec2 targetPos;
  // Half the height of the view, in world units.
  float targetSize = 0;
  float moveTime = 0;
  float stayTime = 0;
};

// Eases the camera on its node after the hero. It can also leave him for a tour of waypoints, and is back
// a second after the last.
class MainCameraFollow : public Manager<MainCameraFollow> {
 public:
  // The size that a tour returns to.
  float defaultSize = 5.4f;
  // The share of the remaining distance that is covered in a second.
  float speed = 0;
  // From the target to the camera.
  Vec2 offset;
  std::vector<CameraTransform> cameraTransforms;

  // Follows `target` from now on, starting right at it.
  void Init(Node& target);
  // Snaps to the target.
  void LookAtTarget();

  // Starts the tour at its first waypoint.
  void Test();
  // Moves and zooms to a waypoint; after its stay the tour goes on.
  void ChangeCamera(const CameraTransform& cameraTransform);
  void MomentMove(const CameraTransform& cameraTransform);
  void Zooming(const CameraTransform& cameraTransform);

  bool IsFollowing() const { return target_ && !isMove_ && !isZoom_; }

  void LateUpdate() override;

 private:
  // Where following would put the camera; without a target, where it is.
  Vec2 Home() const;
  // True on arrival.
  bool MoveToward(Vec2 goal, float moveSpeed);

  Routine IEMomentMove(CameraTransform waypoint);
  Routine IEZooming(float size, float seconds);
  Routine DefaultTransform();
  Routine DefaultSize();

  Ref<Node> target_;
  bool isMove_ = false;
  bool isZoom_ = false;
  std::size_t order_ = 0;
};

}  // namespace tavrin
