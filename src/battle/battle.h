#pragma once

namespace tavrin {

class ContentLoader;
class Node;

// Adds the tables of sides and units, and the rules that battles need the content to keep.
void AddBattleContent(ContentLoader& loader);

// Adds GameManager, CampManager, CardManager and AIManager. Before a hero is spawned the scene also needs
// a BattleHost, a BattleScreen and the managers of the presentation layer.
void AddBattleManagers(Node& node);

}  // namespace tavrin
