#pragma once

#include <string_view>

#include "core/shell/Bilingual.h"
#include "core/shell/SharedState.h"

namespace orvex {

class FlexGrid;

// What the channel grid's undo history and tools need of the channel editor window.
class ChannelGridHost {
  public:
    virtual ~ChannelGridHost() = default;

    virtual FlexGrid& channelGrid() = 0;
    virtual SharedState& sharedState() = 0;
    // Encodes grid row n into the write image and shows the record in Label_chann.
    virtual void encodeChannel(int n) = 0;
    // Gives the grid as many rows as the channel count, numbered.
    virtual void followChannelCount() = 0;
    // Commits the open cell editor, if any, and closes it.
    virtual void finishEditing() = 0;
    // Closes the open cell editor, if any, without storing its text, and selects its cell.
    virtual void abandonEditing() = 0;
    [[nodiscard]] virtual bool transferRunning() const = 0;
    // A warning box titled "Operate prompt" in the language of the moment.
    virtual void warnUser(const std::string& text) = 0;
};

}  // namespace orvex
