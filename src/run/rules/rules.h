#pragma once

namespace tavrin {

class ContentLoader;

// Chapters have a landscape and music, and can be walked to their end with a room to draw at every step.
void AddMapRules(ContentLoader& loader);

// Commands name rows that exist, dialogs can be left, and what the code raises is answered.
void AddEventRules(ContentLoader& loader);

// Every way through an event moves the run on by exactly one step.
void AddStepEndRules(ContentLoader& loader);

// Heroes can start a run, shops can be stocked, and every card can be unlocked once.
void AddProgressRules(ContentLoader& loader);

// The cards that are open from the start can fill every pack, shelf and offer.
void AddPoolRules(ContentLoader& loader);

}  // namespace tavrin
