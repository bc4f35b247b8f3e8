/*
 * Burns a card's face away by shrinking a clipping box from below, one step a frame, while a
 * picture of fire with its embers rides on the box's lower edge.
 */
#include "battle_screen/cards/card_burn.h"

#include "battle_screen/battle_theme.h"
#include "engine/clock.h"
#include "engine/draw/image.h"
#include "engine/draw/particles.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

// Room for what overhangs the frame.
constexpr float kOverhang = 24;
// In the picture of the fire: how much wider it is than the card, and the height of the burning line.
constexpr float kEdgeWidth = 320.f / 280;
constexpr Vec2 kEdgePivot{0.5f, 0.3f};

ParticleStyle Embers(float width) {
  return {.sprite = {"battle/glow"},
          .rate = 90,
          .area = {width, 10},
          .lifetime = {0.25f, 0.5f},
          .speed = {120, 420},
          .direction = {65, 115},
          .size = {10, 26},
          .endScale = 0.3f,
          .startColor = theme::kPaleGold,
          .endColor = theme::kEmber.WithAlpha(0),
          .trail = true};
}

}  // namespace

Routine BurnCard(Ref<Node> card, Ref<Node> face, float seconds) {
  Node& body = *face->Parent();
  const Vec2 size = face->Size() * face->scale;
  const float top = size.y / 2 + kOverhang;

  Node& unburnt = body.AddChild("Unburnt").At({0, top});
  unburnt.pivot = kTop;
  unburnt.clipsChildren = true;
  face->SetParent(unburnt);
  face->anchor.reset();
  // Cancels the offset of the box, so the face stays where it was while the box shrinks around it.
  face->position = {0, -top};

  Node& edge = AddPicture(body, "Fire", {"battle/burn_edge"}, {size.x * kEdgeWidth, 90}).GetNode();
  edge.anchor.reset();
  edge.pivot = kEdgePivot;
  edge.Add<Particles>(Embers(size.x));

  for (float burnt = 0; burnt < 1; burnt += Time::Delta() / seconds) {
    edge.position.y = (burnt - 0.5f) * size.y;
    // Fades in over the first eighth of the burn and out over the last.
    edge.alpha = Clamp01(8 * std::min(burnt, 1 - burnt));
    // The box hangs by its top, so its lower edge follows the fire. For a face 400 high `top` is
    // 224, and the height falls from 424 towards 24.
    unburnt.size = {size.x + 2 * kOverhang, top - edge.position.y};
    co_await NextFrame();
  }
  card->Destroy();
}

}  // namespace tavrin
