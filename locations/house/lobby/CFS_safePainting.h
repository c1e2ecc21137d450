#pragma once
#include "framework/kit/FrameObject.h"

class CLink;
class CSafePuzzle;

// The lobby painting over the safe: 1 whole, 2 one cut, 3 two cuts (the lock shows through),
// 4 cut open, 5 the safe open with the ruby and the documents. The knife cuts it three times; the
// lock exists from state 3 on until it opens.
class CFS_safePainting : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;
    void destructor() override;

    virtual void onKnifeDrop();
    virtual void onPicClick();
    virtual void setupKnifeLink();
    virtual void onDocsClick();
    virtual void onClickRuby();

    std::shared_ptr<CLink> knife_link;
    std::shared_ptr<CSafePuzzle> safe;

protected:
    kit::States states() override;

private:
    void makeLock();
    void dropKnifeLink();
};
