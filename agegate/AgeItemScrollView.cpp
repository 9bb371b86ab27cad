#include "agegate/AgeItemScrollView.h"

#include "agegate/AgeEvent.h"
#include "frame/EventCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
Color Mix(Color a, Color b, float t) {
    return Color::FromFloat(a.rf() + (b.rf() - a.rf()) * t, a.gf() + (b.gf() - a.gf()) * t,
                            a.bf() + (b.bf() - a.bf()) * t, a.af() + (b.af() - a.af()) * t);
}
} // namespace

void AgeItemScrollView::Start() {
    if (clickBound_) return;
    clickBound_ = true;
    if (Button* b = button.Get())
        b->onClick.AddListener(this, [this] {
            if (BaseContext* c = Context(); c && c->OnCellClicked) c->OnCellClicked(Index);
        });
}

void AgeItemScrollView::OnEnable() {
    // A recycled cell shown again takes its last place before the view moves it.
    if (View()) UpdatePosition(currentPosition);
}

void AgeItemScrollView::UpdateContent(const BaseItemData& item) {
    if (Text* t = message.Get()) t->text = std::to_string(item.ID());
    const BaseContext* c = Context();
    selected = c && c->SelectedIndex == Index;
    if (selected) EventCenter::Broadcast<bool, int>(AgeEvent::SelectAgeShi, isShiAge, item.ID());
}

void AgeItemScrollView::UpdatePosition(float position) {
    currentPosition = position;
    PlaceAlongView(position);
    const float scale = scaleCurve.keys().empty() ? 1.0f : scaleCurve.Evaluate(position);
    transform().localScale = {scale, scale};
    if (Text* t = message.Get()) {
        float k = colourCurve.keys().empty() ? 1.0f : std::clamp(colourCurve.Evaluate(position), 0.0f, 1.0f);
        // In steps of an eighth: a text is drawn again for each colour it takes, so a moving wheel keeps
        // to a few colours that stay drawn instead of a new one every frame.
        k = std::round(k * 8) / 8;
        t->color = Mix(farColor, nearColor, k);
    }
    if (selected)
        EventCenter::Broadcast<bool, bool>(AgeEvent::SelectAge, isShiAge,
                                           std::fabs(position - 0.5f) <= CentredDistance + 1e-4f);
}

void AgeItemScrollView::RemapReferences(const CloneMap& map) {
    message = map.Map(message);
    button = map.Map(button);
}
