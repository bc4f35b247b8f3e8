// What must hold for each card in the table, tried on the real battle screen and the real card face.

#include <gtest/gtest.h>

#include "battle/cards/card_manager.h"
#include "battle/game_manager.h"
#include "battle/units/camp_manager.h"
#include "core/events/event_manager.h"
#include "core/model/item_db.h"
#include "core/model/skill_db.h"
#include "dev/battle_hands.h"
#include "dev/sandbox.h"
#include "dev/skirmish.h"
#include "engine/ui/text.h"
#include "support/sparring.h"
#include "widgets/cards/card_face.h"

namespace tavrin {
namespace {

constexpr int kCut = 1;
constexpr int kGuard = 2;
constexpr int kGateKey = 7;
constexpr int kStaleLuck = 14;

std::vector<const Item*> EveryCard(const Content& content) {
  std::vector<const Item*> cards;
  for (const Item& row : content.Get<ItemDB>().items) {
    if (row.itemType == ItemType::Card) cards.push_back(&row);
  }
  return cards;
}

const GameData& SparringData() {
  static const GameData kData = ShippedDataWith(sparring::Files());
  return kData;
}

// A battle in which one card is played, with something in every pile for it to work on.
class Trial : public Application, public Driver {
 public:
  Trial(int heroID, int cardID)
      : Application(SparringData(), {.entropy = std::make_shared<SeededEntropy>(cardID)}),
        Driver(GetEngine()) {
    // Enough for a hero who starts with half of it discarded.
    std::vector<int> deck;
    for (int i = 0; i < 15; ++i) deck.insert(deck.end(), {kCut, kGuard, kGateKey, kStaleLuck});
    deck.push_back(cardID);
    Skirmish& skirmish = Skirmish::Open(GetEngine(), {heroID, deck, {sparring::kBrute, sparring::kPost}});
    Step();
    connection_ = EventManager::OnPlayCardEvent().Connect(
        [this, cardID](const ItemPtr& card, Unit*, bool, bool) { wasPlayed |= card->ID == cardID; });
    skirmish.Fight();
    Settle();
  }

  bool wasPlayed = false;

  // Deals a card as a draw would, and plays it unless it plays itself.
  void DealAndPlay(int cardID) {
    GameManager::GetInstance()->player->SetBasicAttribute(AttributeType::Energy, 4);
    const ItemPtr card = NewCard(cardID);
    CardManager& piles = *CardManager::GetInstance();
    piles.MoveCard({card}, UnitType::AvailableCards, AttributeType::ToHand, CardInsertOption::ToTheBottom);
    Settle();
    if (std::ranges::count(piles.handCards, card) == 0) return;
    const bool isAimed = card->GetSelectType() == SelectType::Unit;
    hands_.Play(card, isAimed ? CampManager::GetInstance()->GetEnemyUnits(0).front() : nullptr);
    Settle();
  }

  void PassTurn() {
    const int turn = GameManager::GetInstance()->curTurn;
    hands_.EndTurn();
    Settle();
    EXPECT_GT(GameManager::GetInstance()->curTurn, turn);
  }

 private:
  // Answers every question until it is the player's move, when the screen must show the true piles.
  void Settle() {
    for (unsigned whim = 1;; ++whim) {
      Run(0.2f);
      if (!WaitUntil([] { return BattleHands::IsAsking() || BattleHands::IsPlayersMove(); }, 30) ||
          whim > 9) {
        throw std::runtime_error("the battle hangs");
      }
      if (!BattleHands::IsAsking()) break;
      hands_.Answer(whim);
    }
    EXPECT_EQ(BattleHands::Discrepancy(), "");
  }

  BattleHands hands_{*this};
  Connection connection_;
};

class EveryCardTest : public testing::TestWithParam<int> {};

TEST_P(EveryCardTest, CanBePlayedAndTheBattleGoesOn) {
  for (const Item* card : EveryCard(SparringData().content)) {
    SCOPED_TRACE(fmt::format("card {}", card->ID));
    try {
      Trial trial(GetParam(), card->ID);
      trial.DealAndPlay(kGateKey);
      trial.DealAndPlay(kCut);
      trial.wasPlayed = false;
      trial.DealAndPlay(card->ID);
      EXPECT_TRUE(trial.wasPlayed);
      trial.PassTurn();
      trial.DealAndPlay(kCut);
      trial.PassTurn();
    } catch (const std::exception& fault) {
      ADD_FAILURE() << fault.what();
    }
  }
}

// A plain hero, the one who copies his plays, and the one whose plays return.
INSTANTIATE_TEST_SUITE_P(Heroes, EveryCardTest, testing::Values(86, 89, 91));

// A text that does not fit is shrunk, so each is measured at the size that it is drawn at, in the box that
// keeps its margin inside the parchment.
TEST(CardFaceTest, EveryNameAndTextFitsAtAReadableSize) {
  constexpr float kSmallestName = 19;
  const auto fits = [](const Text& text, float floor) {
    return !text.Overflows() && text.FittedFontSize() >= floor;
  };
  const Rect clear{CardFace::kParchment.min + CardFace::kTextMargin,
                   CardFace::kParchment.max - CardFace::kTextMargin};
  for (const char* language : {"en", "zh-CN"}) {
    const Sandbox game({.language = language});
    CardFace& face = CardFace::AddTo(CurrentStage().Canvas());
    const Node& description = face.DescText().GetNode();
    const Rect box{description.position - description.Size() / 2,
                   description.position + description.Size() / 2};
    EXPECT_EQ(box.Intersection(clear), box) << "the description reaches into the margin";
    for (const Item* row : EveryCard(ShippedData().content)) {
      const ItemPtr card = row->Clone();
      card->UpdateBasicStatus();
      face.Show(*card, /*showBasic=*/true);
      EXPECT_NE(face.DescText().GetText(), "") << "card " << row->ID;
      EXPECT_TRUE(fits(face.DescText(), CardFace::kSmallestText)) << language << " text of card " << row->ID;
      EXPECT_TRUE(fits(face.NameText(), kSmallestName)) << language << " name of card " << row->ID;
    }
  }
}

// Nothing in the code knows what restoring is: each skill answers the two modifiers itself.
TEST(RestoringTest, EverySkillThatRestoresObeysTheModifiers) {
  const auto tests = [](const Conditions& conditions, AttributeType modifier) {
    return std::ranges::any_of(conditions.list,
                               [&](const Condition& test) { return test.data.Is(modifier); });
  };
  for (const Skill& skill : ShippedData().content.Get<SkillDB>().skills) {
    const UnitType pile = skill.skillTargetType;
    if (pile != UnitType::DiscardCard && pile != UnitType::SacrificeCard) continue;
    if (!skill.HasAttributeType(AttributeType::ToLibrary)) continue;
    EXPECT_TRUE(tests(skill.fireConditions, AttributeType::LibraryWillNotBeRestored)) << "skill " << skill.ID;
    if (!skill.HasAttributeType(AttributeType::SkillTargetCount)) continue;
    EXPECT_TRUE(std::ranges::any_of(
        skill.effects,
        [&](const EffectPtr& effect) { return tests(effect->triggerConditions, AttributeType::DoubleHeal); }))
        << "skill " << skill.ID;
  }
}

}  // namespace
}  // namespace tavrin
