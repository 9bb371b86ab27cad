/*
 * Shows one work with its dressed avatar and lets the user edit, photograph, delete or rename it.
 * Inited() loads the avatar's template and connects the buttons; OnShow() takes the record from
 * the first parameter, builds the avatar and connects the name field. The handlers all work on
 * that panel state and hand the larger jobs on: editing by an event, deletion to a hint panel, the
 * picture to a coroutine on the launcher.
 */
#include "works/EditWindows.h"

#include "dress/AvatarDressData.h"
#include "dress/BodyItem.h"
#include "dress/DressData.h"
#include "dress/WorksData.h"
#include "frame/AssetPath.h"
#include "frame/EventCenter.h"
#include "frame/EventType.h"
#include "frame/GameLanuch.h"
#include "frame/GardenTools.h"
#include "frame/LoaderManager.h"
#include "frame/PanelController.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "works/HintPanel.h"

EditWindows::EditWindows() = default;
// Only the PanelBase part is copied; Inited() and OnShow() supply the record, the handles and the
// avatar.
EditWindows::EditWindows(const EditWindows& o) : PanelBase(o) {}
EditWindows::~EditWindows() = default;

void EditWindows::OnInit() {
    isLoading = false;
    cacheType = CacheType::RealTime;
    panelOrder = PanelOrder::CanvasWindows;
    PanelPath = AssetPath::EditWindows;
}

void EditWindows::Inited() {
    PanelBase::Inited();
    auto& loader = LoaderManager::Instance().loader;
    // Falls back to reading the template directly when there is no loader. A null template only
    // leaves the avatar out, as OnShow() checks for it.
    bodyItem =
        loader ? loader->LoadPrefab(AssetPath::BodyItem) : Resources::LoadTemplate(AssetPath::BodyItem);
    if (GameObject* root = panelObject())
        if (GameObject* mask = root->Find("bg/BodyMask")) bodyPanel = Handle<GameObject>(mask);
    editBtn = Handle<Button>(Find<Button>("bg/Panel/editBtn"));
    photoBtn = Handle<Button>(Find<Button>("bg/Panel/saveBtn"));
    closeBtn = Handle<Button>(Find<Button>("bg/closeBtn"));
    delBtn = Handle<Button>(Find<Button>("bg/Panel/delBtn"));
    roleName = Handle<InputField>(Find<InputField>("bg/Panel/roleName"));
    if (Button* b = closeBtn.Get()) b->onClick.AddListener(this, [this] { CloseCallBack(); });
    if (Button* b = editBtn.Get()) b->onClick.AddListener(this, [this] { EditCallBack(); });
    if (Button* b = photoBtn.Get()) b->onClick.AddListener(this, [this] { PhotoCallBack(); });
    if (Button* b = delBtn.Get()) b->onClick.AddListener(this, [this] { DelCallBack(); });
}

void EditWindows::OnShow(const PanelParams& para) {
    try {
        // any_cast wants the exact stored type, so even a shared_ptr to a const record would
        // throw. A failed cast leaves data as it was, and the null check below decides.
        if (!para.empty()) data = std::any_cast<std::shared_ptr<AvatarDressData>>(para[0]);
    } catch (const std::bad_any_cast&) {
        Log::Error("EditWindows: opened without a work record");
    }
    if (!data) {
        Log::Error("EditWindows: no work to show");
        return;
    }
    // The check on body keeps a repeated OnShow() from putting a second avatar under the mask.
    if (GameObject* mask = bodyPanel.Get(); mask && bodyItem && !body) {
        if (GameObject* avatar = ::Instantiate(*bodyItem, mask)) {
            body = std::make_unique<BodyItem>(avatar);
            body->SetInert();
            body->DressUpAll(*data);
            avatar->transform().localScale = {kAvatarScale, kAvatarScale};
        }
    }
    if (InputField* field = roleName.Get()) {
        // Filling in the stored name must not look like an edit, so it goes in without notifying
        // listeners.
        field->SetTextWithoutNotify(data->roleName);
        field->onEndEdit.AddListener(this, [this](const std::string& name) { SavaRoleName(name); });
    }
}

void EditWindows::CloseCallBack() {
    PanelController::Instance().Close("EditWindows");
}

void EditWindows::EditCallBack() {
    if (!data) return;
    // The flag is set before the broadcast, so listeners of InitEditDress already see edit mode.
    DressData::Instance().isEdit = true;
    EventCenter::Broadcast<AvatarDressData>(EventType::InitEditDress, *data);
    PanelController::Instance().Close("EditWindows");
    PanelController::Instance().Close("WorksPanel");
}

void EditWindows::PhotoCallBack() {
    GameObject* mask = bodyPanel.Get();
    if (!mask || !GardenTools::Instance().RequestPermission()) return;
    if (GameLanuch* host = GameLanuch::_instance.Get())
        host->StartCoroutine(GardenTools::Instance().SavePicture(Handle<RectTransform>(&mask->transform()),
                                                                 ShareType::EditPanel));
    else
        Log::Error("EditWindows: no launcher to save the picture on");
}

void EditWindows::DelCallBack() {
    if (!data) return;
    // Nothing is deleted here; the hint panel receives the kind of request and the work's ID.
    PanelController::Instance().Open("HintPanel", {FunctionNmaeType::DelRole, data->roleID});
}

void EditWindows::SavaRoleName(const std::string& name) {
    if (!data) return;
    // The shared record changes first, since it is what gets saved. If saving fails, the toast
    // appears and the steps below still run.
    data->roleName = name;
    if (!WorksData::Instance().SaveAvatarDressData(data->roleID, *data))
        GardenTools::Instance().ShowToastTip(ToastType::Text, std::string("The name could not be saved"));
    // The dress screen editing this very work keeps the new name when it saves it again.
    DressData& dress = DressData::Instance();
    // Both checks are needed: if work 7 is being edited while work 3 is renamed, the name on the
    // dress screen must stay.
    if (dress.isEdit && dress.MyAvararDressData.roleID == data->roleID)
        dress.MyAvararDressData.roleName = name;
    // Sent last, so listeners that read the stored works find the new name there after a
    // successful save.
    EventCenter::Broadcast(EventType::UpdateWorksAllItem);
}
