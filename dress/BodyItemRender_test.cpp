// The first character drawn from the shipped catalogue and art at 1080 x 1080, as a saved record is
// drawn. The picture is written to <build>/dress/dress_first_character.png to be looked at.
#include "dress/BodyItem.h"
#include "dress/DressData.h"
#include "dress/DressModule.h"
#include "dress/DressTestSupport.h"
#include "frame/AssetBundleLoader.h"
#include "platform/core/Texture2D.h"
#include "platform/resources/PngCodec.h"
#include "platform/resources/SpriteGroup.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/testing/TestHost.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {
Color PixelAt(const Texture2D& t, int x, int y) {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(t.Width()) + static_cast<std::size_t>(x)) * 4;
    const auto& p = t.Pixels();
    return {p[i], p[i + 1], p[i + 2], p[i + 3]};
}
} // namespace

TEST(BodyItemRenderTest, TheFirstCharacterIsDrawnInEveryCategoryWithItsColours) {
    FrameSandbox box;
    const char* env = std::getenv("ZD_ASSETS_DIR");
    Resources::SetRoot(env ? env : ZD_DEFAULT_ASSETS_DIR);
    Resources::ClearCaches();
    RegisterDressModule();
    LocalDataManager::Instance().init();
    auto owned = std::make_unique<AssetBundleLoader>();
    AssetBundleLoader* loader = owned.get();
    LoaderManager::Instance().loader = std::move(owned);
    auto& dd = DressData::Instance();
    dd.Init();
    dd.SetInitialBodyData(true);
    dd.InitDressRoleColor();
    dd.GetDressBodyData();

    TestHost host(1080, 1080);
    GameObject* canvas = host.scene().CreateRoot("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>()->referenceResolution = {1080, 1080};
    GameObject* view = Instantiate(Resources::LoadTemplate("Prefabs/Dress/BodyItem"), canvas);
    ASSERT_NE(view, nullptr);
    BodyItem item(view);
    item.DressUpAll(dd.MyAvararDressData);
    host.Frame();

    for (const auto& worn : *dd.DressBodyDataDic) {
        const std::string path = dd.GetFilePathType(static_cast<int>(worn.first))->path;
        EXPECT_EQ(view->Find(path)->activeSelf(), worn.second != -1) << path;
    }
    // Beside the build's packed assets, wherever the test is started from.
    const std::filesystem::path file =
        std::filesystem::path(ZD_DEFAULT_ASSETS_DIR).parent_path() / "dress" / "dress_first_character.png";
    ASSERT_TRUE(host.Screenshot(file));
    std::ifstream in(file, std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), {});
    const auto shot = DecodePng(png.data(), png.size());
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->Width(), 1080);
    // The background fills the canvas; the face (between the eyes and the mouth) is mint.
    EXPECT_EQ(PixelAt(*shot, 4, 4).a, 255);
    EXPECT_EQ(PixelAt(*shot, 1075, 1075).a, 255);
    const Color cheek = PixelAt(*shot, 540, 510);
    EXPECT_GT(cheek.g, cheek.r) << "mint skin";
    EXPECT_GT(cheek.g, 200);

    // Drawing the same record again decodes nothing: the pictures in use are shared, the single-picture
    // body included (its image lets go of it during the draw).
    const int decodes = loader->GetAB("item/220101")->DecodeCount();
    item.DressUpAll(dd.MyAvararDressData);
    EXPECT_EQ(loader->GetAB("item/220101")->DecodeCount(), decodes);
}
