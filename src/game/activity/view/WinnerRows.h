#pragma once

#include "game/activity/model/WinnerCache.h"
#include "gui/controls/List.h"
#include "gui/layout/UiParser.h"

#include <cstddef>

namespace qf {

/// Puts a winner's row, made from the layout's sample, on top of the list; the oldest row goes once the list holds
/// `maxRows`. A row whose sample the layout did not give is not made.
template <class Row>
void addWinnerRow(List& list, const Row* sample, const WinnerCache::Entry& entry, size_t maxRows) {
    if (!sample || !sample->hasLayoutSource())
        return;
    std::unique_ptr<Row> row = cloneWindow(*sample);
    if (!row)
        return;
    row->setText(entry.winner);
    // An empty reward line is still laid out under the winner's.
    if (entry.hasReward)
        row->setRewardText(entry.reward);
    // The list grows by the row as it is laid out again; the oldest row goes once it is full.
    while (static_cast<size_t>(list.getChildCount()) >= maxRows)
        list.removeChild(list.getChildByIndex(list.getChildCount() - 1));
    list.addChild(std::move(row), 0);
}

} // namespace qf
