/*
 * Hands out one process-wide holder of the translator, built at the first call.
 */
#include "base/Localization.h"

namespace qf {

Localization* Localization::getInstance() {
    static Localization instance;
    return &instance;
}

bool Localization::initialize(std::string_view path) {
    m_translator.initialize(path);
    return true;
}

} // namespace qf
