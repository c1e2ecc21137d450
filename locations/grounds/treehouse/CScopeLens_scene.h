#pragma once
#include "framework/kit/Location.h"

class CFS_scopeLens;

// The telescope's eyepiece mount, where the lens from the specimen room fits.
class CScopeLens_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CScopeLens_scene();

    std::shared_ptr<CFS_scopeLens> m_pScopeLense;

protected:
    kit::SceneTable table() override;
};
