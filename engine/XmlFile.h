#pragma once
#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace corecode {

// Reads an XML data file (configuration tables, text tables) into doc. A file that cannot be read
// or is not well-formed leaves one trace line, "<who>: could not read <path><outcome>" or
// "<who>: <path> is not well-formed XML (<reason> at offset <n>)<outcome>", and false; the outcome
// tells the reader of the log what the game does instead (e.g. "; no hints").
bool loadXmlFile(const std::string& path, pugi::xml_document& doc, std::string_view who, std::string_view outcome = {},
                 unsigned options = pugi::parse_default);

// The same for XML already in memory; name stands for the file in the trace line.
bool parseXmlText(std::string_view xml, const std::string& name, pugi::xml_document& doc, std::string_view who,
                  std::string_view outcome = {}, unsigned options = pugi::parse_default);

} // namespace corecode
