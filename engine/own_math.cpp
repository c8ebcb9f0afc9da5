/*
 * Computes ln x and 10^y by running the shared cores of log_core.h and power_of_ten_core.h on
 * single doubles through ScalarLanes. naturalLog handles NaN, negatives, zero, infinity and
 * subnormals before the core. powerOfTen sends |y| <= 300 to the core's direct scaling and builds
 * 2^k in two factors near the ends of the range.
 */
#include "engine/own_math.h"

#include <bit>
#include <cstdint>
#include <limits>

#include "engine/log_core.h"
#include "engine/power_of_ten_core.h"

namespace {

struct ScalarLanes {
    using D = double;
    using U = std::uint64_t;
    using S = std::int64_t;
    static U bits(D x) { return std::bit_cast<U>(x); }
    static D fromBits(U u) { return std::bit_cast<D>(u); }
    // k arrives unsigned and wraps for negative exponents, so it is read as signed first: 2^64 - 1
    // becomes -1.
    static D toDouble(U k) { return static_cast<D>(static_cast<S>(k)); }
    static D pick(bool m, D a, D b) { return m ? a : b; }
    static D splat(double x) { return x; }
};

constexpr std::uint64_t kExponentBits = 0x7ff0000000000000;
constexpr double kTwoTo54 = 0x1p54;

// 2^k as a double, for -1022 <= k <= 1023.
double twoTo(int k) {
    // Builds the exponent field k + 1023 with a zero mantissa, so k = -1022 gives field 1, the
    // smallest normal.
    return std::bit_cast<double>(static_cast<std::uint64_t>(k + 1023) << 52);
}

}  // namespace

double naturalLog(double x) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    if (x != x) return x + x;
    if (x < 0.0) return std::numeric_limits<double>::quiet_NaN();
    if (x == 0.0) return -std::numeric_limits<double>::infinity();
    if ((bits & kExponentBits) == kExponentBits) return x;  // +inf
    // Scaling by 2^54 makes a subnormal normal, and the bias of -54 takes those powers back out of
    // k.
    if ((bits & kExponentBits) == 0) return logOfNormal<ScalarLanes>(x * kTwoTo54, -54);
    return logOfNormal<ScalarLanes>(x, 0);
}

double powerOfTen(double y) {
    if (y != y) return y + y;
    if (y > 309.0) return std::numeric_limits<double>::infinity();
    if (y < -324.0) return 0.0;
    if (y >= -300.0 && y <= 300.0) return powerOfTenInRange<ScalarLanes>(y);
    // Near the ends of the doubles 2^k is scaled in two steps.
    const PowerOfTenParts<ScalarLanes> parts = powerOfTenParts<ScalarLanes>(y);
    const int k = static_cast<int>(parts.shifted - kRoundingShift);
    // 2^k is not a double above 1023, so it is split: k = 1024 becomes 2^1023 * 2^1.
    if (k > 1023) return parts.er * twoTo(1023) * twoTo(k - 1023);
    // twoTo(k + 1000) stays normal, and only the last product by 2^-1000 reaches the subnormal
    // range.
    if (k < -1021) return parts.er * twoTo(k + 1000) * twoTo(-1000);
    return parts.er * twoTo(k);
}
