#pragma once
#include "framework/effects/CParticleColourFade.h"
#include "framework/effects/CParticlePhysics.h"
#include "framework/effects/CParticleVariableMap.h"
#include "platform/flash/display/BlendMode.h"

#include <functional>
#include <memory>
#include <vector>

class CParticleEngine;

// One particle of an engine. It is never put on the display list: it only holds a position,
// scale, rotation and alpha, which its engine writes into its tile draw list.
class CParticle {
public:
    // Numbers per particle in the draw list: x, y, tile, scale, rotation, red, green, blue, alpha.
    static constexpr int VARIABLE_AMOUNT = 9;
    using CompletedCallback = std::function<void(CParticle&)>;

    virtual ~CParticle() = default;

    // Writes the particle's nine numbers at `start` (the list grows as needed).
    virtual void updateElementsInTileArray(std::vector<double>& data, std::size_t start) const;
    // One frame of life; past its life it calls its completed callback instead.
    virtual void update();
    virtual void init();
    virtual void setCompletedCB(CompletedCallback cb);

    std::weak_ptr<CParticleEngine> m_pParentRef;
    CompletedCallback m_CompletedCB;
    double m_nFrameLongevity = 0;
    double m_nFrameAge = 0;
    double m_nRotation = 0;
    bool m_bOrientToPath = false;
    int m_nIndex = 0;
    CParticlePhysics m_Physics;
    CParticleVariableMap m_OpacityMap;
    CParticleVariableMap m_ScaleMap;
    CParticleColourFade m_ColourFade;

    // The display properties the particle holds.
    double m_x = 0;
    double m_y = 0;
    double m_scaleX = 1;
    double m_scaleY = 1;
    double m_rotation = 0; // radians
    double m_alpha = 1;
    flash::display::BlendMode m_blendMode = flash::display::BlendMode::NORMAL;
};
