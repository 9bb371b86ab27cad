#include "baselib/SingletonBase.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

std::atomic<int> constructed{0};

class Counted : public baselib::SingletonBase<Counted> {
    friend class baselib::SingletonBase<Counted>;
    Counted() {
        ++constructed;
        std::this_thread::yield();
    }
};

} // namespace

TEST(SingletonBase, ManyThreadsShareOneInstance) {
    std::vector<std::thread> threads;
    std::vector<Counted*> seen(8);
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = &Counted::GetInstance(); });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(constructed.load(), 1);
    for (Counted* p : seen)
        EXPECT_EQ(p, seen[0]);
}
