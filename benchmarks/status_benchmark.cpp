// Status::GetAttribute should allocate nothing, and cost at most four plain scans of its bag.

#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "core/model/status.h"

namespace tavrin {
namespace {

// Sixty entries, as on a hero in mid battle. Damage has plain and percent entries; Counterattack
// also refers to another attribute.
Status BusyBag() {
  Status bag;
  // These 51 entries and the nine below make the sixty.
  for (const EnumNames::Entry& attribute : EnumNames::Of<AttributeType>().Entries().last(51)) {
    bag.AddAttribute(AttributeType{attribute.code}, 1);
  }
  const Data scattered[] = {Data::Of(AttributeType::Damage, 6),
                            Data::Of(AttributeType::Defense, 9),
                            Data::Of(AttributeType::Damage, 2),
                            Data::Of(AttributeType::Counterattack, 1),
                            Data::Of(AttributeType::Damage, 50, ValueType::ValuePercentAdd),
                            Data::Of(AttributeType::Defense, 3),
                            Data::Of(AttributeType::Counterattack, static_cast<float>(AttributeType::Defense),
                                     ValueType::SpecialValue),
                            Data::Of(AttributeType::Damage, 75, ValueType::ValuePercentMultiply),
                            Data::Of(AttributeType::Energy, 3)};
  int place = 0;
  // The place grows before each insertion, so the nine land at 6, 12 and so on up to 54. Going
  // upwards, no insertion shifts one made before it. They go straight into the list, in the order
  // written.
  for (const Data& entry : scattered) bag.list.insert(bag.list.begin() + (place += 6), entry);
  return bag;
}

void StatusPlainScan(benchmark::State& state) {
  Status bag = BusyBag();
  for ([[maybe_unused]] auto _ : state) {
    // Makes the compiler assume that the bag may have changed, so it cannot move the scan out of
    // the loop. The bag is not const for this reason.
    benchmark::DoNotOptimize(bag);
    float sum = 0;
    for (const Data& entry : bag.list) {
      if (entry.Is(AttributeType::Damage)) sum += entry.value;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(StatusPlainScan);

void StatusGetAttribute(benchmark::State& state, AttributeType attribute) {
  const Status bag = BusyBag();
  long allocations = 0;
  for ([[maybe_unused]] auto _ : state) {
    // Read right around the call, so that only its own allocations count. The counter reported is
    // the sum over all iterations, not an average. Under the address sanitizer operator new is not
    // replaced, and it stays 0 whatever happens.
    const long before = allocationCount;
    benchmark::DoNotOptimize(bag.GetAttribute(attribute));
    allocations += allocationCount - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK_CAPTURE(StatusGetAttribute, Plain, AttributeType::Damage);
BENCHMARK_CAPTURE(StatusGetAttribute, WithReference, AttributeType::Counterattack);

}  // namespace
}  // namespace tavrin
