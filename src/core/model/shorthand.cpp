// The short spellings of entries, bags, conditions, moments and effects; docs/content.md describes them.

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "core/events/result_event.h"
#include "core/model/buff.h"
#include "core/model/effect.h"
#include "core/model/run_types.h"
#include "engine/record_reader.h"

namespace tavrin {
namespace {

// Ends the reading of a text; ReadWhole turns it into a fault.
struct Misspelling {
  std::string message;
};

// A text as a queue of words. Commas and colons are words of their own.
class Words {
 public:
  // Take hands out the word read before, so this first call only loads the lookahead. The words
  // are views into the text, which has to outlive them.
  explicit Words(std::string_view text) : rest_(text) { Take(); }

  // Empty at the end.
  std::string_view Peek() const { return next_; }

  // Returns the lookahead and cuts the next word off the rest. A separator at the front has
  // position 0, which the max raises to 1 so that it becomes a word. "CostEnergy 1, ToDiscard"
  // gives "CostEnergy", "1", "," and "ToDiscard", then empty words.
  std::string_view Take() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
    const std::string_view word = rest_.substr(0, std::max<size_t>(rest_.find_first_of(" ,:"), 1));
    rest_.remove_prefix(word.size());
    return std::exchange(next_, word);
  }

  bool TakeIf(std::string_view word) {
    if (next_ != word) return false;
    Take();
    return true;
  }

  // Takes the next word if it is an enumerator of E.
  template <NamedEnum E>
  std::optional<E> TakeName() {
    const std::optional<E> value = ParseEnum<E>(next_);
    if (value) Take();
    return value;
  }

  bool AtEndOfEntry() const { return next_.empty() || next_ == ","; }

 private:
  std::string_view rest_;
  std::string_view next_;
};

// An empty word means that the text ended too early, so the message calls the expected thing
// missing instead of quoting nothing.
[[noreturn]] void Reject(std::string_view word, std::string_view expected) {
  if (word.empty()) throw Misspelling{fmt::format("{} is missing", expected)};
  throw Misspelling{fmt::format("expected {}, found \"{}\"", expected, word)};
}

template <class T>
std::optional<T> ToNumber(std::string_view word) {
  // from_chars does not accept a leading plus.
  if (word.starts_with('+')) word.remove_prefix(1);
  T number{};
  // The whole word must be used up, so "6x" is no number. from_chars also reads "inf" and "nan",
  // which isfinite turns away.
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  return error == std::errc() && end == word.end() && std::isfinite(number) ? std::optional(number)
                                                                            : std::nullopt;
}

template <class T>
T Number(std::string_view word) {
  const std::optional<T> number = ToNumber<T>(word);
  if (!number) Reject(word, std::is_integral_v<T> ? "a whole number" : "a number");
  return *number;
}

// Expects a word that ends in "%", and cuts that sign off without looking. "+50%" gives 50, not
// 0.5; the division by 100 comes when a bag is folded.
float Percentage(std::string_view word) { return Number<float>(word.substr(0, word.size() - 1)); }

// An enumerator's code, from its name or the code itself.
template <NamedEnum E>
int Code(std::string_view word) {
  const EnumNames& names = EnumNames::Of<E>();
  const std::optional<int> number = ToNumber<int>(word);
  // A number passes only if it is the code of an enumerator. Other numbers go on to the name
  // lookup.
  if (number && !names.NameOf(*number).empty()) return *number;
  const std::optional<int> code = names.CodeOf(word);
  if (!code) Reject(word, fmt::format("a name of {}", names.TypeName()));
  return *code;
}

// Whose bag, which data type and which ID.
Data ParseSubject(Words& words) {
  Data data;
  // Both leading words may be left out, but their order is fixed. "Target Damage 6" names the bag
  // and falls back to Attribute, while "Damage 6" also falls back to Self.
  data.affectType = words.TakeName<AffectType>().value_or(AffectType::Self);
  data.dataType = words.TakeName<DataType>().value_or(DataType::Attribute);
  switch (data.dataType) {
    case DataType::Attribute: data.ID = Code<AttributeType>(words.Take()); break;
    case DataType::Event: data.ID = Code<ResultEvent>(words.Take()); break;
    default: data.ID = Number<int>(words.Take());
  }
  return data;
}

// The value of an entry whose values have names of their own.
std::optional<int> NamedValue(const Data& data, std::string_view word) {
  // Dialog, Task and Interact accept nothing but their own states, since Code rejects other words.
  // The Event and RemoveBuff lookups below return nothing instead, which lets ParseAmount try an
  // attribute or a number.
  if (data.dataType == DataType::Dialog) return Code<DialogState>(word);
  if (data.dataType == DataType::Task) return Code<TaskState>(word);
  if (data.dataType == DataType::Interact) return Code<InteractState>(word);
  if (data.dataType == DataType::Event) return EnumNames::Of<LevelType>().CodeOf(word);
  if (data.Is(AttributeType::RemoveBuff)) return EnumNames::Of<BuffType>().CodeOf(word);
  return std::nullopt;
}

// A number, a named value, or the attribute that holds the number.
void ParseAmount(std::string_view word, Data& data, ValueType asNumber, ValueType asReference) {
  // Named values are tried before attributes, so a word that is both is read as the named value.
  // The type becomes asReference just for an attribute name, whose code is then stored as the
  // value.
  data.valueType = asNumber;
  if (const std::optional<int> named = NamedValue(data, word)) {
    data.value = static_cast<float>(*named);
  } else if (const std::optional<AttributeType> attribute = ParseEnum<AttributeType>(word)) {
    data.valueType = asReference;
    data.value = static_cast<float>(*attribute);
  } else if (const std::optional<float> number = ToNumber<float>(word)) {
    data.value = *number;
  } else {
    Reject(word, "a number or a name of AttributeType");
  }
}

void ParseValue(Words& words, Data& data) {
  using enum ValueType;
  // A type spelled out by name holds for a number and for an attribute alike, so both arguments
  // are the same.
  if (const std::optional<ValueType> type = words.TakeName<ValueType>()) {
    return ParseAmount(words.Take(), data, *type, *type);
  }
  const std::string_view word = words.Take();
  // The percent sign is tested first, because "*150%" and "+50%" also begin with a mark. They
  // become ValuePercentMultiply 150 and ValuePercentAdd 50. A plain "+6" has no percent sign and
  // ends up below as the Value 6.
  if (word.ends_with('%')) {
    // A bare "50%" could mean half as much or half as much again.
    if (word.find_first_of("+-*") != 0) Reject(word, "a percentage after +, - or *");
    data.valueType = word.starts_with('*') ? ValuePercentMultiply : ValuePercentAdd;
    data.value = Percentage(word.substr(word.starts_with('*') ? 1 : 0));
  } else if (word.starts_with('/')) {
    data.valueType = ValueDivisionSpecialValue;
    data.value = static_cast<float>(Code<AttributeType>(word.substr(1)));
  } else if (word.starts_with('=')) {
    // "=5" fixes the attribute at 5, and "=HealthPoint" fixes it at whatever HealthPoint amounts
    // to.
    ParseAmount(word.substr(1), data, ValueFixed, SpecialValueFixed);
  } else {
    ParseAmount(word, data, Value, SpecialValue);
  }
}

// Builds values from words, and shows the inner ones to the reader's observer.
class Parser {
 public:
  Parser(std::string_view text, const RecordReader& reader) : words_(text), reader_(reader) {}

