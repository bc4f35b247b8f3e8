/*
 * Plays a run by pointer: each Act makes at most one move for whatever screen is up, so it has to
 * be called again and again. Answer sends a running battle to Fight and otherwise tries the
 * handlers for lists, rewards, shops, talks, props and paths in a fixed order, until one takes the
 * turn. Offers decides what counts as clickable for most of them. The seeded whim_ drives the
 * random choices. Shop leaves its count and its flag for later calls, and ChoosePath clears both
 * when he sets off again.
 */
#include "dev/bot/wayfarer.h"

#include <algorithm>
#include <numeric>

#include "battle/game_manager.h"
#include "core/model/item.h"
#include "dev/bot/card_sense.h"
#include "dev/bot/run_report.h"
#include "engine/ui/scroll_view.h"
#include "run/deck/back_pack_manager.h"
#include "run/map/scene_manager.h"
#include "run/props/interact_object.h"
#include "run/saves/archive_manager.h"
#include "run/shop/shop_manager.h"
#include "screens/dialog/ui_dialog.h"
#include "screens/flights/ui_flights.h"
#include "screens/reward/ui_choose.h"
#include "screens/setup/ui_game_choose.h"
#include "screens/shop/ui_shop_panel.h"
#include "screens/ui_run_screens.h"
#include "widgets/cards/ui_item.h"
#include "widgets/cards/ui_item_panel.h"
#include "widgets/ui_button.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

// Counts his moves in the shop, a removal included, until the next path is chosen.
constexpr int kMostPurchases = 4;
// He pays the Death in cards only from a deck of this size up.
constexpr int kComfortableDeck = 35;
constexpr int kLoopsBeforeGivingUp = 2;
constexpr int kTurnsBeforeGivingUp = 40;
// A hero whom nothing can hurt outlasts his giving up. Then he fights again, and spends even his last card.
constexpr int kTurnsBeforeSpendingTheLastCard = 60;

// Endless runs and stalemates have to end somehow: he stops defending himself.
bool HasGivenUp() {
  // Turn 40 is still fought and turn 41 is not, while in an endless run from the second loop on he
  // gives up from the first turn.
  return ArchiveManager::GetInstance()->GetCurrentArchive()->endlessIndex >= kLoopsBeforeGivingUp ||
         GameManager::GetInstance()->curTurn > kTurnsBeforeGivingUp;
}

// Tells whether a picked card is a gain. ChooseFromList takes the worthiest card if so, and the
// least worthy if not.
bool IsForKeeps(CardUIOption option) {
  using enum CardUIOption;
  return option == Copy || option == LargeCopy || option == Inherent || option == SelectReward ||
         option == TransferCard || option == ChooseAndRestart;
}

// The cast comes before the subtraction, so that an empty list gives -1 instead of wrapping
// around.
int DeckSize() { return static_cast<int>(BackPackManager::GetInstance()->GetItemDatas().size()) - 1; }

// The worthiest of the cards that `allows` lets through, copies counted; null if there is none.
template <class Allows>
UIItem* Worthiest(std::vector<Ref<UIItem>> cards, Allows allows) {
  // The vector is a copy, so erasing here leaves the panel's own cards alone.
  std::erase_if(cards, [&](const UIItem* card) { return !card || !allows(*card); });
  if (cards.empty()) return nullptr;
  // Worth 2 with a count of 3 scores 2.9 and beats worth 2.5 with a count of 1, which scores 2.8.
  return std::ranges::max(
      cards, {}, [](const UIItem* card) { return DeckWorth(*card->item) + 0.3f * card->rewardCount; });
}

}  // namespace

// Null is answered with false, so results of a lookup can be passed straight in. A node without a
// button needs only to be active and within reach.
bool Wayfarer::Offers(const Node* node) const {
  if (!node || !node->IsActiveInScene() || node->IsDoomed()) return false;
  const UIButton* button = node->Get<UIButton>();
  return (!button || button->IsInteractable()) && driver_.PointOn(*node);
}

Node* Wayfarer::Offered(std::string_view path) const {
  Node* node = driver_.FindNode(path);
  return Offers(node) ? node : nullptr;
}

