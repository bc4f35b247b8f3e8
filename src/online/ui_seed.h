#pragma once

#include <string>

#include "engine/node.h"

namespace tavrin {

class InputField;
class Text;
class UIButton;

// The window in which the player registers his name on the leaderboard. It can always be left. Once the
// server accepts a name, it stores it and starts the challenge, if that is open.
class UISeed : public Component {
 public:
  void Sure();
  void Return();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnValueChanged();
  void OnSocketMessageCheckNameFinish(const std::string& result);
  void OnDisconnected();
  void SetWaiting(bool waiting);
  // An empty key hides the warning.
  void Warn(const std::string& key);

  Ref<InputField> inputField_;
  Ref<UIButton> sureButton_;
  Ref<Text> warningT_;
  bool waiting_ = false;
};

}  // namespace tavrin
