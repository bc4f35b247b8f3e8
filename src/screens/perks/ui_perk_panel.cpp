/*
 * Builds an entry for each perk in Awake and fills them in Init, which may be called again to show
 * new levels. allUIPerks runs parallel to the manager's perks, while uiPerks holds the entries
 * whose Init returned true; selectIndex counts within uiPerks. Clicks, arrows and Init itself move
 * the cursor through Highlight, and PerkLevelUp hands the highlighted perk to the manager; the
 * panel shows the result once Init runs again.
 */
#include "screens/perks/ui_perk_panel.h"

#include <array>

#include <fmt/format.h>

#include "core/text/lang.h"
#include "engine/ui/control.h"
#include "run/lore/perk_manager.h"
#include "widgets/motion.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

constexpr float kWindowWidth = 1380;
// The window's height beside its entries.
constexpr float kFrameHeight = 264;
constexpr Vec2 kEntrySize{620, 140};
constexpr Vec2 kEntryPitch{636, 152};
constexpr Vec2 kPipSize{30, 30};
constexpr Vec2 kIconSize{84, 84};

// In the order of PerkType: what each kind of perk would strengthen.
constexpr std::array<const char*, 8> kPerkIcons{
    "icon/buff/heart-plus", "icon/buff/candlebright", "icon/buff/breastplate", "icon/buff/biceps",
    "icon/buff/sword-spin", "icon/buff/dripping-goo", "icon/buff/eye-target",  "icon/buff/ram"};

// A stored level may lie beyond the authored ones; it then gives what the last of them does.
float ValueOf(const Perk& perk) {
  const int level = std::min(perk.currentLevel, static_cast<int>(perk.subLevels.size()));
  // Level 1 is stored at index 0. Level 0, or a perk without authored levels, returns before the
  // subtraction could reach below the list.
  if (level <= 0 || perk.subLevels[level - 1].status.list.empty()) return 0;
  return perk.subLevels[level - 1].status.list.front().value;
}

}  // namespace

UIPerk& UIPerk::AddTo(Node& parent, std::string name) {
  Node& node = AddPicture(parent, std::move(name), theme::kWell, kEntrySize).GetNode();
  auto& entry = node.Add<UIPerk>();
  entry.plate_ = &AddPicture(node, "Plate", theme::kPlate, kEntrySize);
  entry.cursor_ = &AddPicture(node, "Cursor", theme::kPlateLit, kEntrySize).GetNode();
  entry.cursor_->Add<FadeIn>();
  entry.iconI_ = &AddPicture(node, "Icon", {}, kIconSize);
  entry.iconI_->GetNode().Pin(kLeft, {26, 0});
  entry.descT_ = &AddText(node, "Text", {}, theme::kBody, {340, 116});
  entry.descT_->style.align = kLeft;
  entry.descT_->GetNode().Pin(kLeft, {128, 0});
  entry.pips_ = &node.AddChild("Levels").Pin(kRight, {-46, 0});
  return entry;
}

bool UIPerk::Init(Perk& shown) {
  perk = &shown;
  isComplete_ = shown.currentLevel >= shown.maxLevel;
  const std::string detail =
      shown.showType == ShowType::Value ? fmt::format("{:g}", ValueOf(shown)) : Lang::GetValue(shown.desc);
  descT_->SetText(Lang::GetValue(shown.perkName) + detail);
  // A type beyond the eight icons throws here.
  iconI_->sprite = Sprite{kPerkIcons.at(static_cast<std::size_t>(shown.perkType))};
  plate_->GetNode().SetActive(!isComplete_);
  CursorOff();

  // Init may run again on the same entry, so the old pips have to go first.
  pips_->DestroyChildren();
  for (int level = 1; level <= shown.maxLevel; ++level) {
    Image& pip = AddPicture(*pips_, "Level", Sprite{"history/rare"}, kPipSize);
    // The last pip stays at 0 and the others reach left: with three levels they stand at -72, -36
    // and 0.
    pip.GetNode().At({(level - shown.maxLevel) * (kPipSize.x + 6), 0});
    if (level > shown.currentLevel) pip.color = theme::kDisabled.WithAlpha(0.35f);
  }
  return shown.isInitiative && !isComplete_;
}

