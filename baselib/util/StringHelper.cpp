#include "baselib/util/StringHelper.h"

#include "baselib/CErrCode.h"

#include <regex>
#include <stdexcept>

namespace baselib {

int StringHelper::ReplaceFirst(std::string_view srcStr, std::string_view oldValue, std::string_view newValue,
                               std::string& result, int startIndex) {
    if (srcStr.empty()) {
        result.clear();
        return CErrCode::ERR_BASE_STRING_INPUT_ERROR;
    }
    result.assign(srcStr);
    if (oldValue.empty()) return CErrCode::ERR_BASE_STRING_OLDVALUE_ERROR;
    if (srcStr.size() < oldValue.size()) return CErrCode::ERR_BASE_STRING_OLDVALUE_LENGTH_ERROR;
    if (startIndex < 0 || static_cast<size_t>(startIndex) > srcStr.size())
        return CErrCode::ERR_BASE_STRING_NOTMATCH_ERROR;
    const size_t pos = srcStr.find(oldValue, static_cast<size_t>(startIndex));
    if (pos == std::string_view::npos) return CErrCode::ERR_BASE_STRING_NOTMATCH_ERROR;
    result.replace(pos, oldValue.size(), newValue);
    return CErrCode::ERR_CommonSuccess;
}

int StringHelper::CountString(std::string_view srcStr, std::string_view mark, int& count, int startIndex) {
    count = 0;
    if (srcStr.empty() || mark.empty()) return CErrCode::ERR_BASE_STRING_PARAMETER_ERROR;
    std::string text(srcStr), next;
    while (!text.empty() && ReplaceFirst(text, mark, "", next, startIndex) == CErrCode::ERR_CommonSuccess) {
        ++count;
        text.swap(next);
    }
    return CErrCode::ERR_CommonSuccess;
}

int StringHelper::DelLastChar(std::string_view srcStr, std::string_view mark, std::string& result) {
    if (srcStr.empty()) {
        result.clear();
        return CErrCode::ERR_BASE_STRING_INPUT_ERROR;
    }
    const size_t pos = srcStr.rfind(mark);
    if (pos == std::string_view::npos) throw std::invalid_argument("the mark does not occur in the text");
    result.assign(srcStr.substr(0, pos));
    return CErrCode::ERR_CommonSuccess;
}

int StringHelper::QuickValidate(std::string_view _express, std::optional<std::string_view> _value) {
    if (!_value) return CErrCode::ERR_BASE_STRING_PARAMETER_ERROR;
    if (_value->empty()) return CErrCode::ERR_BASE_STRING_PARAMETER_LENGTH_ERROR;
    const std::regex re{std::string(_express)};
    return std::regex_search(_value->begin(), _value->end(), re) ? CErrCode::ERR_CommonSuccess
                                                                 : CErrCode::ERR_BASE_STRING_NOTMATCH_ERROR;
}

} // namespace baselib
