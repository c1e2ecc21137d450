#include "swf/definitions/CSwfFontNameDef.h"

#include "platform/flash/utils/Trace.h"
#include "swf/reader/SWFData.h"

namespace swfnew::dictionaryObjects {

void CSwfFontNameDef::parse(datastream::SWFData& data) {
    storeFilePosition(data);
    m_szFontName = data.readSTRING();
    if (data.bytesAvailable() > 0) data.readSTRING(); // the copyright text, dropped (tolerated when missing)
    // Fonts are found by file name, and a space in the name has broken that lookup before.
    if (m_szFontName.find(' ', 1) != std::string::npos) {
        const std::string rule(65, '=');
        flash::utils::trace(rule);
        flash::utils::trace("CSwfFontNameDef Warning! : Please don't put spaces in font names : " + m_szFontName);
        flash::utils::trace(rule);
    }
    m_bLoaded = true;
}

} // namespace swfnew::dictionaryObjects
