/*
 * Makes the conservatory's window picture a link to the window close-up in every state, and notes
 * the close-up as a scene target when the link is built.
 */
#include "locations/house/conservatory/CFS_consWindow.h"

#include "locations/house/HouseNames.h"

CORECODE_METHODS(CFS_consWindow, kit::FrameObject,
                 {"onWindowClicked", corecode::method(&CFS_consWindow::onWindowClicked)})

kit::State CFS_consWindow::always() {
    kit::noteSceneTarget(house::scene::Window);
    return kit::State().link("window_link", [this] { onWindowClicked(); });
}

void CFS_consWindow::onWindowClicked() { kit::gotoScene(house::scene::Window); }
