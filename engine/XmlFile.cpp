/*
 * Loads XML data into a pugixml document. loadXmlFile reads the text through the platform's
 * data-file reader and hands it to parseXmlText, which parses it into doc. Each failure path
 * writes one trace line that names the caller and the outcome, then returns false.
 */
#include "engine/XmlFile.h"

#include "platform/flash/system/DataFile.h"
#include "platform/flash/utils/Trace.h"

#include <optional>

namespace corecode {

bool loadXmlFile(const std::string& path, pugi::xml_document& doc, std::string_view who, std::string_view outcome,
                 unsigned options) {
    // The reader refuses folders, pipes, devices and oversized files with its own trace line.
    const std::optional<std::string> text = flash::system::DataFile::readText(path);
    if (!text) {
        flash::utils::trace(std::string(who) + ": could not read " + path + std::string(outcome));
        return false;
    }
    return parseXmlText(*text, path, doc, who, outcome, options);
}

bool parseXmlText(std::string_view xml, const std::string& name, pugi::xml_document& doc, std::string_view who,
                  std::string_view outcome, unsigned options) {
    // load_buffer copies the bytes, so xml only has to live for this call.
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size(), options);
    if (parsed) return true;
    // The offset is the byte position in the text where the parser stopped.
    flash::utils::trace(std::string(who) + ": " + name + " is not well-formed XML (" + parsed.description() +
                        " at offset " + std::to_string(parsed.offset) + ")" + std::string(outcome));
    return false;
}

} // namespace corecode