bool Wayfarer::ClickIfOffered(std::initializer_list<std::string_view> paths) {
  // Stops at the first path on offer, so the order of the list is the order of preference and one
  // call clicks once at most.
  return std::ranges::any_of(paths, [this](std::string_view path) {
    const Node* node = Offered(path);
    if (node) driver_.Click(*node);
    return node != nullptr;
  });
}

void Wayfarer::SetOut(int hero, int level, int modifierCount) {
  const auto& firstRoster = RosterDB::LoadDB().GetRoster(ArchiveType::Player)->gameDatas;
  const bool isFirst = std::ranges::count(firstRoster, hero, &HeroData::unitID) > 0;
  driver_.Click(isFirst ? "MainMenu/NewGame" : "MainMenu/SecondRoster");
  driver_.Reach("Setup/Start");
  for (std::size_t turns = 0; Find<UIGameChoose>()->SelectedHero().unitID != hero; ++turns) {
    // Bounds the search, since the button would otherwise be clicked forever for an unknown hero.
    // With five heroes in the first roster he clicks six times before this throws.
    if (turns > firstRoster.size()) throw std::runtime_error(fmt::format("no roster has the hero {}", hero));
    driver_.Click("Setup/NextHero");
  }
  // Both levels rise together: level 3 takes two rounds, while 0 and 1 take none.
  for (int raised = 1; raised < level; ++raised) {
    driver_.Click("HardLevel/Raise");
    driver_.Click("DeathLevel/Raise");
  }
  if (modifierCount > 0) ChooseModifiers(modifierCount);
  driver_.Click("Setup/Start");
}

void Wayfarer::ChooseModifiers(int count) {
  driver_.Click("Setup/Modifiers");
  driver_.Reach("ModifierChoice/Confirm");
  const std::vector<AttributeUIData> modifiers = ModifierDB::LoadDB().GetAll();
  for (int i = 0; i < count; ++i) {
    const AttributeType modifier = modifiers[Roll(static_cast<int>(modifiers.size()))].attributeType;
    const Node& row = *driver_.FindNode(fmt::format("ModifierChoice/{}", EnumName(modifier)));
    // The list can be longer than its window, and a click needs the row within reach.
    ScrollTo(row);
    driver_.Click(row);
  }
  driver_.Click("ModifierChoice/Confirm");
}

void Wayfarer::ScrollTo(const Node& row) {
  constexpr int kMostNotches = 40;
  const ScrollView* list = row.GetInParents<ScrollView>();
  // Ends when the row can be pointed at, after 40 notches, or at once if the row lies in no scroll
  // view. It does not report which, so the click that follows is the real test.
  for (int notches = 0; list && notches < kMostNotches && !driver_.PointOn(row); ++notches) {
    const Vec2 middle = list->GetNode().GlobalRect().Center();
    driver_.MoveTo(middle);
    // Heights grow upward, so a row above the middle needs the wheel turned up.
    driver_.Wheel(row.GlobalPosition().y > middle.y ? 1 : -1);
    // Gives the list time to move before the row is tested again.
    driver_.Run(0.5f);
  }
}

void Wayfarer::Act() {
  try {
    Answer();
  } catch (const RunFault&) {
    // Passed on first, so that the more forgiving handler below never decides about a RunFault.
    throw;
  } catch (const std::runtime_error&) {
    // A mask that opens in the middle of a gesture spoils it. Any other failure is the game's.
    if (Time::Scale() > 0 && UIManager::GetInstance()->screenLayer.GetAllActive<UIButton>().empty()) throw;
    // The gesture may have broken off with the button held, and the next move would then begin as
    // a drag.
    if (Input::GetMouseButton(MouseButton::Left)) driver_.Release();
  }
}

