#pragma once
// The renderer's cache of composed layers. Software rendering composes a subtree of many graphics that
// has not changed for a few frames into one cached layer and draws that instead (40 avatar layers
// become one copy), composing it again when anything in it changes. A node of many graphics that
// changes every frame mostly does so in one child (a tween on a button over a still screen): its own
// graphics and the children before the first child that changed form a prefix, cached as a layer of
// its own, so a background and what lies on it become one copy.
//
// Each frame the renderer first records the signature of every node worth caching (a hash of all that
// decides its pixels, see Renderer::Signature), then walks the tree and asks StableLayer / StablePrefix
// whether a node can be drawn from a layer. It composes the layer itself when the one returned has no
// picture for the current hash, and blits it. Layers are keyed by object instance id; the cache owns
// their textures (destroyed by Evict, Clear and the destructor). Main thread only.
#include "platform/core/Math.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Texture;

class LayerCache {
public:
    // FNV-1a over the bytes of what is added; signatures are made of it.
    struct Hasher {
        std::uint64_t h = 0xcbf29ce484222325ull;
        void Bytes(const void* p, std::size_t n) {
            const auto* b = static_cast<const unsigned char*>(p);
            for (std::size_t i = 0; i < n; ++i)
                h = (h ^ b[i]) * 0x100000001b3ull;
        }
        template <class T> void Add(const T& v) { Bytes(&v, sizeof v); }
        void Add(const std::string& s) {
            Add(s.size());
            Bytes(s.data(), s.size());
        }
    };

    // What decides a subtree's pixels, how many graphics it draws and where (world, y up).
    struct NodeSignature {
        std::uint64_t hash = 0;
        int graphics = 0;
        Rect bounds;
    };
    // What the node's own graphics and each child add to its signature, for nodes without a mask.
    struct PrefixSignature {
        std::uint64_t own = 0;
        int ownGraphics = 0;
        Rect ownBounds;
        std::vector<std::uint64_t> hashes;
        std::vector<int> graphics;
        std::vector<Rect> bounds;
    };
    // A composed picture. It is current when texture is set and textureHash == hash (a layer composed
    // off the screen keeps no texture).
    struct Layer {
        std::uint64_t hash = 0, textureHash = 0, lastUsed = 0;
        int stable = 0;
        SDL_Texture* texture = nullptr;
        int x = 0, y = 0, w = 0, h = 0; // screen pixels, y down
        bool opaque = false;
    };

    // Subtrees with fewer graphics are drawn as they are.
    static constexpr int kMinCachedGraphics = 8;

    LayerCache() = default;
    ~LayerCache();
    LayerCache(const LayerCache&) = delete;
    LayerCache& operator=(const LayerCache&) = delete;

    // Forgets the signatures of the frame before; the layers stay.
    void BeginSignatures();
    void SetSignature(std::uint64_t id, const NodeSignature& sig) { signatures_[id] = sig; }
    void SetPrefixSignature(std::uint64_t id, PrefixSignature&& sig) {
        prefixSignatures_[id] = std::move(sig);
    }

    // The layer of node `id` when its signature has stayed the same for a few frames (`bounds` then is
    // where it lies), else nullptr. Counts the frames; call once per node and frame.
    Layer* StableLayer(std::uint64_t id, std::uint64_t frame, Rect& bounds);
    // The same for the prefix of node `id`: `length` children after its own graphics.
    Layer* StablePrefix(std::uint64_t id, std::uint64_t frame, Rect& bounds, std::size_t& length);

    // Every 30 frames, drops the layers not used for a while.
    void Evict(std::uint64_t frame);
    void Clear();

private:
    struct PrefixEntry {
        Layer layer;
        std::uint64_t lastOwn = 0;
        std::vector<std::uint64_t> lastHashes; // the children's signatures in the previous frame
        std::size_t length = 0;                // children in the prefix
    };
    static constexpr int kStableFrames = 2;
    static constexpr std::uint64_t kLayerIdleFrames = 120;

    std::unordered_map<std::uint64_t, NodeSignature> signatures_;
    std::unordered_map<std::uint64_t, Layer> layers_;
    std::unordered_map<std::uint64_t, PrefixSignature> prefixSignatures_;
    std::unordered_map<std::uint64_t, PrefixEntry> prefixes_;
};
