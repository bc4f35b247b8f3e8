#include "widgets/tooltips/tooltips.h"

#include <array>
#include <limits>
#include <span>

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
// Beside what it must leave free, a tooltip narrows this far before it tries above and below instead.
constexpr float kNarrowest = 280;
// Each step by which rows that are too tall for the room widen.
constexpr float kWidening = 1.25f;
constexpr float kFadeSeconds = 0.08f;

enum class Side { Right, Left };
enum class Flow { Hanging, Standing };

// Where a tooltip goes: beside `near`, the thing it explains, and never over `spare`, which holds `near`
// and whatever must stay readable while the tooltip is open. Its rows hang from the top of `near` or
// stand on its bottom. It takes the side of `spare` that `near` is closer to, or `side` where it is
// as close to both.
struct Spot {
  Rect near;
  Rect spare = near;
  Flow flow = Flow::Hanging;
  Side side = Side::Right;
  // How low hanging rows may reach.
  float floor = -std::numeric_limits<float>::infinity();
};

Side Other(Side side) { return side == Side::Right ? Side::Left : Side::Right; }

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

// Every row takes `width`; the columns are stacked again.
void SetRowWidth(Node& panel, float width, float height, Flow flow, Side side) {
  for (Node& row : panel.Children()) row.Get<UIInfo>()->SetWidth(width);
  SortInfos(panel, height, flow, side);
}

Node& PlaceInFreeArea(Node& panel, Vec2 corner) {
  const Rect room = FreeArea();
  const Vec2 last = room.max - panel.size;
  panel.SetGlobalPosition(
      {std::max(std::min(corner.x, last.x), room.min.x), std::min(std::max(corner.y, room.min.y), last.y)});
  return panel;
}

// How tall a column may grow. A standing stack starts another column rather than sink below its anchor,
// unless that is near the top.
float ColumnHeight(const Spot& spot, const Rect& room) {
  const float above = std::max(room.max.y - spot.near.min.y, room.Size().y / 2);
  if (spot.flow == Flow::Standing) return std::min(above, room.Size().y);
  return std::min(room.Size().y, spot.near.max.y - std::max(spot.floor, room.min.y));
}

float RoomBeside(const Rect& spare, Side side, const Rect& room) {
  return side == Side::Right ? room.max.x - spare.max.x - kMargin : spare.min.x - kMargin - room.min.x;
}

// The free area's room above `spare`, or below it and no lower than `floor`.
float RoomOver(const Rect& spare, bool below, const Rect& room, float floor) {
  return below ? spare.min.y - kMargin - std::max(room.min.y, floor) : room.max.y - spare.max.y - kMargin;
}

// Rows too tall for the room above or below are widened, so that their texts take fewer lines, as far as
// the free area allows. False if they still do not fit.
bool WidenToFit(Node& panel, float width, float over, const Spot& spot, Side side, const Rect& room) {
  for (float wider = width * kWidening; panel.size.y > over; wider *= kWidening) {
    if (wider > room.Size().x) return false;
    SetRowWidth(panel, wider, over, spot.flow, side);
  }
  return panel.size.x <= room.Size().x;
}

std::array<Side, 2> SidesInTurn(const Spot& spot) {
  const float toRight = spot.spare.max.x - spot.near.max.x;
  const float toLeft = spot.near.min.x - spot.spare.min.x;
  const Side first = toRight < toLeft ? Side::Right : toLeft < toRight ? Side::Left : spot.side;
  return {first, Other(first)};
}

// Level with `near`, just past `beside` on that side.
Node& PlaceAtSide(Node& panel, const Spot& spot, const Rect& beside, Side side) {
  const float x = side == Side::Right ? beside.max.x + kMargin : beside.min.x - kMargin - panel.size.x;
  const float bottom = spot.flow == Flow::Standing ? spot.near.min.y : spot.near.max.y - panel.size.y;
  return PlaceInFreeArea(panel, {x, bottom});
}

