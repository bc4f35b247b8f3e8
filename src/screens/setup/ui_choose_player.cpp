/*
 * Shows the player roster as a row of niches and describes the hero that is picked. Init makes one
 * niche per hero, and AddHero records beside it what SelectPlayer needs later: the frame to light,
 * both texts and whether the hero is open. A niche's index is its place in that record, so the two
 * must be filled in the same order.
 */
#include "screens/setup/ui_choose_player.h"

#include <fmt/format.h>

#include "battle/units/unit_db.h"
#include "core/text/lang.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "screens/setup/setup_db.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

constexpr Vec2 kNicheSize{320, 420};
constexpr float kNicheStep = 340;
constexpr Vec2 kFigureBox{288, 330};
constexpr Vec2 kNameBox{290, 60};
constexpr Vec2 kLockSize{64, 64};

}  // namespace

void UIChoosePlayer::Init() {
  const HeroRoster& roster = *RosterDB::LoadDB().GetRoster(ArchiveType::Player);
  Node& body = AddWindow(GetNode(), roster.title, {1500, 820}, [this] { Return(); }).body;
  // Centres the row on 0: three heroes stand at -340, 0 and 340, two at -170 and 170. The signed
  // size lets 1 - n go negative, and the cast to float comes before the halving, so even counts
  // keep their half step.
  float x = kNicheStep * static_cast<float>(1 - std::ssize(roster.gameDatas)) / 2;
  for (const HeroData& hero : roster.gameDatas) {
    AddHero(body, hero).Pin(kTop, {x, -10});
    x += kNicheStep;
  }
  infoT = &AddText(body, "Info", {}, theme::kLead, {1200, 110});
  infoT->GetNode().Pin(kBottom, {0, 125});
  startButton = &AddButton(body, "Start", TextKey{"SetupStart"}, {}, ButtonStyle::Primary);
  startButton->GetNode().Pin(kBottom, {0, 10});
  startButton->SetInteractable(false);
}

Node& UIChoosePlayer::AddHero(Node& parent, const HeroData& hero) {
  // Taken before the push_back at the end, so it is the index that this hero's entry will get. The
  // click handler keeps its own copy.
  const int index = static_cast<int>(choosePlayerInfos.size());
  Node& niche = AddButton(
                    parent, fmt::format("Hero{}", hero.unitID), {}, [this, index] { SelectPlayer(index); },
                    ButtonStyle::Row, kNicheSize)
                    .GetNode();
  Node& frame = AddPicture(niche, "Selected", theme::kPlateLit, kNicheSize).GetNode();
  frame.SetActive(false);
  Image& figure = AddPicture(niche, "Icon", hero.IsAvailable() ? hero.icon : hero.lockIcon, kFigureBox);
  figure.preserveAspect = true;
  figure.GetNode().Pin(kTop, {0, -12});
  const UnitTemplate& unit = *UnitDB::LoadDB().GetUnitByID(hero.unitID);
  // A locked hero is a silhouette with a padlock; his name is told only once he can be chosen.
  if (hero.IsAvailable()) {
    AddLabel(niche, "Name", unit.unitName, theme::kCaption, kNameBox).GetNode().Pin(kBottom, {0, 14});
  } else {
    AddPicture(niche, "Lock", Sprite{"icon/gold/padlock"}, kLockSize).GetNode().Pin(kBottom, {0, 24});
  }
  choosePlayerInfos.push_back({hero.unitID, &frame, hero.unlockCondition, unit.desc, hero.IsAvailable()});
  return niche;
}

void UIChoosePlayer::SelectPlayer(int index) {
  // The old frame goes dark before the index moves. On the first pick that is hero 0's frame,
  // which is already hidden, and picking the same hero twice lights his frame again.
  choosePlayerInfos.at(selectIndex).selectI->SetActive(false);
  selectIndex = index;
  const ChoosePlayerInfo& hero = choosePlayerInfos.at(selectIndex);
  hero.selectI->SetActive(true);
  // For an open hero this is his unit's description, for a locked one the condition that opens
  // him. The flag dates from when the niche was built.
  infoT->SetText(Lang::GetValue(hero.isUnlock ? hero.unLockKey : hero.lockKey));
  startButton->SetInteractable(hero.isUnlock);
}

}  // namespace tavrin
