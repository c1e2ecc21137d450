/*
 * Builds a clickable chooser for console commands, only when the console switch in the
 * configuration is on. init puts the commander on the "console" layer with a small translucent
 * link at the stage's right edge, and keeps a dark panel that is attached only while open. The
 * link toggles the panel. The open panel shows, page by page in columns, the candidates for the
 * next word after the words chosen so far (m_aCommand), with a last "more..." slot when they do
 * not fit. Choosing a word appends it and fetches the next candidates; when there are none, the
 * panel closes and the words run as a command.
 */
#include "engine/devtools/CCommander.h"

#include "engine/CLayerManager.h"
#include "engine/app/CG.h"
#include "engine/app/Conf.h"
#include "engine/app/TextField.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/events/MouseEvent.h"
#include "platform/flash/utils/Trace.h"

namespace {

// Off when there is no configuration as well as when the flag is false.
bool consoleSwitchOn() { return CG::conf && CG::conf->CONSOLE; }

} // namespace

CCommander::~CCommander() = default;

void CCommander::init() {
    // When off nothing is built: m_commandList and the panel stay null, so toggle returns at once
    // and getPossibles is empty.
    if (!consoleSwitchOn()) return;
    m_commandList = corecode::create<CCommandList>();
    set_name("console_commander");
    // Only its link and its open panel take presses; the rest of the screen stays the game's.
    set_mouseEnabled(false);
    // Needs the commander to be owned by a shared pointer already, as the cast and later weak
    // references go through shared_from_this.
    if (CG::layers) CG::layers->addChildToLayer(std::dynamic_pointer_cast<MovieClip>(shared_from_this()), "console");
    createLink();
    createBG();
}

void CCommander::destructor() {
    // Detaches the panel, the link and the commander itself, each only if it has a parent, then
    // drops the state of any half-built command.
    if (m_mcBackground && m_mcBackground->parent()) m_mcBackground->parent()->removeChild(m_mcBackground.get());
    if (m_pLink && m_pLink->parent()) m_pLink->parent()->removeChild(m_pLink.get());
    if (parent()) parent()->removeChild(this);
    m_mcBackground = nullptr;
    m_pLink = nullptr;
    m_aCommand.clear();
    m_aPossibles.clear();
}

void CCommander::createLink() {
    m_pLink = flash::display::create<flash::display::MovieClip>();
    m_pLink->set_name("commander_link");
    m_pLink->graphics().beginFill(0xFFFFFF, 1);
    m_pLink->graphics().drawRect(0, 0, LINK_SIZE, LINK_SIZE);
    m_pLink->graphics().endFill();
    m_pLink->set_alpha(0.3);
    // Right-aligned to the stage width; when that width is not positive, a fixed width stands in.
    m_pLink->set_x((CG::stageWidth > 0 ? CG::stageWidth : 1363) - LINK_SIZE);
    addChild(m_pLink);
    const std::weak_ptr<CCommander> weak = std::dynamic_pointer_cast<CCommander>(shared_from_this());
    m_pLink->addEventListener(flash::events::MouseEvent::MOUSE_DOWN, [weak](flash::events::Event& e) {
        // Stopped here so the press goes no further up the display list.
        e.stopPropagation();
        if (const auto commander = weak.lock()) commander->toggle();
    });
}

void CCommander::createBG() {
    // Traces the device and stage sizes when the panel is built.
    flash::utils::trace("  device: " + std::to_string(CG::deviceWidth) + " :: " + std::to_string(CG::deviceHeight));
    flash::utils::trace("stage: " + std::to_string(CG::stageWidth) + " :: " + std::to_string(CG::stageHeight));
    m_mcBackground = flash::display::create<flash::display::MovieClip>();
    m_mcBackground->set_name("commander_panel");
    m_mcBackground->graphics().beginFill(0x000000, 0.8);
    m_mcBackground->graphics().drawRect(0, 0, PANEL_WIDTH, PANEL_HEIGHT);
    m_mcBackground->graphics().endFill();
    m_mcBackground->set_x(PANEL_X);
    m_mcBackground->set_y(PANEL_Y);
    // Under the chooser only while open: a closed panel must not count in the layer's hit tests.
}

// Open means attached: toggle adds and removes the panel rather than hiding it.
bool CCommander::panelOpen() const { return m_mcBackground && m_mcBackground->parent(); }

std::vector<std::string> CCommander::choicesShown() const { return m_shown; }

// Whole columns times whole rows; fractions are dropped. If the panel held 3.5 choice widths and
// 10.2 choice heights, it would give 3 × 10 = 30 slots.
int CCommander::slots() const {
    const int columns = int(PANEL_WIDTH / m_nChoiceWidth);
    const int rows = int(PANEL_HEIGHT / CHOICE_HEIGHT);
    return columns * rows;
}

