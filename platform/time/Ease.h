#pragma once
// Easing functions for tweens: the standard Penner set. Evaluate maps a linear progress 0..1 to the
// eased progress; it is 0 at 0 and 1 at 1 for every ease (back and elastic overshoot in between).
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
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

namespace EaseFunctions {
// `t` outside 0..1 is clamped. `overshoot` is the back eases' overshoot (1.70158 gives the usual 10 %).
float Evaluate(Ease ease, float t, float overshoot = 1.70158f);
// The ease's name as written in code ("OutBack"), for logs and template settings.
const char* Name(Ease ease);
// Looks a name up ("OutQuad"); false when it is not an ease.
bool Parse(const char* name, Ease& out);
} // namespace EaseFunctions
