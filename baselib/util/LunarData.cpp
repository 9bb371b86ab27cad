/*
 * Defines the two parallel solar-term tables declared in the header: the name at index i belongs
 * to the minute offset at index i, so both must keep one order.
 */
#include "baselib/util/LunarData.h"

namespace baselib::lunar {

const std::array<std::string_view, 24> kSolarTermNames = {
    "小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至",
    "小暑", "大暑", "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至",
};

const std::array<int, 24> kSolarTermMinutes = {
    0,      21208,  42467,  63836,  85337,  107014, 128867, 150921, 173149, 195551, 218072, 240693,
    263343, 285989, 308563, 331033, 353350, 375494, 397447, 419210, 440795, 462224, 483532, 504758,
};

} // namespace baselib::lunar