// Beside `spare` at full width, or narrowed; else above or below it, in line with `near`, with rows widened
// if need be, and below no lower than the floor if it can; else, as a last resort, beside `near` alone.
Node& Place(Node& panel, const Spot& spot) {
  if (panel.ChildCount() == 0) return panel;
  const Rect room = FreeArea();
  const float height = ColumnHeight(spot, room);
  const std::array<Side, 2> sides = SidesInTurn(spot);
  for (const Side side : sides) {
    SortInfos(panel, height, spot.flow, side);
    if (panel.size.x <= RoomBeside(spot.spare, side, room)) return PlaceAtSide(panel, spot, spot.spare, side);
  }

  const float width = panel.Child(0).size.x;
  for (const Side side : sides) {
    const float narrowed = RoomBeside(spot.spare, side, room);
    if (narrowed < kNarrowest) continue;
    SetRowWidth(panel, narrowed, height, spot.flow, side);
    if (panel.size.x <= narrowed) return PlaceAtSide(panel, spot, spot.spare, side);
    SetRowWidth(panel, width, height, spot.flow, side);
  }

  // Should nothing fit above the floor, what lies below it is covered rather than the spare.
  const float lowest = -std::numeric_limits<float>::infinity();
  const std::array floors{spot.floor, lowest};
  for (const float floor : std::span(floors.data(), spot.floor == lowest ? 1 : 2)) {
    for (const bool below : {spot.flow == Flow::Hanging, spot.flow == Flow::Standing}) {
      // Above or below, the rows may stand in further columns side by side, as short as the room allows.
      const float over = RoomOver(spot.spare, below, room, floor);
      SortInfos(panel, std::min(height, over), spot.flow, sides.front());
      const bool fits = panel.size.y <= over && panel.size.x <= room.Size().x;
      if (!fits && !WidenToFit(panel, width, over, spot, sides.front(), room)) {
        SetRowWidth(panel, width, height, spot.flow, sides.front());
        continue;
      }
      const float bottom = below ? spot.spare.min.y - kMargin - panel.size.y : spot.spare.max.y + kMargin;
      return PlaceInFreeArea(panel, {spot.near.min.x, bottom});
    }
  }
  SortInfos(panel, height, spot.flow, sides.front());
  return PlaceAtSide(panel, spot, spot.near, sides.front());
}

void AddIntentRow(Node& panel, const Unit& unit) {
  UIInfo::AddTo(panel).Init(TextOf(unit.intentName), TextOf(unit.intentDesc), unit.intentIcon);
}

void AddBuffRow(Node& panel, const Buff& buff) {
  UIInfo::AddTo(panel).Init(TextOf(buff.name), TextManager::GetBuffDesc(buff), buff.icon);
}

Node& AddKeywordRows(Node& panel, const Item& item) {
  for (const std::string& key : TextManager::Getkeys(TextManager::GetUnReplaceDesc(item))) {
    if (const StateTextData* keyword = TextManager::GetKeyText(key)) {
      UIInfo::AddTo(panel).Init(TextOf(keyword->state), TextOf(keyword->desc));
    }
  }
  return panel;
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
  return Place(panel, {.near = body,
                       .flow = isDeath ? Flow::Hanging : Flow::Standing,
                       .side = isHero || isDeath ? Side::Right : Side::Left});
}

Node& CreateIntentInfo(const Unit& unit, const Rect& beside) {
  Node& panel = NewPanel();
  AddIntentRow(panel, unit);
  return Place(panel, {.near = beside});
}

Node& CreateBuffInfo(const Buff& buff, const Rect& beside) {
  Node& panel = NewPanel();
  AddBuffRow(panel, buff);
  return Place(panel, {.near = beside});
}

Node& CreateItemInfos(const Item& item, const Rect& beside, bool towardUp) {
  return Place(AddKeywordRows(NewPanel(), item),
               {.near = beside, .flow = towardUp ? Flow::Standing : Flow::Hanging});
}

Node& CreateItemInfos(const Item& item, const Rect& beside, const Rect& spare, float floor) {
  return Place(AddKeywordRows(NewPanel(), item),
               {.near = beside, .spare = spare, .flow = Flow::Hanging, .floor = floor});
}

Node& CreateItemInfosAbove(const Item& item, const Rect& beside, float floor) {
  return Place(AddKeywordRows(NewPanel(), item), {.near = beside, .floor = floor});
}

Node& CreateUnlockCondition(const Item& item, const Rect& beside) {
  return CreateTextInfo({}, TextOf("UI55") + AchieveManager::GetInstance()->GetUnlockCondition(item.ID),
                        beside);
}

Node& CreateTextInfo(const std::string& name, const std::string& desc, const Rect& beside) {
  return CreateTextInfo(name, desc, beside, beside);
}

Node& CreateTextInfo(const std::string& name, const std::string& desc, const Rect& beside,
                     const Rect& spare) {
  Node& panel = NewPanel();
  UIInfo::AddTo(panel).Init(name, desc);
  return Place(panel, {.near = beside, .spare = spare});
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
  return &Place(panel, {.near = beside});
}

void MoveTooltip(Node& tooltip, Vec2 by, bool shown) {
  tooltip.SetGlobalPosition(tooltip.GlobalPosition() + by);
  // Once laid out, it may come into the margin that it was laid out within.
  const Rect room = FreeArea();
  const Rect rect = tooltip.GlobalRect();
  const bool isWhole = rect.min.x >= room.min.x - kMargin && rect.min.y >= room.min.y - kMargin &&
                       rect.max.x <= room.max.x + kMargin && rect.max.y <= room.max.y + kMargin;
  tooltip.SetActive(shown && isWhole);
}

void CloseTooltip(Ref<Node>& tooltip) {
  if (tooltip) tooltip->Destroy();
  tooltip = nullptr;
}

}  // namespace tavrin
