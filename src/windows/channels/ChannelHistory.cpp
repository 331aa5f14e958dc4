/*
 * Records grid edits as undo steps holding snapshots of the cell text from before and after, and
 * for some steps the write image and channel count too. begin() captures at the outermost bracket,
 * end() captures again and pushes a step only when the two differ, and apply() brackets a batch of
 * cell writes. Undo and redo call restore(), which sets restoring_ so that brackets reached
 * meanwhile record nothing.
 */
#include "windows/channels/ChannelHistory.h"

#include <QUndoCommand>

#include "core/channels/ChannelColumns.h"
#include "windows/grid/FlexGrid.h"
#include "windows/shell/QtText.h"

namespace orvex {

namespace {

constexpr int kUndoLimit = 200;

// One change of the channels. The change has already been made when the step is pushed, so
// its first redo does nothing.
class ChannelGridStep : public QUndoCommand {
  public:
    ChannelGridStep(ChannelHistory& history, ChannelGridSnapshot before, ChannelGridSnapshot after,
                    const QString& name)
        : QUndoCommand(name),
          history_(history),
          before_(std::move(before)),
          after_(std::move(after)) {}

    void undo() override { history_.restore(before_); }
    void redo() override {
        // QUndoStack::push calls redo() at once; skipping that first call keeps the change already
        // made from being restored over itself.
        if (std::exchange(firstRedo_, false)) return;
        history_.restore(after_);
    }

  private:
    ChannelHistory& history_;
    ChannelGridSnapshot before_;
    ChannelGridSnapshot after_;
    bool firstRedo_ = true;
};

}  // namespace

// A snapshot with an image never equals one without; two without images compare only counts and
// cells.
bool ChannelGridSnapshot::sameAs(const ChannelGridSnapshot& other) const {
    if (channelCount != other.channelCount || rows != other.rows) return false;
    if (!image || !other.image) return image == other.image;
    return *image == *other.image;
}

ChannelHistory::ChannelHistory(ChannelGridHost& host) : host_(host) {
    stack_.setUndoLimit(kUndoLimit);
}

// rows[0] holds grid row 1, and each list holds columns 1 to kLastChannelColumn at indexes from 0;
// column 0 is not kept.
ChannelGridSnapshot ChannelHistory::capture(bool withImage) const {
    const FlexGrid& grid = host_.channelGrid();
    ChannelGridSnapshot snapshot;
    snapshot.rows.reserve(grid.rows() - 1);
    for (int row = 1; row < grid.rows(); ++row) {
        QStringList cells;
        cells.reserve(kLastChannelColumn);
        for (int col = 1; col <= kLastChannelColumn; ++col)
            cells << grid.textMatrix(row, col);
        snapshot.rows << cells;
    }
    if (withImage) {
        snapshot.image =
            std::make_shared<const WriteImage>(host_.sharedState().channels.writeImage);
        snapshot.channelCount = host_.sharedState().Chann_Count;
    }
    return snapshot;
}

// Only the outermost begin() captures; nested calls just count, and during restore() nothing
// counts.
void ChannelHistory::begin(const Bilingual& name, bool keepsImage) {
    if (restoring_ || depth_++ > 0) return;
    pendingName_ = name;
    before_ = capture(keepsImage);
}

void ChannelHistory::end() {
    // The after snapshot takes an image only when the before one did, so sameAs compares like with
    // like; an unchanged grid pushes nothing.
    if (restoring_ || depth_ == 0 || --depth_ > 0) return;
    ChannelGridSnapshot after = capture(before_.image != nullptr);
    if (after.sameAs(before_)) return;
    const QString name = qt(pendingName_.pick(host_.sharedState().Language_Flag));
    stack_.push(new ChannelGridStep(*this, std::move(before_), std::move(after), name));
    before_ = {};
}

// Unlike capture(), keeps column 0, so cell indexes equal grid columns.
ChannelRows ChannelHistory::channelRows() const {
    const FlexGrid& grid = host_.channelGrid();
    ChannelRows rows(static_cast<std::size_t>(grid.rows() - 1));
    for (int row = 1; row < grid.rows(); ++row) {
        ChannelRow& cells = rows[static_cast<std::size_t>(row - 1)];
        for (int col = 0; col <= kLastChannelColumn; ++col)
            cells[static_cast<std::size_t>(col)] = utf8(grid.textMatrix(row, col));
    }
    return rows;
}

void ChannelHistory::apply(const Bilingual& name, const ChannelRows& rows) {
    begin(name);
    FlexGrid& grid = host_.channelGrid();
    QList<int> changed;
    grid.beginUpdate();
    for (int row = 1; row < grid.rows() && row <= static_cast<int>(rows.size()); ++row) {
        bool rowChanged = false;
        for (int col = 1; col <= kLastChannelColumn; ++col) {
            const QString text =
                qt(rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col)]);
            if (grid.textMatrix(row, col) == text) continue;
            grid.setTextMatrix(row, col, text);
            rowChanged = true;
        }
        if (rowChanged) changed << row;
    }
    grid.endUpdate();
    for (const int row : changed)
        host_.encodeChannel(row);
    end();
}

void ChannelHistory::restore(const ChannelGridSnapshot& snapshot) {
    restoring_ = true;
    SharedState& state = host_.sharedState();
    // The count is put back first, so the grid has its rows before the cells are written.
    if (snapshot.image && state.Chann_Count != snapshot.channelCount) {
        state.Chann_Count = static_cast<std::int16_t>(snapshot.channelCount);
        host_.followChannelCount();
    }
    FlexGrid& grid = host_.channelGrid();
    QList<int> changed;
    grid.beginUpdate();
    for (int row = 1; row < grid.rows() && row <= snapshot.rows.size(); ++row) {
        const QStringList& cells = snapshot.rows[row - 1];
        bool rowChanged = false;
        for (int col = 1; col <= kLastChannelColumn; ++col) {
            if (grid.textMatrix(row, col) == cells[col - 1]) continue;
            grid.setTextMatrix(row, col, cells[col - 1]);
            rowChanged = true;
        }
        if (rowChanged) changed << row;
    }
    grid.endUpdate();
    // A kept image is reinstated whole, covering rows the loop did not touch; without one, each
    // changed row is re-encoded from its restored text.
    if (snapshot.image) {
        state.channels.writeImage = *snapshot.image;
    } else {
        for (const int row : changed)
            host_.encodeChannel(row);
    }
    restoring_ = false;
}

}  // namespace orvex
