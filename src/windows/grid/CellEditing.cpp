/*
 * Edits a FlexGrid in place: a click opens a text box or drop-down over a declared cell, and
 * leaving the cell or pressing Enter commits the editor's text through that column's commit rule.
 * A rule may store the text, warn and store, or refuse. Columns are registered by index with
 * setColumn, and a click on an undeclared column closes any editor. row_, col_ and open_ track the
 * one open editor. refusedKept_ marks a refused text box kept open; the next click puts the grid
 * back on its cell. The signals let the owning window react to clicks and commits.
 */
#include "windows/grid/CellEditing.h"

#include <QRect>
#include <QSignalBlocker>

#include "windows/grid/FlexGrid.h"
#include "windows/grid/KeyCharCode.h"
#include "windows/grid/OverlayDropDown.h"
#include "windows/grid/OverlayTextBox.h"

namespace orvex {

CellEditing::CellEditing(FlexGrid& grid, OverlayTextBox* textBox, OverlayDropDown* list, Warn warn,
                         HeadingClick headingClick, QObject* parent)
    : QObject(parent),
      grid_(grid),
      textBox_(textBox),
      list_(list),
      warn_(std::move(warn)),
      headingClick_(headingClick) {
    connect(&grid_, &FlexGrid::clicked, this, &CellEditing::clicked);
    connect(&grid_, &FlexGrid::leaveCell, this, &CellEditing::left);
    // Scrolling hides only the text box; an open drop-down stays in place.
    connect(&grid_, &FlexGrid::scrolled, this, [this] {
        if (textBox_) grid_.hideOverlay(textBox_);
    });
    const auto onEnter = [this](int charCode) {
        if (charCode == kEnterCharCode) enterPressed();
    };
    if (textBox_) {
        connect(textBox_, &OverlayTextBox::keyPressed, this, onEnter);
        textBox_->hide();
    }
    if (list_) {
        // The drop-down uses the PutBack typing mode, and both overlays report Enter through
        // onEnter.
        list_->setTyping(OverlayDropDown::Typing::PutBack);
        connect(list_, &OverlayDropDown::keyPressed, this, onEnter);
        list_->hide();
    }
}

void CellEditing::setColumn(int col, CellColumn column) {
    // A later declaration for the same column replaces the earlier one.
    columns_[col] = std::move(column);
}

const CellColumn* CellEditing::column(int col) const {
    const auto found = columns_.find(col);
    return found == columns_.end() ? nullptr : &found->second;
}

bool CellEditing::mayOpen(int row, const CellColumn& column) const {
    // Every column in filledFirst must be non-empty in this row; a cell holding only spaces counts
    // as filled. The column's editor must also exist.
    for (int needed : column.filledFirst)
        if (grid_.textMatrix(row, needed).isEmpty()) return false;
    const bool hasEditor =
        column.editor == CellColumn::Editor::TextBox ? textBox_ != nullptr : list_ != nullptr;
    return hasEditor;
}

void CellEditing::clicked() {
    // A click after a kept refusal only returns the grid to the refused cell.
    if (restoreRefusedCell()) return;
    const int row = grid_.mouseRow();
    const int col = grid_.mouseCol();
    // A click on a heading cell reopens the current cell when strayClicksOpenCurrentCell_ is set,
    // unless the current column is 0.
    if (row < 1 && col >= 1 && strayClicksOpenCurrentCell_) {
        if (grid_.col() >= 1) open(grid_.row(), grid_.col());
        return;
    }
    if (row < 1 || col < 0) return;  // the column headings and beyond the grid
    if (col == 0) {
        if (headingClick_ == HeadingClick::LeavesCell) {
            // Moving to column 0 raises leaveCell, which commits the open editor; if that commit
            // is refused and kept, the grid goes back to it.
            grid_.setCurrentCell(row, 0);
            if (restoreRefusedCell()) return;
        }
        if (headingClick_ == HeadingClick::Closes) close();
        emit cellClicked(row, col);
        return;
    }
    emit cellClicked(row, col);
    // A click that selects several cells is for the grid's tools, not for editing one.
    if (grid_.selectedArea().size() != QSize(1, 1)) {
        close();
        return;
    }
    open(row, col);
}

// The grid has already moved on when a leave is refused; the editor's cell becomes current
// again, so that what is typed next still belongs to it.
bool CellEditing::restoreRefusedCell() {
    if (!refusedKept_) return false;
    refusedKept_ = false;
    // The blocker stops the move back from raising leaveCell, which would commit the kept text a
    // second time. textBox_ is always set here, because only a text box is ever kept.
    const QSignalBlocker blocker(&grid_);
    grid_.setCurrentCell(row_, col_);
    grid_.placeOverCurrentCell(textBox_);
    textBox_->show();
    textBox_->setFocus();
    return true;
}

void CellEditing::open(int row, int col) {
    const CellColumn* found = column(col);
    if (!found || !mayOpen(row, *found)) {
        close();
        return;
    }
    row_ = row;
    col_ = col;
    // Opening another cell abandons any kept refusal.
    refusedKept_ = false;
    if (found->editor == CellColumn::Editor::TextBox) {
        openTextBox(row, col);
    } else {
        openList(row, col, *found);
    }
    open_ = true;
}

void CellEditing::openTextBox(int row, int col) {
    if (list_) grid_.hideOverlay(list_);
    grid_.placeOverCurrentCell(textBox_);
    textBox_->setText(grid_.textMatrix(row, col));
    textBox_->show();
    textBox_->setFocus();
}

void CellEditing::openList(int row, int col, const CellColumn& column) {
    if (textBox_) grid_.hideOverlay(textBox_);
    const CellList list = column.list ? column.list(row) : CellList{};
    list_->clear();
    list_->addItems(list.items);
    if (list.preselected >= 0) list_->setListIndex(list.preselected);
    // The cell's text replaces the preselected item's text; with neither set, the drop-down starts
    // empty.
    if (list.showsCellText) {
        list_->setText(grid_.textMatrix(row, col));
    } else if (list.preselected < 0) {
        list_->setText(QString());
    }
    grid_.placeOverCurrentCell(list_, false);
    list_->show();
    list_->setFocus();
}

QString CellEditing::editorText(const CellColumn& column) const {
    return column.editor == CellColumn::Editor::TextBox ? textBox_->text() : list_->text();
}

bool CellEditing::commit(CellCommitKey key) {
    // With no editor open there is nothing to refuse, so this counts as stored.
    if (!open_) return true;
    const int row = row_;
    const int col = col_;
    const CellColumn* found = column(col);
    emit aboutToCommit(row, col);
    if (textBox_) grid_.hideOverlay(textBox_);
    const QString text = editorText(*found);
    const CellCommit outcome =
        found->commit ? found->commit(row, text, key) : CellCommit::store(text);
    // Both warnAndStore and a refusal warn; a refusal leaves the cell's old text.
    if (outcome.outcome != CellCommit::Outcome::Store) warn_(outcome.title, outcome.message);
    const bool stored = outcome.outcome != CellCommit::Outcome::Refuse;
    if (stored) grid_.setTextMatrix(row, col, outcome.text);
    // The text box stays open only after a refused leave, and only if keepsRefusedEditor_ is set.
    // After Enter the editor also stays open, but the row is not marked as kept.
    const bool keep = !stored && keepsRefusedEditor_ && key == CellCommitKey::Leave &&
                      found->editor == CellColumn::Editor::TextBox;
    if (keep) {
        refusedKept_ = true;
        textBox_->show();
    } else if (key == CellCommitKey::Leave) {
        close();
    }
    // committed is emitted for refused commits too; refused follows it.
    emit committed(row, col);
    if (!stored) emit refused(row, col);
    return stored;
}

void CellEditing::close() {
    if (textBox_) {
        grid_.hideOverlay(textBox_);
        textBox_->clear();
    }
    if (list_) {
        grid_.hideOverlay(list_);
        list_->setText(QString());
    }
    open_ = false;
    refusedKept_ = false;
}

// Only an editor that is open commits; a cell left without one keeps its text.
void CellEditing::left() {
    // Reached through the grid's leaveCell.
    if (open_) commit(CellCommitKey::Leave);
}

void CellEditing::enterPressed() {
    if (!open_) return;
    const CellColumn* found = column(col_);
    // Enter does nothing for a column without enterMovesTo.
    if (!found || !found->enterMovesTo) return;
    const int row = row_;
    const int col = col_;
    if (found->editor == CellColumn::Editor::TextBox) {
        commit(CellCommitKey::Enter);
        // The box takes back the stored text, so that the leave commit raised by setCurrentCell
        // commits the stored form again rather than the typed text. A drop-down is committed only
        // by that leave.
        textBox_->setText(grid_.textMatrix(row, col));
    }
    const GridCell target = found->enterMovesTo(row);
    grid_.setCurrentCell(target.row, target.col);  // commits the open editor as it leaves
    open(target.row, target.col);
}

}  // namespace orvex
