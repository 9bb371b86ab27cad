/*
 * Converts between Gregorian and lunar dates by counting days from 1900-01-30 and renders the
 * result as Chinese text. Both constructors check their input first, then use kYearStart and the
 * month lengths in namespace lunar to split a day offset into year, month and day, or to add one
 * up. They leave behind the lunar fields, the plain date _date and the date-time _datetime, from
 * which the const methods derive names, holidays and terms when asked. Lunar names read the lunar
 * fields, while weekday, mansion, day cycle and term texts read _date, so the two groups can
 * differ after SetDate.
 */
#include "baselib/util/ChineseCalendar.h"

#include "baselib/util/LunarData.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace baselib {

namespace {

// Each text holds one Chinese character (3 UTF-8 bytes) per entry.
constexpr std::string_view ganStr = "甲乙丙丁戊己庚辛壬癸";
// Branches and animals share one order, so a remainder by 12 picks matching entries from both: 4
// gives 辰 here and 龙 below.
constexpr std::string_view zhiStr = "子丑寅卯辰巳午未申酉戌亥";
constexpr std::string_view animalStr = "鼠牛虎兔龙蛇马羊猴鸡狗猪";
// Indexed by the last digit of a lunar day. Days 10, 20 and 30 are spelled out in
// ChineseDayString, so they never reach entry 0.
constexpr std::string_view nStr1 = "日一二三四五六七八九";
// Indexed by the tens digit of a lunar day: 初 for 1 to 9, 十 for 11 to 19, 廿 for 21 to 29.
constexpr std::string_view nStr2 = "初十廿卅";
constexpr std::string_view digitStr = "零一二三四五六七八九";

// Counts bytes, so a character of another width would shift every entry after it. An index equal
// to the number of entries gives an empty view; a larger or negative one makes substr throw
// std::out_of_range.
std::string_view CharAt(std::string_view s, int index) {
    return s.substr(static_cast<size_t>(index) * 3, 3);
}

// Entry 0 is a filler that lets lunar months 1 to 12 serve as the index unchanged.
constexpr std::array<std::string_view, 13> _monthString = {
    "出错", "正月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "腊月",
};

// The 28 mansions in their traditional order, starting with 角.
constexpr std::array<std::string_view, 28> _chineseConstellationName = {
    "角木蛟", "亢金龙", "氐土貉", "房日兔", "心月狐", "尾火虎", "箕水豹", "斗木獬", "牛金牛", "女土蝠",
    "虚日鼠", "危月燕", "室火猪", "壁水獝", "奎木狼", "娄金狗", "胃土彘", "昴日鸡", "毕月乌", "觜火猴",
    "参水猿", "井木犴", "鬼金羊", "柳土獐", "星日马", "张月鹿", "翼火蛇", "轸水蚓",
};

// The order must match the indexes chosen in Constellation(), where 0 is the sign starting on
// March 21.
constexpr std::array<std::string_view, 12> _constellationName = {
    "白羊座", "金牛座", "双子座", "巨蟹座", "狮子座", "处女座",
    "天秤座", "天蝎座", "射手座", "摩羯座", "水瓶座", "双鱼座",
};

// Indexed from 0 = Sunday, unlike the WeekDay column of wHolidayInfo, which starts at 1.
constexpr std::array<std::string_view, 7> weekDayNames = {
    "星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六",
};

// New Year's Eve has no row because the twelfth month may end on day 29 or 30; newCalendarHoliday
// works it out from the month length.
constexpr LunarHolidayStruct lHolidayInfo[] = {
    {1, 1, 1, "春节"},
    {1, 15, 0, "元宵节"},
    {5, 5, 0, "端午节"},
    {7, 7, 0, "七夕情人节"},
    {7, 15, 0, "中元节 盂兰盆节"},
    {8, 15, 0, "中秋节"},
    {9, 9, 0, "重阳节"},
    {12, 8, 0, "腊八节"},
    {12, 23, 0, "北方小年(扫房)"},
    {12, 24, 0, "南方小年(掸尘)"},
};

// {5, 2, 1} reads as the second Sunday of May, and {11, 4, 5} as the fourth Thursday of November.
constexpr WeekHolidayStruct wHolidayInfo[] = {
    {5, 2, 1, "母亲节"},
    {5, 3, 1, "全国助残日"},
    {6, 3, 1, "父亲节"},
    {9, 3, 3, "国际和平日"},
    {9, 4, 1, "国际聋人节"},
    {10, 1, 2, "国际住房日"},
    {10, 1, 4, "国际减轻自然灾害日"},
    {11, 4, 5, "感恩节"},
};

// DateHoliday returns the first matching row, so several names for one day have to share a row,
// separated by spaces.
constexpr SolarHolidayStruct sHolidayInfo[] = {
    {1, 1, 1, "元旦"},
    {2, 2, 0, "世界湿地日"},
    {2, 10, 0, "国际气象节"},
    {2, 14, 0, "情人节"},
    {3, 1, 0, "国际海豹日"},
    {3, 5, 0, "学雷锋纪念日"},
    {3, 8, 0, "妇女节"},
    {3, 12, 0, "植树节 孙中山逝世纪念日"},
    {3, 14, 0, "国际警察日"},
    {3, 15, 0, "消费者权益日"},
    {3, 17, 0, "中国国医节 国际航海日"},
    {3, 21, 0, "世界森林日 消除种族歧视国际日 世界儿歌日"},
    {3, 22, 0, "世界水日"},
    {3, 24, 0, "世界防治结核病日"},
    {4, 1, 0, "愚人节"},
    {4, 7, 0, "世界卫生日"},
    {4, 22, 0, "世界地球日"},
    {5, 1, 1, "劳动节"},
    {5, 2, 1, "劳动节假日"},
    {5, 3, 1, "劳动节假日"},
    {5, 4, 0, "青年节"},
    {5, 8, 0, "世界红十字日"},
    {5, 12, 0, "国际护士节"},
    {5, 31, 0, "世界无烟日"},
    {6, 1, 0, "国际儿童节"},
    {6, 5, 0, "世界环境保护日"},
    {6, 26, 0, "国际禁毒日"},
    {7, 1, 0, "建党节 香港回归纪念 世界建筑日"},
    {7, 11, 0, "世界人口日"},
    {8, 1, 0, "建军节"},
    {8, 8, 0, "中国男子节 父亲节"},
    {8, 15, 0, "抗日战争胜利纪念"},
    {9, 9, 0, "毛泽东逝世纪念"},
    {9, 10, 0, "教师节"},
    {9, 18, 0, "九·一八事变纪念日"},
    {9, 20, 0, "国际爱牙日"},
    {9, 27, 0, "世界旅游日"},
    {9, 28, 0, "孔子诞辰"},
    {10, 1, 1, "国庆节 国际音乐日"},
    {10, 2, 1, "国庆节假日"},
    {10, 3, 1, "国庆节假日"},
    {10, 6, 0, "老人节"},
    {10, 24, 0, "联合国日"},
    {11, 10, 0, "世界青年节"},
    {11, 12, 0, "孙中山诞辰纪念"},
    {12, 1, 0, "世界艾滋病日"},
    {12, 3, 0, "世界残疾人日"},
    {12, 20, 0, "澳门回归纪念"},
    {12, 24, 0, "平安夜"},
    {12, 25, 0, "圣诞节"},
    {12, 26, 0, "毛泽东诞辰纪念"},
};
// Adding or removing a row stops the build until this count is changed too.
static_assert(std::size(sHolidayInfo) == 51);

constexpr int kYearCount = lunar::kLastYear - lunar::kFirstYear + 1;

// Days from MinDay to the day before lunar new year of each year (so that an offset o from MinDay lies
// in year y when kYearStart[y] < o <= kYearStart[y + 1]).
constexpr std::array<int, kYearCount + 1> MakeYearStarts() {
    // One entry more than there are years, so that kYearStart[index + 1] exists for the last year
    // as well.
    std::array<int, kYearCount + 1> starts{};
    for (int i = 0; i < kYearCount; ++i)
        starts[i + 1] = starts[i] + lunar::YearDays(lunar::kFirstYear + i);
    return starts;
}
constexpr std::array<int, kYearCount + 1> kYearStart = MakeYearStarts();

// Day zero of the offsets. 1900-01-31 is offset 1, so what remains after removing whole years and
// months is already a day number counted from 1.
const int64_t kMinDayNumber = DateTime(1900, 1, 30).DayNumber();
const int64_t kMaxDayNumber = DateTime(2049, 12, 31).DayNumber();
const int64_t kGanZhiStartDayNumber = DateTime(1899, 12, 22).DayNumber();
const int64_t kConstellationReferDayNumber = DateTime(2007, 9, 13).DayNumber();
const DateTime kTermReference(1900, 1, 6, 2, 5, 0);

// Position of the day in the 60-day cycle, 0 being 甲子. The second remainder keeps it non-negative
// for dates before the start day. 1900-01-31 lies 40 days after the start, giving 40: stem 0 甲,
// branch 4 辰.
int GanZhiDayIndex(const DateTime& date) {
    return static_cast<int>(((date.DayNumber() - kGanZhiStartDayNumber) % 60 + 60) % 60);
}

std::string Concat(std::string_view a, std::string_view b, std::string_view c = {}) {
    std::string s;
    s.reserve(a.size() + b.size() + c.size());
    s.append(a).append(b).append(c);
    return s;
}

// "name[yyyy-MM-dd]"
std::string TermText(int term, const DateTime& moment) {
    std::string s(lunar::kSolarTermNames[term]);
    s += '[';
    s += moment.ToString("yyyy-MM-dd");
    s += ']';
    return s;
}

} // namespace

