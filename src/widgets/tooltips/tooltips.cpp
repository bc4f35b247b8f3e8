#include "widgets/tooltips/tooltips.h"

#include <fmt/format.h>

#include "battle/game_manager.h"
#include "battle/units/camp_manager.h"
#include "battle/units/unit.h"
#include "core/model/item.h"
#include "core/text/lang.h"
#include "core/text/text_manager.h"
#include "engine/ui/rich_text.h"
#include "run/saves/archive.h"
#include "run/score/achieve_manager.h"
#include "widgets/motion.h"
#include "widgets/theme/theme.h"
#include "widgets/tooltips/ui_info.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

constexpr float kGap = 5;
// From the thing explained, and from the edges of the canvas.
constexpr float kMargin = 12;
constexpr float kWideRow = 500;
constexpr float kFadeSeconds = 0.08f;

enum class Side { Right, Left };
enum class Flow { Hanging, Standing };

// Where tooltips may lie: the canvas below the information bar.
Rect FreeArea() {
  const UIManager& hub = *UIManager::GetInstance();
  const float bar = hub.publicInfoT.IsActive() ? theme::kTopBarHeight : 0;
  return {{kMargin, kMargin}, hub.canvas.Size() - Vec2{kMargin, kMargin + bar}};
}

Node& NewPanel() {
  Node& panel = UIManager::GetInstance()->infosT.AddChild("Tooltip");
  panel.pivot = kBottomLeft;
  panel.Add<FadeIn>(kFadeSeconds);
  return panel;
}

std::string TextOf(std::string_view key) { return key.empty() ? "" : Lang::GetValue(key); }

// Stacks the rows in columns of at most `height`, and gives the panel their size. Further columns
// lie toward `side`.
void SortInfos(Node& panel, float height, Flow flow, Side side) {
  struct Column {
    std::vector<Node*> rows;
    float height = -kGap;
  };
  std::vector<Column> columns;
  for (Node& row : panel.Children()) {
    if (columns.empty() || columns.back().height + kGap + row.size.y > height) columns.emplace_back();
    columns.back().rows.push_back(&row);
    columns.back().height += kGap + row.size.y;
  }
  if (columns.empty()) return;
  if (side == Side::Left) std::ranges::reverse(columns);

  const float pitch = panel.Child(0).size.x + kGap;
  panel.size = {columns.size() * pitch - kGap, std::ranges::max(columns, {}, &Column::height).height};
  float x = 0;
  for (const Column& column : columns) {
    float y = flow == Flow::Standing ? column.height - panel.size.y : 0;
    for (Node* row : column.rows) {
      row->Pin(kTopLeft, {x, y});
      y -= row->size.y + kGap;
    }
    x += pitch;
  }
}

Node& PlaceInFreeArea(Node& panel, Vec2 corner) {
  const Rect room = FreeArea();
  const Vec2 last = room.max - panel.size;
  panel.SetGlobalPosition(
      {std::max(std::min(corner.x, last.x), room.min.x), std::min(std::max(corner.y, room.min.y), last.y)});
  return panel;
}

Node& PlaceBeside(Node& panel, const Rect& beside, Flow flow = Flow::Hanging, Side side = Side::Right) {
  const Rect room = FreeArea();
  // A standing stack starts another column rather than sink below its anchor, unless that is near the top.
  const float above = std::max(room.max.y - beside.min.y, room.Size().y / 2);
  const float height = flow == Flow::Standing ? std::min(above, room.Size().y) : room.Size().y;
  SortInfos(panel, height, flow, side);

  const float right = beside.max.x + kMargin;
  const float left = beside.min.x - kMargin - panel.size.x;
  const bool fitsRight = right + panel.size.x <= room.max.x;
  const bool fitsLeft = left >= room.min.x;
  const bool goesRight = side == Side::Right ? fitsRight || !fitsLeft : fitsRight && !fitsLeft;
  const Side taken = goesRight ? Side::Right : Side::Left;
  if (taken != side) SortInfos(panel, height, flow, taken);

  const float bottom = flow == Flow::Standing ? beside.min.y : beside.max.y - panel.size.y;
  return PlaceInFreeArea(panel, {goesRight ? right : left, bottom});
}

