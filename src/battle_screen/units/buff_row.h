#pragma once

#include <vector>

#include "core/model/fwd.h"
#include "engine/node.h"

namespace tavrin {

class Echo;
class Image;
class Text;

// A buff's icon with its stacks, which explains itself under the pointer.
class UIBuff : public Component {
 public:
  explicit UIBuff(Node& node);

  BuffPtr buff;

  void Init(const BuffPtr& shown);
  // Flash the icon, and the count.
  void Trigger();
  void TimesTrigger();

 private:
  Image& iconI_;
  Echo& echo_;
  Text& durationT_;
};

// A unit's buffs, centred on the node. A long row closes up rather than run into the neighbour's.
class BuffRow : public Component {
 public:
  static constexpr float kHeight = 52;

  // Shows those of the buffs that are meant to be seen.
  void UpdateBuffs(const BuffList& buffs);
  void RemoveBuff(const BuffPtr& buff);
  void BuffTrigger(int buffID);
  void BuffTimesTrigger(int buffID);
  const std::vector<Ref<UIBuff>>& Icons() const { return uiBuffs_; }

 private:
  void SetBuffsPosition();

  std::vector<Ref<UIBuff>> uiBuffs_;
};

}  // namespace tavrin
