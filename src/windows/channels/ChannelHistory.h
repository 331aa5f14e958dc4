#pragma once

#include <QList>
#include <QStringList>
#include <QUndoStack>
#include <memory>

#include "core/channels/ChannelGridEdits.h"
#include "core/channels/ChannelStores.h"
#include "windows/channels/ChannelGridHost.h"

namespace orvex {

// The channels as the grid holds them at one moment.
struct ChannelGridSnapshot {
    QList<QStringList> rows;  // grid rows 1 to the last, cells 1 to 11
    // Kept only for steps that change them themselves (a file load): a channel count set
    // elsewhere (by the optional-features editor) is not undone with a cell.
    std::shared_ptr<const WriteImage> image;
    int channelCount = 0;

    [[nodiscard]] bool sameAs(const ChannelGridSnapshot& other) const;
};

// The undo history of the channel grid. Every change of the grid's channels is one step:
// a change is bracketed by begin() and end() (brackets nest; the outermost one counts) and
// becomes a step when the channels differ afterwards. Undo and redo put the channels back
// into the grid in one batch, and then the write image follows: a step that kept the image
// restores it, any other encodes each row it changed, as the grid's focus loss does.
class ChannelHistory {
  public:
    explicit ChannelHistory(ChannelGridHost& host);

    QUndoStack& stack() { return stack_; }

    void begin(const Bilingual& name, bool keepsImage = false);
    void end();

    // Sets the grid's channels to `rows` in one batch, as one step, encoding each changed row.
    void apply(const Bilingual& name, const ChannelRows& rows);

    [[nodiscard]] ChannelRows channelRows() const;
    [[nodiscard]] ChannelGridSnapshot capture(bool withImage) const;
    void restore(const ChannelGridSnapshot& snapshot);

  private:
    ChannelGridHost& host_;
    QUndoStack stack_;
    int depth_ = 0;
    bool restoring_ = false;
    Bilingual pendingName_;
    ChannelGridSnapshot before_;
};

}  // namespace orvex
