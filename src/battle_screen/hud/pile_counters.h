#pragma once

#include "core/model/trigger_time.h"
#include "engine/input/pointer.h"
#include "engine/node.h"

namespace tavrin {

class PanelLayout;
class Text;
class UIButton;

// On the draw pile: shows its top card to a hero who may see it.
class UILibraryButton : public Component, public HoverHandler {
 public:
  // Keeps the card shown whatever the pointer does, or takes it away.
  void ShowTop(bool stayShow);

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnDisable() override { ShowTop(false); }

 private:
  void ShowPreview();

  Ref<Node> itemShow_;
  bool stayShow_ = false;
};

// The draw pile and the discard pile in their corners. Their counts follow the cards as they are seen to
// come and go, and so lag behind the piles during a flight.
class PileCounters : public Component {
 public:
  struct Pile {
    UIButton& button;
    Text& countT;
    int count = 0;
  };

  explicit PileCounters(const PanelLayout& layout);

  Pile library;
  Pile discard;
  UILibraryButton& libraryButton;

  // Takes the counts from the piles.
  void ShowCardsCount();
  // Nothing for any other pile than these two.
  void ChangeCardCount(UnitType pile, int change);
  // The mark that what is discarded will be destroyed.
  void ShowLockDiscard(bool shown) { lockDiscard_.SetActive(shown); }

 private:
  Node& lockDiscard_;
};

}  // namespace tavrin
