#pragma once
#include "framework/kit/Location.h"

class CFS_caseSpider;
class CFS_caseTag;

// The butterfly case close-up: a spider put in the case makes a tag swing aside from a small key.
class CCase_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CCase_scene();

    std::shared_ptr<CFS_caseSpider> spider_link;
    std::shared_ptr<CFS_caseTag> tag_link;

protected:
    kit::SceneTable table() override;
};
