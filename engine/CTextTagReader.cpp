/*
 * Builds a text table from XML. loadXMLFile and loadXMLText parse with whitespace-only text kept,
 * and processRoot hands the root element to processXML. processXML appends one CTextTag per child
 * element, while m_index maps the lower-cased element name to that entry's position. getText looks
 * the lower-cased tag up in the index.
 */
#include "engine/CTextTagReader.h"

#include "engine/XmlFile.h"
#include "platform/flash/utils/Trace.h"

#include <pugixml.hpp>

namespace {

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

} // namespace

CORECODE_METHODS(CTextTagReader, corecode::CObject)

std::string CTextTagReader::getText(std::string_view tag) const {
    const auto it = m_index.find(lowerAscii(tag));
    return it == m_index.end() ? std::string() : m_llTags[it->second].m_szName;
}

void CTextTagReader::processXML(const pugi::xml_node& element) {
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        const pugi::xml_node first = child.first_child();
        std::string text;
        // Only a text or CDATA node that comes first counts. An empty element, or one whose first
        // child is an element, gets an empty text and a trace line.
        if (first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata) {
            text = first.value();
        } else {
            flash::utils::trace(std::string("CTextTagReader: tag ") + child.name() + " has no text");
        }
        // The size is read before the append, so it equals the new entry's position; try_emplace
        // leaves a key already present untouched.
        m_index.try_emplace(lowerAscii(child.name()), m_llTags.size());
        m_llTags.emplace_back(std::move(text), child.name());
    }
}

void CTextTagReader::loadXMLFile(const std::string& path) {
    pugi::xml_document doc;
    // Blank-only texts are kept: white space inside an element is part of its text.
    if (corecode::loadXmlFile(path, doc, "CTextTagReader", {}, pugi::parse_default | pugi::parse_ws_pcdata))
        processRoot(doc, path);
}

void CTextTagReader::loadXMLText(std::string_view xml, const std::string& sourceName) {
    pugi::xml_document doc;
    if (corecode::parseXmlText(xml, sourceName, doc, "CTextTagReader", {}, pugi::parse_default | pugi::parse_ws_pcdata))
        processRoot(doc, sourceName);
}

void CTextTagReader::processRoot(const pugi::xml_document& doc, const std::string& sourceName) {
    const pugi::xml_node root = doc.document_element();
    // A document with no element at all, for example one holding only a comment, adds nothing.
    if (!root) {
        flash::utils::trace("CTextTagReader: " + sourceName + " has no root element");
        return;
    }
    processXML(root);
}
