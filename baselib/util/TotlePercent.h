#pragma once

#include "baselib/SingletonBase.h"

#include <map>
#include <string>

namespace baselib {

// A weighted progress total over named parts. The singleton is created under a lock; its updates are
// not locked, so one thread reports progress at a time.
class TotlePercent : public SingletonBase<TotlePercent> {
    friend class SingletonBase<TotlePercent>;

public:
    // Each key's weight becomes its share of the sum of weights; all progress restarts at 0.
    void Init(const std::map<std::string, int>& dict);
    // Records the key's progress (0 to 1) and returns the weighted total (0 to 1). Unknown keys change
    // nothing.
    float GetTotlePercent(const std::string& key, float percent);

private:
    TotlePercent() = default;

    std::map<std::string, float> m_dict;
    std::map<std::string, float> m_totle;
    static inline float m_Percent = 0;
};

} // namespace baselib
