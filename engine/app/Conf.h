#pragma once
#include "engine/CTextTagReader.h"
#include "engine/reflect/CObject.h"

#include <memory>
#include <string>

// The configuration, read from "external/conf/conf.xml" when constructed.
class Conf : public corecode::CObject {
public:
    static constexpr const char* PATH = "external/conf/conf.xml";

    // Reads the given file (the configuration file unless a test names another).
    explicit Conf(const std::string& path = PATH);

    bool CONSOLE = true;
    std::string m_szLanguage;
    std::shared_ptr<CTextTagReader> m_pTextTag;
    double m_nDebugAlpha = 0;
    std::string GAMESTR;
    std::string m_overridefont;
};