DateTime ChineseCalendar::MinDay() {
    return DateTime(1900, 1, 30);
}
DateTime ChineseCalendar::MaxDay() {
    return DateTime(2049, 12, 31);
}
DateTime ChineseCalendar::GanZhiStartDay() {
    return DateTime(1899, 12, 22);
}
DateTime ChineseCalendar::ChineseConstellationReferDay() {
    return DateTime(2007, 9, 13);
}

ChineseCalendar::ChineseCalendar(const DateTime& dt) {
    // Must come before the offset is used: an earlier day would pass through the loops below and
    // end as a negative lunar day.
    CheckDateLimit(dt);
    _date = dt.Date();
    // Keeps the time of day, which _date drops and ChineseHour needs.
    _datetime = dt;
    int offset = static_cast<int>(_date.DayNumber() - kMinDayNumber);

    // The year whose days contain the offset; MinDay itself (offset 0) stays in 1900.
    int index = 0;
    // The comparison is strict because an offset equal to the next start is still the last day of
    // the current year.
    while (index + 1 < kYearCount && kYearStart[index + 1] < offset)
        ++index;
    _cYear = lunar::kFirstYear + index;
    offset -= kYearStart[index];

    const int leap = lunar::LeapMonth(_cYear);
    _cIsLeapYear = leap > 0;
    _cIsLeapMonth = false;
    bool leapTaken = false;
    int i = 1;
    for (; i <= 12; ++i) {
        int days;
        // The leap month follows the ordinary month of the same number. With leap = 4, reaching 5
        // steps back to 4 and counts the leap month; leapTaken then lets the next round treat 5 as
        // an ordinary month.
        if (leap > 0 && i == leap + 1 && !leapTaken) {
            --i;
            leapTaken = true;
            _cIsLeapMonth = true;
            days = lunar::LeapMonthDays(_cYear);
        } else {
            _cIsLeapMonth = false;
            days = lunar::MonthDays(_cYear, i);
        }
        // An offset equal to the month's length is its last day, so the month is kept. MinDay has
        // offset 0 and stops in month 1 with day 0.
        if (offset - days < 1) break;
        offset -= days;
    }
    _cMonth = i;
    _cDay = offset;
}

