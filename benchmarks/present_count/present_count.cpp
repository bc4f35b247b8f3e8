// Counts the pictures that a program shows, so that a benchmark can tell frames drawn from processor time.
// Loaded ahead of SDL, it passes every SDL_RenderPresent on and adds one to the number at the start of the
// file that PRESENT_COUNT_FILE names, which the benchmark made eight bytes long.

#include <atomic>
#include <cstdint>
#include <cstdlib>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

struct SDL_Renderer;

namespace {

std::atomic<std::uint64_t>* OpenCount() {
  const char* file = std::getenv("PRESENT_COUNT_FILE");
  const int descriptor = file ? open(file, O_RDWR) : -1;
  if (descriptor < 0) return nullptr;
  void* shared = mmap(nullptr, sizeof(std::uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
  close(descriptor);
  return shared == MAP_FAILED ? nullptr : static_cast<std::atomic<std::uint64_t>*>(shared);
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const auto next = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  static std::atomic<std::uint64_t>* const count = OpenCount();
  next(renderer);
  if (count) count->fetch_add(1, std::memory_order_relaxed);
}
