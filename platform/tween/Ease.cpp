/*
 * Maps a tween's progress to an eased fraction. EaseValue settles Flash and the two ends first,
 * then picks a formula, leaning on the helpers for the power, elastic and bounce families. The
 * results are pure functions of the arguments, and Back and Elastic curves may leave the range 0
 * to 1 on the way.
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/core/Math.h"

namespace platform {
namespace {

constexpr float kTwoPi = 2 * kPi;

// Four parabolas of equal curvature that meet at 1. The first arrives there at t = 1/2.75, as
// 7.5625 / 2.75² = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        // Centres the arc on its lowest point, 0.75. At either edge the offset is 0.5/d, which
        // adds 0.25 and brings it back to 1.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In, out and in-out forms of t^power.
float InPower(float t, int power) {
    return std::pow(t, static_cast<float>(power));
}
float OutPower(float t, int power) {
    return 1 - std::pow(1 - t, static_cast<float>(power));
}
float InOutPower(float t, int power) {
    // The factor makes the halves meet: for power 2 at t = 0.5, the first gives 2 * 0.25 = 0.5 and
    // the second 1 - 1/2.
    return t < 0.5f ? std::pow(2.0f, static_cast<float>(power - 1)) * std::pow(t, static_cast<float>(power))
                    : 1 - std::pow(-2 * t + 2, static_cast<float>(power)) / 2;
}

// The phase shift that makes an elastic curve of amplitude `a` start at its rest value.
float ElasticShift(float& a, float period) {
    // An amplitude under 1 could not span the distance from rest to end, so the caller's `a` is
    // raised to 1 as well. A quarter period is what the formula below gives for a = 1.
    if (a < 1) {
        a = 1;
        return period / 4;
    }
    return period / kTwoPi * std::asin(1 / a);
}

float InElastic(float t, float a, float period) {
    // Also keeps the divisions by period away from zero.
    if (period <= 0) period = 0.3f;
    float s = ElasticShift(a, period);
    t -= 1;
    // At the end t is 0 and the sine is -1/a, so the result is exactly 1 before rounding, whatever
    // the amplitude.
    return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / period));
}

float OutElastic(float t, float a, float period) {
    if (period <= 0) period = 0.3f;
    float s = ElasticShift(a, period);
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / period) + 1;
}

float InOutElastic(float t, float a, float period) {
    if (period <= 0) period = 0.45f;
    float s = ElasticShift(a, period);
    t = 2 * t - 1;
    // Half the amplitude for each half of the curve. In the middle the wave is -0.5, so both
    // branches below give 0.5.
    float wave = a * std::sin((t - s) * kTwoPi / period) / 2;
    return t < 0 ? -wave * std::pow(2.0f, 10 * t) : wave * std::pow(2.0f, -10 * t) + 1;
}

float Flash(float t, float legs) {
    if (legs <= 0) legs = 1;
    // One leg is one unit of x, and a rise and fall take two. With 3 legs, t = 0.5 gives x = 1.5
    // and a result of 0.5. An even number of legs ends at 0, an odd number at 1.
    float x = std::fmod(std::max(t, 0.0f) * legs, 2.0f);
    return x <= 1 ? x : 2 - x;
}

}  // namespace

float EaseValue(Ease ease, float t, float overshoot, float period) {
    // Must come before the end checks: with two legs, Flash gives 0 at t = 1.
    if (ease == Ease::Flash) return Flash(t, overshoot);
    // Pins the ends exactly; InExpo's formula alone would give 2^-10 at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float s = overshoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack:
            // Negative at first: with the default overshoot, t = 0.5 gives about -0.088.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            // Both halves meet at 0.5 for any k, since k cancels out at u = 1 and u = -1.
            float k = s * 1.525f;
            float u = 2 * t;
            if (u < 1) return u * u * ((k + 1) * u - k) / 2;
            u -= 2;
            return (u * u * ((k + 1) * u + k) + 2) / 2;
        }
        case Ease::InElastic:
            return InElastic(t, overshoot, period);
        case Ease::OutElastic:
            return OutElastic(t, overshoot, period);
        case Ease::InOutElastic:
            return InOutElastic(t, overshoot, period);
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Two half-size bounces, the first mirrored, joined at 0.5 where OutBounce(0) is 0.
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::Flash:
            break;
    }
    return t;
}

}  // namespace platform
