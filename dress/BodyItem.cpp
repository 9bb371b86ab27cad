/*
 * Turns part ids into pictures on the avatar view. The live, unlock and saved-record entry points
 * all end in Draw, which empties the category's node, looks the part up in DressData and rebuilds
 * its layers, its main picture or both. Colours come from two stores: the live and unlock forms
 * use the shared map in DressData, which random colours are also written to, while a saved record
 * brings its own text map, copied into DressColorDataDic before its parts are drawn. The view is
 * reached through handles and looked up again on each call, so no node pointer is kept between
 * calls.
 */
#include "dress/BodyItem.h"

#include "dress/DressData.h"
#include "frame/GameLanuch.h"
#include "frame/LoaderManager.h"
#include "frame/Utility.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"

namespace {
constexpr const char* kDialogPath = "15_dialog";
constexpr float kBackgroundSide = 1080;

// Map keys can come from a saved record, so the number is checked before it is used: 0 (Anim) and
// 17 are refused, 1 and 16 pass.
bool IsCategory(BigEquipType t) {
    const int v = static_cast<int>(t);
    return v >= kFirstBigEquipType && v <= kLastBigEquipType;
}

// Without a launcher in the scene the switch counts as off.
bool UnlockAll() {
    GameLanuch* launcher = GameLanuch::_instance.Get();
    return launcher && launcher->isUnlock;
}

Image* ImageAt(GameObject* node, const char* path) {
    GameObject* child = node ? node->Find(path) : nullptr;
    return child ? child->GetComponent<Image>() : nullptr;
}

// Looks up category, then layer, with find, so asking for a colour never adds an entry as
// operator[] would. The pointer leads into the map itself: use it before that entry is erased or
// the map is replaced.
template <class M> const typename M::mapped_type::mapped_type* LayerOf(const M& map, BigEquipType t, int k) {
    auto c = map.find(t);
    if (c == map.end()) return nullptr;
    auto l = c->second.find(k);
    return l == c->second.end() ? nullptr : &l->second;
}
} // namespace

BodyItem::BodyItem(GameObject* view) : transform(view) {
    if (auto& loader = LoaderManager::Instance().loader)
        bodyImage = loader->LoadPrefab("Prefabs/Dress/BodyImage");
    // Reached both when no loader is installed and when the loader returns nothing. If this fails
    // too, bodyImage stays null and AddLayer builds plain images.
    if (!bodyImage) bodyImage = Resources::LoadTemplate("Prefabs/Dress/BodyImage");
    if (GameObject* field = view ? view->Find(std::string(kDialogPath) + "/InputField") : nullptr)
        inputText = field->GetComponent<InputField>();
    SortBody();
}

// Null when the view is gone, when the category has no path row or when the view lacks that child,
// so callers test one pointer for all three.
GameObject* BodyItem::Node(BigEquipType bidID) const {
    GameObject* root = transform.Get();
    if (!root) return nullptr;
    const FilePathJsonObject* row = DressData::Instance().GetFilePathType(static_cast<int>(bidID));
    return row ? root->Find(row->path) : nullptr;
}

// Moving each node to the end in turn leaves the children in list order: the first category listed
// ends up as the first child, behind all the others. A category without a node is passed over and
// the rest keep their order.
void BodyItem::SortBody() {
    for (BigEquipType t : DressData::Instance().SortingDressItem())
        if (GameObject* node = Node(t)) node->SetAsLastSibling();
}

void BodyItem::UpdateBodyData(const std::map<BigEquipType, int>& DressBodyDataDic) {
    for (const auto& entry : DressBodyDataDic)
        UpdateBodyDataForDress(entry.first, entry.second);
}

void BodyItem::UpdateBodyDataForDress(BigEquipType bidID, int dressID) {
    Draw(bidID, dressID, Form::Live);
}

void BodyItem::UpdateBodyDataForUnlock(BigEquipType bidID, int dressID) {
    Draw(bidID, dressID, Form::Unlock);
}

// The colours must be copied before the parts are drawn, because the saved-record draw reads them
// from DressColorDataDic. The text is set without notifying, so loading a record does not look
// like the user typing.
void BodyItem::DressUpAll(const AvatarDressData& NewAvatarDressData) {
    DressColorDataDic = NewAvatarDressData.ColorDataDic;
    if (NewAvatarDressData.BodyDataDic) UpdateBodyDataForEdit(*NewAvatarDressData.BodyDataDic);
    UpdateBodyPos(NewAvatarDressData.BodyVecDic);
    if (InputField* field = inputText.Get()) field->SetTextWithoutNotify(NewAvatarDressData.Text);
}

