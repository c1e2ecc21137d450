#pragma once
#include "engine/reflect/CObject.h"

#include <string>

// One page of the journal as the journal file gives it: its "id" attribute, its title (kept, not
// shown) and its text, line breaks included.
class CDiaryData : public corecode::CObject {
    CORECODE_REFLECT
public:
    CDiaryData(int id, std::string title, std::string contents);

    int m_nId = 0;
    std::string m_szTitle;
    std::string m_szContents;
};