ChineseCalendar::ChineseCalendar(int cy, int cm, int cd, bool leapMonthFlag) {
    // Also guards the kYearStart lookup below, which does no range check of its own.
    CheckChineseDateLimit(cy, cm, cd, leapMonthFlag);
    _cYear = cy;
    _cMonth = cm;
    _cDay = cd;
    int offset = kYearStart[cy - lunar::kFirstYear];
    const int leap = lunar::LeapMonth(cy);
    _cIsLeapYear = leap != 0;
    _cIsLeapMonth = cm == leap && leapMonthFlag;

    for (int m = 1; m < cm; ++m)
        offset += lunar::MonthDays(cy, m);
    int bound;
    // A year without a leap month has leap = 0, which would otherwise match the cm > leap branch.
    if (!_cIsLeapYear || cm < leap) {
        bound = lunar::MonthDays(cy, cm);
    } else if (cm > leap) {
        offset += lunar::LeapMonthDays(cy);
        bound = lunar::MonthDays(cy, cm);
    } else if (_cIsLeapMonth) {
        // The leap month starts after the whole ordinary month of its number: in 2020 the ordinary
        // fourth month starts on 04-23 and has 30 days, so the leap one starts on 05-23.
        offset += lunar::MonthDays(cy, cm);
        bound = lunar::LeapMonthDays(cy);
    } else {
        // The ordinary month of a leap month's number has its own length.
        bound = lunar::MonthDays(cy, cm);
    }
    // CheckChineseDateLimit lets day 30 through for any month; the real length is known only here.
    if (cd > bound) throw std::invalid_argument("不合法的农历日期");
    _date = MinDay().AddDays(offset + cd);
    // A lunar date carries no time, so ChineseHour reports the double hour of midnight, 子.
    _datetime = _date;
}

