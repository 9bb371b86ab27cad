#pragma once
// A picture group file (".bytes"): a zip archive with one PNG per sprite ("<Name>.png") and
// "sprites.json" giving each sprite's untrimmed size and trim offset. Pictures are decoded on first
// request and shared: while any sprite of a name is alive, asking again returns the same sprite (and
// texture); once nothing holds it, the texture is freed and decoded again on the next request.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Sprite;
typedef struct zip zip_t;

class SpriteGroup {
public:
    // Opens a group file. Logs a line naming the file and returns nullptr when it is missing or not a
    // readable zip. A group whose "sprites.json" is missing or broken still opens (its sprites show
    // untrimmed); that too is logged.
    static std::shared_ptr<SpriteGroup> Open(const std::string& path);
    // The same from bytes in memory; `label` names the group in log lines.
    static std::shared_ptr<SpriteGroup> FromBytes(std::vector<std::uint8_t> bytes, const std::string& label);

    ~SpriteGroup();
    SpriteGroup(const SpriteGroup&) = delete;
    SpriteGroup& operator=(const SpriteGroup&) = delete;

    // The sprite `name`, or nullptr (logged, naming the group and the sprite) when the group has no
    // such picture or its PNG does not decode.
    std::shared_ptr<Sprite> GetSprite(const std::string& name);
    bool Contains(const std::string& name) const;
    // Every sprite name in the archive, sorted.
    std::vector<std::string> SpriteNames() const;
    const std::string& Label() const { return label_; }
    // How many pictures were decoded so far (each decode counts; shared hits do not).
    int DecodeCount() const { return decodes_; }

private:
    struct Trim {
        float w = 0, h = 0, x = 0, y = 0;
    };
    struct Entry {
        std::int64_t index = -1;
        std::uint64_t size = 0;
        std::optional<Trim> trim;
        std::weak_ptr<Sprite> live;
    };
    SpriteGroup() = default;
    bool Init(std::vector<std::uint8_t> bytes);
    std::optional<std::vector<std::uint8_t>> ReadEntry(std::int64_t index, std::uint64_t size,
                                                       const std::string& what);

    std::string label_;
    std::vector<std::uint8_t> bytes_;
    zip_t* zip_ = nullptr;
    std::map<std::string, Entry, std::less<>> entries_;
    int decodes_ = 0;
};