void Wayfarer::Answer() {
  if (!UIManager::GetInstance() || UIManager::GetInstance()->uiManagerState == UIManagerState::Loading)
    return;
  // A battle with its clock stopped does not count as running, so the screens that lie over it are
  // answered below.
  const bool isBattleRunning =
      Time::Scale() > 0 && GameManager::GetInstance()->gameState != GameState::BattleEnd;
  if (isBattleRunning) return Fight();
  if (ClickIfOffered({"Hint/Dismiss", "Notice", "CardDetail/Confirm"})) return;
  // Stops at the first handler that takes the turn. Props come before paths, so that he visits
  // what this step holds before he leaves it.
  if (ChooseFromList() || TakeReward() || Shop() || Talk() || VisitProp() || ChoosePath()) return;
  if (ClickIfOffered({"WalkOn", "Score/Return", "Unlock/Next", "MainMenu/Continue", "Close", "Cancel"}))
    return;
  // Fight is not reached when the clock stands still or the battle is over, so a question still
  // open then is answered here.
  if (BattleHands::IsAsking()) hands_.Answer(whim_());
}

void Wayfarer::Fight() {
  // A question comes before the test for the player's move, so it is answered whether or not that
  // test would pass.
  if (BattleHands::IsAsking()) return hands_.Answer(whim_());
  if (!BattleHands::IsPlayersMove()) return;
  // Must stand before HasGivenUp, which is true on these turns as well and would end each of them.
  // Turns 41 to 60 are passed, and from 61 he fights again.
  if (GameManager::GetInstance()->curTurn > kTurnsBeforeSpendingTheLastCard)
    return tactics_.Move(hands_, true);
  if (HasGivenUp()) return hands_.EndTurn();
  tactics_.Move(hands_);
}

bool Wayfarer::ChooseFromList() {
  UIItemPanel* list = UIManager::GetInstance()->uiItemPanel;
  if (!list || !Offers(&list->GetNode())) return false;
  const CardUIOption option = list->GetCardOption();
  if (option == CardUIOption::None || option == CardUIOption::Battle || option == CardUIOption::BattleCopy)
    return false;

  // Where he may stop, he parts with one card and no more.
  const Node* confirm = list->GetNode().FindChild("Confirm");
  std::vector<int> open(list->Slots().size());
  std::iota(open.begin(), open.end(), 0);
  // Drops slots with no copy left to choose: with three copies, a slot stays at two chosen and
  // goes at three.
  std::erase_if(
      open, [&](int slot) { return list->Slots()[slot].chosen == std::ssize(list->Slots()[slot].copies); });
  // Confirms once a card is chosen or none is left to choose, and one time in four without
  // choosing. If the button is not on offer he goes on picking, which serves lists that ask for
  // several cards.
  if (Offers(confirm) && (!list->GetChosen().empty() || open.empty() || Roll(4) == 0)) {
    driver_.Click(*confirm);
  } else if (!open.empty()) {
    // Turns the search for the best into one for the worst. Of worths 5 and -2, a gain takes 5,
    // while a loss compares -5 with 2 and gives up the -2.
    const float sign = IsForKeeps(option) ? 1 : -1;
    ClickSlot(*list, std::ranges::max(open, {}, [&](int slot) {
      return sign * DeckWorth(*list->Slots()[slot].copies[0]);
    }));
  }
  // True even if nothing was clicked: the open list keeps its turn, and the handlers after it must
  // not act behind it.
  return true;
}

// Scrolls one notch toward the slot if it is out of reach; the next move goes on from there.
void Wayfarer::ClickSlot(UIItemPanel& list, int slot) {
  const auto isInReach = [&](int index) {
    return list.WidgetAt(index) && Offers(&list.WidgetAt(index)->GetNode());
  };
  if (isInReach(slot)) return driver_.Click(list.WidgetAt(slot)->GetNode());
  // A reachable slot with a lower index means that the wanted one lies further down. With 4 to 9
  // in reach, 12 scrolls down and 1 scrolls up.
  const bool liesBelow = std::ranges::any_of(std::views::iota(0, slot), isInReach);
  driver_.MoveTo(list.GetNode().GlobalRect().Center());
  driver_.Wheel(liesBelow ? -2 : 2);
  driver_.Leave();
}

bool Wayfarer::TakeReward() {
  const UIChoose* reward = UIFlights::GetInstance()->chooseRewardPanel;
  if (!reward || !Offers(&reward->jumpButton->GetNode())) return false;
  // Cards of no positive worth are refused, so he skips the reward rather than weaken the deck.
  const UIItem* best = Worthiest(reward->uiItems, [this](const UIItem& card) {
    return DeckWorth(*card.item) > 0 && Offers(&card.GetNode());
  });
  driver_.Click(best ? best->GetNode() : reward->jumpButton->GetNode());
  return true;
}

