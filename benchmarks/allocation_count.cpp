#include "allocation_count.h"

#include <cstdlib>
#include <new>

// The sanitizers need their own operator new, and their figures would mean nothing anyway.
#if !__has_feature(address_sanitizer)

void* operator new(std::size_t size) {
  ++tavrin::allocationCount;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

#endif
