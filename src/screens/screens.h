#pragma once

namespace tavrin {

class ContentLoader;
class Stage;
class UIManager;

// Adds the tables of the screens, and their rules.
void AddScreensContent(ContentLoader& loader);

// Adds the screens of the menu or of a chapter to a stage that is being built, after the battle screen.
void AddScreens(Stage& stage, UIManager& hub);

}  // namespace tavrin
