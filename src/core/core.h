#pragma once

namespace tavrin {

class ContentLoader;
class Node;

// Adds the tables of cards, skills, tokens, languages and pictures, and the rules of the effect language.
void AddCoreContent(ContentLoader& loader);

// Adds what every scene needs of this layer: the component that writes changed settings.
void AddCoreManagers(Node& node);

}  // namespace tavrin
