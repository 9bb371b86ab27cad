/*
 * Turns the outcome of one import into toasts: a failure returns early, so the gallery is told to
 * rebuild only once a work has really been added.
 */
#include "app/CardDrop.h"

#include "dress/WorkCard.h"
#include "frame/EventCenter.h"
#include "frame/EventType.h"
#include "frame/GardenTools.h"

std::string OpenCardFile(const std::string& path) {
    WorkCard::Imported imported;
    std::string error;
    auto& tools = GardenTools::Instance();
    if (!WorkCard::ImportFile(path, imported, &error)) {
        const std::string text = "This picture cannot be opened: " + error + ".";
        tools.ShowToastTip(ToastType::Text, text);
        return text;
    }
    const std::string text = "Added to your works as No. " + std::to_string(imported.roleID) + ".";
    tools.ShowToastTip(ToastType::Text, text);
    if (!imported.dropped.empty())
        tools.ShowToastTip(ToastType::Text, WorkCard::DroppedSummary(imported.dropped));
    // Sent after the import, so that listeners that rebuild find the new work in place.
    EventCenter::Broadcast(EventType::UpdateWorksAllItem);
    return text;
}
