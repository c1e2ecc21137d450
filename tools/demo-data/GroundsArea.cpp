#include "tools/demo-data/DemoAreas.h"
#include "tools/demo-data/GroundsLocations.h"

namespace demodata {

AreaData groundsArea() {
    AreaData a;
    a.name = "grounds";
    a.texts = {{"yard4", "The gate will not move an inch."}};
    addShedLock(a);
    // Last: stand-ins only for what no location defined.
    addShedLockNeighbours(a);
    return a;
}

} // namespace demodata