  void ExpectEnd() const {
    if (!words_.Peek().empty()) Reject(words_.Peek(), "the end");
  }

  void Parse(Data& data) {
    data = ParseSubject(words_);
    // An entry without an amount counts as a set flag, so "ToDiscard" alone has the value 1. An
    // event starts from 0.
    data.value = data.dataType == DataType::Event ? 0 : 1;
    if (words_.AtEndOfEntry()) return;
    ParseValue(words_, data);
    // Scales a referred attribute: "Damage HealthPoint x0.5" adds half of HealthPoint to Damage.
    if (words_.Peek().starts_with('x')) data.multiple = Number<float>(words_.Take().substr(1));
  }

  void Parse(Status& status) {
    status = {};
    if (words_.TakeIf("random")) {
      status.effectiveType = EffectiveType::RandomEffective;
      status.randomCount = Number<int>(words_.Take());
      Expect("of");
    }
    // No words at all make an empty bag, but a comma must be followed by another entry.
    ParseList(status.list, ",");
  }

  void Parse(Condition& condition) {
    // The reference is bound to the condition's own data, so the lines below write straight into
    // it.
    Data& data = condition.data = ParseSubject(words_);
    condition.valueOperation = ParseOperation();
    const std::string_view threshold = words_.Take();
    // A health threshold may be a bare percentage: "HealthPoint < 50%" is stored as
    // ValuePercentAdd 50. For other subjects the percent sign reaches ParseAmount and is rejected.
    if (threshold.ends_with('%') && data.Is(AttributeType::HealthPoint)) {
      data.valueType = ValueType::ValuePercentAdd;
      data.value = Percentage(threshold);
    } else {
      ParseAmount(threshold, data, ValueType::Value, ValueType::SpecialValue);
    }
    // ParseAmount takes attribute names for all subjects, but a threshold may refer to an
    // attribute only when the subject is one too.
    if (data.RefersToAttribute() && data.dataType != DataType::Attribute) Reject(threshold, "a number");
    reader_.Announce(data);
  }

  void Parse(Conditions& conditions) { ParseList(conditions.list, "and"); }

  void Parse(TriggerTime& moment) {
    const std::optional<UnitType> subject = words_.TakeName<UnitType>();
    // "None" means always on only when no state follows it. The end of the text, a colon and "if"
    // are what can follow a complete moment.
    const bool isAlone = words_.Peek().empty() || words_.Peek() == ":" || words_.Peek() == "if";
    if (subject == UnitType::None && isAlone) {
      moment = kAlwaysOn;
    } else {
      // Without a subject the moment is the unit's own, so "Attack" equals "Self Attack".
      moment = {subject.value_or(UnitType::Self), TriggerState{Code<TriggerState>(words_.Take())}};
    }
  }

