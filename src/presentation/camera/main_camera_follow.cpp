#include "presentation/camera/main_camera_follow.h"

#include <cmath>

namespace tavrin {
namespace {

constexpr float kReturnSeconds = 1;
// One move and one zoom at a time: two would pull against each other for ever.
constexpr char kMoveRoutine[] = "Move";
constexpr char kZoomRoutine[] = "Zoom";

// The speed that covers a distance in the given time, and in one step if there is none.
float Pace(float distance, float seconds) { return distance / std::max(seconds, Time::kFixedStep); }

}  // namespace

void MainCameraFollow::Init(Node& target) {
  target_ = &target;
  GetNode().rotation = 0;
  LookAtTarget();
}

void MainCameraFollow::LookAtTarget() { GetNode().SetGlobalPosition(Home()); }

void MainCameraFollow::LateUpdate() {
  if (!IsFollowing()) return;
  GetNode().SetGlobalPosition(Lerp(GetNode().GlobalPosition(), Home(), speed * Time::Delta()));
}

void MainCameraFollow::Test() {
  order_ = 0;
  if (!cameraTransforms.empty()) ChangeCamera(cameraTransforms.front());
}

void MainCameraFollow::ChangeCamera(const CameraTransform& cameraTransform) {
  MomentMove(cameraTransform);
  Zooming(cameraTransform);
}

void MainCameraFollow::MomentMove(const CameraTransform& cameraTransform) {
  isMove_ = true;
  RestartRoutine(kMoveRoutine, IEMomentMove(cameraTransform));
}

void MainCameraFollow::Zooming(const CameraTransform& cameraTransform) {
  isZoom_ = true;
  RestartRoutine(kZoomRoutine, IEZooming(cameraTransform.targetSize, cameraTransform.moveTime));
}

Vec2 MainCameraFollow::Home() const {
  return target_ ? target_->GlobalPosition() + offset : GetNode().GlobalPosition();
}

bool MainCameraFollow::MoveToward(Vec2 goal, float moveSpeed) {
  const Vec2 next = MoveTowards(GetNode().GlobalPosition(), goal, moveSpeed * Time::Delta());
  GetNode().SetGlobalPosition(next);
  return next == goal;
}

Routine MainCameraFollow::IEMomentMove(CameraTransform waypoint) {
  const float moveSpeed = Pace(Distance(GetNode().GlobalPosition(), waypoint.targetPos), waypoint.moveTime);
  while (!MoveToward(waypoint.targetPos, moveSpeed)) co_await FixedStep();
  co_await Seconds(waypoint.stayTime);

  if (++order_ < cameraTransforms.size()) {
    ChangeCamera(cameraTransforms[order_]);
  } else {
    RestartRoutine(kZoomRoutine, DefaultSize());
    co_await DefaultTransform();
  }
}

Routine MainCameraFollow::IEZooming(float size, float seconds) {
  float& current = GetNode().Get<Camera>()->orthographicSize;
  const float zoomSpeed = Pace(std::abs(size - current), seconds);
  while (current != size) {
    co_await FixedStep();
    current = MoveTowards(current, size, zoomSpeed * Time::Delta());
  }
}

Routine MainCameraFollow::DefaultTransform() {
  const float moveSpeed = Pace(Distance(GetNode().GlobalPosition(), Home()), kReturnSeconds);
  while (!MoveToward(Home(), moveSpeed)) co_await FixedStep();
  isMove_ = false;
}

Routine MainCameraFollow::DefaultSize() {
  co_await IEZooming(defaultSize, kReturnSeconds);
  isZoom_ = false;
}

}  // namespace tavrin