bool Wayfarer::Shop() {
  const UIRunScreens* screens = UIRunScreens::GetInstance();
  const Node* leave = screens && screens->uiShopPanel ? Offered("Shop/Leave") : nullptr;
  if (!leave) return false;
  // Keeps VisitProp from leading him back into the shop while he can walk on.
  hasShopped_ = true;

  const ShopManager& shop = *ShopManager::GetInstance();
  const bool paysInCards = shop.GetShopState() != ShopState::Normal;
  const UIItem* best = Worthiest(screens->uiShopPanel->uiItems, [&](const UIItem& offer) {
    // The price comes out of the deck when he pays in cards: with 40 cards a price of 5 leaves 35
    // and is accepted, one of 6 is not.
    return shop.EnableBuyCard(offer.item) && Offers(&offer.GetNode()) &&
           (!paysInCards || DeckSize() - offer.item->coin >= kComfortableDeck);
  });
  const bool isCursed = !BackPackManager::GetInstance()->GetGroupCardsByType(CardAbilityType::Curse).empty();
  // The count rises on each move here, whatever is then clicked. Only the first move may remove a
  // card, and only if he holds a curse and pays in coins.
  const bool removesFirst = purchases_++ == 0 && isCursed && !paysInCards;
  if (removesFirst && ClickIfOffered({"Shop/Remove"})) return true;
  // The count has already risen, so moves one to four may buy and the fifth leaves. With nothing
  // worth buying he leaves at once.
  driver_.Click(best && purchases_ <= kMostPurchases ? best->GetNode() : *leave);
  return true;
}

bool Wayfarer::Talk() {
  const UIRunScreens* screens = UIRunScreens::GetInstance();
  if (!screens || screens->uiDialogs.empty() || !screens->uiDialogs.back()) return false;
  std::vector<const Node*> choices;
  for (const UIDialog::UIDialogChoice& row : screens->uiDialogs.back()->Rows()) {
    if (Offers(&row.uiButton->GetNode())) choices.push_back(&row.uiButton->GetNode());
  }
  // A dialog with no choice on offer is still being told, or has none, and is passed on if it can
  // be.
  if (choices.empty()) return ClickIfOffered({"Dialog/Pass"});
  driver_.Click(*choices[Roll(static_cast<int>(choices.size()))]);
  return true;
}

bool Wayfarer::VisitProp() {
  // Without a way to walk on he still tries the props, since one of them may be all that is left
  // to do.
  if (hasShopped_ && Offered("WalkOn")) return false;
  for (const InteractObject* prop : SceneManager::GetInstance()->GetInteractObjects()) {
    if (!prop || !prop->IsMarked() || !Offers(&prop->GetNode())) continue;
    driver_.Click(prop->GetNode());
    return true;
  }
  return false;
}

bool Wayfarer::ChoosePath() {
  // A path listed twice is twice as likely.
  std::vector<const Node*> paths;
  // With all four on offer the odds are 3, 2, 1 and 1 in 7. The elite has to stay last, because
  // the test below looks only at the back.
  for (const char* path : {"PathNormalMonster", "PathNormalMonster", "PathNormalMonster", "PathUnknow",
                           "PathUnknow", "PathShop", "PathEliteMonster"}) {
    if (const Node* button = Offered(path)) paths.push_back(button);
  }
  if (paths.empty()) return false;
  // Elites wait until the deck has grown, unless nothing else is left.
  const Scene& chapter = *SceneManager::GetInstance()->GetCurrentScene();
  // The half is a whole number: with a last index of 15, steps 0 to 6 avoid the elite and step 7
  // allows it.
  if (paths.size() > 1 && paths.back()->name == "PathEliteMonster" &&
      chapter.levelIndex < chapter.GetLastIndex() / 2) {
    paths.pop_back();
  }
  driver_.Click(*paths[Roll(static_cast<int>(paths.size()))]);
  // A new stretch of road begins, so the next shop gets its full count of moves and may be
  // entered.
  purchases_ = 0;
  hasShopped_ = false;
  return true;
}

}  // namespace tavrin