  void Parse(Effect& effect) {
    effect = {};
    // The prefixes come in a fixed order: chance, moment, conditions. "50% on Attack if
    // HealthPoint < 30%: Target Damage 6" uses all three. The colon is required after one or more
    // of them and not accepted without them.
    const bool hasChance = words_.Peek().ends_with('%');
    if (hasChance) effect.chance = Percentage(words_.Take());
    const bool hasMoment = words_.TakeIf("on");
    if (hasMoment) ParseInner(effect.triggerTime);
    const bool hasConditions = words_.TakeIf("if");
    if (hasConditions) ParseInner(effect.triggerConditions);
    if (hasChance || hasMoment || hasConditions) Expect(":");
    ParseInner(effect.status);
  }

  void Parse(Buff& buff) {
    buff = {};
    // The text gives only a name and what differs from the shared buff; SkillDB::OnRead looks the
    // name up and fills in the rest.
    buff.isReference = true;
    buff.applyTarget = words_.TakeName<TargetType>().value_or(TargetType::SkillTarget);
    if (words_.Peek().empty()) Reject({}, "the name of a buff");
    buff.name = fmt::format("Buff{}", words_.Take());
    // The stack count may come from an attribute. It then travels as an added effect that refers
    // to that attribute, and times is left alone.
    if (const std::optional<AttributeType> source = words_.TakeName<AttributeType>()) {
      const auto stacks = buff.effects.emplace_back(std::make_shared<Effect>());
      stacks->status.AddData(
          Data::Of(AttributeType::CurBuffTimes, static_cast<float>(*source), ValueType::SpecialValue));
    } else if (!words_.Peek().empty() && words_.Peek() != "on") {
      buff.times = Number<int>(words_.Take());
    }
    if (words_.TakeIf("on")) ParseInner(buff.applyTime);
  }

 private:
  template <class T>
  void ParseInner(T& value) {
    // The observer gets a value once it is completely read, so inner values are announced before
    // the one that holds them. The outermost value is not announced here.
    Parse(value);
    reader_.Announce(value);
  }

  template <class T>
  void ParseList(std::vector<T>& list, std::string_view separator) {
    list.clear();
    // Only the end of the text makes an empty list. In "if :" the colon is still waiting, so the
    // condition parser rejects it.
    if (words_.Peek().empty()) return;
    do {
      ParseInner(list.emplace_back());
    } while (words_.TakeIf(separator));
  }

  ValueOperation ParseOperation() {
    // Words are compared whole, so "<" does not match "<=" and the order of these tests is free.
    // The operator needs spaces around it, as "HealthPoint<5" would be a single word.
    if (words_.TakeIf("<")) return ValueOperation::LessThan;
    if (words_.TakeIf("<=")) return ValueOperation::LessThanOrEqualTo;
    if (words_.TakeIf(">")) return ValueOperation::GreaterThan;
    if (words_.TakeIf(">=")) return ValueOperation::GreaterThanOrEqualTo;
    if (words_.TakeIf("==")) return ValueOperation::EqualTo;
    Reject(words_.Peek(), "one of < <= > >= ==");
  }

  void Expect(std::string_view word) {
    if (!words_.TakeIf(word)) Reject(words_.Peek(), fmt::format("\"{}\"", word));
  }

  Words words_;
  const RecordReader& reader_;
};

// The one place where a Misspelling is caught, so the parser can give up at any depth. On failure
// the value may be left half written.
template <class T>
bool ReadWhole(std::string_view text, T& value, RecordReader& reader) {
  try {
    Parser parser(text, reader);
    parser.Parse(value);
    parser.ExpectEnd();
    return true;
  } catch (const Misspelling& misspelling) {
    // "Damage six" reports: expected a number or a name of AttributeType, found "six" in "Damage
    // six".
    return reader.Fail(fmt::format("{} in \"{}\"", misspelling.message, text));
  }
}

}  // namespace

// The type of the value picks the Parse overload, here and in the functions below. A new shorthand
// needs a Parse of its own.
bool ReadShorthand(std::string_view text, Data& data, RecordReader& reader) {
  return ReadWhole(text, data, reader);
}

bool ReadShorthand(std::string_view text, Status& status, RecordReader& reader) {
  return ReadWhole(text, status, reader);
}

bool ReadShorthand(std::string_view text, Condition& condition, RecordReader& reader) {
  return ReadWhole(text, condition, reader);
}

bool ReadShorthand(std::string_view text, Conditions& conditions, RecordReader& reader) {
  return ReadWhole(text, conditions, reader);
}

bool ReadShorthand(std::string_view text, TriggerTime& moment, RecordReader& reader) {
  return ReadWhole(text, moment, reader);
}

bool ReadShorthand(std::string_view text, Effect& effect, RecordReader& reader) {
  return ReadWhole(text, effect, reader);
}

bool ReadShorthand(std::string_view text, Buff& buff, RecordReader& reader) {
  return ReadWhole(text, buff, reader);
}

}  // namespace tavrin