void CCommander::clearChoices() {
    // The panel's only children are the choice clips, so this removes them all.
    if (m_mcBackground) m_mcBackground->removeChildren();
    m_shown.clear();
    m_nShownCount = 0;
}

// Adds an empty word at the next position, so getWordsArray filters by nothing and returns every
// candidate there: after {"gotoScene"} it gives the whole scene list.
std::vector<std::string> CCommander::getPossibles() {
    if (!m_commandList) return {};
    std::vector<std::string> words = m_aCommand;
    words.emplace_back();
    return m_commandList->getWordsArray(words, m_aCommand.size());
}

void CCommander::toggle() {
    if (!m_mcBackground) return;
    // Closing also forgets the words chosen, so the next opening starts again from the command
    // names.
    if (panelOpen()) {
        clearChoices();
        removeChild(m_mcBackground.get());
        m_aCommand.clear();
        return;
    }
    m_aCommand.clear();
    m_aPossibles = getPossibles();
    m_nChoicesIndex = 0;
    addChild(m_mcBackground);
    displayChoices();
}

// Fills column by column: slot / rows is the column and slot % rows the row, so with 10 rows slot
// 13 sits in column 1, row 3.
void CCommander::displayChoices() {
    clearChoices();
    const int rows = int(PANEL_HEIGHT / CHOICE_HEIGHT);
    const int total = int(m_aPossibles.size());
    const int remaining = total - m_nChoicesIndex;
    // The last slot becomes "more..." when the rest does not fit.
    const int fit = remaining > slots() ? slots() - 1 : remaining;
    int slot = 0;
    for (; slot < fit; ++slot) {
        const double x = (slot / rows) * m_nChoiceWidth;
        const double y = (slot % rows) * CHOICE_HEIGHT;
        addChoice(m_aPossibles[std::size_t(m_nChoicesIndex + slot)], x, y);
    }
    // Kept so that "more..." knows how far to advance.
    m_nShownCount = fit;
    // The button takes the slot right after the last choice, which is the last slot of the page.
    if (fit < remaining) addMoreBtn((slot / rows) * m_nChoiceWidth, (slot % rows) * CHOICE_HEIGHT);
}

void CCommander::addMoreBtn(double x, double y) { addChoice(MORE, x, y); }

void CCommander::addChoice(const std::string& word, double x, double y) {
    auto choice = flash::display::create<flash::display::MovieClip>();
    choice->set_name("choice_" + word);
    // A hit area the size of the slot, so a short word is as easy to press as a long one.
    choice->graphics().beginFill(0x202020, 1);
    choice->graphics().drawRect(0, 0, m_nChoiceWidth - 4, CHOICE_HEIGHT - 4);
    choice->graphics().endFill();
    choice->set_x(x + 2);
    choice->set_y(y + 2);
    auto label = flash::display::create<flash::text::TextField>();
    // The label is narrower than the slot, leaving a margin.
    label->init(0, 0, word, std::string("Arial"), 14, 0xFFFFFF, "left", false, false, int(m_nChoiceWidth - 10),
                int(CHOICE_HEIGHT - 4));
    label->set_x(4);
    // Presses pass through the label to the choice clip, whose listener handles them.
    label->set_mouseEnabled(false);
    choice->addChild(label);
    m_mcBackground->addChild(choice);
    m_shown.push_back(word);
    const std::weak_ptr<CCommander> weak = std::dynamic_pointer_cast<CCommander>(shared_from_this());
    // The word is captured by value, since the clip and its label go with the page.
    choice->addEventListener(flash::events::MouseEvent::MOUSE_DOWN, [weak, word](flash::events::Event& e) {
        e.stopPropagation();
        if (const auto commander = weak.lock()) commander->onChoose(word);
    });
}

void CCommander::onChoose(const std::string& word) {
    // Held: the choice's clip goes away with the page it is on.
    const auto keep = shared_from_this();
    if (word == MORE) {
        // Advances by the choices shown and wraps to the first page past the end. With 25
        // candidates and 9 slots the pages show 8, then 8, then the last 9 without "more...".
        m_nChoicesIndex += m_nShownCount;
        if (m_nChoicesIndex >= int(m_aPossibles.size())) m_nChoicesIndex = 0;
        displayChoices();
        return;
    }
    m_aCommand.push_back(word);
    m_aPossibles = getPossibles();
    // No candidates means the command is complete. "setVal foo" gets none for its value, so it
    // runs with the value 1.
    if (m_aPossibles.empty()) {
        evaluateCommand();
        return;
    }
    m_nChoicesIndex = 0;
    displayChoices();
}

void CCommander::evaluateCommand() {
    // A copy, because toggle clears m_aCommand.
    const std::vector<std::string> command = m_aCommand;
    // Closed first: the command may change the scene or write to the console.
    toggle();
    if (m_commandList && !command.empty()) m_commandList->executeCommand(command);
}
