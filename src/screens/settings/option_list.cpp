/*
 * Builds a drop-down from a button on a row and a panel on a separate layer. Presses are reported
 * through the opening and chosen signals, and the owner answers them with SetOpen and ShowChoice.
 * SetEntries reuses the items it has, so it can be called again whenever the labels change.
 */
#include "screens/settings/option_list.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/control.h"
#include "widgets/motion.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

constexpr Vec2 kButtonSize{420, 68};
constexpr Vec2 kEntrySize{390, theme::kTouchSize};
constexpr float kPadding = 15;

}  // namespace

OptionList& OptionList::AddTo(Node& row, Node& listLayer, std::string listName) {
  auto& list = row.Add<OptionList>();
  list.label_ = &AddButton(row, "Choose", {}, [&list] { list.opening(); }, ButtonStyle::Row, kButtonSize);
  Node& button = list.label_->GetNode().Pin(kRight, {-20, 0});
  Node& arrow =
      AddPicture(button, "Arrow", theme::kArrow, {32, 32}).GetNode().At({kButtonSize.x / 2 - 36, 0});
  arrow.rotation = -90;
  // The row is a button as well, so a press beside the label also opens the list.
  row.Add<Button>().clicked.Add([&list] { list.opening(); });

  list.content_ = &AddPanel(listLayer, std::move(listName), {kButtonSize.x, 0}, theme::kPlateLit);
  // With the pivot at the top, the panel grows downwards when SetEntries changes its height.
  list.content_->pivot = kTop;
  list.content_->SetActive(false);
  list.content_->Add<FadeIn>();
  return list;
}

void OptionList::SetEntries(const std::vector<std::string>& labels) {
  for (int index = static_cast<int>(items_.size()); index < std::ssize(labels); ++index) {
    UIButton& item = AddButton(
        *content_, fmt::format("Entry{}", index), {}, [this, index] { chosen(index); }, ButtonStyle::Row,
        kEntrySize);
    item.GetNode().Pin(kTop, {0, -kPadding - kEntrySize.y * index});
    AddPicture(item.GetNode(), "Mark", theme::kCheck, {40, 40}).GetNode().Pin(kLeft, {24, 0});
    items_.emplace_back(&item);
  }
  while (items_.size() > labels.size()) {
    Node& spare = items_.back()->GetNode();
    // Hidden at once: it is destroyed only at the end of the frame.
    spare.SetActive(false);
    spare.Destroy();
    items_.pop_back();
  }
  for (int index = 0; index < std::ssize(labels); ++index) Entry(index).text->SetText(labels[index]);
  content_->size.y = kEntrySize.y * items_.size() + 2 * kPadding;
  // An old choice of 4 among 3 labels becomes 2; with no labels, -1 reaches ShowChoice, which
  // keeps 0.
  ShowChoice(std::min(choice_, static_cast<int>(items_.size()) - 1));
}

void OptionList::ShowChoice(int index) {
  choice_ = std::max(index, 0);
  label_->text->SetText(HasEntries() ? Entry(choice_).text->GetText() : "");
  for (int entry = 0; entry < std::ssize(items_); ++entry)
    Entry(entry).GetNode().FindChild("Mark")->SetActive(entry == choice_);
}

void OptionList::SetOpen(bool open) {
  // The panel hangs on another layer and does not move with the row, so it is placed at each
  // opening.
  if (open) content_->SetGlobalPosition(label_->GetNode().GlobalRect().At(kBottom));
  content_->SetActive(open);
}

}  // namespace tavrin
