/*
 * Fills a tile during construction: the part's category selects the sprite folder and its id the
 * sprite name; without an image child nothing is done, and without a folder row the picture is
 * cleared.
 */
#include "dress/RewardItem.h"

#include "dress/DressData.h"
#include "dress/DressJsonObjects.h"
#include "frame/LoaderManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

#include <string>

RewardItem::RewardItem(GameObject& tile, int id, const DressUpJsonObject& row) {
    GameObject* image = tile.Find("spr");
    Image* spr = image ? image->GetComponent<Image>() : nullptr;
    if (!spr) return;
    const FilePathJsonObject* path = DressData::Instance().GetFilePathType(static_cast<int>(row.typeID));
    spr->sprite = path ? EaseUse::LoadSprite(path->path, std::to_string(id)) : nullptr;
    spr->SetNativeSize();
}
