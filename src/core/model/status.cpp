/*
 * Computes attributes from the entries of a bag. Each query builds a Fold, which gathers sums and
 * flags in one scan and then resolves references to other attributes through nested Folds over the
 * same bag. Nothing is cached, so a changed list shows in the next query. A Fold points into the
 * list, which must not change while it lives.
 */
#include "core/model/status.h"

#include <algorithm>
#include <cmath>

namespace tavrin {
namespace {

constexpr float kPercent = 0.01f;

// How much of an attribute's special entries a query takes in.
enum class Specials {
  All,
  FixedOnly,  // What a caller gets who does not ask for the special part.
  None,       // What an attribute sees when it refers to itself.
};

// 0.3 gives 1, 2.5 gives 2 and 2.6 gives 3. Negative values lose their fraction, so -2.6 gives -2.
float Round(float value) {
  if (value > 0 && value < 1) return 1;
  const float whole = std::trunc(value);
  return whole + (value - whole > 0.5f ? 1.0f : 0.0f);
}

// The entries of one attribute, folded in one scan of the bag. Only entries that refer to other
// attributes cost more scans. Folds are chained so that a cycle of references ends, reading as 0.
class Fold {
 public:
  Fold(const Status& bag, AttributeType attribute, Specials specials = Specials::All,
       const Fold* outer = nullptr)
      : bag_(bag), attribute_(attribute), specials_(specials), outer_(outer) {
    for (const Data& entry : bag.list) {
      if (entry.ID == static_cast<int>(attribute)) [[unlikely]]
        Take(entry);
    }
  }

  float Result() const {
    // A special fixed value outranks everything else and is scaled by its own percentage only. A
    // plain fixed value comes next and ignores percentages: fixed at 5 with +50% stays 5.
    if (hasSpecialFixed_ && specials_ != Specials::None) return Round(SpecialFixed() * specialFixedPercent_);
    return Round(hasFixed_ ? fixed_ : Value() * Percent());
  }

  float Value() const {
    if (hasFixed_) return fixed_;
    return specials_ == Specials::All ? sum_ + Special() : sum_;
  }

  float Percent() const {
    // Added shares are not multiplied by the product. Values 6 and 4 with *200% and +50% give 10 *
    // (2 + 0.5) = 25.
    float percent = percentProduct_ + percentSum_;
    if (!hasDivision_) return percent;
    for (const Data& entry : references_) {
      if (!entry.Is(attribute_) || entry.valueType != ValueType::ValueDivisionSpecialValue) continue;
      // The divisor is folded without its special values. A divisor of 0 is skipped; one of 4
      // turns an amount of 10 into 2.5, which rounds to 2.
      const float divisor = Query(entry.ReferredAttribute(), Specials::FixedOnly);
      if (divisor != 0) percent /= divisor;
    }
    return percent;
  }

  float Special() const { return hasSpecialFixed_ ? SpecialFixed() : SpecialValue() * SpecialPercent(); }

  float SpecialValue() const {
    if (hasSpecialFixed_) return SpecialFixed();
    if (!hasSpecialValue_) return 0;
    return SumReferences([this](const Data& entry) {
      return entry.Is(attribute_) && entry.valueType == ValueType::SpecialValue;
    });
  }

  float SpecialFixed() const {
    // Compares the ID alone, so entries of other data types add to the sum, while only an
    // Attribute entry sets hasSpecialFixed_.
    return SumReferences([this](const Data& entry) {
      return entry.ID == static_cast<int>(attribute_) && entry.valueType == ValueType::SpecialValueFixed;
    });
  }

  float Fixed() const { return fixed_; }
  float SpecialPercent() const { return specialProduct_ + specialSum_; }
  float SpecialFixedPercent() const { return specialFixedPercent_; }

 private:
  void Take(const Data& entry) {
    // Widens the stretch to end at this entry. It may enclose entries of other attributes or
    // types, so its readers test each entry again. This comes before the data type test because
    // SpecialFixed counts other data types too.
    if (entry.RefersToAttribute())
      references_ = {references_.empty() ? &entry : references_.data(), &entry + 1};
    // Only an Attribute entry makes the attribute fixed, but any entry with its ID supplies the value.
    if (entry.valueType == ValueType::ValueFixed) fixed_ = entry.value;
    if (entry.dataType != DataType::Attribute) return;

    const float share = entry.value * kPercent;
    switch (entry.valueType) {
      case ValueType::Value: sum_ += entry.value; break;
      case ValueType::ValuePercentAdd: percentSum_ += share; break;
      case ValueType::ValuePercentMultiply: percentProduct_ *= share; break;
      // References only leave a flag during the scan; the attribute they name is folded when a
      // result needs it.
      case ValueType::ValueDivisionSpecialValue: hasDivision_ = true; break;
      case ValueType::ValueFixed: hasFixed_ = true; break;
      case ValueType::SpecialValue: hasSpecialValue_ = true; break;
      case ValueType::SpecialValuePercentAdd: specialSum_ += share; break;
      case ValueType::SpecialValuePercentMultiply: specialProduct_ *= share; break;
      case ValueType::SpecialValueFixed: hasSpecialFixed_ = true; break;
      case ValueType::SpecialValueFixedPercentMultiply: specialFixedPercent_ *= share; break;
      case ValueType::BeSummoned:
      case ValueType::FireSkill: break;
    }
  }

