/*
 * Decides from the signatures of successive frames when a node, or its leading children, has
 * stayed the same long enough to be drawn from a cached layer. The lookups read the signatures set
 * for this frame and keep their counts in longer-lived entries, which also hold the textures. The
 * caller fills in the picture, and eviction goes by the frame number of the last lookup.
 */
#include "platform/render/LayerCache.h"

#include <SDL.h>

#include <algorithm>

LayerCache::~LayerCache() {
    Clear();
}

void LayerCache::BeginSignatures() {
    signatures_.clear();
    prefixSignatures_.clear();
}

LayerCache::Layer* LayerCache::StableLayer(std::uint64_t id, std::uint64_t frame, Rect& bounds) {
    auto sig = signatures_.find(id);
    if (sig == signatures_.end()) return nullptr;
    Layer& e = layers_[id];
    // Set before the hash is compared, so a node that changes every frame still keeps its entry
    // and its old texture from eviction.
    e.lastUsed = frame;
    if (e.hash != sig->second.hash) {
        e.hash = sig->second.hash;
        e.stable = 0;
        return nullptr;
    }
    // The frame that brings a new hash counts as 0, so hashes 5, 5, 5 give nullptr, nullptr and
    // then the layer.
    if (++e.stable < kStableFrames) return nullptr;
    bounds = sig->second.bounds;
    return &e;
}

LayerCache::Layer* LayerCache::StablePrefix(std::uint64_t id, std::uint64_t frame, Rect& outBounds,
                                            std::size_t& outLength) {
    auto found = prefixSignatures_.find(id);
    if (found == prefixSignatures_.end()) return nullptr;
    const PrefixSignature& sig = found->second;
    PrefixEntry& p = prefixes_[id];
    p.layer.lastUsed = frame;
    const std::size_t n = sig.hashes.size();
    std::size_t length = 0;
    if (p.lastOwn == sig.own && p.lastHashes.size() == n) {
        std::size_t changed = 0;
        while (changed < n && p.lastHashes[changed] == sig.hashes[changed])
            ++changed;
        // A frame in which nothing changed (a tween between steps) keeps the prefix it had.
        length = changed == n ? std::min(p.length, n) : changed;
    }
    // Stored only after the comparison above, and before the early returns below, so the next
    // frame compares with this one.
    p.lastOwn = sig.own;
    p.lastHashes = sig.hashes;
    p.length = length;
    int graphics = sig.ownGraphics;
    Rect bounds = sig.ownBounds;
    bool any = sig.ownGraphics > 0;
    Hasher hs;
    hs.Add(sig.own);
    hs.Add(length);
    for (std::size_t i = 0; i < length; ++i) {
        hs.Add(sig.hashes[i]);
        if (sig.graphics[i] == 0) continue;
        graphics += sig.graphics[i];
        const Rect& r = sig.bounds[i];
        if (!any) {
            bounds = r;
            any = true;
            continue;
        }
        const float x0 = std::min(bounds.x, r.x), y0 = std::min(bounds.y, r.y);
        const float x1 = std::max(bounds.xMax(), r.xMax()), y1 = std::max(bounds.yMax(), r.yMax());
        bounds = {x0, y0, x1 - x0, y1 - y0};
    }
    Layer& e = p.layer;
    // Clearing the hash makes the count start again once the prefix is large enough. Two children
    // of 4 graphics reach the minimum of 8; two of 2 do not.
    if (length == 0 || graphics < kMinCachedGraphics) {
        e.hash = 0;
        e.stable = 0;
        return nullptr;
    }
    if (e.hash != hs.h) {
        e.hash = hs.h;
        e.stable = 0;
        return nullptr;
    }
    if (++e.stable < kStableFrames) return nullptr;
    outBounds = bounds;
    outLength = length;
    return &e;
}

void LayerCache::Evict(std::uint64_t frame) {
    if (frame % 30 != 0) return;
    for (auto it = layers_.begin(); it != layers_.end();) {
        // The subtraction is unsigned, so frame must not run behind lastUsed. A layer last used in
        // frame 100 survives the check at 210 (110 idle) and goes at 240 (140 idle).
        if (frame - it->second.lastUsed > kLayerIdleFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = layers_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = prefixes_.begin(); it != prefixes_.end();) {
        if (frame - it->second.layer.lastUsed > kLayerIdleFrames) {
            if (it->second.layer.texture) SDL_DestroyTexture(it->second.layer.texture);
            it = prefixes_.erase(it);
        } else {
            ++it;
        }
    }
}

// Must run while the SDL renderer that made the textures still exists, since destroying that
// renderer frees them too. The emptied maps make a second call, such as the destructor's,
// harmless.
void LayerCache::Clear() {
    for (auto& entry : layers_)
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    layers_.clear();
    for (auto& entry : prefixes_)
        if (entry.second.layer.texture) SDL_DestroyTexture(entry.second.layer.texture);
    prefixes_.clear();
}
