// How the effects' inner loops are made to run on vectors.
#pragma once

// A function compiled twice, for processors with AVX2 and for any other; the
// program picks the one for its processor when it loads. Only wider vectors:
// no fused multiply-add, so both give the same samples bit for bit.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define SOUND_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define SOUND_VECTOR_CLONES
#endif

// Before a loop whose pointers are known not to overlap in a way that would
// carry a value from one pass to the next (GCC does not take __restrict on
// local pointers as proof of that).
#if defined(__clang__)
#define SOUND_NO_OVERLAP _Pragma("clang loop vectorize(assume_safety)")
#else
#define SOUND_NO_OVERLAP _Pragma("GCC ivdep")
#endif
