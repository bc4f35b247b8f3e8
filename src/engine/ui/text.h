#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/asset_name.h"
#include "engine/draw/graphic.h"
#include "engine/node.h"

namespace tavrin {

struct TextStyle {
  Font font{"body"};
  // The height of the em, in the node's units.
  float size = 28;
  // Where the text sits in the node's rectangle: kTopLeft, kCenter ... Lines are aligned the same way.
  Vec2 align = kCenter;
  // Multiplies the height of a line, which is 1.2 em whatever the font.
  float lineSpacing = 1;
  // Added after each character, in em.
  float letterSpacing = 0;
  // Breaks lines at the node's width; a node without width never wraps.
  bool wrap = true;
  // If set, the text shrinks as far as this size to fit the rectangle. Otherwise it overflows.
  float minSize = 0;
  // Reads <color=#RRGGBB>, <color=#RRGGBBAA> and <color=red> up to </color>. Off for what players type.
  bool richText = true;
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};
  // For a light ground: what tags colour is darkened until it reads there, and set a little bolder.
  bool tagsAsInk = false;
  // No shadow while this is zero.
  Vec2 shadowOffset;
  Color shadowColor{0, 0, 0, 0.6f};

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// UTF-8 text in its node's rectangle. It is laid out only when it is drawn or measured, and again only
// after a change, so setting it is cheap. Tags replace the graphic's colour but keep its alpha.
class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, TextStyle look = {}, Color tint = {});
  ~Text() override;

  TextStyle style;

  void SetText(std::string_view text);
  const std::string& GetText() const { return text_; }
  // What a reader sees: the text without its tags.
  std::string PlainText() const;

  // The width of the longest line if nothing wraps, at the style's full size.
  float PreferredWidth() const;
  // The height when wrapped at the node's width, at the style's full size.
  float PreferredHeight() const;
  // The box that the text fills when wrapped at `maxWidth`.
  Vec2 PreferredSize(float maxWidth) const;
  // Whether the text, shrunk as far as it may, spills out of the node's rectangle.
  bool Overflows() const;
  // The box that the text fills once it has shrunk, as far as it may, to fit the node's rectangle.
  Vec2 FittedSize() const;
  // The em that the text is drawn at once it has shrunk.
  float FittedFontSize() const;

  // How far into the rectangle a one-line text's character begins; past the last, where the text ends.
  float CharacterX(std::size_t index) const;

  void Draw(Painter& painter) override;

 private:
  struct Cache;

  Cache& Shaped() const;
  Cache& Fitted() const;

  std::string text_;
  mutable std::unique_ptr<Cache> cache_;
};

}  // namespace tavrin
