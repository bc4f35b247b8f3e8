#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/asset_name.h"

namespace tavrin {

// The coverage of one glyph, rows from the top.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  // From the pen to the bitmap's top left corner, y up.
  int left = 0;
  int top = 0;
  std::vector<std::uint8_t> coverage;
};

// One font file. Its measures are in em and unhinted, so a layout is the same at every size.
class Typeface {
 public:
  // Throws AssetError if the file is not a font.
  explicit Typeface(const std::filesystem::path& file);
  ~Typeface();

  // 0 if the font lacks the character. Digits are the lining kind, where there is a choice.
  std::uint32_t IndexOf(char32_t character);
  float Advance(std::uint32_t glyph) const;
  // What the first character's advance gains when the second follows it.
  float Kerning(char32_t first, char32_t second);
  // Draws a glyph `pixels` to the em, moved right by `shift` and grown by `outline` pixels.
  GlyphBitmap Render(std::uint32_t glyph, float pixels, float shift, float outline);

 private:
  struct Handles;

  std::unique_ptr<Handles> handles_;
  std::unordered_map<std::uint64_t, float> kerning_;
};

struct Glyph {
  Typeface* face = nullptr;
  std::uint32_t index = 0;
  float advance = 0;
};

// A font and its fallbacks, each opened when a character first needs it.
class FontChain {
 public:
  explicit FontChain(std::vector<std::filesystem::path> files) : files_(std::move(files)) {}

  // From the first face that has the character; failing all, the first face's sign for a missing one.
  const Glyph& Find(char32_t character);

 private:
  std::vector<std::filesystem::path> files_;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

// The fonts that have been used so far. A service.
class Fonts {
 public:
  FontChain& Get(const Font& font);
  Typeface& Open(const std::filesystem::path& file) { return faces_.try_emplace(file, file).first->second; }

 private:
  std::map<std::filesystem::path, Typeface> faces_;
  std::map<std::string, FontChain> chains_;
};

}  // namespace tavrin
