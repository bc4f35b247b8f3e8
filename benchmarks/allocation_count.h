#pragma once

namespace tavrin {

// How often this thread has called operator new, which the benchmark program replaces.
inline thread_local long allocationCount = 0;

}  // namespace tavrin
