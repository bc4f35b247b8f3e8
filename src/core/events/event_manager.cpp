#include "core/events/event_manager.h"

#include "core/model/combatant.h"
#include "core/text/lang.h"
#include "engine/log.h"

namespace tavrin {

// Defined here, so the header needs no full definition of Combatant.
void LogTurnStart(const Combatant& unit) { LogDebug("发TurnStart{}", Lang::GetValue(unit.GetName())); }

}  // namespace tavrin
