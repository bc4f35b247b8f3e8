#pragma once

namespace tavrin {

class Inspection;
struct HeroData;

// The rule that a hero's lines of hand, draw and energy state, in every language, what his unit really has.
void CheckHeroNumbers(const HeroData& hero, Inspection& check);

}  // namespace tavrin
