#pragma once

namespace platform {

// How a tween's progress maps to its value. Tweens use OutQuad unless told otherwise.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    // A triangle wave: up to the end value and back, `overshoot` legs in all. With the default
    // 1.70158 it rises to the end at 59% of the time and falls 70% of the way back by the end.
    Flash,
};

// The parameter Back (how far it overshoots), Elastic (its amplitude) and Flash (its legs) share.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased fraction for progress `t` in [0, 1]. Every curve gives 0 at 0 and 1 at 1, except
// Flash (see above). `period` is the Elastic period as a fraction of the tween; 0 takes the
// usual 0.3 (0.45 for InOutElastic). Other curves ignore both parameters.
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0);

}  // namespace platform
