#include "tools/demo-data/DemoAreas.h"
#include "tools/demo-data/GroundsLocations.h"

namespace demodata {

AreaData groundsArea() {
    AreaData a;
    a.name = "grounds";
    a.texts = {{"yard4", "The can will not fit under the bare tap. It needs a hose."}};
    addGarden(a);
    addGreenhouse(a);
    addBeehives(a);
    addTreehouse(a);
    addYard(a);
    addShedLock(a);
    addWoodland(a);
    addMoorside(a);
    // Last: stand-ins only for what no location defined.
    addShedLockNeighbours(a);
    return a;
}

} // namespace demodata