namespace {

// The static lookups below throw std::out_of_range, whereas the constructors reject a bad year
// with std::invalid_argument and the same text.
void CheckTableYear(int year) {
    if (year < lunar::kFirstYear || year > lunar::kLastYear) throw std::out_of_range("非法农历日期");
}

} // namespace

int ChineseCalendar::GetChineseYearDays(int year) {
    CheckTableYear(year);
    return lunar::YearDays(year);
}

int ChineseCalendar::GetChineseLeapMonth(int year) {
    CheckTableYear(year);
    return lunar::LeapMonth(year);
}

int ChineseCalendar::GetChineseLeapMonthDays(int year) {
    CheckTableYear(year);
    return lunar::LeapMonthDays(year);
}

// Length of the ordinary month. Month 1 is read from bit 15 and month 12 from bit 4, a set bit
// meaning 30 days. Month 17 would need bit -1, which BitTest32 rejects.
int ChineseCalendar::GetChineseMonthDays(int year, int month) {
    CheckTableYear(year);
    return BitTest32(static_cast<int>(lunar::YearInfo(year) & 0xffff), 16 - month) ? 30 : 29;
}

bool ChineseCalendar::BitTest32(int num, int bitpostion) {
    if (bitpostion < 0 || bitpostion > 31)
        throw std::invalid_argument("Error Param: bitpostion[0-31]:" + std::to_string(bitpostion));
    // The unsigned cast makes the shift fill with zeros, so bit 31 of a negative num reads
    // correctly.
    return (static_cast<uint32_t>(num) >> bitpostion) & 1u;
}

int ChineseCalendar::ConvertDayOfWeek(int dayOfWeek) {
    return dayOfWeek + 1;
}

std::string ChineseCalendar::ConvertNumToChineseNum(char c) {
    if (c < '0' || c > '9') return {};
    return std::string(CharAt(digitStr, c - '0'));
}

namespace {

// The double hour of `hour` on a day whose stem index is `dayStem`. A double hour starts on each odd
// hour: 23:00-00:59 is 子, 01:00-02:59 丑, ..., 13:00-14:59 未.
std::string DoubleHour(int hour, int dayStem) {
    // 12:30 gives 13 / 2 = 6, 午. Hour 23 gives 12, which wraps to 0, 子, but still takes the stem
    // of its own calendar day.
    const int k = ((hour + 1) / 2) % 12;
    // Twelve double hours a day move the stem on by 12, or 2 modulo 10, hence twice the day stem.
    return Concat(CharAt(ganStr, (2 * dayStem + k) % 10), CharAt(zhiStr, k));
}

} // namespace

std::string ChineseCalendar::GetChineseHour(const DateTime& dt) {
    return DoubleHour(dt.Hour(), GanZhiDayIndex(dt.Date()) % 10);
}

std::string ChineseCalendar::ChineseHour() const {
    // The hour comes from the date-time given at construction, the day's stem from the current date.
    return DoubleHour(_datetime.Hour(), GanZhiDayIndex(_date) % 10);
}

