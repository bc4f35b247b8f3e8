/*
 * Finds a glyph for a character, measures it in em and draws it as coverage. A FontChain tries its
 * files in order and opens them through the Fonts service, which keeps the faces for all chains to
 * share. HarfBuzz answers for indices, advances and kerning and FreeType for bitmaps, both by the
 * same glyph index. Shaping goes through one buffer per face, so a result must be read before the
 * next Shape.
 */
#include "engine/ui/fonts.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/owned.h"

namespace tavrin {
namespace {

constexpr hb_feature_t Feature(hb_tag_t tag, bool on) {
  return {tag, on, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

// Without ligatures every character keeps a glyph, a colour and a caret position of its own.
constexpr hb_feature_t kFeatures[] = {
    Feature(HB_TAG('l', 'n', 'u', 'm'), true),
    Feature(HB_TAG('l', 'i', 'g', 'a'), false),
    Feature(HB_TAG('c', 'a', 'l', 't'), false),
};

// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

}  // namespace

// HarfBuzz measures; FreeType is opened only once something is drawn.
struct Typeface::Handles {
  void Shape(std::initializer_list<std::uint32_t> characters) const {
    const int count = static_cast<int>(characters.size());
    hb_buffer_clear_contents(buffer.get());
    hb_buffer_add_utf32(buffer.get(), characters.begin(), count, 0, count);
    // Clearing the buffer also forgets direction and script, so they are set for each run.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(font.get(), buffer.get(), kFeatures, std::size(kFeatures));
  }

  void Check(bool sound) const {
    if (!sound) throw AssetError(fmt::format("the font {} is missing or broken", file.string()));
  }

  void OpenRasterizer() {
    FT_Library newLibrary = nullptr;
    Check(FT_Init_FreeType(&newLibrary) == 0);
    library.reset(newLibrary);
    FT_Stroker newStroker = nullptr;
    Check(FT_Stroker_New(newLibrary, &newStroker) == 0);
    stroker.reset(newStroker);
    FT_Face newFace = nullptr;
    Check(FT_New_Face(newLibrary, file.c_str(), 0, &newFace) == 0);
    // Set last, because Render takes a face as the sign that the library and stroker are open too.
    face.reset(newFace);
  }

  std::filesystem::path file;
  float unitsPerEm = 1;
  Owned<hb_font_t, hb_font_destroy> font;
  Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
  // Declared ahead of the stroker and the face: members are destroyed in reverse, and both must go
  // while the library still lives.
  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;
  Owned<FT_FaceRec_, FT_Done_Face> face;
};

Typeface::Typeface(const std::filesystem::path& file) : handles_(std::make_unique<Handles>()) {
  handles_->file = file;
  const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
  const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
  // HarfBuzz reports no error for a file it cannot read but hands back an empty face, so the glyph
  // count is what tells.
  handles_->Check(hb_face_get_glyph_count(face.get()) > 0);
  handles_->unitsPerEm = static_cast<float>(hb_face_get_upem(face.get()));
  // The font holds its own reference to the face, so the local owners may let go. Its scale is
  // left at the default, one unit per font unit, which is why measures are divided by unitsPerEm.
  handles_->font.reset(hb_font_create(face.get()));
}

Typeface::~Typeface() = default;

std::uint32_t Typeface::IndexOf(char32_t character) {
  hb_codepoint_t glyph = 0;
  if (!hb_font_get_nominal_glyph(handles_->font.get(), character, &glyph)) return 0;
  if (character < U'0' || character > U'9') return glyph;
  // The plain lookup ignores features, so a digit is shaped alone to get its lining form.
  handles_->Shape({character});
  return hb_buffer_get_glyph_infos(handles_->buffer.get(), nullptr)->codepoint;
}

float Typeface::Advance(std::uint32_t glyph) const {
  return hb_font_get_glyph_h_advance(handles_->font.get(), glyph) / handles_->unitsPerEm;
}

float Typeface::Kerning(char32_t first, char32_t second) {
  constexpr char32_t kFirstUnkerned = 0x2E80;
  if (first >= kFirstUnkerned || second >= kFirstUnkerned) return 0;
  // Both characters are packed into one key, so the order of the pair counts. The entry starts at
  // 0, and a pair that does not shape to two glyphs keeps that answer.
  const auto [entry, isNew] = kerning_.try_emplace(std::uint64_t{first} << 32 | second, 0);
  if (!isNew) return entry->second;

  handles_->Shape({first, second});
  hb_buffer_t* buffer = handles_->buffer.get();
  if (hb_buffer_get_length(buffer) != 2) return 0;
  // The first glyph's advance within the pair, less its advance alone: with 1000 units to the em,
  // 560 against 600 gives -0.04.
  return entry->second = hb_buffer_get_glyph_positions(buffer, nullptr)->x_advance / handles_->unitsPerEm -
                         Advance(hb_buffer_get_glyph_infos(buffer, nullptr)->codepoint);
}

GlyphBitmap Typeface::Render(std::uint32_t glyph, float pixels, float shift, float outline) {
  if (!handles_->face) handles_->OpenRasterizer();
  FT_Face face = handles_->face.get();
  // Some fonts round their own size to whole pixels, so the size is applied as a transform.
  const FT_Fixed scale = std::lround(pixels * 64 / handles_->unitsPerEm * 0x10000);
  FT_Matrix sizing{scale, 0, 0, scale};
  FT_Vector offset{ToFixed(shift), 0};
  FT_Glyph shape = nullptr;
  handles_->Check(FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) == 0 &&
                  FT_Get_Glyph(face->glyph, &shape) == 0);
  FT_Glyph_Transform(shape, &sizing, &offset);
  if (outline > 0) {
    FT_Stroker_Set(handles_->stroker.get(), ToFixed(outline), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // The outer border is filled when drawn, so this gives the whole glyph grown, not a hollow
    // ring.
    FT_Glyph_StrokeBorder(&shape, handles_->stroker.get(), /*inside=*/false, /*destroy=*/true);
  }
  const FT_Error error = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true);
  // Owned before the check, so that the glyph is freed even when the check throws.
  const Owned<FT_GlyphRec_, FT_Done_Glyph> owner(shape);
  handles_->Check(error == 0);

  const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
  GlyphBitmap bitmap{static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows), drawn.left,
                     drawn.top};
  for (std::ptrdiff_t row = 0; row < bitmap.height; ++row) {
    // Rows are stepped by the pitch but copied by the width, which packs the coverage without
    // gaps. A glyph without ink leaves it empty.
    const unsigned char* first = drawn.bitmap.buffer + row * drawn.bitmap.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), first, first + bitmap.width);
  }
  return bitmap;
}

const Glyph& FontChain::Find(char32_t character) {
  if (const auto known = glyphs_.find(character); known != glyphs_.end()) return known->second;
  for (const std::filesystem::path& file : files_) {
    Typeface& face = Service<Fonts>().Open(file);
    // Index 0 means that the face lacks the character, so the search goes on to the next file.
    if (const std::uint32_t index = face.IndexOf(character)) {
      return glyphs_[character] = {&face, index, face.Advance(index)};
    }
  }
  Typeface& first = Service<Fonts>().Open(files_.at(0));
  // The miss is remembered as well, so the fallbacks are not searched again for this character.
  return glyphs_[character] = {&first, 0, first.Advance(0)};
}

FontChain& Fonts::Get(const Font& font) {
  // Chains are keyed by name alone, so a later call with the same name gets the same chain and the
  // glyphs it has already found.
  return chains_.try_emplace(font.name, Service<Assets>().Get(font)).first->second;
}

}  // namespace tavrin
