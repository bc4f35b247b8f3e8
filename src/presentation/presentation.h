#pragma once

namespace tavrin {

class ContentLoader;
class Node;

// Adds the tables of sounds, effects and hotkeys, with their rules.
void AddPresentationContent(ContentLoader& loader);

// Adds the managers of music, sounds, effects and hotkeys. The scene's name chooses its music and ambience.
void AddPresentationManagers(Node& node);

// Makes a node of the world the camera that follows the hero.
void AddMainCamera(Node& node);

}  // namespace tavrin
