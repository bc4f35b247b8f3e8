#pragma once

#include "core/events/result_event.h"
#include "core/model/effect.h"
#include "engine/engine.h"

namespace tavrin {

// Effects that answer result events. Each condition of an effect only names an event that sets it off.
struct HelperDB {
  EffectList effects;

  static const HelperDB& LoadDB();
  static bool Answers(const Effect& effect, ResultEvent resultEvent);
  // Whether some effect answers the event every time.
  bool AlwaysAnswers(ResultEvent resultEvent) const;
};
TAVRIN_RECORD(HelperDB, effects)

// Gives meaning to the result events that the code raises and leaves to the content: what a shop looks
// like, what the Death says first, what follows an offering.
class HelperManager : public Manager<HelperManager> {
 public:
  // Rolls the effect's chance, and raises its commands.
  static void SendEvent(const Effect& effect);

 protected:
  void OnEnable() override;

 private:
  void OnResultEvent(ResultEvent resultEvent, int value);
};

}  // namespace tavrin
