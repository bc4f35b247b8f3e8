#pragma once

namespace tavrin {

class ContentLoader;

// Entries name attributes, cards and skills that exist; special values and replacements form no cycle.
void AddEffectRules(ContentLoader& loader);

// Every language has every text key, and the tokens of descriptions have rows.
void AddTextRules(ContentLoader& loader);

}  // namespace tavrin