void BodyItem::UpdateBodyDataForEdit(const std::map<BigEquipType, int>& DressBodyDataDic) {
    for (const auto& entry : DressBodyDataDic)
        UpdateBodyDataForEdit(entry.first, entry.second);
}

void BodyItem::UpdateBodyDataForEdit(BigEquipType bidID, int dressID) {
    Draw(bidID, dressID, Form::Edit);
}

// Clears the category first and then fills it, so nothing of the previous part survives an early
// return below that point. An unlock draw leaves isRandom as it was.
void BodyItem::Draw(BigEquipType bidID, int dressID, Form form) {
    const bool clearsRandom = form != Form::Unlock;
    // The flag is cleared by a destructor because Draw has many returns and the layers still need
    // to read it while they are made. Error returns use up the flag as well.
    struct ClearRandom {
        BodyItem& self;
        bool on;
        ~ClearRandom() {
            if (on) self.isRandom = false;
        }
    } clear{*this, clearsRandom};

    if (!IsCategory(bidID)) {
        Log::Error("BodyItem: no category " + std::to_string(static_cast<int>(bidID)));
        return;
    }
    GameObject* node = Node(bidID);
    if (!node) {
        Log::Error("BodyItem: the view has no node for category " + EnumName(bidID));
        return;
    }
    GameObject* mainObject = node->Find("Image");
    Image* main = mainObject ? mainObject->GetComponent<Image>() : nullptr;
    GameObject* container = node->Find("panel");
    // Held until the draw ends: the group frees a picture nobody holds, and redrawing the same part
    // would decode it again.
    const std::shared_ptr<Sprite> previous = main ? main->sprite : nullptr;
    // White removes the tint of the previous part; a part with no stored colour would otherwise
    // keep it.
    if (main) {
        main->sprite = nullptr;
        main->color = Color::White();
    }
    // The old layers have to leave the panel now, not at the end of the frame: UpdateColor finds
    // layer k as child k, so the new layers must start at index 0.
    if (container) container->DetachAndDestroyChildren();

    DressData& dd = DressData::Instance();
    // An id of -1 means nothing is worn. An unknown id is turned into -1 here, which also makes
    // the lookup below valid to dereference.
    if (dressID != -1 && !dd.HasDress(dressID)) {
        Log::Error("BodyItem: the catalogue has no part " + std::to_string(dressID) + "; " + EnumName(bidID) +
                   " stays empty");
        dressID = -1;
    }
    if (dressID == -1) {
        // Only the category node is switched off. The "Image" child keeps its own active flag from
        // the last draw and is hidden through its parent.
        node->SetActive(false);
        return;
    }
    const DressUpJsonObject& row = *dd.GetDressForID(dressID);
    node->SetActive(true);
    // The main picture stays off until one has actually been loaded further down.
    if (mainObject) mainObject->SetActive(false);

    // Having layers does not rule out a main picture: a layered row whose model is Normal goes on
    // to the main picture below, so 220402 shows "220402" as well as its two layers.
    if (row.groupID) {
        if (bidID == BigEquipType::Dialog) {
            if (Image* bubble = node->GetComponent<Image>()) {
                bubble->sprite = EaseUse::LoadSprite(std::to_string(dressID) + "a");
                // Without its picture an image would draw a plain rectangle over the whole avatar.
                bubble->SetEnabled(bubble->sprite != nullptr);
                bubble->SetNativeSize();
            }
        }
        if (container) {
            if (form == Form::Edit)
                CreateDressChildForEdit(*container, row);
            else
                CreateDressChild(*container, row);
        }
    } else if (form != Form::Unlock) {
        // A part with neither layers nor a normal picture leaves its node on but empty, unlike -1,
        // which turns the node off.
        if (row.isPictureName != DressModel::Normal) return;
        if ((isRandom || isVideoRandom) && main) RandomColorForImage(*main, bidID, 0);
    }
    // The size is taken from the sprite, so the sprite has to be set first.
    if (row.isPictureName == DressModel::Normal && main) {
        main->sprite = EaseUse::LoadSprite(std::to_string(dressID));
        mainObject->SetActive(main->sprite != nullptr);
        main->SetNativeSize();
    }
    // Stored colours are applied last so that they win over the white reset and over a random
    // colour. The live form has no such step and keeps what it has.
    if (form == Form::Edit)
        ChooseBodyColorForEdit(dressID);
    else if (form == Form::Unlock)
        ChooseBodyColor(dressID);
}

