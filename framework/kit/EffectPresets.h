#pragma once
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class CSceneDustEffect;
class CLightEffect;
class CRollingFogEffect;
namespace flash::display {
class DisplayObjectContainer;
}

// A scene's ambient effects as plain data, written with designated initialisers in the scene's
// table, e.g. kit::Light{.x = 188.05, .y = 73.05, .speed = 100, .flicker = true, ...}.
namespace kit {

// A colour as its three channels, 0-255.
struct Rgb {
    int red = 255;
    int green = 255;
    int blue = 255;
};

struct Dust {
    double spawnChance = 30;
    double maxMotes = 10;
    bool additive = true;
    double alpha = 0.5;
    double exponent = 10;
    double maxZDepth = 400;
    double windX = 0;
    double turbulenceScale = 6;
    double turbulenceSpeed = 0.005;
    // How fast the motes sink (the effect's own default: none).
    double gravity = 0;
    // The dust map "assets:" + name; none spawns motes anywhere.
    std::optional<std::string> map = std::nullopt;
    // The motes' tint (the effect's own default: white).
    std::optional<Rgb> colour = std::nullopt;
    // Updates run at once after the image is made, beyond the effect's own warm-up, so a
    // crowded swarm is already about when the scene shows.
    int warmUpdates = 0;
};

struct Light {
    double x = 0;
    double y = 0;
    double speed = 1;
    double addToCurve = 3;
    double divideCurveBy = 6;
    bool flicker = false;
    double alpha = 1;
    bool additive = true;
    std::string image = "CLightGlowImg";
    // The glow's size once its image is made; its own size when absent.
    std::optional<double> width = std::nullopt;
    std::optional<double> height = std::nullopt;
};

// A band of rolling fog, scaled to the given size once its images are made. The effect keeps
// `alpha` without reading it (each band fades its own copies).
struct Fog {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double speed = 0.8;
    double alpha = 1;
    bool additive = true;
    std::string image1 = "CRollingFogImg1";
    std::string image2 = "CRollingFogImg2";
    bool pulsates = false;
    double pulsateSpeed = 1;
    double pulsateAddToCurve = 3;
    double pulsateDivideCurveBy = 6;
};

// The grounds' open-air dust: a few faint additive motes on the title's dust map, drifting in a
// light wind; the scenes differ in how many, how they fade, how deep and how windy.
Dust openAirDust(double maxMotes, double exponent, double maxZDepth, double windX);

// The grounds' usual band: both fog images, additive, not pulsing (with the pulse tuning the
// grounds' bands carry), at its place, size, speed and alpha.
Fog rollingFog(double x, double y, double width, double height, double speed, double alpha);

using Effect = std::variant<Dust, Light, Fog>;

// The effects a scene made from its presets; dispose() ends them and takes them off the scene.
class SceneEffects {
public:
    SceneEffects() = default;
    SceneEffects(const SceneEffects&) = delete;
    SceneEffects& operator=(const SceneEffects&) = delete;
    ~SceneEffects() { dispose(); }

    // Adds each effect to the container in order.
    void add(flash::display::DisplayObjectContainer& container, const std::vector<Effect>& presets);
    void dispose();

    const std::vector<std::shared_ptr<CSceneDustEffect>>& dust() const { return m_dust; }
    const std::vector<std::shared_ptr<CLightEffect>>& lights() const { return m_lights; }
    const std::vector<std::shared_ptr<CRollingFogEffect>>& fogs() const { return m_fogs; }

private:
    std::vector<std::shared_ptr<CSceneDustEffect>> m_dust;
    std::vector<std::shared_ptr<CLightEffect>> m_lights;
    std::vector<std::shared_ptr<CRollingFogEffect>> m_fogs;
};

} // namespace kit
