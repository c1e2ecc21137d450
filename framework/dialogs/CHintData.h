#pragma once
#include "engine/reflect/CObject.h"

#include <string>

// One hint of the walkthrough, as read from the hints file.
class CHintData : public corecode::CObject {
    CORECODE_REFLECT
public:
    CHintData(int id, std::string text, std::string image, bool available)
        : m_szHintText(std::move(text)), m_nHintId(id), m_bAvailable(available), m_szHintImage(std::move(image)) {}

    void destructor() override;

    std::string m_szHintText;
    int m_nHintId = 0;
    // Still to be shown.
    bool m_bAvailable = true;
    // Symbol name of a picture in "assets"; empty when none.
    std::string m_szHintImage;
};
