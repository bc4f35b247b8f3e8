/*
 * Builds a pie or ring sector slice by slice, and turns the pages of a text within its list.
 */
#include "widgets/drawn_shapes.h"

#include "engine/draw/painter.h"
#include "engine/node.h"
#include "engine/ui/text.h"

namespace tavrin {

Mesh DrawSquald::BuildMesh() const {
  // Negative, so that angle 0 falls on the left: a width of 100 with its pivot at 0.5 gives -50,
  // and a ring 5 thick has its inner edge at -45.
  const float outer = -GetNode().pivot.x * GetNode().Size().x;
  const float inner = fill ? 0 : outer + thickness;
  // With 360 segments a full amount gives 361 steps, of which the loop, starting at 1, draws 360
  // slices.
  const int steps = static_cast<int>(fillAmount * (segments + 1));

  Mesh mesh;
  Vec2 from{1, 0};
  for (int step = 1; step < steps; ++step) {
    const float angle = 360.f / segments * step * kRadiansPerDegree;
    const Vec2 to{std::cos(angle), std::sin(angle)};
    const int first = mesh.AddVertex({from * outer, {0, 1}, {}});
    mesh.AddVertex({to * outer, {1, 1}, {}});
    mesh.AddVertex({to * inner, {1, 0}, {}});
    mesh.AddTriangle(first, first + 2, first + 1);
    if (!fill) mesh.AddTriangle(first, mesh.AddVertex({from * inner, {0, 0}, {}}), first + 2);
    from = to;
  }
  return mesh;
}

void DrawSquald::Draw(Painter& painter) { painter.DrawMesh(BuildMesh(), texture, color); }

void ShowText::TurnTo(int page) {
  if (page < 0 || page >= std::ssize(strings)) return;
  index = page;
  text->SetText(strings[page]);
}

}  // namespace tavrin
