/*
 * Builds the works gallery from the save folder and keeps it in step with it. Inited loads the
 * tile template, wires the buttons, builds the tiles through InitItem and then subscribes to
 * UpdateWorksAllItem. InitItem takes the sorted list from ListWorks, has ReadWork load each record
 * and hands it to a WorksItem. An update drops all tiles and runs the same path again, so no tile
 * state outlives a rebuild.
 */
#include "works/WorksPanel.h"

#include "dress/AvatarDressData.h"
#include "dress/AvatarDressDataSerializer.h"
#include "dress/ConstClass.h"
#include "dress/WorksData.h"
#include "frame/AssetPath.h"
#include "frame/EventCenter.h"
#include "frame/EventType.h"
#include "frame/LoaderManager.h"
#include "frame/LocalDataManager.h"
#include "frame/PanelController.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/SaveStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "works/WorksItem.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace {
constexpr std::string_view kPrefix = "AvatarData_";
constexpr const char* kRecordKey = "AvatarDressData";

// The number of a canonical work file name ("AvatarData_12" with the save extension), or -1.
int WorkNumber(std::string_view name) {
    const std::string_view ext = SaveStore::Extension();
    if (name.size() <= kPrefix.size() + ext.size() || name.substr(0, kPrefix.size()) != kPrefix ||
        name.substr(name.size() - ext.size()) != ext)
        return -1;
    // What is left between prefix and extension must be plain digits. A leading zero is refused,
    // so "07" cannot show up as a second work 7, while "0" alone passes. Nine digits at most keeps
    // the value, up to 999999999, inside a 32-bit int.
    const std::string_view digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - ext.size());
    if (digits.empty() || digits.size() > 9 || (digits.size() > 1 && digits[0] == '0')) return -1;
    int n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // Parsing stops at the first non-digit, so "12x" yields 12 with end short of the text's end
    // and is refused here.
    if (ec != std::errc() || end != digits.data() + digits.size()) return -1;
    return n;
}
} // namespace

WorksPanel::WorksPanel() = default;
// Copies the base part only: the tiles are held by unique_ptr and cannot be copied, and a copy
// gets its own handles and tiles when Inited runs on it.
WorksPanel::WorksPanel(const WorksPanel& o) : PanelBase(o) {}
WorksPanel::~WorksPanel() = default;

void WorksPanel::OnInit() {
    isLoading = false;
    cacheType = CacheType::RealTime;
    panelOrder = PanelOrder::CanvasWindows;
    PanelPath = AssetPath::WorksPanel;
}

void WorksPanel::Inited() {
    PanelBase::Inited();
    auto& loader = LoaderManager::Instance().loader;
    worksItem =
        loader ? loader->LoadPrefab(AssetPath::WorksItem) : Resources::LoadTemplate(AssetPath::WorksItem);
    closeBtn = Handle<Button>(Find<Button>("Panel/closeBtn"));
    ItemPanel = Handle<ScrollRect>(Find<ScrollRect>("Panel/ItemScroll"));
    if (Button* b = closeBtn.Get()) b->onClick.AddListener(this, [this] { CloseCallBack(); });
    // Every work as a character card into one folder.
    if (Button* b = Find<Button>("Panel/exportBtn"))
        b->onClick.AddListener(this, [] { PanelController::Instance().Open("CardExportPanel"); });
    InitItem();
    EventCenter::AddListener(EventType::UpdateWorksAllItem, this, &WorksPanel::UpdateAllItem);
}

void WorksPanel::OnDestroy() {
    // Must name the same event, object and method as the AddListener in Inited, or the
    // subscription is not matched.
    EventCenter::RemoveListener(EventType::UpdateWorksAllItem, this, &WorksPanel::UpdateAllItem);
}

std::vector<WorksPanel::WorkFile> WorksPanel::ListWorks() {
    std::vector<WorkFile> works;
    for (const std::string& name :
         LocalDataManager::Instance().Store().GetFiles(ConstClass::MyAvatarDressData)) {
        const int n = WorkNumber(name);
        if (n < 0) {
            Log::Warning("works: " + std::string(ConstClass::MyAvatarDressData) + "/" + name +
                         " is not a work; left aside");
            continue;
        }
        works.push_back({n, WorksData::WorkPath(n)});
    }
    std::sort(works.begin(), works.end(),
              [](const WorkFile& a, const WorkFile& b) { return a.number > b.number; });
    return works;
}

std::shared_ptr<AvatarDressData> WorksPanel::ReadWork(const WorkFile& work) {
    // The serializer has to be registered before LoadInto can use it; this runs for every record,
    // so ReadWork needs no earlier setup by its caller.
    AvatarDressDataSerializer::Register();
    auto record = std::make_shared<AvatarDressData>();
    bool read = false;
    try {
        read = LocalDataManager::Instance().Store().LoadInto<AvatarDressData>(
            kRecordKey, LocalDataManager::fomatUrl(work.file), *record);
    } catch (const std::exception& e) {
        // An exception is only logged here; read stays false, so the failure leaves through the
        // same nullptr return as an ordinary failed load.
        Log::Error("works: " + work.file + ": " + e.what());
    }
    if (!read) {
        Log::Error("works: " + work.file + " cannot be read; it is left aside and its number is not reused");
        return nullptr;
    }
    if (record->roleID != work.number) {
        Log::Warning("works: " + work.file + " says it is work " + std::to_string(record->roleID) +
                     "; it is treated as work " + std::to_string(work.number));
        // Changes the record in memory only. If AvatarData_12 holds roleID 5, the tile gets 12 and
        // the file keeps 5 until something saves it.
        record->roleID = work.number;
    }
    return record;
}

void WorksPanel::InitItem() {
    ScrollRect* scroll = ItemPanel.Get();
    GameObject* content = scroll && scroll->content ? scroll->content->gameObject() : nullptr;
    if (!content || !worksItem) {
        Log::Error("WorksPanel: the template has no tile list or no tile");
        return;
    }
    std::error_code ec;
    // The error code overload reports failure through ec instead of throwing, so a folder that
    // cannot be created does not stop the panel from opening.
    std::filesystem::create_directories(
        LocalDataManager::Instance().Store().BaseFolder() / ConstClass::MyAvatarDressData, ec);
    // Tiles are named by their place ("WorksItem_0" is the newest), so scripts and tests can reach them.
    auto tile = [&] {
        GameObject* view = ::Instantiate(*worksItem, content);
        // The name takes the count before the new item is pushed, so the first tile gets 0.
        if (view) view->name = "WorksItem_" + std::to_string(items.size());
        return view;
    };
    for (const WorkFile& work : ListWorks()) {
        std::shared_ptr<AvatarDressData> record = ReadWork(work);
        // Skipped before tile() runs, so an unreadable work leaves neither an empty view nor a gap
        // in the numbering: with works 9, 8 and 7 and 8 unreadable, 7 becomes WorksItem_1 and the
        // New Archive tile WorksItem_2.
        if (!record) continue;
        items.push_back(std::make_unique<WorksItem>(tile(), std::move(record)));
    }
    items.push_back(std::make_unique<WorksItem>(tile(), nullptr));
}

void WorksPanel::UpdateAllItem() {
    ScrollRect* scroll = ItemPanel.Get();
    if (scroll && scroll->content) scroll->content->gameObject()->DetachAndDestroyChildren();
    // InitItem only appends, so without this the old items would stay and the new names would not
    // start at 0.
    items.clear();
    InitItem();
}

void WorksPanel::CloseCallBack() {
    PanelController::Instance().Close("WorksPanel");
}
