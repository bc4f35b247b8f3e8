/*
 * Splits the text of an enumerator list into names and codes, then searches the result in either
 * direction. The entries view that text without copying it, so it must outlive them.
 */
#include "engine/record.h"

#include <algorithm>
#include <charconv>

namespace tavrin {
namespace {

std::string_view Trim(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

}  // namespace

EnumNames::EnumNames(EnumSource source) : typeName_(source.typeName) {
  int code = 0;
  for (std::string_view rest = source.enumerators; !rest.empty(); ++code) {
    const std::string_view enumerator = rest.substr(0, rest.find(','));
    // The last enumerator has no comma after it, and the min keeps the removal within the text.
    rest.remove_prefix(std::min(rest.size(), enumerator.size() + 1));

    const size_t equals = enumerator.find('=');
    if (equals != std::string_view::npos) {
      const std::string_view digits = Trim(enumerator.substr(equals + 1));
      std::from_chars(digits.data(), digits.data() + digits.size(), code);
    }
    // Without a literal, a code is one more than the last: "A, B = 5, C" gives 0, 5 and 6.
    entries_.push_back({Trim(enumerator.substr(0, equals)), code});
  }
}

std::optional<int> EnumNames::CodeOf(std::string_view name) const {
  const auto found = std::ranges::find(entries_, name, &Entry::name);
  return found != entries_.end() ? std::optional(found->code) : std::nullopt;
}

std::string_view EnumNames::NameOf(int code) const {
  // Where enumerators share a code, the first declared gives the name.
  const auto found = std::ranges::find(entries_, code, &Entry::code);
  return found != entries_.end() ? found->name : std::string_view();
}

}  // namespace tavrin
