/*
 * Computes a graphic's drawn colour and keeps its list of quads, filled once per numbered pass
 * into reused storage.
 */
#include "platform/ui/Graphic.h"

#include <cmath>

Color Graphic::DrawColor() const {
    auto mul = [](std::uint8_t a, std::uint8_t b) {
        // Adding 127 rounds to nearest, and 255 leaves the other factor unchanged: (200 * 255 +
        // 127) / 255 = 200.
        return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b + 127) / 255);
    };
    Color c{mul(color.r, tintColor.r), mul(color.g, tintColor.g), mul(color.b, tintColor.b),
            mul(color.a, tintColor.a)};
    if (tintAlpha < 1) c.a = Color::ToByte(c.af() * (tintAlpha < 0 ? 0 : tintAlpha));
    return c;
}

void Graphic::CrossFadeColor(Color target, float, bool, bool useAlpha) {
    tintColor = useAlpha ? target : Color{target.r, target.g, target.b, tintColor.a};
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) {
    tintAlpha = alpha;
}

void Graphic::FillDrawList(DrawList& out, TextRaster*) const {
    out.Clear();
}

const DrawList& Graphic::DrawListFor(std::uint64_t pass, TextRaster* raster) const {
    // A new slot holds pass 0, so 0 can't mean "already filled" and refills on each call.
    if (pass == 0 || drawn_.pass != pass) {
        FillDrawList(drawn_.list, raster);
        drawn_.pass = pass;
    }
    return drawn_.list;
}

DrawQuad& DrawList::Add() {
    // Growing may move the quads, so don't use a reference from an earlier Add after this call.
    if (count == quads.size()) quads.emplace_back();
    DrawQuad& q = quads[count++];
    // A reused quad still holds its old values, so a field added to DrawQuad needs a reset here
    // too.
    q.source = DrawQuad::Source::Solid;
    q.texture.reset();
    q.run.text.clear();
    q.run.pixelSize = q.run.wrapWidth = 0;
    q.run.align = TextRun::LineAlign::Left;
    q.run.style = 0;
    q.texels = q.local = q.picture = q.pictureTexels = Rect{};
    q.color = Color::White();
    q.material.reset();
    q.part = false;
    q.fan.clear();
    q.fanTexels.clear();
    return q;
}
