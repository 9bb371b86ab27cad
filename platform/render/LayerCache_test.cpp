#include "platform/render/LayerCache.h"

#include <gtest/gtest.h>

namespace {

// One frame of signatures: a node of `graphics` graphics with the given hash.
void Sign(LayerCache& cache, std::uint64_t id, std::uint64_t hash, int graphics = 10) {
    cache.BeginSignatures();
    cache.SetSignature(id, {hash, graphics, Rect{1, 2, 30, 40}});
}

// A node with no graphics of its own and one child per hash, each of `each` graphics at x = i * 10.
void SignPrefix(LayerCache& cache, std::uint64_t id, const std::vector<std::uint64_t>& hashes, int each) {
    cache.BeginSignatures();
    LayerCache::PrefixSignature p;
    p.own = 99;
    for (std::size_t i = 0; i < hashes.size(); ++i) {
        p.hashes.push_back(hashes[i]);
        p.graphics.push_back(each);
        p.bounds.push_back(Rect{static_cast<float>(i) * 10, 0, 10, 10});
    }
    cache.SetPrefixSignature(id, std::move(p));
}

// A layer is handed out only once its node has looked the same for two frames in a row; any change
// starts the count again, and a node without a signature this frame has none.
TEST(LayerCache, HandsOutALayerOnlyForASubtreeThatStaysTheSame) {
    LayerCache cache;
    Rect bounds;
    const std::uint64_t hashes[] = {5, 5, 5, 6, 6, 6};
    const bool stable[] = {false, false, true, false, false, true};
    for (int frame = 0; frame < 6; ++frame) {
        Sign(cache, 1, hashes[frame]);
        LayerCache::Layer* layer = cache.StableLayer(1, frame, bounds);
        EXPECT_EQ(layer != nullptr, stable[frame]) << "frame " << frame;
        if (layer) {
            EXPECT_EQ(bounds.width, 30);
        }
    }
    EXPECT_EQ(cache.StableLayer(2, 6, bounds), nullptr);
    cache.BeginSignatures();
    EXPECT_EQ(cache.StableLayer(1, 7, bounds), nullptr);
}

// The prefix is the children before the first one that changed; it is cached when it holds enough
// graphics and its bounds are those of the children in it.
TEST(LayerCache, PrefixEndsAtTheFirstChildThatChanges) {
    LayerCache cache;
    Rect bounds;
    std::size_t length = 0;
    std::uint64_t tween = 0;
    LayerCache::Layer* layer = nullptr;
    for (int frame = 0; frame < 5; ++frame) {
        SignPrefix(cache, 1, {10, 11, 12 + tween++, 13}, 4);
        layer = cache.StablePrefix(1, frame, bounds, length);
    }
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(length, 2u);
    EXPECT_EQ(bounds.x, 0);
    EXPECT_EQ(bounds.width, 20);

    // The first child changing every frame leaves no prefix; too few graphics leave none either.
    for (int frame = 5; frame < 10; ++frame) {
        SignPrefix(cache, 1, {20 + tween++, 11, 12, 13}, 4);
        EXPECT_EQ(cache.StablePrefix(1, frame, bounds, length), nullptr);
    }
    for (int frame = 10; frame < 15; ++frame) {
        SignPrefix(cache, 1, {10, 11, 40 + tween++, 13}, 2);
        EXPECT_EQ(cache.StablePrefix(1, frame, bounds, length), nullptr);
    }
}

} // namespace
