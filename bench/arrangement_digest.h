#ifndef GLIDE_BENCH_ARRANGEMENT_DIGEST_H
#define GLIDE_BENCH_ARRANGEMENT_DIGEST_H

// A short text that identifies a configuration-space arrangement up to the
// order of its records: its counts, a hash of every edge with the flags of
// the faces on its two sides, and a hash of every bounded face's vertex mean
// (as the roadmap computes it, so it also depends on where each face's
// boundary starts) with its flag. Two runs that must build the same
// arrangement can be compared through it without storing the arrangement.

#include "planner/types.h"

#include <string>

std::string arrangement_digest(const Arrangement_2& arr);

#endif
