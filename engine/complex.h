#pragma once

// One complex sample. A plain pair of doubles so that arrays of it are fixed-size, trivially
// copyable working storage; the arithmetic a transform needs is written out where it is used.
struct Complex {
    double re = 0.0;
    double im = 0.0;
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
