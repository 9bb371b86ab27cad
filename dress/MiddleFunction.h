#pragma once
// The row of function buttons beside the live avatar on the dress screen, a behaviour on the dress
// panel's child "MiddleFunction": the colour button ("colorBtn", with "bg", its look while the colour
// panel is open) opens and closes the colour panel; the random button ("randomBtn", with "ad", the video
// mark, and "bg/Text", the free outfits left) dresses the avatar at random while GameData::RandomNum
// lasts and asks for the rewarded video "rwd_random" to refill it to 3 once it is 0; the save button
// ("saveBtn") opens the works gallery and the photo button ("photoBtn") the save window.
//
// While the colour panel is open the other three buttons are hidden. Opening another category, removing
// the open category's part or putting on one that takes no colours (also by opening a saved work)
// closes the panel (and shows the buttons again); putting on another recolourable part starts the panel
// again on its first layer.
// Main thread only.
#include "dress/BigEquipType.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

#include <vector>

class Button;
class GameObject;
class Text;

class MiddleFunction : public Behaviour {
public:
    ZD_COMPONENT_CLONE(MiddleFunction)
    MiddleFunction() = default;
    // A copy is wired afresh when it wakes.
    MiddleFunction(const MiddleFunction& o) : Behaviour(o) {}

    Handle<GameObject> colorBg;
    Handle<GameObject> randomAD;
    Handle<Text> randomText;
    Handle<Button> colorBtn, randomBtn, saveBtn, photoBtn;
    bool isColorShow = false;
    // The categories of the global keys "randomtype" and "randommusthave", in order.
    std::vector<int> allList;
    std::vector<int> haveList;

    void Awake() override;
    // Follows changes of the worn part that come without an event (a saved work opened for editing, a
    // new work started from the gallery): the colour button is updated when the open category or its
    // part is not the one it was last shown for.
    void LateUpdate() override;
    void OnDestroy() override;

    // The colour button is shown while the open category wears a part whose colour type is 1 (never on
    // the Body tab); when it goes, an open colour panel closes.
    void UpdateColorBtn();
    // The number of free random outfits, and the video mark once there are none.
    void UpdateRandomBtn();
    void OpenColorPanel();
    void RandomCallBack();
    void SaveCallBack();
    void PhotoCallBack();
    // Stops listening to the dress events (once; later calls do nothing).
    void Delete();

    // Closes the colour panel when it is open: the other buttons come back and CloseColorPanel is sent.
    void CloseColorPanel();
    // The refill granted by the rewarded video: three free outfits, stored at once.
    void RefillRandom();

private:
    void OnDressGroup(BigEquipType bigID);
    void ShowOtherButtons(bool show);
    void FinishRandom();
    static void OpenWindow(const char* name);
    bool wired_ = false;
    // A random outfit is being drawn: the random button waits until it is done.
    bool drawingRandom_ = false;
    // The part the open colour panel was set up for.
    int colorPanelPart_ = -1;
    // The open category and its part when the colour button was last updated.
    BigEquipType shownGroup_ = BigEquipType::Anim;
    int shownPart_ = -1;
};
