// The input is a section file: once as it stands, and once as the body under a checksum that fits it.

#include <boost/crc.hpp>

#include "engine/save_store.h"
#include "harness/harness.h"

namespace tavrin::fuzz {
namespace {

// An integer, a fraction and a string, whose quotes and accented letter have to survive as well.
const SaveValues kEarlier = {{"level", 3}, {"volume", 0.5f}, {"record", R"({"deck":[1,2],"name":"é"})"}};

// The checksum covers the body alone, not the line in front of it.
std::string Sealed(std::string_view body) {
  boost::crc_32_type crc;
  crc.process_bytes(body.data(), body.size());
  return fmt::format("save 1 {:08x}\n{}", crc.checksum(), body);
}

const std::string& EarlierFile() {
  static const std::string kFile = [] {
    const auto folder = std::make_shared<MemoryFolder>();
    SaveStore(folder).Save("file", kEarlier);
    return folder->files.at("file");
  }();
  return kFile;
}

void Load(std::string_view file) {
  const auto folder = std::make_shared<MemoryFolder>();
  folder->Write("file", file);
  folder->Write("file.bac", EarlierFile());
  SaveStore store(folder);

  const auto values = store.Load("file");
  Require(values.has_value(), "the file or its backup is read");
  // Either the file is refused, and then it is set aside unchanged while the values come from the
  // backup, or it is accepted, and then its values must survive being saved and loaded again.
  if (folder->Exists("file.damaged")) {
    Require(folder->Read("file.damaged") == file && values == kEarlier,
            "a damaged file gives way, and is kept");
  } else {
    Require(store.Save("file", *values) && store.Load("file") == values, "what was read can be saved again");
  }
}

}  // namespace

std::vector<std::string> Seeds() {
  const std::string body = EarlierFile().substr(EarlierFile().find('\n') + 1);
  // If the two differed, the store would turn down whatever Sealed makes, and the body's parser
  // would hardly be reached.
  Require(Sealed(body) == EarlierFile(), "the fuzzer seals a file as the store does");
  return {EarlierFile(), body};
}

void Try(std::string_view input) {
  Load(input);
  // A changed body seldom fits the checksum it came with, so a fitting one is put on top to get
  // past that check.
  Load(Sealed(input));
}

}  // namespace tavrin::fuzz