  // The sum is rounded down once, at the end: two references to a 7 at x0.5 give 7, not 6.
  template <class Predicate>
  float SumReferences(Predicate counts) const {
    float sum = 0;
    for (const Data& entry : references_) {
      if (!counts(entry)) continue;
      const AttributeType referred = entry.ReferredAttribute();
      // A self-reference sees the attribute without its special part. An amount of 10 that refers
      // to itself at x0.5 gains 5 and becomes 15.
      sum += Query(referred, referred == attribute_ ? Specials::None : Specials::All) * entry.multiple;
    }
    return std::floor(sum);
  }

  float Query(AttributeType attribute, Specials specials) const {
    // Attribute and mode must both match, so a self-reference can still be folded in its other
    // mode. If Damage is 10 plus HealthPoint, and HealthPoint is 5 plus Damage, the inner Damage
    // reads 0 and the outer one becomes 15.
    for (const Fold* fold = this; fold; fold = fold->outer_) {
      if (fold->attribute_ == attribute && fold->specials_ == specials) return 0;
    }
    return Fold(bag_, attribute, specials, this).Result();
  }

  const Status& bag_;
  AttributeType attribute_;
  Specials specials_;
  const Fold* outer_;
  // The stretch of the bag from the attribute's first referring entry to its last.
  std::span<const Data> references_;

  float sum_ = 0;
  float percentSum_ = 0;
  // Products start at 1, so an attribute without percentages keeps its amount.
  float percentProduct_ = 1;
  // Each ValueFixed entry overwrites this, so the last one in the bag counts.
  float fixed_ = 0;
  float specialSum_ = 0;
  float specialProduct_ = 1;
  float specialFixedPercent_ = 1;
  bool hasDivision_ = false;
  bool hasFixed_ = false;
  bool hasSpecialValue_ = false;
  bool hasSpecialFixed_ = false;
};

Specials SpecialsFor(bool computeSpecial) { return computeSpecial ? Specials::All : Specials::FixedOnly; }

}  // namespace

Status Status::Clone() const {
  Status clone = *this;
  clone.removeOthers = false;
  return clone;
}

// The entries must not lie in this bag's own list, because its growth could move them during the
// loop.
void Status::Add(std::span<const Data> entries, AffectType affectType) {
  for (const Data& entry : entries) {
    if (entry.affectType == affectType) list.push_back(entry);
  }
}

void Status::AddRange(const Status& other) {
  // A vector cannot insert a range of itself, so the bag is copied first.
  if (&other == this) return AddRange(Status(other));
  list.insert(list.end(), other.list.begin(), other.list.end());
}

std::vector<Data> Status::GetDataByType(DataType dataType) const {
  std::vector<Data> entries;
  std::ranges::copy_if(list, std::back_inserter(entries),
                       [=](const Data& entry) { return entry.dataType == dataType; });
  return entries;
}

bool Status::ContainsData(DataType dataType, int ID) const {
  return std::ranges::any_of(list,
                             [=](const Data& entry) { return entry.dataType == dataType && entry.ID == ID; });
}

bool Status::HasAttributeValue(AttributeType attribute, ValueType valueType) const {
  return std::ranges::any_of(
      list, [=](const Data& entry) { return entry.Is(attribute) && entry.valueType == valueType; });
}

// Leaving out the special part drops special values, but a special fixed value still decides the
// result.
float Status::GetAttribute(AttributeType attribute, bool computeSpecial) const {
  return Fold(*this, attribute, SpecialsFor(computeSpecial)).Result();
}

int Status::GetInt(AttributeType attribute) const {
  // Stacked doublings can outgrow an int.
  constexpr float kLimit = 2e9f;
  const float value = GetAttribute(attribute);
  // Converting NaN or a float beyond the range of int is undefined, hence the zero and the clamp.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

float Status::GetAttributeValue(AttributeType attribute, bool computeSpecial) const {
  return Fold(*this, attribute, SpecialsFor(computeSpecial)).Value();
}

float Status::GetAttributePercent(AttributeType attribute) const { return Fold(*this, attribute).Percent(); }

float Status::GetAttributeFixedValue(AttributeType attribute) const { return Fold(*this, attribute).Fixed(); }

float Status::GetAttributeSpecial(AttributeType attribute) const { return Fold(*this, attribute).Special(); }

float Status::GetAttributeSpecialValue(AttributeType attribute) const {
  return Fold(*this, attribute).SpecialValue();
}

float Status::GetAttributeSpecialPercent(AttributeType attribute) const {
  return Fold(*this, attribute).SpecialPercent();
}

float Status::GetAttributeSpecialFixedValue(AttributeType attribute) const {
  return Fold(*this, attribute).SpecialFixed();
}

float Status::GetAttributeSpecialFixedPercent(AttributeType attribute) const {
  return Fold(*this, attribute).SpecialFixedPercent();
}

void Status::ClearAttribute(AttributeType attribute) {
  std::erase_if(list, [=](const Data& entry) { return entry.ID == static_cast<int>(attribute); });
}

void Status::SetAttribute(AttributeType attribute, float value) {
  // Percentages and references go as well, so the attribute then reads as exactly the stored
  // number.
  ClearAttribute(attribute);
  AddAttribute(attribute, value);
}

void Status::AddAttribute(AttributeType attribute, float value) {
  // Rounds down, unlike the folding: 2.9 is stored as 2 and -0.5 as -1.
  list.push_back(Data::Of(attribute, std::floor(value)));
}

}  // namespace tavrin
