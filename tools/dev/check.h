#pragma once

#include <filesystem>
#include <iosfwd>

#include "core/content/content_loader.h"

namespace tavrin {

class Assets;

// Checks the tables and texts below `contentFolder` by the loader's rules and against the baked assets.
// If a folder "src" stands beside it, the text keys and assets that the code names are checked too.
// Prints a line for each fault and answers 1, or prints a summary and answers 0.
int CheckContent(ContentLoader loader, const std::filesystem::path& contentFolder, const Assets& assets,
                 std::ostream& out);

}  // namespace tavrin
