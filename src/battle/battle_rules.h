#pragma once

namespace tavrin {

class Assets;
class ContentLoader;

// What battles need of sides, units, cards and skills: data that breaks these rules hangs a battle,
// compounds at every moment or silently does nothing.
void AddBattleRules(ContentLoader& loader);

// What they need of the units' rigs. The assets must outlive the loader.
void AddFigureRules(ContentLoader& loader, const Assets& assets);

}  // namespace tavrin