bool ChineseCalendar::CompareWeekDayHoliday(const DateTime& date, int month, int week, int day) {
    if (date.Month() != month || ConvertDayOfWeek(date.DayOfWeek()) != day) return false;
    const int f = ConvertDayOfWeek(DateTime(date.Year(), date.Month(), 1).DayOfWeek());
    // Days from the 1st through the first Saturday.
    const int r = 8 - f;
    // If the month starts after the wanted weekday, its first occurrence lies in the second
    // calendar week, otherwise in the first. May 2024 starts on a Wednesday: f = 4, r = 4, so the
    // second Sunday is 1 + 4 + 7 = 12. October 2024 has f = 3, r = 5, so the first Wednesday is 4
    // + 5 - 7 = 2.
    const int expected = f > day ? day + r + 7 * (week - 1) : day + r + 7 * (week - 2);
    return date.Day() == expected;
}

void ChineseCalendar::CheckDateLimit(const DateTime& dt) {
    const int64_t day = dt.DayNumber();
    if (day < kMinDayNumber || day > kMaxDayNumber) throw std::invalid_argument("超出可转换的日期");
}

void ChineseCalendar::CheckChineseDateLimit(int year, int month, int day, bool leapMonth) {
    // The year test comes first, so LeapMonth is never asked about a year outside MinYear to
    // MaxYear.
    if (year < MinYear || year > MaxYear || month < 1 || month > 12 || day < 1 || day > 30 ||
        (leapMonth && month != lunar::LeapMonth(year)))
        throw std::invalid_argument("非法农历日期");
}

std::string ChineseCalendar::WeekDayStr() const {
    return std::string(weekDayNames[_date.DayOfWeek()]);
}

std::string ChineseCalendar::DateString() const {
    return "公元" + _date.ToString("yyyy年M月d日");
}

std::string ChineseCalendar::DateHoliday() const {
    const int m = _date.Month(), d = _date.Day();
    for (const auto& h : sHolidayInfo)
        if (h.Month == m && h.Day == d) return h.HolidayName;
    return {};
}

std::string ChineseCalendar::WeekDayHoliday() const {
    for (const auto& h : wHolidayInfo)
        if (CompareWeekDayHoliday(_date, h.Month, h.WeekAtMonth, h.WeekDay)) return h.HolidayName;
    return {};
}

std::string ChineseCalendar::ChineseYearString() const {
    std::string s;
    for (char c : std::to_string(_cYear))
        s += ConvertNumToChineseNum(c);
    return s + "年";
}

std::string ChineseCalendar::ChineseMonthString() const {
    return std::string(_monthString[_cMonth]);
}

std::string ChineseCalendar::ChineseDayString() const {
    // Day 0 occurs for MinDay, which lies before the first lunar month covered.
    switch (_cDay) {
    case 0:
        return {};
    case 10:
        return "初十";
    case 20:
        return "二十";
    case 30:
        return "三十";
    default:
        return Concat(CharAt(nStr2, _cDay / 10), CharAt(nStr1, _cDay % 10));
    }
}

std::string ChineseCalendar::ChineseDateString() const {
    return "农历" + ChineseYearString() + (_cIsLeapMonth ? "闰" : "") + ChineseMonthString() +
           ChineseDayString();
}

std::string ChineseCalendar::newCalendarHoliday() const {
    // A leap month repeats the number of the month before it, so without this its holidays would
    // be reported twice.
    if (_cIsLeapMonth) return {};
    if (_cMonth == 12 && _cDay == lunar::MonthDays(_cYear, 12)) return "除夕";
    for (const auto& h : lHolidayInfo)
        if (h.Month == _cMonth && h.Day == _cDay) return h.HolidayName;
    return {};
}

// Moves the reference on by a mean year of about 365.2422 days per year, then adds the term's own
// offset. For 2024 the 124 years make 45290 days and 46.24 minutes, taking the base to 2024-01-06,
// about 02:51.
DateTime ChineseCalendar::TermMoment(int year, int term) const {
    return kTermReference.AddMinutes(525948.76 * (year - 1900) + lunar::kSolarTermMinutes[term]);
}

std::string ChineseCalendar::ChineseTwentyFourDay() const {
    const int year = _date.Year(), doy = _date.DayOfYear();
    for (int i = 0; i < 24; ++i)
        if (TermMoment(year, i).DayOfYear() == doy) return std::string(lunar::kSolarTermNames[i]);
    return {};
}

