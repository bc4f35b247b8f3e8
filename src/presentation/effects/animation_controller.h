#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"
#include "presentation/effects/effect_db.h"

namespace tavrin {

class Animator;

// A visual effect in the scene. It starts on its first frame; each layer is shown after its delay and
// hidden when it has played, and the effect is over when its longest layer is.
class AnimationController : public Component {
 public:
  struct Animation {
    Ref<Animator> animationObject;
    float delay = 0;
  };

  enum class Life {
    Passing,
    // The layers are never hidden, so rigs that loop go on until the effect is destroyed.
    Lasting,
  };

  // Called as the longest layer of a passing effect is hidden.
  using OnFinished = std::function<void(AnimationController&)>;

  // The template is a table's row, and outlives every scene.
  AnimationController(const EffectTemplate& effect, Life life, OnFinished onFinished = nullptr)
      : effect_(effect), life_(life), onFinished_(std::move(onFinished)) {}

  // Plays the effect from its beginning.
  void Play();
  // The first of the layers that end last; null without layers.
  const Animation* GetMaxLengthAnimation() const;

  void Awake() override;
  void Start() override;

 private:
  Routine PlayLayer(const Animation* layer);

  const EffectTemplate& effect_;
  Life life_;
  OnFinished onFinished_;
  std::vector<Animation> animations_;
  const Animation* maxAnimation_ = nullptr;
};

}  // namespace tavrin
