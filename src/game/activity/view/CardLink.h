#pragma once

#include "gui/controls/RichLabel.h"

#include <cstdint>
#include <string_view>

namespace qf {

/// Shows the card that a link names as "id,skill,skill" (the skills may be left out) in the card view.
void openLinkedCard(std::string_view target, uint32_t mode);

/// For a label's ELEMENT_CLICKED: a tapped card link opens its card; any other element does nothing.
void openCardOfLink(const RichLabelEvent& event, uint32_t mode);

} // namespace qf
