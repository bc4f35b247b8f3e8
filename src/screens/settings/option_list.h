#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"

namespace tavrin {

class UIButton;

// A button that shows a choice, and the list of entries that drops from it.
class OptionList : public Component {
 public:
  // The button is named "Choose". The list lies on `listLayer` under `listName`, so that it covers the
  // rows beneath; its entries are "Entry0" and so on.
  static OptionList& AddTo(Node& row, Node& listLayer, std::string listName);

  Signal<> opening;
  Signal<int> chosen;

  // Makes the entries, or words them anew; entries beyond the new labels go. A choice beyond them
  // becomes the last entry.
  void SetEntries(const std::vector<std::string>& labels);
  bool HasEntries() const { return !items_.empty(); }
  UIButton& Entry(int index) const { return *items_.at(index); }
  // With no entries, the button reads nothing.
  void ShowChoice(int index);
  void SetOpen(bool open);

 private:
  Ref<UIButton> label_;
  Ref<Node> content_;
  std::vector<Ref<UIButton>> items_;
  int choice_ = 0;
};

}  // namespace tavrin
