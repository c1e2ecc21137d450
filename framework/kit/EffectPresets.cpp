/*
 * Builds effect preset records and turns lists of them into live effect clips. openAirDust and
 * rollingFog fill Dust and Fog records with fixed look values around the caller's numbers.
 * SceneEffects::add makes one clip per preset according to which variant alternative it holds,
 * copies the fields into it, adds it to the container, builds its image and keeps it in the list
 * of its kind. dispose() destructs every kept clip, takes it off its parent and empties the three
 * lists.
 */
#include "framework/kit/EffectPresets.h"

#include "framework/effects/CLightEffect.h"
#include "framework/effects/CRollingFogEffect.h"
#include "framework/effects/CSceneDustEffect.h"
#include "platform/flash/display/DisplayObjectContainer.h"

namespace kit {

Dust openAirDust(double maxMotes, double exponent, double maxZDepth, double windX) {
    // Fields not named here, such as gravity, colour and warm-up updates, keep the defaults of
    // Dust.
    return Dust{.spawnChance = 10,
                .maxMotes = maxMotes,
                .additive = true,
                .alpha = 0.3,
                .exponent = exponent,
                .maxZDepth = maxZDepth,
                .windX = windX,
                .turbulenceScale = 8,
                .turbulenceSpeed = 0.01,
                .map = "Cdust_map_title"};
}

Fog rollingFog(double x, double y, double width, double height, double speed, double alpha) {
    // Pulsing is off, but its speed and curve values are still filled for the effect's fields.
    return Fog{.x = x,
               .y = y,
               .width = width,
               .height = height,
               .speed = speed,
               .alpha = alpha,
               .additive = true,
               .image1 = "CRollingFogImg1",
               .image2 = "CRollingFogImg2",
               .pulsates = false,
               .pulsateSpeed = 20,
               .pulsateAddToCurve = 4,
               .pulsateDivideCurveBy = 10};
}

void SceneEffects::add(flash::display::DisplayObjectContainer& container, const std::vector<Effect>& presets) {
    for (const Effect& preset : presets) {
        // A preset that is none of Dust, Light or Fog adds nothing.
        if (const Dust* d = std::get_if<Dust>(&preset)) {
            auto dust = flash::display::create<CSceneDustEffect>();
            dust->__spawn_chance = d->spawnChance;
            dust->__MaxDustMotes = d->maxMotes;
            dust->__additiveBlend = d->additive;
            dust->__alpha = d->alpha;
            dust->__Exponent = d->exponent;
            dust->__MaxZDepth = d->maxZDepth;
            dust->__WindXAmt = d->windX;
            dust->__TurbulenceScale = d->turbulenceScale;
            dust->__TurbulenceSpeed = d->turbulenceSpeed;
            dust->__GravityAmt = d->gravity;
            // Without a colour, the effect keeps its own.
            if (d->colour) dust->setColorRGB(d->colour->red, d->colour->green, d->colour->blue);
            container.addChild(dust);
            // The image is built after the clip joins the container, from the named map symbol.
            dust->dynamicallyCreateImage(d->map);
            // Runs the effect warmUpdates times before the first frame; 0 or a negative count runs
            // none.
            for (int i = 0; i < d->warmUpdates; ++i) dust->update();
            m_dust.push_back(dust);
        } else if (const Light* l = std::get_if<Light>(&preset)) {
            auto light = flash::display::create<CLightEffect>();
            light->set_x(l->x);
            light->set_y(l->y);
            light->__speed = l->speed;
            light->__addToCurve = l->addToCurve;
            light->__divideCurveBy = l->divideCurveBy;
            light->__flicker = l->flicker;
            light->__alpha = l->alpha;
            light->__additiveBlend = l->additive;
            light->__light_image = l->image;
            container.addChild(light);
            light->dynamicallyCreateImage();
            // Width and height are optional and set only after the image exists; when absent, the
            // image's own size stays.
            if (l->width) light->set_width(*l->width);
            if (l->height) light->set_height(*l->height);
            m_lights.push_back(light);
        } else if (const Fog* f = std::get_if<Fog>(&preset)) {
            auto fog = flash::display::create<CRollingFogEffect>();
            fog->set_x(f->x);
            fog->set_y(f->y);
            fog->__image1 = f->image1;
            fog->__image2 = f->image2;
            fog->__speed = f->speed;
            fog->__alpha = f->alpha;
            fog->__additiveBlend = f->additive;
            fog->__pulsates = f->pulsates;
            fog->__pulsate_speed = f->pulsateSpeed;
            fog->__pulsate_addToCurve = f->pulsateAddToCurve;
            fog->__pulsate_divideCurveBy = f->pulsateDivideCurveBy;
            container.addChild(fog);
            fog->dynamicallyCreateImage();
            // Sized once its images exist: an empty clip has no size to scale.
            if (f->width > 0) fog->set_width(f->width);
            if (f->height > 0) fog->set_height(f->height);
            m_fogs.push_back(fog);
        }
    }
}

void SceneEffects::dispose() {
    const auto end = [](auto& effects) {
        for (const auto& e : effects) {
            // Destructed before it leaves its parent; the same order for every kind.
            e->destructor();
            if (auto* parent = e->parent()) parent->removeChild(e);
        }
        // Dropping the references empties the list, so a second dispose() finds nothing to do.
        effects.clear();
    };
    end(m_dust);
    end(m_lights);
    end(m_fogs);
}

} // namespace kit
