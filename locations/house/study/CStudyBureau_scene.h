#pragma once
#include "framework/kit/Location.h"

class CSimpleAnim;
class CFS_bureauPaper;
class CFS_bureauPullBook;
class CFS_bureauTableBook;
class CFS_bureauDrawer;

// The bureau close-up: the magnifying glass, the papers hiding the bureau key, the book to pull,
// the book on the desk with a journal page, and the locked drawer with the flashlight.
class CStudyBureau_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CStudyBureau_scene();
    void init() override;

    virtual void onMagClick();

    std::shared_ptr<CFS_bureauPaper> m_pLetter;
    std::shared_ptr<CSimpleAnim> m_pMagGlassArm;
    std::shared_ptr<CFS_bureauPullBook> m_pBookPull;
    std::shared_ptr<CFS_bureauTableBook> m_pBookDesk;
    std::shared_ptr<CFS_bureauDrawer> m_pDrawer;

protected:
    kit::SceneTable table() override;
};
