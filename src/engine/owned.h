#pragma once

#include <memory>

namespace tavrin {

// Owns an object of a C library, which `Free` releases.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

}  // namespace tavrin