// Layer k must exist in data.groupID, which both callers ensure by looping over its size. Layers
// must be added in rising k to an empty panel for child index and layer number to agree.
Image* BodyItem::AddLayer(GameObject& container, const DressUpJsonObject& data, std::size_t k) {
    GameObject* layer = nullptr;
    if (bodyImage) layer = Instantiate(bodyImage, &container);
    Image* image = layer ? layer->GetComponent<Image>() : nullptr;
    // A template instance without an Image is detached before its replacement is made, or it would
    // take up a child index and shift the colours of later layers.
    if (!image) {
        // Without the layer template the part still draws, on a plain image that takes no taps.
        if (layer) layer->DetachAndDestroy();
        layer = container.CreateChild("BodyImage");
        image = layer->AddComponent<Image>();
        image->raycastTarget = false;
    }
    image->sprite = EaseUse::LoadSprite((*data.groupID)[k]);
    // A missing picture keeps its layer (indices stay those of the colours) but draws nothing.
    image->SetEnabled(image->sprite != nullptr);
    // The first background layer is stretched to 1080 x 1080 whatever its picture measures, so a
    // 270 x 270 picture still fills the avatar. Later background layers keep their own size.
    if (k == 0 && data.typeID == BigEquipType::Background)
        layer->transform().SetSize({kBackgroundSide, kBackgroundSide});
    else
        image->SetNativeSize();
    return image;
}

void BodyItem::CreateDressChild(GameObject& container, const DressUpJsonObject& data) {
    DressData& dd = DressData::Instance();
    const bool unlockAll = UnlockAll();
    for (std::size_t k = 0; k < data.groupID->size(); ++k) {
        Image* image = AddLayer(container, data, k);
        const int index = static_cast<int>(k);
        // Stored colours belong to the category and layer number, not to the part. A new part
        // therefore takes over the colours of the one before it, and a layer with no stored colour
        // falls through to the random choice or keeps the template's colour.
        const Color* stored = unlockAll ? LayerOf(dd.DressColorDataDic, data.typeID, index) : nullptr;
        if (stored)
            image->color = *stored;
        else if (isRandom || isVideoRandom)
            RandomColorForImage(*image, data.typeID, index);
    }
}

// Reads only the record's own colours, never the shared map, so showing someone's saved avatar is
// not affected by the outfit being edited. A layer the record does not mention keeps the
// template's colour.
void BodyItem::CreateDressChildForEdit(GameObject& container, const DressUpJsonObject& data) {
    for (std::size_t k = 0; k < data.groupID->size(); ++k) {
        Image* image = AddLayer(container, data, k);
        if (const std::string* text = LayerOf(DressColorDataDic, data.typeID, static_cast<int>(k)))
            image->color = Utility::HexToColor(*text);
    }
}

// Splits the "randomcolor" parameter at each '#' and picks one piece. "FF0000#00FF00" gives two
// choices; "#FF0000" also gives two, the first being empty, which means a clear colour. With no
// row there is one empty piece, so the result is clear.
void BodyItem::RandomColorForImage(Image& image, BigEquipType bigID, int index) {
    DressData& dd = DressData::Instance();
    const GlobalJsonObject* row = dd.GetGlobalData("randomcolor");
    std::vector<std::string> pieces{""};
    if (row) {
        pieces.clear();
        std::size_t start = 0;
        for (;;) {
            const std::size_t at = row->param.find('#', start);
            // After the last '#', at is npos and the length is far too large; substr cuts it to
            // the end of the text.
            pieces.push_back(row->param.substr(start, at - start));
            if (at == std::string::npos) break;
            start = at + 1;
        }
    }
    const std::string& piece =
        pieces[static_cast<std::size_t>(dd.RandomRange(static_cast<int>(pieces.size())))];
    const Color color = piece.empty() ? Color::Clear() : Utility::HexToColor(piece);
    // Stored as well as shown, so that a later unlock draw can bring the same colour back.
    dd.DressColorDataDic[bigID][index] = color;
    image.color = color;
}

