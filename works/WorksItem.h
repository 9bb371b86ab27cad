#pragma once
// One tile of the works gallery (a plain object, not a panel): a saved work drawn as a small avatar
// with its name, or, without a record, the "New Archive" tile that starts a fresh character. The tile
// acts only on the record it was built from (the file it was read from); its click opens that work's
// edit window, or starts the new character.
#include "dress/AvatarDressData.h"
#include "platform/scene/Object.h"

#include <memory>

class BodyItem;
class Button;
class GameObject;
class Template;
class Text;

class WorksItem : public Tracked {
public:
    // The scale of a tile's avatar.
    static constexpr float kAvatarScale = 0.35f;

    // `transform` is an instance of "Prefabs/Works/WorksItem"; `data` nullptr builds the New Archive tile.
    WorksItem(GameObject* transform, std::shared_ptr<AvatarDressData> data);
    ~WorksItem();

    Handle<GameObject> transform;
    Handle<GameObject> bodyPanel;
    Handle<Text> roleName;
    std::shared_ptr<const Template> bodyItem;
    Handle<GameObject> addBtn;
    Handle<Button> editBtn;
    std::shared_ptr<AvatarDressData> data;
    std::unique_ptr<BodyItem> body;

    void ShowWorksCallBack();
};
