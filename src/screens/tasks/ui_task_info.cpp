/*
 * Lays out a task's details as a scrolling column whose contents depend on the task's state. Init
 * empties the column, then passes the title, a divider and either conditions or story through
 * Append, which advances the running depth that places the next node and sizes the scroll content.
 * Conditions are put into words by DescribeCondition and tested by Holds for their marks.
 */
#include "screens/tasks/ui_task_info.h"

#include "battle/game_manager.h"
#include "battle/units/unit.h"
#include "core/model/item_db.h"
#include "core/text/lang.h"
#include "core/text/tokens.h"
#include "engine/ui/scroll_view.h"
#include "run/lore/task_manager.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

// A text gets a line for every so many characters, which is what fits in the widest script.
constexpr int kCharactersPerLine = 18;
constexpr float kLineHeight = 38;
constexpr float kTextWidth = 560;
constexpr float kMarkRoom = 64;
constexpr float kGap = 12;
constexpr Vec2 kMargins{40, 56};

// Estimates the height from the character count. UTF-8 continuation bytes have the form 10xxxxxx
// and are skipped, so a multi-byte character counts once. The division rounds up: 19 characters
// take two lines, 76 units. Empty text still gets one line.
float GetHeight(std::string_view text) {
  const auto characters = std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
  return kLineHeight * std::max<long>((characters + kCharactersPerLine - 1) / kCharactersPerLine, 1);
}

// Any token other than {name} receives the amount, so callers pass an empty string for the part
// that their text does not use.
std::string Filled(const TextKey& text, const std::string& name, const std::string& amount) {
  return ReplaceTokens(Lang::GetValue(text),
                       [&](std::string_view token) { return token == "{name}" ? name : amount; });
}

std::string AmountOf(const Condition& condition) {
  // The g format drops trailing zeros: 3.0 reads "3", while 2.5 stays "2.5".
  const std::string number = fmt::format("{:g}", condition.data.value);
  switch (condition.valueOperation) {
    case ValueOperation::LessThan: return Filled(TextKey{"TaskLessThan"}, {}, number);
    case ValueOperation::LessThanOrEqualTo: return Filled(TextKey{"TaskAtMost"}, {}, number);
    case ValueOperation::GreaterThan: return Filled(TextKey{"TaskMoreThan"}, {}, number);
    case ValueOperation::GreaterThanOrEqualTo: return Filled(TextKey{"TaskAtLeast"}, {}, number);
    // An exact amount needs no wording around it, so the bare number is returned.
    case ValueOperation::EqualTo: break;
  }
  return number;
}

bool Holds(const Condition& condition) {
  Unit* hero = GameManager::GetInstance()->player;
  // Stands in when there is no hero, so that the condition is still tested against a valid status.
  const Status nobody;
  return condition.isSatisfied(hero ? &hero->GetStatus() : &nobody, nullptr);
}

}  // namespace

// An ID that its database does not know breaks out of the switch and gets the same general text as
// an unlisted data type.
std::string DescribeCondition(const Condition& condition) {
  const int ID = condition.data.ID;
  switch (condition.data.dataType) {
    case DataType::Item:
    case DataType::EquippedItem:
    case DataType::HandItem_Condition:
      if (const auto item = ItemDB::LoadDB().GetItemByID(ID)) {
        return Filled(TextKey{"TaskNeedsItem"}, Lang::GetValue(item->name), AmountOf(condition));
      }
      break;
    case DataType::Unit:
      if (const UnitTemplate* unit = UnitDB::LoadDB().GetUnitByID(ID)) {
        return Filled(TextKey{"TaskNeedsUnit"}, Lang::GetValue(unit->unitName), AmountOf(condition));
      }
      break;
    case DataType::Task:
      if (const Task* task = TaskDB::LoadDB().GetTaskByID(ID)) {
        return Filled(TextKey{"TaskNeedsTask"}, Lang::GetValue(task->title), {});
      }
      break;
    case DataType::Dialog: return Lang::GetValue("TaskNeedsMeeting");
    default: break;
  }
  return Lang::GetValue("TaskNeedsOther");
}

UITaskInfo& UITaskInfo::AddTo(Node& parent, Vec2 size) {
  Node& sheet = AddPanel(parent, "Details", size, theme::kScroll);
  auto& info = sheet.Add<UITaskInfo>();
  info.view_ = &AddScrollList(sheet, "List", size - kMargins);
  return info;
}

// Depth, content height and offset are reset along with the children: Append places from depth_,
// so a stale value would leave a blank stretch above the next task.
void UITaskInfo::CleanAll() {
  view_->Content().DestroyChildren();
  uiTaskConditions.clear();
  taskDesc = nullptr;
  depth_ = 0;
  view_->SetContentHeight(0);
  view_->SetOffset(0);
}

void UITaskInfo::Init(const Task& task) {
  CleanAll();
  Append(AddLabel(view_->Content(), "Title", task.title, theme::kInkHeading, {kTextWidth, 70}).GetNode());
  Append(AddDivider(view_->Content(), kTextWidth));
  switch (task.state) {
    case TaskState::Lock:
    case TaskState::Unaccepted: CreateConditionList(TextKey{"TaskToBegin"}, task.triggerConditions); break;
    case TaskState::Accepted:
    case TaskState::Fail: CreateConditionList(TextKey{"TaskToFinish"}, task.finishConditions); break;
    // Neither conditions nor story are added here, which leaves the title and divider alone.
    case TaskState::Satisfied: break;
    case TaskState::Finish: AddDescription(task); break;
  }
}

void UITaskInfo::CreateConditionList(const TextKey& heading, const Conditions& conditions) {
  // Returns before the heading is made, so that no heading stands over an empty list.
  if (!conditions.hasTriggerConditions()) return;
  Text& title = AddLabel(view_->Content(), "Heading", heading, theme::kStrong.In(theme::kInk),
                         {kTextWidth + kMarkRoom, kLineHeight});
  title.style.align = kLeft;
  Append(title.GetNode());
  for (const Condition& condition : conditions.list) AddCondition(condition);
}

void UITaskInfo::AddCondition(const Condition& condition) {
  const std::string words = DescribeCondition(condition);
  const float height = GetHeight(words);
  Node& row = view_->Content().AddChild("Condition").Sized({kTextWidth + kMarkRoom, height + kGap});
  Text& text = AddText(row, "Text", words, theme::kInkBody, {kTextWidth, height});
  text.style.align = kLeft;
  text.GetNode().Pin(kRight);
  Node& mark = AddTickBox(row, 0, theme::kPlate);
  // Tested once, as the row is built; a later change in the hero's status shows only after another
  // Init.
  mark.SetActive(Holds(condition));
  uiTaskConditions.push_back({&text, &mark});
  Append(row);
}

void UITaskInfo::AddDescription(const Task& task) {
  taskDesc = &AddLabel(view_->Content(), "Story", task.desc, theme::kInkBody,
                       {kTextWidth, GetHeight(Lang::GetValue(task.desc))});
  taskDesc->style.align = kTop;
  Append(taskDesc->GetNode());
}

void UITaskInfo::Append(Node& node) {
  // Pins the node at the current depth, then moves on by its height and a gap, so its size must be
  // set beforehand. The 70-unit title goes at 0 and the divider at -82.
  depth_ += node.Pin(kTop, {0, -depth_}).size.y + kGap;
  view_->SetContentHeight(depth_);
}

}  // namespace tavrin
