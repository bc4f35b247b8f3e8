#pragma once

namespace tavrin {

// Game time and real time as of the current frame. Game time runs at the time scale; 0 stops it.
class Time {
 public:
  static constexpr float kFixedStep = 0.02f;

  static double Now();
  static double RealNow();
  // Game seconds since the last frame; inside a fixed step, the step.
  static float Delta();
  static float RealDelta();
  static long Frame();
  static float Scale();
  static void SetScale(float scale);

 private:
  friend class Engine;

  void BeginFrame(float realSeconds);
  // True while a fixed step is owed; the frame time is the step until it answers false.
  bool NextFixedStep();

  double now_ = 0;
  double realNow_ = 0;
  double owedToFixedSteps_ = 0;
  float frameDelta_ = 0;
  float realDelta_ = 0;
  float scale_ = 1;
  long frame_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace tavrin
