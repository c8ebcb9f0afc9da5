#pragma once

#include "engine/complex.h"

// Radix-2 transforms. Forward: out[k] = sum_n in[n] e^(-j 2 pi k n / N), natural order, no
// scaling; inverse: out[n] = (1/N) sum_k in[k] e^(+j 2 pi k n / N).
// N is a power of two, 2..1024; in and out are distinct caller-owned arrays of N entries, in
// is only read. No heap: scratch lives on the stack, twiddles in one committed table.
// Results equal the cos/sin-per-butterfly recursion bit for bit (literal_fft.h).

void fft(int n, const Complex* input, Complex* output);
void inverseFft(int n, const Complex* input, Complex* output);

// Turns a forward transform's output, in place, into the inverse transform's: entries 1..N-1
// reversed, everything divided by N.
void forwardToInverse(int n, Complex* spectrum);

// The 1024-point forward transform of 32 samples followed by 992 zeros, without touching the
// zeros: the lowest five butterfly levels only copy each sample, so they are skipped.
void fftPadded32To1024(const Complex* samples32, Complex* output1024);

constexpr bool isTransformSize(int n) {
    return n >= 2 && n <= 1024 && (n & (n - 1)) == 0;
}
