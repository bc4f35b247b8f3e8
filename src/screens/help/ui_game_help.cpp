/*
 * Shows the rules as pages with tabs in one window. Awake builds the window and then, for each
 * entry of the table in Pages, a tab and a hidden sheet, which AddPage stores in showHelps_ in the
 * table's order, so that one index serves both lists. OnClick swaps the visible sheet and fills in
 * its picture. Init opens the first page and needs Awake to have run before it.
 */
#include "screens/help/ui_game_help.h"

#include <fmt/format.h>

#include "screens/help/legend.h"
#include "widgets/motion.h"
#include "widgets/theme/builders.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

constexpr Vec2 kWindowSize{1720, 960};
constexpr Vec2 kTabSize{310, 84};
constexpr float kTabPitch = 322;
constexpr Vec2 kPictureSize{520, 520};
constexpr float kPictureMargin = 12;
constexpr float kLegendWidth = 1010;
constexpr float kSheetHeight = 700;

struct HelpPage {
  TextKey title;
  // Only a view, so the key must outlive the table, as the string literals below do.
  std::string_view spriteKey;  // Of ImageDB.
  TextKey caption;
  std::vector<Legend> legends;
};

// The table is built on the first call and kept until the program ends, so references into it stay
// valid.
const std::vector<HelpPage>& Pages() {
  static const std::vector<HelpPage> kPages{
      {TextKey{"HelpLife"},
       "HelpLife",
       TextKey{"HelpLifeCaption"},
       {{Sprite{"battle/life_heart"}, TextKey{"HelpLifeCards"}},
        {Sprite{"battle/draw_pile"}, TextKey{"HelpLifeDamage"}},
        {Sprite{"battle/discard_pile"}, TextKey{"HelpLifeDiscard"}},
        {Sprite{"ui/card_token"}, TextKey{"HelpLifeRefill"}},
        {Sprite{"ui/coin"}, TextKey{"HelpLifeRewards"}}}},
      {TextKey{"HelpBattle"},
       "HelpBattle",
       TextKey{"HelpBattleCaption"},
       {{Sprite{"icon/gold/card-play"}, TextKey{"HelpBattlePlay"}},
        {Sprite{"icon/energy/lightning-trio"}, TextKey{"HelpBattleEnergy"}},
        {Sprite{"icon/intent/crossed-swords"}, TextKey{"HelpBattleIntent"}},
        {Sprite{"battle/block"}, TextKey{"HelpBattleBlock"}},
        {Sprite{"icon/power/shield"}, TextKey{"HelpBattleSkill"}}}},
      {TextKey{"HelpCards"},
       "HelpCards",
       TextKey{"HelpCardsCaption"},
       {{Sprite{"icon/attack/broadsword"}, TextKey{"HelpCardsAttack"}, true},
        {Sprite{"icon/defense/shield"}, TextKey{"HelpCardsDefense"}, true},
        {Sprite{"icon/skill/star-swirl"}, TextKey{"HelpCardsSkill"}, true},
        {Sprite{"icon/equip/anvil"}, TextKey{"HelpCardsEquip"}, true},
        {Sprite{"icon/curse/raven"}, TextKey{"HelpCardsCurse"}, true}}},
      {TextKey{"HelpRoad"},
       "HelpRoad",
       TextKey{"HelpRoadCaption"},
       {{Sprite{"ui/room/fight"}, TextKey{"HelpRoadFight"}},
        {Sprite{"ui/room/elite"}, TextKey{"HelpRoadElite"}},
        {Sprite{"ui/room/shop"}, TextKey{"HelpRoadShop"}},
        {Sprite{"ui/room/hidden"}, TextKey{"HelpRoadHidden"}},
        {Sprite{"ui/room/boss"}, TextKey{"HelpRoadBoss"}}}},
      {TextKey{"HelpDeath"},
       "HelpDeath",
       TextKey{"HelpDeathCaption"},
       {{Sprite{"icon/intent/sands-of-time"}, TextKey{"HelpDeathComes"}},
        {Sprite{"icon/intent/scythe"}, TextKey{"HelpDeathLeaves"}},
        {Sprite{"portrait/death"}, TextKey{"HelpDeathWounds"}},
        {Sprite{"icon/gold/laurels"}, TextKey{"HelpDeathSlain"}}}},
  };
  return kPages;
}

