#pragma once

#include <string>
#include <vector>

#include "core/text/text_key.h"
#include "engine/node.h"
#include "engine/record.h"

namespace tavrin {

class Slider;
class Text;

// The tips that the loading screen draws from.
struct TipDB {
  std::vector<TextKey> hintKeys;

  static const TipDB& LoadDB();
};
TAVRIN_RECORD(TipDB, hintKeys)

// The picture, the tip and the burning wick between two scenes. One covers the scene that is being left,
// and stands still; the one in the clearing scene loads the next.
class UILoading : public Component {
 public:
  // What is left of the way: it runs from 1 down to 0.
  Ref<Slider> LoadingSlider;
  Ref<Text> hintT;

  // Shows the tip, and loads the scene behind the bar.
  void Init(const std::string& sceneName, const std::string& hint);
  // From 0 to 100.
  void SetLoadingSlider(float progress);

  void Awake() override;

 private:
  Routine LoadScene(std::string sceneName);
  Routine ClimbTo(int target);

  Ref<Node> flame_;
  int shownProgress_ = 0;
};

}  // namespace tavrin
