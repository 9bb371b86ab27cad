/*
 * Draws a work by building its avatar view under a canvas that is kept, rendering one frame
 * off-screen and reading the pixels back. Render checks the options, lets Prepare create or resize
 * what is kept, dresses a temporary view and destroys it after the capture. The filter takes one
 * of two paths: an overlay drawn with the scene for opaque pictures, or arithmetic on the captured
 * pixels for transparent ones. Hold keeps recently used sprites alive between calls, since the
 * view that showed them is gone by the time Render returns.
 */
#include "dress/WorkPicture.h"

#include "dress/BodyItem.h"
#include "dress/DressData.h"
#include "frame/LoaderManager.h"
#include "platform/core/Material.h"
#include "platform/core/Sprite.h"
#include "platform/core/Texture2D.h"
#include "platform/render/PixelOps.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"

#include <cmath>

namespace {
constexpr const char* kViewTemplate = "Prefabs/Dress/BodyItem";

// Resources is the fallback both when no loader is set and when the loader has no such prefab.
std::shared_ptr<const Template> ViewTemplate() {
    if (ILoader* loader = LoaderManager::Instance().loader.get())
        if (auto t = loader->LoadPrefab(kViewTemplate)) return t;
    return Resources::LoadTemplate(kViewTemplate);
}

// The renderer blends straight colours into a target that starts transparent, which leaves colours
// multiplied by their coverage: divide it out.
void Unpremultiply(std::vector<std::uint8_t>& px) {
    // Adding a / 2 rounds to the nearest value: a colour of 100 at alpha 128 becomes (25500 + 64)
    // / 128 = 199. The cap at 255 catches a colour slightly above its alpha, such as 129 at 128,
    // which would give 257 and wrap in a byte. Alpha 0 is handled apart to avoid dividing by zero.
    for (std::size_t i = 0; i < px.size(); i += 4) {
        const unsigned a = px[i + 3];
        if (a == 255) continue;
        for (int c = 0; c < 3; ++c)
            px[i + c] =
                a == 0 ? 0 : static_cast<std::uint8_t>(std::min(255u, (px[i + c] * 255u + a / 2) / a));
    }
}

// The overlay drawn over what is there, keeping each pixel's alpha.
void TintAtop(std::vector<std::uint8_t>& px, const std::uint8_t tint[4]) {
    // Expects straight colours, so it has to run after Unpremultiply. A tint of 255 at alpha 51
    // moves a colour of 100 to (13005 + 20400 + 127) / 255 = 131.
    const unsigned ta = tint[3];
    if (ta == 0) return;
    for (std::size_t i = 0; i < px.size(); i += 4) {
        if (px[i + 3] == 0) continue;
        for (int c = 0; c < 3; ++c)
            px[i + c] = static_cast<std::uint8_t>((tint[c] * ta + px[i + c] * (255u - ta) + 127) / 255);
    }
}
} // namespace

WorkPicture::WorkPicture() = default;

// Runs before the members are destroyed, so the scene still exists while its canvas is torn down.
// canvas_ is null when Prepare never got as far as building it.
WorkPicture::~WorkPicture() {
    if (canvas_) canvas_->DetachAndDestroy();
    Scene::FlushDestroyed();
}

Vector4 WorkPicture::FilterVector(int filter, float strength) {
    const auto& filters = DressData::Instance().FilterVecList;
    if (filter <= 0 || static_cast<std::size_t>(filter) >= filters.size()) return {0, 0, 0, -1};
    Vector4 v = filters[static_cast<std::size_t>(filter)];
    // Replaces the list's own w: strength 0 gives -1, 1 gives -0.8 and 5 gives 0.
    v.w = strength * 0.2f - 1;
    return v;
}

std::string WorkPicture::CheckOptions(const WorkPictureOptions& o) {
    if (o.size < kMinSize || o.size > kMaxSize)
        return "the size must be from " + std::to_string(kMinSize) + " to " + std::to_string(kMaxSize) +
               " pixels";
    const std::size_t filters = DressData::Instance().FilterVecList.size();
    // The negative test comes first because the cast would turn -1 into a huge index. With an
    // empty list the bound is still 1, so filter 0 stays valid.
    if (o.filter < 0 || static_cast<std::size_t>(o.filter) >= std::max<std::size_t>(filters, 1))
        return "the filter must be from 0 to " + std::to_string(filters ? filters - 1 : 0);
    // NaN compares false with everything, so the two range tests alone would let it through.
    if (!std::isfinite(o.strength) || o.strength < 0 || o.strength > 5)
        return "the strength must be from 0 to 5";
    return {};
}

