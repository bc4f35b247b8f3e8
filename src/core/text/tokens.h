#pragma once

#include <string>
#include <string_view>

namespace tavrin {

// The text with each token, braces included, exchanged for what `replace` makes of it.
// A token runs from a "{" to the next "}"; a "{" that is never closed is plain text.
template <class Replace>
std::string ReplaceTokens(std::string_view text, Replace replace) {
  std::string result;
  while (true) {
    const size_t open = text.find('{');
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) return result.append(text);
    result += text.substr(0, open);
    result += replace(text.substr(open, close - open + 1));
    text.remove_prefix(close + 1);
  }
}

template <class Visit>
void ForEachToken(std::string_view text, Visit visit) {
  ReplaceTokens(text, [&visit](std::string_view token) {
    visit(token);
    return std::string_view();
  });
}

}  // namespace tavrin
