/*
 * Fills a gallery tile in one of two forms, chosen by whether it was given a record: a small
 * dressed avatar with its name, or the "New Archive" tile. One click handler serves both and tests
 * the record again: with one it opens the edit window, without one it resets the dress data and
 * closes the gallery.
 */
#include "works/WorksItem.h"

#include "dress/BigEquipType.h"
#include "dress/BodyItem.h"
#include "dress/DressData.h"
#include "frame/AssetPath.h"
#include "frame/LoaderManager.h"
#include "frame/PanelController.h"
#include "monetisation/AdsController.h"
#include "monetisation/IAds.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
std::shared_ptr<const Template> LoadTemplate(const char* path) {
    auto& loader = LoaderManager::Instance().loader;
    return loader ? loader->LoadPrefab(path) : Resources::LoadTemplate(path);
}
} // namespace

WorksItem::WorksItem(GameObject* view, std::shared_ptr<AvatarDressData> record)
    : transform(view), data(std::move(record)) {
    if (!view) return;
    bodyItem = LoadTemplate(AssetPath::BodyItem);
    if (GameObject* mask = view->Find("BodyMask")) bodyPanel = Handle<GameObject>(mask);
    if (GameObject* text = view->Find("Text")) roleName = Handle<Text>(text->GetComponent<Text>());
    if (GameObject* add = view->Find("addBtn")) addBtn = Handle<GameObject>(add);
    if (GameObject* mb = view->Find("mb")) editBtn = Handle<Button>(mb->GetComponent<Button>());
    // Tests data, not record: the parameter was moved from above and is empty now.
    if (data) {
        if (GameObject* mask = bodyPanel.Get(); mask && bodyItem) {
            GameObject* avatar = ::Instantiate(*bodyItem, mask);
            if (avatar) {
                body = std::make_unique<BodyItem>(avatar);
                body->SetInert();
                body->DressUpAll(*data);
                avatar->transform().localScale = {kAvatarScale, kAvatarScale};
            }
        }
        if (Text* t = roleName.Get()) t->text = data->roleName;
        if (GameObject* add = addBtn.Get()) add->SetActive(false);
    } else {
        if (GameObject* add = addBtn.Get()) add->SetActive(true);
        if (Text* t = roleName.Get()) t->text = "New Archive";
    }
    if (Button* b = editBtn.Get()) b->onClick.AddListener(this, [this] { ShowWorksCallBack(); });
}

WorksItem::~WorksItem() = default;

void WorksItem::ShowWorksCallBack() {
    auto& panels = PanelController::Instance();
    if (data) {
        // Passes the shared pointer itself, so the edit window works on the same record as this
        // tile.
        panels.Open("EditWindows", {data});
        return;
    }
    AdsController::AdsInstance().PlayInsertAds([] {}, "WorksPanel", "photo1");
    DressData& dress = DressData::Instance();
    // Cleared so that the next save makes a new work instead of overwriting the one edited before.
    dress.isEdit = false;
    dress.SetInitialBodyData(false);
    if (dress.DressBodyItem && dress.DressBodyDataDic)
        dress.DressBodyItem->UpdateBodyData(*dress.DressBodyDataDic);
    const Color white{255, 255, 255, 255};
    // The stored colour and the avatar's colour are set together; changing one alone would let
    // them disagree.
    dress.DressColorDataDic[BigEquipType::Body][0] = white;
    if (dress.DressBodyItem) dress.DressBodyItem->UpdateBodyColor(white);
    dress.UpdateDressItemSelect();
    // Comes last, as closing the gallery may take this tile with it.
    panels.Close("WorksPanel");
}
