#include "engine/draw/effect_view.h"

#include "engine/base/log.h"
#include "engine/data/assets.h"
#include "engine/draw/screen.h"
#include "engine/draw/world/effect_document.h"

namespace engine {

EffectView::EffectView(std::string_view name, TimeBase base) : Drawable(DrawLayer::Effects), base(base) {
    Restart(name);
}

bool EffectView::Exists(std::string_view name) {
    return EffectDocument::Find(name) != nullptr;
}

std::vector<std::string> EffectView::Names() {
    std::vector<std::string> names = Assets::List("Graphics/Effects");
    for (std::string& name : names)
        name.erase(0, name.rfind('/') + 1);
    return names;
}

void EffectView::Restart(std::string_view name) {
    if (!name.empty() && !(document = EffectDocument::Find(name)))
        Log::Fault(fmt::format("The effect {} is missing", name));
    start = Time::Now(base);
    seed = CosmeticRandom().Next();
    wake.Clear();
}

float EffectView::Duration() const {
    return document ? document->Loaded().duration : 0;
}

bool EffectView::Loops() const {
    return document && document->Loaded().loops;
}

void EffectView::OnEnable() {
    Drawable::OnEnable();
    Restart();
}

float EffectView::Reach() const {
    return 240;
}

unsigned EffectView::Layers() const {
    const unsigned layers = document ? document->Loaded().layers : 0;
    const unsigned usual = Bit(DrawLayer::Effects);
    return layers & usual ? (layers & ~usual) | Bit(layer) : layers;
}

void EffectView::Paint(const Canvas& canvas) {
    const float age = static_cast<float>(Time::Now(base) - start) * speed;
    // What the document puts among the effects goes to the view's own layer.
    const auto isNow = [&](DrawLayer wanted) {
        return (wanted == DrawLayer::Effects ? layer : wanted) == canvas.layer;
    };
    const Affine& place = Owner().WorldTransform();
    const float scale = place.xAxis.Length();
    const EffectCanvas turned{canvas.local, Fraction(1, scale)};
    const EffectCanvas upright{canvas.world.Within(Affine::From(place.origin, 0, Vec2{scale, -scale} / PixelsPerUnit)),
                               turned.unscale};

    if (const auto& trail = document->trail; trail && isNow(DrawLayer::Effects))
        wake.Paint(canvas.world, Position(), trail->seconds, trail->width / PixelsPerUnit,
                   {.color = trail->color, .additive = trail->additive});
    for (std::uint64_t own = seed; const EffectEmitter& emitter : document->emitters)
        if (own += 0x2545f4914f6cdd1d; isNow(emitter.layer))
            emitter.Paint(emitter.upright ? upright : turned, age, own);
    for (const EffectSprite& sprite : document->sprites)
        if (isNow(sprite.layer))
            sprite.Paint(sprite.upright ? upright : turned, age);
}

} // namespace engine
