#include "baselib/util/TotlePercent.h"

namespace baselib {

void TotlePercent::Init(const std::map<std::string, int>& dict) {
    m_Percent = 0;
    m_dict.clear();
    m_totle.clear();
    double sum = 0;
    for (const auto& [key, weight] : dict)
        sum += weight;
    for (const auto& [key, weight] : dict) {
        // All-zero weights give every key a zero share instead of dividing by zero.
        m_dict[key] = sum == 0 ? 0.0f : static_cast<float>(weight / sum);
        m_totle[key] = 0;
    }
}

float TotlePercent::GetTotlePercent(const std::string& key, float percent) {
    const auto it = m_dict.find(key);
    if (it != m_dict.end()) {
        float& last = m_totle[key];
        m_Percent += it->second * (percent - last);
        last = percent;
    }
    return m_Percent;
}

} // namespace baselib
