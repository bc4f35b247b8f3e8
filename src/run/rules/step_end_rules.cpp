#include <set>

#include "core/content/content_loader.h"
#include "core/lists.h"
#include "run/dialogs/dialog_db.h"
#include "run/dialogs/helper_manager.h"
#include "run/map/scene_db.h"
#include "run/props/interact_object_db.h"
#include "run/rules/rules.h"

namespace tavrin {
namespace {

using enum ResultEvent;

// These move the run on once they are done: a choice of cards, packs, a fight, leaving a shop or a chapter.
// clang-format off
constexpr ResultEvent kStepEnders[] = {
    ChoosePath, MoveToChoosePath, MoveDoubleToChoosePath, ChoosePathAfterCardMove,
    RemoveCard, CopyCard, ReplaceCard, RemoveAnyCountCard, ReplaceAnyCountCard, Inherent, TransferCard, WishCard,
    LargeCopy, CoinDouble,
    Reward, RewardCard, BossSpecialReward, RemoveAndChooseInitialCards, ChooseInFortyCards, ChooseInRarelyCards,
    ChooseInTenAttackCards, ChooseInTenDefenseCards, ChooseInTenSkillCards, ChooseInTenEquipCards,
    RandomEliteEnemy, ShowJumpOver, TranferPlayerToBoss, TranferNextLevel, ChooseCardAndRestart, Restart};
// clang-format on

// What an offering is answered by; the content goes on from there.
constexpr ResultEvent kCaveAnswers[] = {CaveEnd};
constexpr ResultEvent kStoneAnswers[] = {SwordDialogOne, SwordDialogTwo, SwordDialogThree, SwordDialogFour};

// Beyond this, a count is as wrong as it can get.
constexpr int kEnough = 2;

// The set of the numbers of times that the step ends, one for each way through.
using Ends = std::set<int>;

Ends Sum(const Ends& first, const Ends& second) {
  Ends sums;
  for (const int a : first) {
    for (const int b : second) sums.insert(std::min(a + b, kEnough));
  }
  return sums;
}

Ends Either(Ends first, const Ends& second) {
  first.insert(second.begin(), second.end());
  return first;
}

// Follows the commands of an event through props, dialogs, choices and helper effects, and counts how
// often each way through them ends the step.
class StepEnds {
 public:
  explicit StepEnds(const Inspection& check) : check_(check) {}

  Ends Of(const Status& bag) {
    const bool placesRoom =
        std::ranges::any_of(bag.list, [](const Data& entry) { return entry.dataType == DataType::Room; });
    Ends ends = {0};
    for (const Data& entry : bag.list) ends = Sum(ends, OfEntry(entry, placesRoom));
    return ends;
  }

 private:
  Ends OfEntry(const Data& entry, bool placesRoom) {
    const auto value = static_cast<int>(entry.value);
    switch (entry.dataType) {
      case DataType::Dialog:
        return value == static_cast<int>(DialogState::Start)
                   ? Visit(entry, [&] { return OfDialog(entry.ID); })
                   : Ends{0};
      case DataType::Interact: {
        const bool spawns = value == static_cast<int>(InteractState::Start) ||
                            value == static_cast<int>(InteractState::FarStart);
        const PropTemplate* prop = check_.Get<InteractObjectDB>().GetInteractObjectByID(entry.ID);
        return spawns && prop ? Visit(entry, [&] { return Of(prop->status); }) : Ends{0};
      }
      case DataType::Room: {
        const Room* room = check_.Get<SceneDB>().GetSpecialRoomByID(entry.ID);
        return room ? Visit(entry, [&] { return Of(room->status); }) : Ends{0};
      }
      case DataType::Event: return Visit(entry, [&] { return OfEvent(ResultEvent{entry.ID}, placesRoom); });
      default: return {0};
    }
  }

  Ends OfEvent(ResultEvent resultEvent, bool placesRoom) {
    Ends ends = Answers(resultEvent);
    // A fight ends the step with its rewards, unless it is a special room's, whose commands go on.
    if (Contains(kStepEnders, resultEvent) || (resultEvent == BattleStart && !placesRoom)) {
      ends = Sum(ends, {1});
    }
    if (resultEvent == BlackHole) ends = Sum(ends, AnyAnswer(kCaveAnswers));
    if (resultEvent == SwordInStone) ends = Sum(ends, AnyAnswer(kStoneAnswers));
    return ends;
  }

  template <size_t N>
  Ends AnyAnswer(const ResultEvent (&answers)[N]) {
    Ends ends;
    for (const ResultEvent answer : answers) ends = Either(ends, Answers(answer));
    return ends;
  }

  // What the helper effects make of the event; one that may not fire may also add nothing.
  Ends Answers(ResultEvent resultEvent) {
    Ends ends = {0};
    for (const EffectPtr& effect : check_.Get<HelperDB>().effects) {
      if (!HelperDB::Answers(*effect, resultEvent)) continue;
      const Ends answer = Of(effect->status);
      ends = Sum(ends, effect->chance >= kCertain ? answer : Either(answer, {0}));
    }
    return ends;
  }

  // Each page with choices is passed by one of them; the dialog's own commands follow its last page.
  Ends OfDialog(int dialogID) {
    const Dialog* dialog = check_.Get<DialogDB>().GetDialogByID(dialogID);
    if (!dialog) return {0};
    Ends ends = {0};
    for (const DialogContent& page : dialog->contents) {
      if (page.choices.empty()) continue;
      Ends anyChoice;
      for (const Choice& choice : page.choices) anyChoice = Either(anyChoice, Of(choice.results));
      ends = Sum(ends, anyChoice);
    }
    return Sum(ends, Of(dialog->results));
  }

  // A way that leads back to where it began is no way out: the others must be.
  template <class Follow>
  Ends Visit(const Data& entry, Follow follow) {
    const auto key = std::pair(entry.dataType, entry.ID);
    if (Contains(visiting_, key)) return {};
    visiting_.push_back(key);
    Ends ends = follow();
    visiting_.pop_back();
    return ends;
  }

  const Inspection& check_;
  std::vector<std::pair<DataType, int>> visiting_;
};

void CheckEvent(const EventData& event, Inspection& check) {
  const Ends ends = StepEnds(check).Of(event.status);
  if (ends.contains(0)) check.Fault("status", "some way through event {} never moves on", event.ID);
  if (ends.contains(kEnough)) check.Fault("status", "some way through event {} skips a step", event.ID);
}

}  // namespace

void AddStepEndRules(ContentLoader& loader) { loader.AddRule<EventData>(CheckEvent); }

}  // namespace tavrin
