#pragma once
// The works gallery: every saved work as a tile, newest (highest number) first, then the "New Archive"
// tile. It lists works, not files: only record files named "AvatarData_<n>" (n a plain decimal number)
// in the works folder count, ordered by n, so renaming a work (which rewrites its file) never moves it.
// A file that cannot be read is left aside and logged, the other works still show, and its number is
// never given again (the work counter also looks at the folder). Tiles are rebuilt from the folder on
// every opening and on UpdateWorksAllItem.
#include "frame/PanelBase.h"

#include <memory>
#include <string>
#include <vector>

class AvatarDressData;
class Button;
class ScrollRect;
class Template;
class WorksItem;

class WorksPanel : public PanelBase {
public:
    ZD_COMPONENT_CLONE(WorksPanel)
    WorksPanel();
    WorksPanel(const WorksPanel& o);
    ~WorksPanel() override;

    std::shared_ptr<const Template> worksItem;
    Handle<Button> closeBtn;
    Handle<ScrollRect> ItemPanel;
    std::vector<std::unique_ptr<WorksItem>> items;

    void OnInit() override;
    void Inited() override;
    void OnDestroy() override;

    void InitItem();
    void UpdateAllItem();
    void CloseCallBack();

    // One work of the folder: its number and the file it was read from.
    struct WorkFile {
        int number = 0;
        std::string file; // relative to the private data folder, without extension
    };
    // The works in the folder, highest number first. Names that only look like works ("AvatarData_07",
    // "AvatarData_x") are left out and logged.
    static std::vector<WorkFile> ListWorks();
    // The record of a work file; nullptr (logged) when it cannot be read. The record's roleID is the
    // file's number, so everything done through it acts on this file.
    static std::shared_ptr<AvatarDressData> ReadWork(const WorkFile& work);
};
