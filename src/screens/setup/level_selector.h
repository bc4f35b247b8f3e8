#pragma once

#include <span>
#include <string>

#include "core/text/text_key.h"
#include "engine/node.h"

namespace tavrin {

class Text;
class UIButton;

// One of the two ladders that a run is played on.
struct LevelKind {
  TextKey title;
  TextKey word;                    // For "level".
  std::span<const TextKey> rules;  // What each level adds.

  static LevelKind Hard();
  static LevelKind Death();

  // "Level 3", in the order of the current language.
  std::string Name(int level) const;
  // Opens a tooltip with everything that holds at this level, beside `beside` and clear of `spare`.
  Node& Explain(int level, const Rect& beside, const Rect& spare) const;
};

// A level between two arrows. A lock takes the place of the right one where the levels above are still
// to be earned.
class LevelSelector : public Component {
 public:
  static constexpr Vec2 kSize{420, 168};

  explicit LevelSelector(LevelKind kind) : kind_(std::move(kind)) {}

  // The first two come from the settings, and are brought into range.
  void Init(int stored, int highestUnlocked, int highest);
  void Change(int change);
  int Level() const { return level_; }

  void Awake() override;

  // What its tooltip must leave readable besides the selector itself, such as the column it stands in.
  Ref<Node> spare;

 private:
  LevelKind kind_;
  int level_ = 1;
  int maxLevel_ = 1;
  int realMaxLevel_ = 1;
  Ref<Text> levelT_;
  Ref<UIButton> left_;
  Ref<UIButton> right_;
  Ref<Node> lock_;
};

}  // namespace tavrin
