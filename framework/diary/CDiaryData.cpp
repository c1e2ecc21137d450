/*
 * Holds one journal page's id, title and text as given at construction.
 */
#include "framework/diary/CDiaryData.h"

CORECODE_METHODS(CDiaryData, corecode::CObject)

CDiaryData::CDiaryData(int id, std::string title, std::string contents)
    : m_nId(id), m_szTitle(std::move(title)), m_szContents(std::move(contents)) {}
