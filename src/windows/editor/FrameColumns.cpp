/*
 * Lays out two lists of frames in a scroll area, either as two top-aligned columns side by side or
 * as one column with the second list's frames below the first's. The constructor puts each list in
 * its own column. Each resize compares the area's width with twoColumnWidth, and arrange moves the
 * second list's frames only when the number of columns changes. The frame pointers are kept in
 * first_ and second_ so they can be moved between layouts later.
 */
#include "windows/editor/FrameColumns.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace orvex {

namespace {

// An empty list gives 0, so an empty column adds nothing but spacing and margins to the two-column
// width.
int WidestMinimum(const std::vector<QWidget*>& frames) {
    int widest = 0;
    for (const QWidget* frame : frames)
        widest = std::max(widest, frame->minimumSizeHint().width());
    return widest;
}

}  // namespace

FrameColumns::FrameColumns(const std::vector<QWidget*>& first, const std::vector<QWidget*>& second,
                           QWidget* parent)
    : QScrollArea(parent),
      first_(first),
      second_(second),
      firstColumn_(new QVBoxLayout),
      secondColumn_(new QVBoxLayout) {
    // The content follows the area's width, so the layouts shrink to their minimums and anything
    // narrower than that scrolls.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(this);
    row_ = new QHBoxLayout(content);
    for (QVBoxLayout* column : {firstColumn_, secondColumn_}) {
        column->setAlignment(Qt::AlignTop);
        row_->addLayout(column, 1);
    }
    for (QWidget* frame : first_)
        firstColumn_->addWidget(frame);
    for (QWidget* frame : second_)
        secondColumn_->addWidget(frame);
    setWidget(content);
}

int FrameColumns::twoColumnWidth() const {
    const QMargins margins = row_->contentsMargins();
    return WidestMinimum(first_) + WidestMinimum(second_) + row_->spacing() + margins.left() +
           margins.right() + verticalScrollBar()->sizeHint().width();
}

void FrameColumns::resizeEvent(QResizeEvent* event) {
    // Decided on the area's width with room for a scroll bar, so that a scroll bar coming or
    // going does not change the decision.
    arrange(contentsRect().width() >= twoColumnWidth() ? 2 : 1);
    QScrollArea::resizeEvent(event);
}

void FrameColumns::arrange(int columns) {
    // columns_ starts at 2, which matches the constructor's placement, so a first resize to a wide
    // area moves nothing.
    if (columns == columns_) return;
    columns_ = columns;
    QVBoxLayout* target = columns == 2 ? secondColumn_ : firstColumn_;
    // Each frame is removed from both columns because either may hold it. addWidget appends, so in
    // one column the second list keeps its order below the first list.
    for (QWidget* frame : second_) {
        firstColumn_->removeWidget(frame);
        secondColumn_->removeWidget(frame);
        target->addWidget(frame);
    }
    // An empty second column takes no share of the width.
    row_->setStretchFactor(secondColumn_, columns == 2 ? 1 : 0);
}

}  // namespace orvex