void AddLegends(Node& sheet, const std::vector<Legend>& legends) {
  // The rows share the sheet's height evenly. Five legends get 140 each, with offsets of 280, 140,
  // 0, -140 and -280 from the middle, and the dividers fall halfway between, at 210, 70, -70 and
  // -210.
  const float pitch = kSheetHeight / legends.size();
  float y = (kSheetHeight - pitch) / 2;
  for (const Legend& legend : legends) {
    AddLegend(sheet, legend, {kLegendWidth, pitch}).Pin(kRight, {-10, y});
    // The last legend is known by its address, which works because the loop goes over references
    // and not copies.
    if (&legend != &legends.back())
      AddDivider(sheet, kLegendWidth).Pin(kRight, {-10, y - pitch / 2}).alpha = 0.35f;
    y -= pitch;
  }
}

}  // namespace

void UIGameHelp::Awake() {
  Node& body = AddWindow(GetNode(), TextKey{"HelpTitle"}, kWindowSize, [this] { Return(); }).body;
  // Must come before the pages, since AddPage hands this toggle to every tab.
  tabs_ = &body.Add<UIToggle>();
  for (int index = 0; index < std::ssize(Pages()); ++index) AddPage(body, index);
}

void UIGameHelp::AddPage(Node& body, int index) {
  const HelpPage& page = Pages()[index];
  UIButton& tab = AddButton(
      body, fmt::format("Tab{}", index), page.title, [this, index] { OnClick(index); }, ButtonStyle::Plain,
      kTabSize);
  tab.uiToggle = tabs_;
  // Centres the tabs about the middle: five of them stand at -644, -322, 0, 322 and 644. Dividing
  // by 2.f keeps the half step that an even number of tabs would need.
  tab.GetNode().Pin(kTop, {(index - (std::ssize(Pages()) - 1) / 2.f) * kTabPitch, -4});

  Node& sheet = body.AddChild(fmt::format("Page{}", index)).Sized({0, kSheetHeight}).Pin(kBottom, {0, 14});
  sheet.stretch = {1, 0};
  Node& mount =
      AddPanel(sheet, "Mount", kPictureSize + 2 * Vec2{kPictureMargin, kPictureMargin}, theme::kPlate);
  mount.Pin(kTopLeft, {6, -10});
  // Left without a sprite here; OnClick looks it up when the page is opened.
  Image& picture = AddPicture(mount, "Picture", {}, kPictureSize);
  Node& slip = AddPanel(sheet, "Slip", {mount.size.x, 134}, theme::kScroll).Pin(kBottomLeft, {6, 0});
  AddLabel(slip, "Caption", page.caption, theme::kInkBody, slip.size - Vec2{60, 30});
  AddLegends(sheet, page.legends);

  // Every sheet starts hidden because OnClick switches off only the one that was shown last.
  sheet.SetActive(false);
  sheet.Add<FadeIn>();
  showHelps_.push_back({&tab, &sheet, &picture});
}

void UIGameHelp::OnClick(int index) {
  // An index outside the pages throws here, before anything on the screen has changed.
  const Page& page = showHelps_.at(index);
  // Nothing is selected before the first page opens. A click on the tab of the open page switches
  // its sheet off and on again.
  if (selectHelp_) selectHelp_->SetActive(false);
  selectHelp_ = page.sheet;
  page.picture->sprite = UIManager::GetInstance()->GetSpriteByKey(Pages()[index].spriteKey);
  page.sheet->SetActive(true);
  tabs_->OnClick(*page.tab);
}

}  // namespace tavrin
