/*
 * Answers a raised result event with the commands of the effects that name it. OnResultEvent walks
 * the table, Answers picks the matches, and SendEvent rolls for each match on its own, so one
 * event can set off several effects or none.
 */
#include "run/dialogs/helper_manager.h"

#include <algorithm>

#include "core/content/content.h"
#include "core/events/event_manager.h"
#include "core/random/random_manager.h"

namespace tavrin {

const HelperDB& HelperDB::LoadDB() { return LoadTable<HelperDB>(); }

bool HelperDB::Answers(const Effect& effect, ResultEvent resultEvent) {
  // One matching condition is enough, and an effect with an empty list answers nothing.
  return std::ranges::any_of(effect.triggerConditions.list, [resultEvent](const Condition& condition) {
    return condition.data.ID == static_cast<int>(resultEvent);
  });
}

bool HelperDB::AlwaysAnswers(ResultEvent resultEvent) const {
  return std::ranges::any_of(effects, [resultEvent](const EffectPtr& effect) {
    return effect->chance >= kCertain && Answers(*effect, resultEvent);
  });
}

void HelperManager::OnEnable() { Listen(EventManager::OnResultEvent(), &HelperManager::OnResultEvent); }

void HelperManager::OnResultEvent(ResultEvent resultEvent, int /*value*/) {
  for (const EffectPtr& effect : HelperDB::LoadDB().effects) {
    if (HelperDB::Answers(*effect, resultEvent)) SendEvent(*effect);
  }
}

void HelperManager::SendEvent(const Effect& effect) {
  const int roll = RandomManager::GetInstance()->RandomRange0(kCertain, SeedKey::None);
  // A roll above the chance raises nothing.
  if (static_cast<float>(roll) <= effect.chance) EventManager::Status(effect.status);
}

}  // namespace tavrin
