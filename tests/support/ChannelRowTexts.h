#pragma once

#include <QStringList>

#include "core/channels/ChannelColumns.h"
#include "core/channels/ChannelRecord.h"
#include "support/QtText.h"

namespace orvex::test {

// The texts of a channel row's cells, the channel number left out.
inline QStringList CellTexts(const ChannelRow& row) {
    QStringList cells;
    for (std::size_t c = 1; c < kChannelRowCells; ++c)
        cells << Q(row[c]);
    return cells;
}

// A channel row from the texts of its cells, the channel number left out.
inline ChannelRow RowOfTexts(const QStringList& cells) {
    ChannelRow row;
    for (int c = 0; c < cells.size() && c < kLastChannelColumn; ++c)
        row[static_cast<std::size_t>(c + 1)] = cells[c].toStdString();
    return row;
}

}  // namespace orvex::test
