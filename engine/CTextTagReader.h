#pragma once
#include "engine/reflect/CObject.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pugi {
class xml_node;
class xml_document;
} // namespace pugi

// One text of the table.
class CTextTag {
public:
    CTextTag(std::string name, std::string tag) : m_szName(std::move(name)), m_szTag(std::move(tag)) {}
    std::string m_szName; // the text
    std::string m_szTag;  // the element name as written
};

// A table of texts by tag, read from XML files whose root holds one element per text. Tags are
// found without regard to case; among duplicates the first in file order wins.
class CTextTagReader : public corecode::CObject {
    CORECODE_REFLECT
public:
    CTextTagReader() = default;

    // The text of the tag, or "" when there is none.
    virtual std::string getText(std::string_view tag) const;
    // Appends one text per child element of the given element.
    virtual void processXML(const pugi::xml_node& element);
    // Appends the texts of a file. A file that cannot be read or is not well-formed XML adds
    // nothing and leaves a trace line.
    virtual void loadXMLFile(const std::string& path);

    // The same for XML already in memory; the name is used in trace lines.
    void loadXMLText(std::string_view xml, const std::string& sourceName);

    const std::vector<CTextTag>& tags() const { return m_llTags; }

private:
    void processRoot(const pugi::xml_document& doc, const std::string& sourceName);

    std::vector<CTextTag> m_llTags;
    std::unordered_map<std::string, size_t> m_index; // lower-cased tag -> first entry
};
