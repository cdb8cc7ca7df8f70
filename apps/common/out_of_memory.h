#ifndef GLIDE_APPS_COMMON_OUT_OF_MEMORY_H
#define GLIDE_APPS_COMMON_OUT_OF_MEMORY_H

// Running out of memory reported as one line instead of an abort: the
// exact numbers' allocations (GMP's, which by default print a message of
// their own and abort) fail by throwing std::bad_alloc like the rest of
// the program's, so that the run can end with its own report.

// GMP's allocations throw std::bad_alloc when the memory is exhausted.
void throw_on_exhausted_number_memory();

#endif