void AddIntentRow(Node& panel, const Unit& unit) {
  UIInfo::AddTo(panel).Init(TextOf(unit.intentName), TextOf(unit.intentDesc), unit.intentIcon);
}

void AddBuffRow(Node& panel, const Buff& buff) {
  UIInfo::AddTo(panel).Init(TextOf(buff.name), TextManager::GetBuffDesc(buff), buff.icon);
}

}  // namespace

Node& CreateUnitInfo(Unit& unit, const Rect& body) {
  Node& panel = NewPanel();
  const std::string name = TextOf(unit.unitName);
  const std::string desc = TextOf(unit.desc);
  UIInfo::AddTo(panel).Init(desc.empty() ? "" : name, desc.empty() ? name : desc);

  const CampManager& camps = *CampManager::GetInstance();
  const bool isHero = unit.GetBasicCampID() == camps.playerCampID;
  const bool isDeath = unit.GetBasicCampID() == camps.GetDeathCampID();
  if (unit.showIntent && !isHero && !isDeath) AddIntentRow(panel, unit);
  for (const BuffPtr& buff : unit.GetUIBuffs()) {
    if (buff->isDisplay) AddBuffRow(panel, *buff);
  }
  return PlaceBeside(panel, body, isDeath ? Flow::Hanging : Flow::Standing,
                     isHero || isDeath ? Side::Right : Side::Left);
}

Node& CreateIntentInfo(const Unit& unit, const Rect& beside) {
  Node& panel = NewPanel();
  AddIntentRow(panel, unit);
  return PlaceBeside(panel, beside);
}

Node& CreateBuffInfo(const Buff& buff, const Rect& beside) {
  Node& panel = NewPanel();
  AddBuffRow(panel, buff);
  return PlaceBeside(panel, beside);
}

Node& CreateItemInfos(const Item& item, const Rect& beside, bool towardUp) {
  Node& panel = NewPanel();
  for (const std::string& key : TextManager::Getkeys(TextManager::GetUnReplaceDesc(item))) {
    if (const StateTextData* keyword = TextManager::GetKeyText(key)) {
      UIInfo::AddTo(panel).Init(TextOf(keyword->state), TextOf(keyword->desc));
    }
  }
  return PlaceBeside(panel, beside, towardUp ? Flow::Standing : Flow::Hanging);
}

Node& CreateUnlockCondition(const Item& item, const Rect& beside) {
  return CreateTextInfo({}, TextOf("UI55") + AchieveManager::GetInstance()->GetUnlockCondition(item.ID),
                        beside);
}

Node& CreateTextInfo(const std::string& name, const std::string& desc, const Rect& beside) {
  Node& panel = NewPanel();
  UIInfo::AddTo(panel).Init(name, desc);
  return PlaceBeside(panel, beside);
}

Node& CreateHeroSkillInfo(Vec2 pos) {
  Node& panel = NewPanel();
  if (const Unit* hero = GameManager::GetInstance()->player) {
    const std::vector lines{TextOf(hero->heroSkillDescOne), TextOf(hero->heroSkillDescTwo)};
    UIInfo::AddTo(panel, kWideRow).Init(TextOf(hero->heroSkillName), lines);
  }
  SortInfos(panel, FreeArea().Size().y, Flow::Standing, Side::Right);
  return PlaceInFreeArea(panel, pos);
}

std::string ColoredName(const AttributeUIData& modifier) {
  return Colored(modifier.positive ? "14850E" : "9A1313", TextOf(modifier.nameKey));
}

Node* CreateModifierInfo(const Archive& run, const Rect& beside) {
  if (!run.HasModifiers()) return nullptr;
  Node& panel = NewPanel();
  for (const AttributeUIData& modifier : run.attributeUIDatas) {
    std::string line = ColoredName(modifier) + Colored("A1A1A1", TextOf(modifier.descKey));
    if (modifier.attributeType == AttributeType::EndlessMode) {
      line += fmt::format(" ({}{}{})", TextOf("UI323"), run.endlessIndex + 1, TextOf("UI324"));
    }
    UIInfo::AddOnParchment(panel, kWideRow).Init({}, line);
  }
  return &PlaceBeside(panel, beside);
}

void CloseTooltip(Ref<Node>& tooltip) {
  if (tooltip) tooltip->Destroy();
  tooltip = nullptr;
}

}  // namespace tavrin
