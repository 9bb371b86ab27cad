#pragma once
// The app's built-in resources and picture groups, under one root folder:
//   <root>/Resources/<path>.<ext>   text, tables, UI templates ("Prefabs/X"), materials ("Mat/X")
//   <root>/item/<lower-case name>.bytes    item groups, one sprite named as the group
//   <root>/thumb/<lower-case name>.bytes   thumbnail groups, many sprites
// The root is $ZD_ASSETS_DIR, else the build's packed assets folder; tests point it elsewhere with
// SetRoot. Every failure logs a line naming the file (and the sprite or node) and returns nothing.
// Main thread only.
#include <memory>
#include <optional>
#include <string>

class GameObject;
class SpriteGroup;
class Template;
class Texture2D;
struct Material;
struct Sprite;

class Resources {
public:
    static void SetRoot(std::string dir);
    static const std::string& Root();

    // The resource file <root>/Resources/<path> with the first of ".txt", ".json", ".bytes" that exists.
    static std::optional<std::string> LoadText(const std::string& path);
    // The file LoadText reads for `path` (the first of the three that exists; the ".txt" one when none
    // does), for log lines that name it.
    static std::string TextFile(const std::string& path);

    // The UI template "Prefabs/X" (a JSON file, see docs/templates.md), parsed and checked on first use
    // and cached, failures included (a broken template is reported once, then returns nullptr).
    static std::shared_ptr<const Template> LoadTemplate(const std::string& path);

    // A picture group by key: "item/<name>" or "thumb/<name>" open <root>/<key in lower case>.bytes;
    // any other key names a thumbnail group ("DressUI" is thumb/dressui.bytes). Opened once and kept
    // until UnloadGroups(); a group that failed to open is not retried until then.
    static std::shared_ptr<SpriteGroup> LoadSpriteGroup(const std::string& key);
    // A sprite by reference: "item/<Name>" is the sprite <Name> of the item group <Name>;
    // "<Group>/<Name>" is the sprite <Name> of the thumbnail group <Group>.
    static std::shared_ptr<Sprite> LoadSprite(const std::string& reference);
    static std::shared_ptr<Sprite> LoadSprite(const std::string& group, const std::string& name);

    // A material resource "Mat/<name>": {"shader": "UI/Grey"} or {"shader": "Custom/HSVRangeShader",
    // "_HSVAAdjust": [x, y, z, w]}. Shared: every caller gets the same (mutable) material.
    static std::shared_ptr<Material> LoadMaterial(const std::string& path);

    // A PNG picture from any file (e.g. a saved work's thumbnail in the data folder). Not cached.
    static std::shared_ptr<Texture2D> LoadTexture(const std::string& filePath);

    // Forgets the opened groups, templates and materials. Sprites and textures already handed out stay
    // valid; they are freed when their last user lets go.
    static void UnloadGroups();
    static void ClearCaches();
};

// Builds the object tree of a template under `parent` (nullptr: a root object outside any scene).
// Returns nullptr, logging the file and node, when the template cannot be built.
GameObject* Instantiate(const Template& tmpl, GameObject* parent);
GameObject* Instantiate(const std::shared_ptr<const Template>& tmpl, GameObject* parent);
// The same tree, detached and owned by the caller (no lifecycle callbacks run until it joins a scene).
std::unique_ptr<GameObject> InstantiateDetached(const Template& tmpl);
