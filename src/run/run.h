#pragma once

namespace tavrin {

class ContentLoader;
class Node;

// Adds the tables of chapters, props, dialogs, decks, the shop, score and progress, and their rules.
void AddRunContent(ContentLoader& loader);

// Adds the managers of the run; the last of them loads the saves. They go before the battle's managers,
// which have the run checkpointed or ended when they hear that a battle is over: by then the score must
// have counted the victory.
void AddRunManagers(Node& node);

}  // namespace tavrin
