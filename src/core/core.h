#pragma once

namespace tavrin {

class ContentLoader;

// Adds the tables of cards, skills, tokens, languages and pictures, and the rules of the effect language.
// This layer has no managers to add to a scene: its services come to life on first use.
void AddCoreContent(ContentLoader& loader);

}  // namespace tavrin
