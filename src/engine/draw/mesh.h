#pragma once

#include <vector>

#include "engine/math.h"

namespace tavrin {

struct Vertex {
  Vec2 position;
  // The point of the sprite, from {0, 0} at its bottom left to {1, 1} at its top right.
  Vec2 uv;
  Color color;
};

// Triangles of either winding. A Graphic that builds one hands it to Painter::DrawMesh.
struct Mesh {
  // Answers the index of the new vertex.
  int AddVertex(Vertex vertex) {
    vertices.push_back(vertex);
    return static_cast<int>(vertices.size()) - 1;
  }
  void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
  // The corners go round the quad.
  void AddQuad(Vertex a, Vertex b, Vertex c, Vertex d) {
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  void Clear() {
    vertices.clear();
    indices.clear();
  }

  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

}  // namespace tavrin
