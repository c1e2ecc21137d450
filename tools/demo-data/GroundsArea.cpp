#include "tools/demo-data/DemoAreas.h"
#include "tools/demo-data/GroundsLocations.h"

namespace demodata {

AreaData groundsArea() {
    AreaData a;
    a.name = "grounds";
    a.texts = {{"yard4", "The gate will not move an inch."}};
    addGarden(a);
    addGreenhouse(a);
    return a;
}

} // namespace demodata
