/*
 * Checks the queue's capacity, order, wrap-around and ownership on one thread, then its order
 * again with a producer and a consumer thread running together.
 */
#include "baselib/net/SafeQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

using baselib::SafeQueue;

TEST(SafeQueue, HoldsOneItemLessThanItsSlotsAndKeepsOrderAcrossTheWrap) {
    SafeQueue<int> q(400);
    int pushed = 0;
    while (q.Push(int{pushed}))
        ++pushed;
    EXPECT_EQ(pushed, 399);
    EXPECT_EQ(q.Count(), 399);

    int value = -1;
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(q.Pop(value));
        ASSERT_EQ(value, i);
    }
    // After 300 pops 99 items remain, and 251 more make 350. The tail ends at slot 250 behind the
    // head at 300, so Count must add the 400 slots to -50.
    for (int i = 399; i < 650; ++i) // wraps past the last slot
        ASSERT_TRUE(q.Push(int{i}));
    EXPECT_EQ(q.Count(), 350);

    std::vector<int> all;
    EXPECT_TRUE(q.PopAll(all));
    ASSERT_EQ(all.size(), 350u);
    for (int i = 0; i < 350; ++i)
        ASSERT_EQ(all[static_cast<std::size_t>(i)], 300 + i);
    EXPECT_EQ(q.Count(), 0);
    EXPECT_FALSE(q.Pop(value));
    EXPECT_FALSE(q.PopAll(all));
    EXPECT_TRUE(all.empty());
}

TEST(SafeQueue, AFailedPushLeavesTheItemWithTheCaller) {
    SafeQueue<std::unique_ptr<int>> q(2);
    EXPECT_TRUE(q.Push(std::make_unique<int>(1)));
    auto keep = std::make_unique<int>(2);
    // std::move is only a cast; two slots hold one item, so this push is refused before anything
    // is moved.
    EXPECT_FALSE(q.Push(std::move(keep)));
    ASSERT_TRUE(keep);
    EXPECT_EQ(*keep, 2);
}

TEST(SafeQueue, OneProducerAndOneConsumerThreadPassEveryItemInOrder) {
    constexpr int N = 200000;
    SafeQueue<std::unique_ptr<int>> q(64);
    std::thread producer([&] {
        for (int i = 0; i < N; ++i) {
            auto item = std::make_unique<int>(i);
            // Retrying with the same pointer works because a refused push leaves it filled.
            while (!q.Push(std::move(item)))
                std::this_thread::yield();
        }
    });
    int expected = 0;
    std::unique_ptr<int> item;
    while (expected < N) {
        if (q.Pop(item)) {
            ASSERT_EQ(*item, expected);
            ++expected;
        } else {
            std::this_thread::yield();
        }
    }
    producer.join();
}