// Handles single pictures only, since layers get their colours as they are created. The main
// picture is always layer 0 in the colour map.
void BodyItem::ChooseBodyColor(int dressID) {
    DressData& dd = DressData::Instance();
    const DressUpJsonObject* row = dd.GetDressForID(dressID);
    if (!row || row->colorType == 0 || row->groupID || row->isPictureName != DressModel::Normal) return;
    const Color* stored = LayerOf(dd.DressColorDataDic, row->typeID, 0);
    Image* main = ImageAt(Node(row->typeID), "Image");
    if (stored && main) main->color = *stored;
}

void BodyItem::ChooseBodyColorForEdit(int dressID) {
    const DressUpJsonObject* row = DressData::Instance().GetDressForID(dressID);
    if (!row || row->groupID || row->isPictureName != DressModel::Normal) return;
    // Body is recoloured from a record even with colour type 0; other categories need a non-zero
    // type.
    if (row->typeID != BigEquipType::Body && row->colorType == 0) return;
    const std::string* text = LayerOf(DressColorDataDic, row->typeID, 0);
    Image* main = ImageAt(Node(row->typeID), "Image");
    if (text && main) main->color = Utility::HexToColor(*text);
}

// Changes the picture on the view only. The colour maps are not written, so a caller that wants
// the colour to last must store it itself.
void BodyItem::UpdateColor(Color color, int dressID, int index) {
    DressData& dd = DressData::Instance();
    if (!dd.HasDress(dressID)) return;
    const DressUpJsonObject& row = *dd.GetDressForID(dressID);
    if (row.colorType == 0 && row.typeID != BigEquipType::Body) return;
    GameObject* node = Node(row.typeID);
    if (!node) return;
    Image* target = nullptr;
    if (row.groupID) {
        GameObject* container = node->Find("panel");
        // The range is checked against the layers really present, so an index of 2 on a two-layer
        // part is ignored.
        if (container && index >= 0 && index < container->ChildCount())
            target = container->GetChild(index)->GetComponent<Image>();
    } else {
        target = ImageAt(node, "Image");
    }
    if (target) target->color = color;
}

// Goes straight to the body's main picture, without a catalogue lookup or a check of the part's
// colour type.
void BodyItem::UpdateBodyColor(Color color) {
    if (Image* body = ImageAt(transform.Get(), "1_body/Image")) body->color = color;
}

void BodyItem::UpdateBodyPos(const std::map<BigEquipType, AvatarVec2>& bodyPos) {
    for (const auto& entry : bodyPos) {
        if (!IsCategory(entry.first)) continue;
        if (GameObject* node = Node(entry.first))
            node->transform().SetLocalPosition({entry.second.x, entry.second.y});
    }
}

// What is worn is read from DressData, not from the view, so the bubble must be entered in
// DressBodyDataDic for its position to be returned.
std::map<BigEquipType, AvatarVec2> BodyItem::GetBodyPos() const {
    std::map<BigEquipType, AvatarVec2> out;
    DressData& dd = DressData::Instance();
    if (!dd.DressBodyDataDic) return out;
    for (const auto& entry : *dd.DressBodyDataDic) {
        const FilePathJsonObject* path = dd.GetFilePathType(static_cast<int>(entry.first));
        if (!path || path->typeID != BigEquipType::Dialog || entry.second == -1) continue;
        if (GameObject* node = Node(entry.first)) {
            const Vector2 p = node->transform().localPosition();
            out[entry.first] = AvatarVec2{p.x, p.y};
        }
    }
    return out;
}

// Scales multiply from parent to child: with the avatar at x = -1 and the bubble at x = -1, the
// text ends up at 1.
void BodyItem::FilpCallBack(Vector2 vec2) {
    if (GameObject* root = transform.Get())
        if (GameObject* dialog = root->Find(kDialogPath)) dialog->transform().localScale = vec2;
}

std::string BodyItem::DialogText() const {
    InputField* field = inputText.Get();
    return field ? field->text() : std::string();
}

void BodyItem::SetInert() {
    if (InputField* field = inputText.Get()) field->SetInteractable(false);
    GameObject* root = transform.Get();
    GameObject* dialog = root ? root->Find(kDialogPath) : nullptr;
    if (!dialog) return;
    // An existing group is reused, so calling this twice adds no second one.
    CanvasGroup* group = dialog->GetComponent<CanvasGroup>();
    if (!group) group = dialog->AddComponent<CanvasGroup>();
    group->interactable = false;
    group->blocksRaycasts = false;
}
