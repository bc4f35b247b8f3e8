#pragma once

#include <compare>
#include <string>

namespace tavrin {

// The key of an asset in one of the data folder's indexes. Never a path; empty means none.
template <class Kind>
struct AssetName {
  std::string name;

  explicit operator bool() const { return !name.empty(); }
  friend auto operator<=>(const AssetName&, const AssetName&) = default;
};

using Sprite = AssetName<struct SpriteKind>;
using Sound = AssetName<struct SoundKind>;
using RigName = AssetName<struct RigKind>;
using Font = AssetName<struct FontKind>;

}  // namespace tavrin
