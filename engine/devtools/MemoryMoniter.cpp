/*
 * Shows the process memory in megabytes on a label that is checked every frame. init() makes the
 * background and label and registers update() as the per-frame callback. update() formats
 * System::totalMemory() through memoryText() and writes the label only when the text changes.
 * destructor() removes the callback and both display pieces.
 */
#include "engine/devtools/MemoryMoniter.h"

#include "engine/CFunctions.h"
#include "engine/CMainTimer.h"
#include "engine/app/TextField.h"
#include "engine/devtools/MonitorPanel.h"
#include "platform/flash/display/Shape.h"
#include "platform/flash/system/System.h"

#include <algorithm>
#include <charconv>

CORECODE_METHODS(MemoryMoniter, corecode::CObject, {"update", corecode::method(&MemoryMoniter::update)})

void MemoryMoniter::init() {
    initShape();
    initTextField();
}

std::string MemoryMoniter::memoryText(std::uint64_t bytes) {
    // 1,572,864 bytes / 1,048,576 gives 1.5; 3,145,728 bytes gives exactly 3.
    const double megabytes = static_cast<double>(bytes) / (1024.0 * 1024.0);
    // The shortest decimal text of the number, then cut (not rounded) after two decimals.
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, megabytes, std::chars_format::fixed);
    // If the conversion fails, the text becomes "0 MB".
    std::string text = ec == std::errc() ? std::string(buf, end) : std::string("0");
    const std::size_t point = text.find('.');
    // min keeps a short tail whole: "1.5" (point at 1, size 3) stays "1.5", while "12.3456"
    // becomes "12.34".
    if (point != std::string::npos) text = text.substr(0, std::min(text.size(), point + 3));
    return text + " MB";
}

void MemoryMoniter::initShape() {
    m_pShape = corecode::monitorpanel::addBackground(X, Y, WIDTH, HEIGHT);
    m_Timer = corecode::CMainTimer::addCallback("memMonitor", self<MemoryMoniter>(), &MemoryMoniter::update);
}

void MemoryMoniter::initTextField() { m_TextField = corecode::monitorpanel::addLabel(X, Y, WIDTH, HEIGHT, "0 MEM"); }

void MemoryMoniter::update() {
    // With no label there is nothing to compare against, so memory is not read.
    if (!m_TextField) return;
    // Drawn again only when the figure changed: most frames it does not.
    const std::string text = memoryText(flash::system::System::totalMemory());
    if (text != m_TextField->get_text()) m_TextField->setText(text);
}

void MemoryMoniter::destructor() {
    CFunctions::destroyMember(m_Timer);
    corecode::monitorpanel::remove(m_pShape);
    corecode::monitorpanel::remove(m_TextField);
    m_pShape = nullptr;
}
