/*
 * Lays out the available entries of a lobby place in a grid of equal cells, measured from the
 * sample button. Each show refills the buttons, then arranges them and fits the panel's height.
 */
#include "game/lobby/view/PanelLobbyEntries.h"

#include <algorithm>

namespace qf {

bool PanelLobbyEntries::postAttachedFromXml() {
    m_buttons.bind(*this, "m_BtnEntry");
    // Kept before arrange can change the height, so the panel can shrink back to it later.
    m_heightOfLayout = getHeight();
    return true;
}

void PanelLobbyEntries::show(LobbyPlace place) {
    auto entries = LobbyEntries::at(place);
    std::erase_if(entries, [](const LobbyEntry* entry) { return !entry->isAvailable(); });
    m_buttons.show(entries, &ButtonLobbyEntry::setEntry);
    arrange();
}

void PanelLobbyEntries::arrange() {
    // The sample's offset is the margin around every button.
    const Vector3 margin = m_buttons.getSample().getPosition();
    const Vector3 cell = m_buttons.getSample().getSize() + margin * 2.f;
    // With a width of 500 and cells of 120, four fit on a line. The minimum of one avoids a
    // division by zero in a narrow panel.
    const int perLine = std::max(1, static_cast<int>(getWidth() / cell.x));
    const int count = static_cast<int>(m_buttons.size());
    const auto align = static_cast<ALIGN_H>(getAttributes().getInt("align"));

    for (int index = 0; index < count; ++index) {
        const int line = index / perLine;
        float x = cell.x * static_cast<float>(index % perLine);
        // Centring uses the line's own count: with six entries at four per line, the second holds
        // two and moves by (500 - 240) / 2 = 130. Right alignment mirrors the columns, so the
        // first entry stands at 380 and the next at 260.
        if (align == ALIGN_H::Center)
            x += (getWidth() - cell.x * static_cast<float>(std::min(perLine, count - line * perLine))) / 2;
        else if (align == ALIGN_H::Right)
            x = getWidth() - cell.x - x;
        m_buttons[index].setPosition(margin + Vector3{x, cell.y * static_cast<float>(line), 0});
    }
    // A place with more entries than its lines hold grows by a line, so that every entry can be reached.
    const int lines = (count + perLine - 1) / perLine;
    // Six entries make (6 + 3) / 4 = 2 lines; no entries make none, which leaves the layout's
    // height.
    const float height = std::max(m_heightOfLayout, cell.y * static_cast<float>(lines));
    if (height != getHeight())
        setSize(getWidth(), height, getSize().z);
}

} // namespace qf
