#include "common/run/memory.h"

#include <cstdlib>
#include <new>

namespace common {

namespace {

// Enough for the exception, a report and its line, with room to spare; small
// enough to come from the heap, to which it goes back when given up.
constexpr std::size_t kAsideBytes = 16 * 1024;
void* aside = nullptr;

void giveBack() {
  std::free(aside);
  aside = nullptr;
}

void onFailedNew() {
  giveBack();
  throw std::bad_alloc();
}

}  // namespace

bool keepMemoryAside() {
  std::set_new_handler(onFailedNew);
  if (aside == nullptr) aside = std::malloc(kAsideBytes);
  return aside != nullptr;
}

void outOfMemory() {
  giveBack();
  throw std::bad_alloc();
}

}  // namespace common
