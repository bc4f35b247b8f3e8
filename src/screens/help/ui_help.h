#pragma once

#include <vector>

#include "core/text/text_key.h"
#include "engine/node.h"

namespace tavrin {

class ScrollView;
class Text;

// Paragraphs of help, one below the other. On a background the list takes the height of its texts, as a
// tooltip should; without one it keeps its size and scrolls.
class UIHelp : public Component {
 public:
  // A list on a node named "HelpTexts". `size` is that of the area in which the texts are seen.
  static UIHelp& AddTo(Node& parent, std::vector<TextKey> keys, Vec2 size, bool hasBackground);

  std::vector<TextKey> helpKeys;
  std::vector<Ref<Text>> helpInfos;

  // Makes the texts and lays them out at once, so that it also works while game time stands.
  void Init();
  void Close();

 private:
  Ref<ScrollView> scrollRect_;
  bool hasBackground_ = false;
};

}  // namespace tavrin
