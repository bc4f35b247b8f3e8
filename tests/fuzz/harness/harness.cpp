/*
 * Ties libFuzzer's entry points to the Seeds and Try of one fuzzer. At the start an empty corpus
 * folder is filled with the seeds, and from then on each input goes to Try, where a crash or an
 * escaping exception is a finding. New inputs come from the custom mutator, which parses an old
 * one, changes values in the tree and writes it out again, or else leaves the bytes to libFuzzer.
 */
#include "harness/harness.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <span>

#include <fmt/format.h>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace tavrin::fuzz {
namespace {

using nlohmann::json;

// Changes values and leaves the syntax whole. Flipped bytes alone would seldom get past the parser.
class JsonMutator {
 public:
  explicit JsonMutator(unsigned seed) : whim_(seed) {}

  bool OneIn(std::size_t odds) { return Roll(odds) == 0; }

  void Mutate(json& document) {
    // There is at least one change, and after each an even chance of another, so two on average.
    do {
      json& value = Pick(document);
      if (OneIn(16)) {
        // The picked value is copied before the assignment, as it may lie inside the one that is
        // replaced.
        value = OneIn(4) ? json() : json(Pick(document));
      } else if (value.is_structured()) {
        Rearrange(value);
      } else if (value.is_boolean()) {
        value = !value.get<bool>();
      } else if (value.is_string()) {
        // Messages often hold their numbers as strings, so a string may become a number in quotes.
        value = OneIn(3) ? OtherNumber(0).dump() : OtherText(value);
      } else {
        value = OtherNumber(value.is_number_integer() ? value.get<int>() : 0);
      }
    } while (!OneIn(2));
  }

 private:
  std::size_t Roll(std::size_t sides) { return whim_() % sides; }

  // Every branch is as likely as its siblings, so that a long list does not take all the attention.
  json& Pick(json& value) {
    if (!value.is_structured() || value.empty() || OneIn(12)) return value;
    return Pick(*std::next(value.begin(), static_cast<int>(Roll(value.size()))));
  }

  void Rearrange(json& container) {
    // An empty container has to leave here, since Roll would divide by its size of zero.
    if (container.empty() || OneIn(8)) return container.clear();
    const auto element = std::next(container.begin(), static_cast<int>(Roll(container.size())));
    if (container.is_array() && OneIn(2)) {
      // Mostly one copy, but now and then up to 39, to make long lists.
      container.insert(container.end(), OneIn(4) ? Roll(40) : 1, json(*element));
    } else {
      container.erase(element);
    }
  }

  json OtherNumber(std::int64_t old) {
    static const json kEdges = {0,           -1,      -2,  1,    9999,  1 << 24, INT_MAX,
                                INT_MAX - 1, INT_MIN, 0.5, 3e38, -3e38, 1e300};
    switch (Roll(4)) {
      // Moves the old number by -2 to 2, to cross a limit that it lies next to.
      case 0: return old + static_cast<int>(Roll(5)) - 2;
      case 1: return Roll(OneIn(2) ? 16 : 260);
      default: return kEdges[Roll(kEdges.size())];
    }
  }

  static std::string OtherText(std::string text) {
    const std::size_t size = text.size();
    // The 32 extra bytes give the text room to grow, and the outer resize cuts off what stays
    // unused. The result need not be UTF-8; TextOf copes with that when the document is written.
    text.resize(size + 32);
    text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
    return text;
  }

  std::mt19937 whim_;
};

void Sow(const std::filesystem::path& corpus) {
  int count = 0;
  for (const std::string& seed : Seeds()) std::ofstream(corpus / fmt::format("seed-{}", ++count)) << seed;
}

}  // namespace

void Require(bool holds, const char* promise) {
  if (!holds) throw std::logic_error(fmt::format("it does not hold that {}", promise));
}

json Parse(std::string_view text) {
  constexpr int kMaxDepth = 32;
  int deepest = 0;
  // Sees the depth of every element while the parser runs and keeps them all. The limit matters
  // because Pick and dump walk the tree by recursion; 32 still passes, 33 does not.
  const auto measure = [&deepest](int depth, auto, auto&) {
    deepest = std::max(deepest, depth);
    return true;
  };
  json document = json::parse(text, measure, /*allow_exceptions=*/false);
  return deepest <= kMaxDepth ? std::move(document) : json(json::value_t::discarded);
}

std::string TextOf(const json& value) {
  return value.is_string() ? value.get<std::string>()
                           : value.dump(-1, ' ', false, json::error_handler_t::replace);
}

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
  for (const std::filesystem::path argument : std::span(*arguments, *count)) {
    // Flags and the program's own name are no directories. A folder that already holds inputs is
    // left as it is.
    if (is_directory(argument) && is_empty(argument)) Sow(argument);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Try({reinterpret_cast<const char*>(data), size});
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  JsonMutator mutator(seed);
  json document = Parse({reinterpret_cast<const char*>(data), size});
  if (document.is_structured() && !mutator.OneIn(4)) {
    mutator.Mutate(document);
    const std::string text = TextOf(document);
    // A text that has grown too long is dropped, and the bytes, still untouched, go to libFuzzer
    // instead.
    if (text.size() <= maxSize) return text.copy(reinterpret_cast<char*>(data), maxSize);
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}

}  // namespace tavrin::fuzz