void UIPerkPanel::Awake() {
  const int count = static_cast<int>(PerkManager::GetInstance()->perks.size());
  // Rounds up: 7 or 8 perks need 4 rows. With no perks this is 0, but then the loop that divides
  // by it doesn't run.
  const int rows = (count + kMaxCol - 1) / kMaxCol;
  Node& body =
      AddWindow(GetNode(), TextKey{"PerkTitle"}, {kWindowWidth, kFrameHeight + rows * kEntryPitch.y}, [this] {
        GetNode().Destroy();
      }).body;
  for (int index = 0; index < count; ++index) {
    UIPerk& entry = UIPerk::AddTo(body, fmt::format("Perk{}", index));
    // Fills one column before the next: of 7 perks, index 5 lands in row 1 of column 1.
    entry.row = index % rows;
    entry.col = index / rows;
    entry.GetNode().Pin(kTop,
                        {(entry.col - (kMaxCol - 1) / 2.f) * kEntryPitch.x, -14 - entry.row * kEntryPitch.y});
    entry.GetNode().Add<Button>().clicked.Add([this, &entry] {
      // Init rebuilds uiPerks, so the entry's place is looked up at each click. An entry that
      // can't be raised isn't found, and its click does nothing.
      const auto found = std::ranges::find(uiPerks, &entry, &Ref<UIPerk>::Get);
      if (found != uiPerks.end()) Highlight(static_cast<int>(found - uiPerks.begin()));
    });
    allUIPerks.emplace_back(&entry);
  }
  AddControls(body);
}

void UIPerkPanel::AddControls(Node& body) {
  struct Move {
    const char* name;
    int row;
    int col;
    float angle;
  };
  float x = -135;
  for (const Move move :
       {Move{"Left", 0, -1, 180}, {"Up", -1, 0, 90}, {"Down", 1, 0, -90}, {"Right", 0, 1, 0}}) {
    Node& button = AddIconButton(body, move.name, theme::kArrow, [this, move] {
                     CursorMove(move.row, move.col);
                   }).GetNode();
    button.Pin(kBottom, {std::exchange(x, x + 90), 10}).FindChild("Glyph")->rotation = move.angle;
  }
  Text& title = AddLabel(body, "LevelTitle", TextKey{"PerkLevel"}, theme::kHeading, {260, 88});
  title.style.align = kRight;
  title.GetNode().Pin(kBottomLeft, {0, 6});
  levelT_ = &AddText(body, "TotalLevel", {}, theme::kBigNumber, {110, 88});
  levelT_->GetNode().Pin(kBottomLeft, {264, 6});
  raiseButton_ =
      &AddButton(body, "Raise", TextKey{"PerkRaise"}, [this] { PerkLevelUp(); }, ButtonStyle::Primary);
  raiseButton_->GetNode().Pin(kBottomRight, {-12, 6});
}

void UIPerkPanel::Init() {
  PerkManager& manager = *PerkManager::GetInstance();
  uiPerks.clear();
  for (std::size_t index = 0; index < allUIPerks.size(); ++index) {
    Perk& perk = manager.perks.at(index);
    if (allUIPerks[index]->Init(perk)) uiPerks.push_back(allUIPerks[index]);
    if (perk.perkType == PerkType::Defense) defensePerk_ = allUIPerks[index];
  }
  // The selection is a position, not a perk: if 4 was selected and the list has shrunk to four
  // entries, it falls back to 0.
  if (!uiPerks.empty()) Highlight(selectIndex >= 0 && selectIndex < std::ssize(uiPerks) ? selectIndex : 0);
  raiseButton_->SetInteractable(!uiPerks.empty());
  levelT_->SetText(std::to_string(manager.GetLevel()));
}

void UIPerkPanel::Highlight(int index) {
  // All entries, since the defense one may be lit beside the selected one.
  for (UIPerk* entry : allUIPerks) entry->CursorOff();
  selectIndex = index;
  uiPerks[index]->CursorOn();
  const PerkType type = uiPerks[index]->perk->perkType;
  if (defensePerk_ && (type == PerkType::HealthPointMax || type == PerkType::StaminaMax))
    defensePerk_->CursorOn();
}

void UIPerkPanel::CursorMove(int row, int col) {
  if (uiPerks.empty()) return;
  const int count = static_cast<int>(uiPerks.size());
  // Up and down follow uiPerks, so they pass over perks that can't be raised, run on from one
  // column into the next, and stop at both ends.
  if (row != 0) {
    if (selectIndex + row >= 0 && selectIndex + row < count) Highlight(selectIndex + row);
    return;
  }
  // Stays bound to the entry where the move began, although Highlight changes selectIndex inside
  // the loop, so one press moves at most one column.
  const UIPerk& from = *uiPerks[selectIndex];
  for (int index = 0; index < count; ++index) {
    if (uiPerks[index]->row == from.row && uiPerks[index]->col == from.col + col) Highlight(index);
  }
}

void UIPerkPanel::PerkLevelUp() {
  if (!uiPerks.empty()) PerkManager::GetInstance()->PerkLevelUp(*uiPerks[selectIndex]->perk);
}

}  // namespace tavrin
