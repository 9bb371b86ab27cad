/*
 * Converts a Gregorian date to the Chinese lunar calendar and looks up its cyclic names, animal,
 * solar term and festivals. CalElement counts days from 1900-01-31 and takes off whole lunar
 * years, then months, with lengths from the lunar helpers. CheckedCalElement puts the supported
 * range in front of it, and getChinaDate fills a CNDate from the resulting numbers, the string
 * tables and sTerm. The only shared state is constant, so the methods can be called in any order.
 */
#include "baselib/util/ChinaDate.h"

#include "baselib/util/LunarData.h"

#include <stdexcept>
#include <string_view>

namespace baselib {

namespace {

constexpr std::string_view Gan[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
constexpr std::string_view Zhi[] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
constexpr std::string_view Animals[] = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                        "马", "羊", "猴", "鸡", "狗", "猪"};
// The empty entry at index 0 lets the month number, 1 to 12, serve as the index.
constexpr std::string_view nStr1[] = {"",   "正", "二", "三", "四",   "五",  "六",
                                      "七", "八", "九", "十", "十一", "十二"};
constexpr std::string_view kDigits[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr std::string_view kTens[] = {"初", "十", "廿", "三"};

// Each row: the lunar month and day (MMdd) and the festival name after them.
constexpr std::string_view lFtv[] = {
    "0101农历春节", "0202 龙抬头节", "0115 元宵节", "0505 端午节", "0707 七夕情人节",
    "0815 中秋节",  "0909 重阳节",   "1208 腊八节", "1114 纪念日", "1224 小年",
};

// Each row: the Gregorian month and day (MMdd) and the festival name after them. Where a date has two
// rows, the first one is used.
constexpr std::string_view sFtv[] = {
    "0101 新年元旦",
    "0202 世界湿地日",
    "0207 国际声援南非日",
    "0210 国际气象节",
    "0214 情人节",
    "0301 国际海豹日",
    "0303 全国爱耳日",
    "0308 国际妇女节",
    "0312 植树节 孙中山逝世纪念日",
    "0314 国际警察日",
    "0315 国际消费者权益日",
    "0317 中国国医节 国际航海日",
    "0321 世界森林日 消除种族歧视国际日",
    "0321 世界儿歌日",
    "0322 世界水日",
    "0323 世界气象日",
    "0324 世界防治结核病日",
    "0325 全国中小学生安全教育日",
    "0330 巴勒斯坦国土日",
    "0401 愚人节 全国爱国卫生运动月(四月) 税收宣传月(四月)",
    "0407 世界卫生日",
    "0422 世界地球日",
    "0423 世界图书和版权日",
    "0424 亚非新闻工作者日",
    "0501 国际劳动节",
    "0504 中国五四青年节",
    "0505 碘缺乏病防治日",
    "0508 世界红十字日",
    "0512 国际护士节",
    "0515 国际家庭日",
    "0517 世界电信日",
    "0518 国际博物馆日",
    "0520 全国学生营养日",
    "0523 国际牛奶日",
    "0531 世界无烟日",
    "0601 国际儿童节",
    "0605 世界环境日",
    "0606 全国爱眼日",
    "0617 防治荒漠化和干旱日",
    "0623 国际奥林匹克日",
    "0625 全国土地日",
    "0626 国际禁毒日",
    "0701 中国共产党诞生日 香港回归纪念日",
    "0702 国际体育记者日",
    "0707 抗日战争纪念日",
    "0711 世界人口日",
    "0730 非洲妇女日",
    "0801 八一建军节",
    "0808 中国男子节(爸爸节)",
    "0815 抗日战争胜利纪念",
    "0908 国际扫盲日 国际新闻工作者日",
    "0910 中国教师节",
    "0914 世界清洁地球日",
    "0916 国际臭氧层保护日",
    "0918 九·一八事变纪念日",
    "0920 国际爱牙日",
    "0927 世界旅游日",
    "1001 国庆节 世界音乐日",
    "1001 国际老人节",
    "1002 国庆节假日 国际和平与民主自由斗争日",
    "1004 世界动物日",
    "1008 全国高血压日",
    "1008 世界视觉日",
    "1009 世界邮政日 万国邮联日",
    "1010 辛亥革命纪念日 世界精神卫生日",
    "1013 世界保健日 国际教师节",
    "1014 世界标准日",
    "1015 国际盲人节(白手杖节)",
    "1016 世界粮食日",
    "1017 世界消除贫困日",
    "1022 世界传统医药日",
    "1024 联合国日",
    "1031 世界勤俭日",
    "1107 十月社会主义革命纪念日",
    "1108 中国记者日",
    "1109 全国消防安全宣传教育日",
    "1110 世界青年节",
    "1111 国际科学与和平周(本日所属的一周)",
    "1112 孙中山诞辰纪念日",
    "1114 世界糖尿病日",
    "1117 国际大学生节 世界学生节",
    "1121 世界问候日 世界电视日",
    "1129 国际声援巴勒斯坦人民国际日",
    "1201 世界艾滋病日",
    "1203 世界残疾人日",
    "1205 国际经济和社会发展志愿人员日",
    "1208 国际儿童电视日",
    "1209 世界足球日",
    "1210 世界人权日",
    "1212 西安事变纪念日",
    "1213 南京大屠杀(1937年)纪念日",
    "1221 国际篮球日",
    "1224 平安夜",
    "1225 圣诞节",
    "1226 毛泽东诞辰纪念",
    "1229 国际生物多样性日",
};
// Stops the build when a row is added or lost without this count being changed.
static_assert(std::size(sFtv) == 96);

// Day one of month one of lunar 1900; CalElement measures its offset from here.
const int64_t kFirstDay = DateTime(1900, 1, 31).DayNumber();
// The day before lunar 2050 begins, which leaves getChinaDate room to look one day ahead.
const int64_t kLastDay = DateTime(2050, 1, 22).DayNumber();

void CheckYear(int y) {
    if (y < lunar::kFirstYear || y > lunar::kLastYear) throw std::out_of_range("lunar year out of range");
}

// calElement without the range check; valid up to the first day of lunar 2050.
std::array<int64_t, 7> CalElement(int64_t dayNumber) {
    int64_t offset = dayNumber - kFirstDay;
    // Day cycle number: offset 0 gives 40, which cyclicalm turns into 甲辰.
    const int64_t dayCyl = offset + 40;
    int64_t monCyl = 14;
    int i = 1900;
    int temp = 0;
    // Takes off whole years until the offset is zero or negative. Zero means the first day of year
    // i; a negative value means one year too many was taken, which the next block puts back.
    for (; i < 2050 && offset > 0; ++i) {
        temp = lunar::YearDays(i);
        offset -= temp;
        monCyl += 12;
    }
    if (offset < 0) {
        offset += temp;
        --i;
        monCyl -= 12;
    }
    const int year = i;
    const int64_t yearCyl = i - 1864;
    const int leap = lunar::LeapMonth(year);
    bool isLeap = false;
    for (i = 1; i < 13 && offset > 0; ++i) {
        // The leap month follows the ordinary month of the same number. With leap 8, i reaches 9,
        // steps back to 8 for the leap month's days, and the next pass handles the ordinary month
        // 9 and clears isLeap.
        if (leap > 0 && i == leap + 1 && !isLeap) {
            --i;
            isLeap = true;
            temp = lunar::LeapMonthDays(year);
        } else {
            temp = lunar::MonthDays(year, i);
        }
        if (isLeap && i == leap + 1) isLeap = false;
        offset -= temp;
        // A leap month shares the cycle number of the month it repeats, so it does not advance
        // monCyl.
        if (!isLeap) ++monCyl;
    }
    // The offset ended exactly on a month boundary beside the leap month. If the leap month was
    // just taken off, the date opens the following month; otherwise it opens the leap month
    // itself, so the number steps back by one.
    if (offset == 0 && leap > 0 && i == leap + 1) {
        if (isLeap) {
            isLeap = false;
        } else {
            isLeap = true;
            --i;
            --monCyl;
        }
    }
    // The last month taken off contains the date, so its days are put back to leave a zero-based
    // day within it.
    if (offset < 0) {
        offset += temp;
        --i;
        --monCyl;
    }
    // Callers read this by position: year, month, day, year cycle, month cycle, day cycle, leap
    // flag. Adding 1 makes the day count from 1.
    return {year, i, offset + 1, yearCyl, monCyl, dayCyl, isLeap ? 1 : 0};
}

std::array<int64_t, 7> CheckedCalElement(const DateTime& date) {
    const int64_t day = date.DayNumber();
    if (day < kFirstDay || day > kLastDay) throw std::invalid_argument("超出可转换的日期");
    return CalElement(day);
}

} // namespace

CNDate ChinaDate::getChinaDate(const DateTime& date) {
    const auto e = CheckedCalElement(date);
    CNDate cd;
    cd.cnIntYear = static_cast<int>(e[0]);
    cd.cnIntMonth = static_cast<int>(e[1]);
    cd.cnIntDay = static_cast<int>(e[2]);
    const int y = date.Year();
    cd.cnStrYear = cyclical(y);
    cd.cnAnm = AnimalsYear(y);
    cd.cnStrMonth = std::string(nStr1[cd.cnIntMonth]) + "月";
    cd.cnStrDay = getChinaDate(cd.cnIntDay);

    const std::string md = date.ToString("MMdd");
    for (int i = 0; i < 24; ++i) {
        // Only month and day are compared, so the term's clock time does not matter.
        if (sTerm(y, i).ToString("MMdd") == md) {
            cd.cnSolarTerm = std::string(lunar::kSolarTermNames[i]);
            break;
        }
    }
    for (std::string_view row : sFtv) {
        if (row.substr(0, 4) == md) {
            // The name is everything after the four digits, including a space where the row has
            // one.
            cd.cnFtvs = std::string(row.substr(4));
            break;
        }
    }
    const std::string lmd = FormatDate(cd.cnIntMonth, cd.cnIntDay);
    for (std::string_view row : lFtv) {
        if (row.substr(0, 4) == lmd) {
            cd.cnFtvl = std::string(row.substr(4));
            break;
        }
    }
    // New Year's Eve is found from the following day, since the last lunar month may have 29 or 30
    // days. The unchecked CalElement is needed because the day after kLastDay would be rejected.
    const auto next = CalElement(date.DayNumber() + 1);
    if (FormatDate(static_cast<int>(next[1]), static_cast<int>(next[2])) == "0101") cd.cnFtvl = "除夕";
    return cd;
}

std::array<int64_t, 7> ChinaDate::calElement(int y, int m, int d) {
    return CheckedCalElement(DateTime(y, m, d));
}

int ChinaDate::lYearDays(int y) {
    CheckYear(y);
    return lunar::YearDays(y);
}

int ChinaDate::leapMonth(int y) {
    CheckYear(y);
    return lunar::LeapMonth(y);
}

int ChinaDate::leapDays(int y) {
    CheckYear(y);
    return lunar::LeapMonthDays(y);
}

// Gives the ordinary month's length, even when a leap month repeats its number; leapDays covers
// that one.
int ChinaDate::monthDays(int y, int m) {
    CheckYear(y);
    if (m < 1 || m > 12) throw std::out_of_range("lunar month out of range");
    return lunar::MonthDays(y, m);
}

std::string ChinaDate::cyclical(int y) {
    return cyclicalm(y - 1864);
}

std::string ChinaDate::cyclicalm(int64_t num) {
    // The second modulo keeps negative numbers in range: -1 gives indexes 9 and 11, 癸亥, the pair
    // just before 甲子 at 0.
    const int64_t g = ((num % 10) + 10) % 10, z = ((num % 12) + 12) % 12;
    return std::string(Gan[g]) + std::string(Zhi[z]);
}

std::string ChinaDate::AnimalsYear(int y) {
    // For 2024, 2020 % 12 is 4, which selects 龙.
    return std::string(Animals[(((y - 4) % 12) + 12) % 12]);
}

// Zero-padding both parts makes the result comparable with the four-digit keys of the festival
// tables.
std::string ChinaDate::FormatDate(int m, int d) {
    std::string s = m < 10 ? "0" + std::to_string(m) : std::to_string(m);
    s += d < 10 ? "0" + std::to_string(d) : std::to_string(d);
    return s;
}

std::string ChinaDate::getChinaDate(int day) {
    // Round tens are spelled out because the tables would give only "十", "廿" and "三" for them.
    // Other days combine both tables, such as 5 as 初五 and 21 as 廿一.
    switch (day) {
    case 10:
        return "初十";
    case 20:
        return "二十";
    case 30:
        return "三十";
    default:
        break;
    }
    // Keeps a negative day from indexing before the start of the tables.
    if (day < 0) return {};
    const int tens = day / 10;
    std::string s = tens <= 3 ? std::string(kTens[tens]) : std::string();
    s += kDigits[day % 10];
    return s;
}

DateTime ChinaDate::sTerm(int y, int n) {
    if (n < 0 || n > 23) throw std::out_of_range("solar term index out of range");
    // Starts from term 0 of 1900, moves on by a mean year of about 365.2422 days for each year,
    // then adds the term's own offset in minutes. Years before 1900 move backwards.
    return DateTime(1900, 1, 6, 2, 5, 0)
        .AddMilliseconds(31556925974.7 * (y - 1900))
        .AddMinutes(lunar::kSolarTermMinutes[static_cast<size_t>(n)]);
}

int ChinaDate::GetDaysByMonth(int y, int m) {
    return DateTime::DaysInMonth(y, m);
}

DateTime ChinaDate::GetMondayDateByDate(const DateTime& date) {
    const int dow = date.DayOfWeek(); // 0 = Sunday
    // Weeks run Monday to Sunday, so a Sunday goes back six days; a Wednesday, 3, goes back two.
    return date.AddDays(dow == 0 ? -6 : 1 - dow);
}

} // namespace baselib
