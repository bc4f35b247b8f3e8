#pragma once

#include <functional>
#include <optional>

#include "core/model/fwd.h"
#include "engine/asset_name.h"
#include "engine/input/pointer.h"
#include "engine/node.h"
#include "widgets/cards/card_list.h"

namespace tavrin {

class CardFace;
class Image;
class Text;
class UIItemPanel;

// A card anywhere but in the hand of a battle. Under the pointer it grows and explains its keywords.
class UIItem : public Component, public HoverHandler, public ClickHandler {
 public:
  // A widget on a node named "Card". `scale` is its size at rest, against CardFace::kSize.
  static UIItem& AddTo(Node& parent, float scale = 1) { return MakeOf(parent.AddChild("Card"), scale); }
  static UIItem& MakeOf(Node& node, float scale);
  // What a card of that size at rest grows to under the pointer.
  static float LargeScaleOf(float scale);
  // How far the tag reaches below the card at rest, in the card's own units. It keeps its size and its
  // distance from the card as the card grows: it is read at rest.
  static constexpr float kTagDepth = 60;
  static constexpr Vec2 kTagSize{150, 56};

  // Raised for a card of the role Choose, and for an unlocked one of the role NormalItem.
  Signal<> clicked;

  ItemPtr item;
  // Where it goes back to among its siblings when the pointer leaves it.
  int index = 0;
  UIItemType uiItemType = UIItemType::NormalItem;
  int rewardCount = 0;
  float normalScale = 1;
  float largeScale = 1;
  // The grid that it belongs to, if any: its tooltip then moves with it as the grid scrolls.
  Ref<UIItemPanel> uiItemPanel;
  // What the keywords' tooltip must leave readable besides the card itself, such as the row that it is
  // compared in; none if unset.
  std::function<Rect()> keepClear;
  // The lowest that the keywords' tooltip may reach, such as the top of the prices of the card's row or of
  // the button below it; the canvas's edge if unset.
  std::function<float()> tooltipFloor;
  // Where the card, grown under the pointer, lies whole with its tag, in canvas units: it moves as it grows
  // rather than leave it, and the tag's bottom is the last to give way. Anywhere if unset.
  std::function<Rect()> growRoom;

  // A locked card shows its back. An item that is no card changes nothing of the picture. A card of the
  // role NormalItem is put back to its size at rest.
  void Init(ItemPtr card, int position, UIItemType role, bool showBasic);
  void SetUIItemType(UIItemType role);
  void SetBack(bool active);
  // The selection mark.
  void SetCursor(bool active);
  // The copies that a reward of this rarity gives, which it then shows.
  void SetRewardCount();
  void ShowCount(int count);
  // Writes on the tag below the card; an empty text hides it.
  void ShowTag(std::string_view text, const Sprite& icon = {});
  void OnClick();

  // Flies to a point of the canvas and is destroyed. It waits `stayTime` before the flight with `front`,
  // and then lands with a sound; otherwise it waits after it.
  void MoveToDestory(Vec2 targetPos, float stayTime, bool front);
  Routine Move(Vec2 targetPos, float stayTime, bool frontDelay, bool destroy);

  // Its place among its siblings at rest, wherever growing has taken it.
  Vec2 RestPlace() const { return restPlace_.value_or(GetNode().position); }

  CardFace& Face() const;
  Text& CountText() const;

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLanguageSelectedEvent();
  void BuildTag();
  void Enlarge();
  void Shrink();
  Routine ShowLargeScale();
  Routine ScaleAndMove(float scale);
  // The card's place among its siblings for a scale: its place at rest, or nearer the room's middle.
  Vec2 PlaceAt(float scale) const;
  // The tag's size and distance from the card stay as they are at rest.
  void KeepTagSteady();
  void ShowInfo();
  Routine FollowThroughTheGrid(Ref<Node> info);

  ItemUIState itemUIState_ = ItemUIState::Normal;
  // Where the card stands at rest while it grows, shrinks or stays grown.
  std::optional<Vec2> restPlace_;
  bool showBasic_ = true;
  Ref<CardFace> face_;
  Ref<Node> mark_;
  Ref<Node> tag_;
  Ref<Text> countT_;
  Ref<Image> tagIcon_;
  Ref<Node> info_;
};

}  // namespace tavrin
