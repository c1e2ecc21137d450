/*
 * Reflected hint record; its destructor empties text and picture name.
 */
#include "framework/dialogs/CHintData.h"

CORECODE_METHODS(CHintData, corecode::CObject, {"destructor", corecode::method(&CHintData::destructor)})

void CHintData::destructor() {
    m_szHintText.clear();
    m_szHintImage.clear();
}
