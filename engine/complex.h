#pragma once

// One complex sample. A plain pair of doubles so that arrays of it are fixed-size, trivially
// copyable working storage; the arithmetic a transform needs is written out where it is used.
// No member initialisers: a transform's scratch array is written before it is read, and zeroing
// it first cost more than the arithmetic of a 32-point transform. Complex{} is still zero.
struct Complex {
    double re;
    double im;
};

inline Complex operator+(Complex a, Complex b) {
    return {a.re + b.re, a.im + b.im};
}
inline Complex operator-(Complex a, Complex b) {
    return {a.re - b.re, a.im - b.im};
}
inline bool operator==(Complex a, Complex b) {
    return a.re == b.re && a.im == b.im;
}
