#include "engine/own_math.h"

#include <bit>
#include <cstdint>
#include <limits>

#include "engine/log_core.h"

namespace {

struct ScalarLanes {
    using D = double;
    using U = std::uint64_t;
    using S = std::int64_t;
    static U bits(D x) { return std::bit_cast<U>(x); }
    static D fromBits(U u) { return std::bit_cast<D>(u); }
    static S toSigned(U u) { return static_cast<S>(u); }
    static D toDouble(U k) { return static_cast<D>(static_cast<S>(k)); }
    static D pick(bool m, D a, D b) { return m ? a : b; }
};

constexpr std::uint64_t kExponentBits = 0x7ff0000000000000;
constexpr double kTwoTo54 = 0x1p54;

// fdlibm's polynomial for exp on |r| <= ln2 / 2: r - r^2 (P1 + ... + P5 r^8) approximates
// 2r / (e^r - 1)'s complement, from which e^r is rebuilt with one division.
constexpr double kP1 = 0x1.555555555553ep-3;
constexpr double kP2 = -0x1.6c16c16bebd93p-9;
constexpr double kP3 = 0x1.1566aaf25de2cp-14;
constexpr double kP4 = -0x1.bbd41c5d26bf1p-20;
constexpr double kP5 = 0x1.6376972bea4d0p-25;
constexpr double kInverseLn2 = 0x1.71547652b82fep+0;
// ln 10 less its double: kLn10 + kLn10Tail is ln 10 to about 2^-106.
constexpr double kLn10Tail = -0x1.f48ad494ea3e9p-53;

// a = high + low with high holding the top 26 bits of the mantissa (Dekker's split).
void split(double a, double& high, double& low) {
    const double c = 134217729.0 * a;  // 2^27 + 1
    high = c - (c - a);
    low = a - high;
}

// 2^k as a double, for -1022 <= k <= 1023.
double twoTo(int k) {
    return std::bit_cast<double>(static_cast<std::uint64_t>(k + 1023) << 52);
}

}  // namespace

double naturalLog(double x) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    if (x != x) return x + x;
    if (x < 0.0) return std::numeric_limits<double>::quiet_NaN();
    if (x == 0.0) return -std::numeric_limits<double>::infinity();
    if ((bits & kExponentBits) == kExponentBits) return x;  // +inf
    if ((bits & kExponentBits) == 0) return logOfNormal<ScalarLanes>(x * kTwoTo54, -54);
    return logOfNormal<ScalarLanes>(x, 0);
}

double powerOfTen(double y) {
    if (y != y) return y + y;
    if (y > 309.0) return std::numeric_limits<double>::infinity();
    if (y < -324.0) return 0.0;
    // y ln 10 = product + error + tail: Dekker's exact product of y and the double nearest
    // ln 10, plus what that double leaves out.
    double yHigh, yLow, cHigh, cLow;
    split(y, yHigh, yLow);
    split(kLn10, cHigh, cLow);
    const double product = y * kLn10;
    const double error = ((yHigh * cHigh - product) + yHigh * cLow + yLow * cHigh) + yLow * cLow;
    const double lowPart = error + y * kLn10Tail;
    // e^(product + lowPart) = 2^k e^r, |r| <= ln2 / 2, r = high - low.
    const int k = static_cast<int>(kInverseLn2 * product + (product > 0.0 ? 0.5 : -0.5));
    const double high = product - k * kLn2High;
    const double low = k * kLn2Low - lowPart;
    const double r = high - low;
    const double t = r * r;
    const double c = r - t * (kP1 + t * (kP2 + t * (kP3 + t * (kP4 + t * kP5))));
    const double er = 1.0 - ((low - (r * c) / (2.0 - c)) - high);
    if (k > 1023) return er * twoTo(1023) * twoTo(k - 1023);
    if (k < -1021) return er * twoTo(k + 1000) * twoTo(-1000);
    return er * twoTo(k);
}
