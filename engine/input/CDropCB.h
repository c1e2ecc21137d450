#pragma once
#include "engine/reflect/CObject.h"

#include <functional>
#include <string>

// One drop callback of a hotspot: the inventory item it answers to and the function run with the
// item's name when that item is used on the hotspot.
class CDropCB : public corecode::CObject {
    CORECODE_REFLECT
public:
    using Func = std::function<void(const std::string& item)>;

    CDropCB(std::string item, Func func) : m_szItem(std::move(item)), m_cbFunc(std::move(func)) {}

    void destructor() override;

    std::string m_szItem;
    Func m_cbFunc;
};
