/*
 * Turns one text line into one JSON object by parsing it, building a ChineseCalendar and writing
 * out its properties in a fixed order. LunarLineToJson trims the line and takes the Gregorian or
 * the lunar path; both end in CalendarJson, which nests the ChinaDateJson object as its last
 * member. JsonObject collects the text and puts keys and strings through AppendEscaped. Parse
 * failures and exceptions derived from std::exception become an object with a single "error"
 * member, so a caller gets JSON in those cases too.
 */
#include "baselib/util/LunarJson.h"

#include "baselib/util/ChinaDate.h"
#include "baselib/util/ChineseCalendar.h"

#include <charconv>
#include <optional>
#include <stdexcept>

namespace baselib {

namespace {

// Iterates as unsigned char so that UTF-8 bytes from 0x80 up do not turn negative and fall under
// the c < 0x20 test; they are copied unchanged, which keeps the Chinese text readable.
void AppendEscaped(std::string& out, std::string_view text) {
    out.push_back('"');
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                static constexpr char hex[] = "0123456789abcdef";
                out += "\\u00";
                out.push_back(hex[c >> 4]);
                out.push_back(hex[c & 15]);
            } else {
                out.push_back(static_cast<char>(c));
            }
        }
    }
    out.push_back('"');
}

// Builds the object as text in call order. Keys are not checked for duplicates, so each one must
// be added once.
class JsonObject {
public:
    void Add(std::string_view key, std::string_view value) {
        Key(key);
        AppendEscaped(m_text, value);
    }
    // Needed for plain C strings: a pointer converts to bool by a standard conversion, which
    // overload resolution prefers to building a string_view, so without this the value would be
    // written as true.
    void Add(std::string_view key, const char* value) { Add(key, std::string_view(value)); }
    void Add(std::string_view key, int value) {
        Key(key);
        m_text += std::to_string(value);
    }
    void Add(std::string_view key, bool value) {
        Key(key);
        m_text += value ? "true" : "false";
    }
    // The text goes in unescaped, so it must already be a complete JSON value.
    void AddRaw(std::string_view key, const std::string& json) {
        Key(key);
        m_text += json;
    }
    // Returns a closed copy; m_text itself stays open.
    std::string Finish() { return m_text + "}"; }

private:
    void Key(std::string_view key) {
        // A length above 1 means that a member already follows the opening brace, so a separator
        // is due.
        m_text += m_text.size() > 1 ? ", " : "";
        AppendEscaped(m_text, key);
        m_text += ": ";
    }
    std::string m_text = "{";
};

std::string Error(std::string_view message) {
    JsonObject o;
    o.Add("error", message);
    return o.Finish();
}

std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r' || s[b] == '\n'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n'))
        --e;
    return std::string(s.substr(b, e - b));
}

