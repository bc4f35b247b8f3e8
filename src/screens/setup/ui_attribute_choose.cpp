/*
 * Builds the window of run modifiers and holds the player's choice in the tick marks of its rows
 * until he confirms. Init stacks the two groups in one scrolling list, and each row sets its own
 * mark from the archive. A click toggles the row and, when that turns it on, has the chooser clear
 * the rows that exclude it. Sure gathers the ticked rows and stores them, whereas Close drops the
 * marks along with the window.
 */
#include "screens/setup/ui_attribute_choose.h"

#include <fmt/format.h>

#include "core/text/lang.h"
#include "engine/draw/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "run/saves/archive_manager.h"
#include "screens/setup/ui_game_choose.h"
#include "screens/ui_screen_manager.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

constexpr Vec2 kListSize{1300, 690};
constexpr float kRowWidth = kListSize.x - 48;
constexpr float kRowGap = 6;
constexpr float kHeadingHeight = 64;
constexpr float kMarkWidth = 92;

Color GroupColor(bool positive) { return positive ? theme::kGood : theme::kBad; }

}  // namespace

void UIAttribute::Init(AttributeUIData modifier, UIAttributeChoose& chooser) {
  attributeUIData = std::move(modifier);
  choosePanel_ = &chooser;

  Node& row = GetNode();
  mark = &AddTickBox(row, 24);
  mark->SetActive(ArchiveManager::GetInstance()->HaveAttributeData(attributeUIData.attributeType));

  const std::string name =
      Colored(GroupColor(attributeUIData.positive), Lang::GetValue(attributeUIData.nameKey));
  Text& text = AddText(row, "Text", name + Lang::GetValue(attributeUIData.descKey), theme::kBody,
                       {kRowWidth - kMarkWidth - 24, 0});
  text.style.align = kLeft;
  text.GetNode().Pin(kLeft, {kMarkWidth, 0}).size.y = text.PreferredHeight();
  // AddGroup reads this height to place the next row. Text taller than the touch size less 28
  // makes the row grow, and shorter text leaves it at the touch size.
  row.size.y = std::max(theme::kTouchSize, text.PreferredHeight() + 28);
}

void UIAttribute::OnClick() {
  mark->SetActive(!mark->IsActive());
  // Only turning a row on affects the others. Turning it off again does not bring back the rows it
  // had cleared.
  if (mark->IsActive()) choosePanel_->CheckMutexType(attributeUIData.attributeType);
}

void UIAttributeChoose::Init() {
  Node& body = AddWindow(GetNode(), TextKey{"SetupModifiers"}, {1420, 940}, [this] { Close(); }).body;
  ScrollView& list = AddScrollList(body, "List", kListSize);
  list.GetNode().Pin(kTop, {0, 10});
  // The inner call runs first and answers the depth where the negative group starts; the outer one
  // answers the full height. A heading and two rows 80 high take 64 + 2 * (80 + 6) = 236, so the
  // second group would start there.
  list.SetContentHeight(AddGroup(list.Content(), AddGroup(list.Content(), 0, true), false));

  Text& warning = AddLabel(body, "Warning", TextKey{"ModifiersWarning"}, theme::kNote, {880, 80});
  warning.style.align = kLeft;
  warning.GetNode().Pin(kBottomLeft, {24, 14});
  AddButton(
      body, "Confirm", TextKey{"ModifiersConfirm"}, [this] { Sure(); }, ButtonStyle::Primary)
      .GetNode()
      .Pin(kBottomRight, {-20, 10});
}

float UIAttributeChoose::AddGroup(Node& list, float depth, bool positive) {
  const TextKey heading = positive ? TextKey{"ModifiersPositive"} : TextKey{"ModifiersNegative"};
  AddLabel(list, "Heading", heading, theme::kHeading.In(GroupColor(positive)), {kRowWidth, kHeadingHeight})
      .GetNode()
      .Pin(kTopLeft, {0, -depth});
  depth += kHeadingHeight;

  for (AttributeUIData& modifier : ModifierDB::LoadDB().GetAll()) {
    if (modifier.positive != positive) continue;
    UIButton& button = AddButton(list, std::string(EnumName(modifier.attributeType)), {}, {},
                                 ButtonStyle::Row, {kRowWidth, theme::kTouchSize});
    auto& row = button.GetNode().Pin(kTopLeft, {0, -depth}).Add<UIAttribute>();
    // GetAll returned a fresh vector that belongs to this loop, so moving a row out of it leaves
    // the table whole. The button's name was taken from the modifier before the move.
    row.Init(std::move(modifier), *this);
    // Capturing the reference binds the handler to the component itself, not to this pass of the
    // loop, so it stays valid for as long as the component lives.
    button.clicked.Add([&row] { row.OnClick(); });
    uiAttributes.emplace_back(&row);
    depth += row.GetNode().size.y + kRowGap;
  }
  return depth;
}

void UIAttributeChoose::CheckMutexType(AttributeType attributeType) {
  for (const UIAttribute* row : uiAttributes) {
    // This reads the lists of the other rows and not that of the clicked one, which is enough
    // because CheckExclusions demands that both sides declare an exclusion.
    if (std::ranges::count(row->attributeUIData.mutexTypes, attributeType) > 0) row->mark->SetActive(false);
  }
}

void UIAttributeChoose::Sure() {
  std::vector<AttributeUIData> chosen;
  for (const UIAttribute* row : uiAttributes) {
    if (row->mark->IsActive()) chosen.push_back(row->attributeUIData);
  }
  // The archive must be updated before ShowModifiers, which counts the chosen ones from it. An
  // empty choice is handed over too, and the setup screen is told only if there is one.
  ArchiveManager::GetInstance()->SetAttributeData(std::move(chosen));
  if (UIGameChoose* setup = UIScreenManager::GetInstance()->uiGameChoose) setup->ShowModifiers();
  Close();
}

}  // namespace tavrin
