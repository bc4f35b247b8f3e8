/*
 * Draws random numbers, most of them from streams that can be replayed. A seeded draw finds the
 * stream of its key, raises its count and hashes the old count with the root seed plus the key, so
 * draws on one stream do not shift another. Unseeded draws come from the entropy service and leave
 * the streams alone. Restart replaces root seed and streams together, since counts mean nothing
 * under another seed.
 */
#include "core/random/random_manager.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include <xxhash.h>

#include "core/model/queries.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/system.h"

namespace tavrin {
namespace {

// Far above what a 16-bit draw can reach, so that every root seed is one of 65536.
constexpr int kRootSeedBound = 2'000'000'000;

// The shuffle of the draw pile can be replayed only where everybody must get the same one.
bool IsSeeded(SeedKey key) {
  // Keys are compared exactly, so the stream of skill 5, key 2005, is seeded in any run.
  if (key != SeedKey::MoveCard && key != SeedKey::SkillFireEffect) return true;
  const RunQuery* run = Find<RunQuery>();
  return run && run->IsChallengeRun();
}

int32_t Hash(uint32_t seed, uint32_t draw) {
  // Shifts fix the byte order on every machine: draw 258 gives 2, 1, 0, 0.
  const std::array<uint8_t, 4> littleEndian = {static_cast<uint8_t>(draw), static_cast<uint8_t>(draw >> 8),
                                               static_cast<uint8_t>(draw >> 16),
                                               static_cast<uint8_t>(draw >> 24)};
  return static_cast<int32_t>(XXH32(littleEndian.data(), littleEndian.size(), seed));
}

}  // namespace

RandomManager* RandomManager::GetInstance() { return &Service<RandomManager>(); }

int RandomManager::RandomRange0(int max, SeedKey seedKey) {
  if (!IsSeeded(seedKey)) return CreateRandomNumber(max);

  RandomSeed& stream = Open(static_cast<int>(seedKey));
  const auto draw = static_cast<uint32_t>(stream.buf);
  stream.buf = static_cast<int>(draw + 1);
  const int64_t hash = Hash(static_cast<uint32_t>(rootSeed_) + static_cast<uint32_t>(stream.key), draw);
  // The hash can be negative: -7 with a max of 5 leaves -2, which becomes 2. A max of 0 still uses
  // up a draw.
  return max == 0 ? 0 : static_cast<int>(std::abs(hash % max));
}

int RandomManager::CreateRandomNumber(int max) {
  if (max < 1) return max;
  return static_cast<uint16_t>(Service<Entropy>().Next()) % max;
}

void RandomManager::CreateRandomSeed() { Restart(CreateRandomNumber(kRootSeedBound), {}); }

void RandomManager::SetChallengeRootSeed(int newSeed) { Restart(newSeed, {}); }

void RandomManager::SetRandomSeed(int newSeed, const std::vector<RandomSeed>& randomSeeds) {
  LogDebug("SetRandomSeed = {}", newSeed);
  Restart(newSeed, randomSeeds);
}

void RandomManager::Restart(int newSeed, const std::vector<RandomSeed>& randomSeeds) {
  rootSeed_ = newSeed;
  streams_.clear();
  for (const RandomSeed& saved : randomSeeds) Open(saved.key) = saved;
}

// The reference holds until another stream is added, which may move the vector.
RandomSeed& RandomManager::Open(int key) {
  const auto stream = std::ranges::find(streams_, key, &RandomSeed::key);
  return stream != streams_.end() ? *stream : streams_.emplace_back(RandomSeed{key, 0});
}

}  // namespace tavrin