// Reads exactly len decimal digits at pos. A short text or a non-digit returns false and leaves
// value untouched; signs and spaces fail too, which from_chars alone would not guarantee for a
// minus.
bool Digits(std::string_view s, size_t pos, size_t len, int& value) {
    if (pos + len > s.size()) return false;
    for (size_t i = pos; i < pos + len; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    std::from_chars(s.data() + pos, s.data() + pos + len, value);
    return true;
}

// Catches its own exceptions so that a date outside the range of the record functions only
// replaces this nested object, while the surrounding calendar properties are still delivered.
std::string ChinaDateJson(const DateTime& date) {
    JsonObject o;
    try {
        const CNDate cd = ChinaDate::getChinaDate(date);
        o.Add("cnIntYear", cd.cnIntYear);
        o.Add("cnIntMonth", cd.cnIntMonth);
        o.Add("cnIntDay", cd.cnIntDay);
        o.Add("cnStrYear", cd.cnStrYear);
        o.Add("cnAnm", cd.cnAnm);
        o.Add("cnStrMonth", cd.cnStrMonth);
        o.Add("cnStrDay", cd.cnStrDay);
        o.Add("cnSolarTerm", cd.cnSolarTerm);
        o.Add("cnFtvs", cd.cnFtvs);
        o.Add("cnFtvl", cd.cnFtvl);
    } catch (const std::exception& e) {
        o.Add("error", e.what());
    }
    return o.Finish();
}

std::string CalendarJson(const ChineseCalendar& c, const DateTime& datetime) {
    JsonObject o;
    o.Add("Date", c.Date().ToString("yyyy-MM-dd"));
    o.Add("DateTime", datetime.ToString("yyyy-MM-dd HH:mm"));
    o.Add("WeekDay", c.WeekDay());
    o.Add("WeekDayStr", c.WeekDayStr());
    o.Add("IsLeapYear", c.IsLeapYear());
    o.Add("DateString", c.DateString());
    o.Add("DateHoliday", c.DateHoliday());
    o.Add("WeekDayHoliday", c.WeekDayHoliday());
    o.Add("ChineseYear", c.ChineseYear());
    o.Add("ChineseMonth", c.ChineseMonth());
    o.Add("ChineseDay", c.ChineseDay());
    o.Add("IsChineseLeapMonth", c.IsChineseLeapMonth());
    o.Add("IsChineseLeapYear", c.IsChineseLeapYear());
    o.Add("ChineseYearString", c.ChineseYearString());
    o.Add("ChineseMonthString", c.ChineseMonthString());
    o.Add("ChineseDayString", c.ChineseDayString());
    o.Add("ChineseDateString", c.ChineseDateString());
    o.Add("ChineseHour", c.ChineseHour());
    o.Add("newCalendarHoliday", c.newCalendarHoliday());
    o.Add("ChineseTwentyFourDay", c.ChineseTwentyFourDay());
    o.Add("ChineseTwentyFourPrevDay", c.ChineseTwentyFourPrevDay());
    o.Add("ChineseTwentyFourNextDay", c.ChineseTwentyFourNextDay());
    o.Add("Constellation", c.Constellation());
    o.Add("ChineseConstellation", c.ChineseConstellation());
    o.Add("Animal", c.Animal());
    o.Add("AnimalString", c.AnimalString());
    o.Add("GanZhiYearString", c.GanZhiYearString());
    o.Add("GanZhiMonthString", c.GanZhiMonthString());
    o.Add("GanZhiDayString", c.GanZhiDayString());
    o.Add("GanZhiDateString", c.GanZhiDateString());
    o.AddRaw("ChinaDate", ChinaDateJson(c.Date()));
    return o.Finish();
}

} // namespace

std::string LunarLineToJson(std::string_view line, bool fromLunar) {
    const std::string text = Trim(line);
    try {
        if (!fromLunar) {
            DateTime dt;
            // Nineteen characters is the length of yyyy-MM-dd HH:mm:ss; a time with seconds is not
            // part of the accepted line format.
            if (!DateTime::TryParse(text, dt) || text.size() == 19)
                return Error("expected a date as yyyy-MM-dd or yyyy-MM-dd HH:mm");
            const ChineseCalendar c(dt);
            return CalendarJson(c, dt);
        }
        int y = 0, m = 0, d = 0;
        bool leap = false;
        // The length test must come before text[4] and text[7] are read. Digits checks its own
        // bounds, so it may run first.
        if (!Digits(text, 0, 4, y) || text.size() < 10 || text[4] != '-' || !Digits(text, 5, 2, m) ||
            text[7] != '-' || !Digits(text, 8, 2, d))
            return Error("expected a lunar date as yyyy-MM-dd or yyyy-MM-dd leap");
        if (text.size() > 10) {
            // Trailing blanks are already trimmed, so whatever follows the ten date characters
            // must be exactly one space and the word.
            if (text.substr(10) != " leap")
                return Error("expected a lunar date as yyyy-MM-dd or yyyy-MM-dd leap");
            leap = true;
        }
        // Only the shape was checked so far. A month of 13 or a leap month the year lacks is
        // rejected by the constructor's exception, caught below.
        const ChineseCalendar c(y, m, d, leap);
        return CalendarJson(c, c.Date());
    } catch (const std::exception& e) {
        return Error(e.what());
    }
}

} // namespace baselib
