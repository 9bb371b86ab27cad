#pragma once
// The composed avatar: wraps one instance of the view "Prefabs/Dress/BodyItem" and draws part ids, layer
// colours and the bubble's position into it. The view has one node per category, named by the
// category's path ("1_body" ... "16_background"); each node holds "Image" (a single-picture part) and
// "panel" (the layer images of a layered part: layer k is the panel's k-th child). The Dialog node
// "15_dialog" shows the bubble picture itself and holds "InputField", the bubble's text.
//
// Three draw forms: the live form (the dress panel; new layers take random colours while isRandom or
// isVideoRandom is set), the unlock form (the same with stored colours restored) and the saved-record
// form (DressUpAll; colours from the record's text map). A part id the catalogue does not have leaves
// its category empty (logged); a picture the loader does not find is not drawn (its layer stays, so layer
// indices keep matching colour indices). The view may be destroyed before this object: every call then does
// nothing. Main thread only.
#include "dress/AvatarDressData.h"
#include "dress/BigEquipType.h"
#include "platform/core/Math.h"
#include "platform/scene/Object.h"

#include <map>
#include <memory>
#include <string>

class DressUpJsonObject;
class GameObject;
class Image;
class InputField;
class Template;

class BodyItem {
public:
    // `view` is an instance of the avatar view; its category nodes are put into drawing order at once.
    explicit BodyItem(GameObject* view);

    Handle<GameObject> transform;
    std::shared_ptr<const Template> bodyImage;
    Handle<InputField> inputText;
    // The next part drawn gets random colours; every live or saved-record draw clears it.
    bool isRandom = false;
    // A random outfit is being drawn.
    bool isVideoRandom = false;
    // The layer colours of the saved record last drawn, as text.
    AvatarDressData::ColorMap DressColorDataDic;

    void SortBody();
    // Live form, for each category of the map in order.
    void UpdateBodyData(const std::map<BigEquipType, int>& DressBodyDataDic);
    void UpdateBodyDataForDress(BigEquipType bidID, int dressID);
    void UpdateBodyDataForUnlock(BigEquipType bidID, int dressID);
    // Draws a saved record: its colours, parts (none when it has no parts map), bubble position and text.
    void DressUpAll(const AvatarDressData& NewAvatarDressData);
    void UpdateBodyDataForEdit(const std::map<BigEquipType, int>& DressBodyDataDic);
    void UpdateBodyDataForEdit(BigEquipType bidID, int dressID);
    // Recolours layer `index` of a worn part (its main picture when it has no layers), when the part
    // takes colours; an index beyond its layers does nothing.
    void UpdateColor(Color color, int dressID, int index);
    void UpdateBodyColor(Color color);
    void UpdateBodyPos(const std::map<BigEquipType, AvatarVec2>& bodyPos);
    // The bubble's position when a Dialog part is worn (the only position saved); else empty.
    std::map<BigEquipType, AvatarVec2> GetBodyPos() const;
    // Gives the bubble the scale just given to the whole avatar, so a mirrored avatar reads normally.
    void FilpCallBack(Vector2 vec2);

    // The bubble's text ("" without a view).
    std::string DialogText() const;
    // For the copies shown in gallery tiles and windows: the bubble's text field and anything dragging
    // the bubble take no input.
    void SetInert();

private:
    enum class Form { Live, Unlock, Edit };
    void Draw(BigEquipType bidID, int dressID, Form form);
    void CreateDressChild(GameObject& container, const DressUpJsonObject& data);
    void CreateDressChildForEdit(GameObject& container, const DressUpJsonObject& data);
    // Adds layer k of the part to the container, with its sprite and size, and returns its image.
    Image* AddLayer(GameObject& container, const DressUpJsonObject& data, std::size_t k);
    void RandomColorForImage(Image& image, BigEquipType bigID, int index);
    void ChooseBodyColor(int dressID);
    void ChooseBodyColorForEdit(int dressID);
    GameObject* Node(BigEquipType bidID) const;
};
