#include "engine/app/Conf.h"

#include "engine/NumberText.h"

Conf::Conf(const std::string& path) {
    CONSOLE = true;
    m_pTextTag = std::make_shared<CTextTagReader>();
    m_pTextTag->loadXMLFile(path);
    m_szLanguage = m_pTextTag->getText("language");
    m_nDebugAlpha = corecode::NumberText::parseFloat(m_pTextTag->getText("alpha"));
    // Only a text that reads as the integer 0 turns the console off.
    const std::optional<int> console = corecode::NumberText::parseInt(m_pTextTag->getText("console"));
    CONSOLE = !(console && *console == 0);
    GAMESTR = m_pTextTag->getText("gamestr");
    m_overridefont = m_pTextTag->getText("overridefont");
}
