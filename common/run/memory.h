// Memory kept aside, so that a run that reaches the edge of the memory it
// may use (ulimit -v, a grading sandbox) tells so in words, case by case,
// rather than ending with an abort: C++ needs memory to throw bad_alloc, and
// the reports need a little to be put together. The block is given back at
// the first allocation that fails, which then throws bad_alloc as usual;
// the next case takes it again.
#ifndef COMMON_RUN_MEMORY_H_
#define COMMON_RUN_MEMORY_H_

namespace common {

// Takes the block aside if it is not held, and makes every failed `new`
// give it back before it throws. Returns whether the block is held; if not,
// nothing that may allocate should run.
bool keepMemoryAside();

// Gives the block back and throws std::bad_alloc: for a failed malloc or
// realloc, as a failed `new` does.
[[noreturn]] void outOfMemory();

}  // namespace common

#endif  // COMMON_RUN_MEMORY_H_