// Searches backwards for the nearest earlier term of the same Gregorian year. A term on the day
// itself does not count, and the days of January up to the year's first term give the empty
// string.
std::string ChineseCalendar::ChineseTwentyFourPrevDay() const {
    const int year = _date.Year(), doy = _date.DayOfYear();
    for (int i = 23; i >= 0; --i) {
        const DateTime t = TermMoment(year, i);
        if (t.DayOfYear() < doy) return TermText(i, t);
    }
    return {};
}

// Mirror of the previous search: after the last term of the year the result is empty, as the next
// year is not consulted.
std::string ChineseCalendar::ChineseTwentyFourNextDay() const {
    const int year = _date.Year(), doy = _date.DayOfYear();
    for (int i = 0; i < 24; ++i) {
        const DateTime t = TermMoment(year, i);
        if (t.DayOfYear() > doy) return TermText(i, t);
    }
    return {};
}

std::string ChineseCalendar::Constellation() const {
    // March 21 becomes 321, so date ranges compare as plain numbers. Index 9 spans the turn of the
    // year and needs two open ends; the final else is left with 219 to 320.
    const int v = _date.Month() * 100 + _date.Day();
    int index;
    if (v >= 321 && v <= 419)
        index = 0;
    else if (v >= 420 && v <= 520)
        index = 1;
    else if (v >= 521 && v <= 620)
        index = 2;
    else if (v >= 621 && v <= 722)
        index = 3;
    else if (v >= 723 && v <= 822)
        index = 4;
    else if (v >= 823 && v <= 922)
        index = 5;
    else if (v >= 923 && v <= 1022)
        index = 6;
    else if (v >= 1023 && v <= 1121)
        index = 7;
    else if (v >= 1122 && v <= 1221)
        index = 8;
    else if (v < 120 || v > 1221)
        index = 9;
    else if (v <= 218)
        index = 10;
    else
        index = 11;
    return std::string(_constellationName[index]);
}

std::string ChineseCalendar::ChineseConstellation() const {
    int r = static_cast<int>((_date.DayNumber() - kConstellationReferDayNumber) % 28);
    // Dates before the reference day give a negative remainder: 2007-09-12 gives -1, which becomes
    // 27, the last mansion.
    if (r < 0) r += 28;
    return std::string(_chineseConstellationName[r]);
}

// 2024 gives 124 % 12 + 1 = 5. The year comes from _date, so SetDate can change the animal.
int ChineseCalendar::Animal() const {
    return (_date.Year() - AnimalStartYear) % 12 + 1;
}

std::string ChineseCalendar::AnimalString() const {
    return std::string(CharAt(animalStr, (_date.Year() - AnimalStartYear) % 12));
}

std::string ChineseCalendar::GanZhiYearString() const {
    // 2024 gives 160 % 60 = 40, that is stem 0 甲 and branch 4 辰.
    const int n = (_cYear - GanZhiStartYear) % 60;
    return Concat(CharAt(ganStr, n % 10), CharAt(zhiStr, n % 12), "年");
}

// The first lunar month takes branch 寅, so months 1 to 10 use entries 2 to 11 and months 11 and 12
// wrap to 子 and 丑. A leap month gets the name of the ordinary month it follows.
std::string ChineseCalendar::GanZhiMonthString() const {
    const std::string_view branch =
        _cMonth <= 10 ? CharAt(zhiStr, _cMonth + 1) : CharAt(zhiStr, _cMonth - 11);
    // Stem offset by the year's stem, repeating after five. The -1 entries stay in range because
    // the month is at least 1: a 甲 year starts with 1 + 1 = 2, 丙, and a 戊 year with -1 + 1 = 0, 甲.
    static constexpr int kStemBase[10] = {1, 3, 5, 7, -1, 1, 3, 5, 7, -1};
    const int s = ((_cYear - GanZhiStartYear) % 60) % 10;
    return Concat(CharAt(ganStr, (kStemBase[s] + _cMonth) % 10), branch, "月");
}

std::string ChineseCalendar::GanZhiDayString() const {
    const int n = GanZhiDayIndex(_date);
    return Concat(CharAt(ganStr, n % 10), CharAt(zhiStr, n % 12), "日");
}

std::string ChineseCalendar::GanZhiDateString() const {
    // Year and month come from the lunar fields and the day from _date, so after SetDate the parts
    // may describe different days.
    return GanZhiYearString() + GanZhiMonthString() + GanZhiDayString();
}

} // namespace baselib