// Can be called before every picture: the renderer and the canvas are made once, and later calls
// at most resize the target. size_ changes only after success, so a failed resize is tried again
// next time.
bool WorkPicture::Prepare(int size, std::string* error) {
    if (!renderer_) {
        renderer_ = Renderer::CreateOffscreen(size, size);
        if (!renderer_) {
            if (error) *error = "no off-screen renderer could be made";
            return false;
        }
        // One frame per picture, each of another work: cached layers would only be composed and dropped.
        renderer_->SetLayerCaching(false);
    } else if (size != size_ && !renderer_->Resize(size, size)) {
        if (error) *error = "the off-screen target cannot be " + std::to_string(size) + " pixels";
        return false;
    }
    size_ = size;
    if (canvas_) return true;
    scene_ = std::make_unique<Scene>();
    canvas_ = scene_->CreateRoot("WorkPicture");
    canvas_->AddComponent<Canvas>();
    canvas_->AddComponent<CanvasScaler>()->referenceResolution = {kCanvasSize, kCanvasSize};
    holder_ = canvas_->CreateChild("Avatar");
    holder_->transform().sizeDelta = {kCanvasSize, kCanvasSize};
    // Added after the holder so that it lies over the avatar; one white pixel stretched over the
    // canvas is enough, as the material supplies the colour.
    GameObject* filter = canvas_->CreateChild("Afilter");
    filter->transform().SetStretch();
    overlay_ = filter->AddComponent<Image>();
    overlay_->raycastTarget = false;
    auto white = std::make_shared<Texture2D>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255}, "white");
    overlay_->sprite = Sprite::FromTexture(std::move(white));
    overlay_->material = Material::Hsv();
    return true;
}

void WorkPicture::Hold(const GameObject& view) {
    for (const Image* image : view.GetComponentsInChildren<Image>(true)) {
        const std::shared_ptr<Sprite>& sprite = image->sprite;
        if (!sprite || !sprite->texture) continue;
        if (auto at = heldAt_.find(sprite.get()); at != heldAt_.end()) {
            // splice moves the node without invalidating iterators, so the entry in heldAt_ stays
            // correct.
            held_.splice(held_.begin(), held_, at->second);
            continue;
        }
        held_.push_front(sprite);
        heldAt_[sprite.get()] = held_.begin();
        // Four bytes a pixel: a 1080 x 1080 texture counts 4665600 bytes, so 28 of them fit within
        // kHeldBytes.
        heldBytes_ += static_cast<std::size_t>(sprite->texture->Width()) * sprite->texture->Height() * 4;
    }
    // The newest sprite stays even if it exceeds the limit alone. The map entry is erased before
    // the list node, because the node supplies the key and may hold the last reference.
    while (heldBytes_ > kHeldBytes && held_.size() > 1) {
        const Texture2D& t = *held_.back()->texture;
        heldBytes_ -= static_cast<std::size_t>(t.Width()) * t.Height() * 4;
        heldAt_.erase(held_.back().get());
        held_.pop_back();
    }
}

std::shared_ptr<Texture2D> WorkPicture::Render(const AvatarDressData& record,
                                               const WorkPictureOptions& options, std::string* error) {
    if (const std::string why = CheckOptions(options); !why.empty()) {
        if (error) *error = why;
        return nullptr;
    }
    if (!Prepare(options.size, error)) return nullptr;

    AvatarDressData drawn = record;
    if (options.transparent && record.BodyDataDic) {
        // A copy of its own: the record's map is shared with whoever holds the record.
        drawn.BodyDataDic = std::make_shared<AvatarDressData::BodyMap>(*record.BodyDataDic);
        (*drawn.BodyDataDic)[BigEquipType::Background] = -1;
    }
    GameObject* view = Instantiate(ViewTemplate(), holder_);
    if (!view) {
        if (error) *error = std::string("the avatar view ") + kViewTemplate + " cannot be loaded";
        return nullptr;
    }
    BodyItem item(view);
    item.SetInert();
    item.DressUpAll(drawn);
    // Must happen while the view exists, as its images are where the sprites are found.
    Hold(*view);
    const float flip = options.mirror ? -1.0f : 1.0f;
    // Set for each picture, since the holder is kept and would otherwise still be mirrored from
    // the last one.
    holder_->transform().localScale = {flip, 1};
    if (options.mirror) item.FilpCallBack({flip, 1});

    const Vector4 filter = FilterVector(options.filter, options.strength);
    // The overlay covers the whole square, so on a transparent picture it would also colour pixels
    // where nothing is drawn. There the tint is applied after the capture instead.
    const bool overlayDrawn = options.filter != 0 && !options.transparent;
    overlay_->gameObject()->SetActive(overlayDrawn);
    overlay_->material->SetVector(Material::kHsvProperty, filter);

    renderer_->SetClearColor(options.transparent ? Color{0, 0, 0, 0} : kBackdrop);
    scene_->Update();
    scene_->LateUpdate();
    Layout::Resolve(*scene_, renderer_->ScreenSize(), renderer_->Measurer());
    renderer_->Draw(*scene_);
    const auto side = static_cast<float>(options.size);
    auto picture = renderer_->Capture({0, 0, side, side}, PngChannels::Rgba);
    // Done before the capture is checked, so a failed one does not leave this avatar under the
    // holder for the next picture.
    view->DetachAndDestroy();
    Scene::FlushDestroyed();
    if (!picture) {
        if (error) *error = "the picture could not be read back";
        return nullptr;
    }
    if (options.transparent) {
        auto& px = picture->MutablePixels();
        Unpremultiply(px);
        if (options.filter != 0) {
            // The overlay is plain white, so adjusting a single white pixel with the same vector
            // gives the colour and alpha for the whole tint.
            std::uint8_t tint[4] = {255, 255, 255, 255};
            PixelOps::HsvAdjust(tint, 1, filter);
            TintAtop(px, tint);
        }
    }
    return picture;
}
