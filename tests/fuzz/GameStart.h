#pragma once

#include "app/lists/Lists.h"
#include "game/common/model/IBaseConfig.h"
#include "gui/layout/UiParser.h"
#include "net/IMsgMgr.h"

namespace qf {

/// The tables from the sample content and every handler, as the game starts them: for entries that feed handlers.
inline void startTablesAndHandlers() {
    for (IBaseConfig* table : listTables())
        table->initialize();
    for (IMsgHandler* handler : listHandlers())
        handler->initialize();
}

/// The game's window classes as well, and every handler with its views: for entries that open boxes.
inline void startGameWithViews() {
    connectViews();
    addWindowClasses(*UiParser::getInstance());
    addActionElements();
    startTablesAndHandlers();
}

} // namespace qf
