#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

#include "core/shell/Bilingual.h"

namespace orvex {

class FlexGrid;
class OverlayDropDown;
class OverlayTextBox;

// How the text of an open cell editor reaches its cell: the cell is left (a click elsewhere,
// the arrow keys, a heading, the window's own finishing), or Enter is pressed in the text box.
enum class CellCommitKey { Leave, Enter };

// What a column's commit rule decides for the text of its editor.
struct CellCommit {
    enum class Outcome { Store, Refuse, WarnAndStore };

    Outcome outcome = Outcome::Store;
    QString text;       // stored in the cell (Store, WarnAndStore)
    Bilingual title{};  // the message shown (Refuse, WarnAndStore)
    Bilingual message{};

    static CellCommit store(const QString& text) { return {Outcome::Store, text, {}, {}}; }
    // The cell keeps its text.
    static CellCommit refuse(const Bilingual& title, const Bilingual& message) {
        return {Outcome::Refuse, {}, title, message};
    }
    static CellCommit warnAndStore(const Bilingual& title, const Bilingual& message,
                                   const QString& fallback) {
        return {Outcome::WarnAndStore, fallback, title, message};
    }
};

// The items of a column's drop-down, the item selected as it opens (-1: none), and whether
// the cell's text is shown over that selection (as the cell reads, even when it is no item).
struct CellList {
    QStringList items;
    int preselected = -1;
    bool showsCellText = true;
};

struct GridCell {
    int row = 0;
    int col = 0;
};

// One editable column of a grid.
struct CellColumn {
    enum class Editor { TextBox, List };

    Editor editor = Editor::TextBox;
    // Columns of the row that must hold text (blanks count) before this column's editor opens.
    std::vector<int> filledFirst{};
    // The drop-down's items for a row (List only).
    std::function<CellList(int row)> list{};
    // The rule for the editor's text; none stores the text as it stands. The rule may change
    // other cells of the row itself.
    std::function<CellCommit(int row, const QString& text, CellCommitKey key)> commit{};
    // Where Enter moves from a cell of this column; none: Enter does nothing. In a text box,
    // Enter first commits the text (CellCommitKey::Enter) and shows what the cell took.
    std::function<GridCell(int row)> enterMovesTo{};
};

// The cell editing of one grid, the way a view and the editors it places share the work: the
// window declares its editable columns (CellColumn) and the mechanism runs the rest with the
// window's two overlay editors, a text box and a drop-down list (either may be absent when no
// column uses it):
//
// * A click on a cell of an editable column opens the column's editor laid over the cell,
//   unless a column it needs is empty; a click elsewhere, or one that selects several
//   cells, closes the open editor (a heading: as headingClick says).
// * The open editor commits into its own cell when the grid's current cell changes (and
//   only then: a cell left without an open editor keeps its text), or with commit(); the
//   commit rule's outcome is stored, refused or warned about through `warn`.
// * Scrolling hides the text box (its text still reaches the cell when it is left).
// * close() hides the editors without committing, so that no editor's old text lands in a
//   cell later: windows call it before a tab change, Default, Clear, a read or a load.
// * The drop-down never keeps typed text (OverlayDropDown::Typing::PutBack).
//
// aboutToCommit() and committed() surround every commit, refused or not; refused() follows
// a refusal. cellClicked() tells the window of a click on a row (its heading included) that
// the editing did not take for itself, after the editor being edited was left and before
// the clicked cell's editor opens.
class CellEditing : public QObject {
    Q_OBJECT

  public:
    // What a click on a row's heading (column 0) does to the open editor.
    enum class HeadingClick {
        Ignored,     // nothing
        LeavesCell,  // the heading becomes current, so the open editor commits
        Closes       // the editor closes without committing
    };
    using Warn = std::function<void(const Bilingual& title, const Bilingual& message)>;

    CellEditing(FlexGrid& grid, OverlayTextBox* textBox, OverlayDropDown* list, Warn warn,
                HeadingClick headingClick, QObject* parent);

    void setColumn(int col, CellColumn column);
    // A text box whose text is refused as its cell is left stays open over that cell (the
    // grid's current cell has already moved on); the next click on the grid makes that cell
    // current again instead of doing anything else. Off at the start: the editor closes.
    void setKeepsRefusedEditor(bool keeps) { keepsRefusedEditor_ = keeps; }

    // A click on a column heading (row 0) or below the last row opens the editor of the
    // current cell, as a click on that cell would. Off at the start: such a click does nothing.
    void setStrayClicksOpenCurrentCell(bool opens) { strayClicksOpenCurrentCell_ = opens; }

    [[nodiscard]] bool isOpen() const { return open_; }
    // The cell of the open (or last open) editor.
    [[nodiscard]] int row() const { return row_; }
    [[nodiscard]] int col() const { return col_; }

    // Opens the editor of (row, col), or closes the open one when that cell has none.
    void open(int row, int col);
    // Commits the open editor into its cell; false when the text was refused. After a
    // Leave the editor is closed, unless it is a refused text box that is kept.
    bool commit(CellCommitKey key = CellCommitKey::Leave);
    void close();

  signals:
    void aboutToCommit(int row, int col);
    void committed(int row, int col);
    void refused(int row, int col);
    void cellClicked(int row, int col);

  private:
    void clicked();
    bool restoreRefusedCell();
    void left();
    void enterPressed();
    [[nodiscard]] const CellColumn* column(int col) const;
    [[nodiscard]] bool mayOpen(int row, const CellColumn& column) const;
    void openTextBox(int row, int col);
    void openList(int row, int col, const CellColumn& column);
    [[nodiscard]] QString editorText(const CellColumn& column) const;

    FlexGrid& grid_;
    OverlayTextBox* textBox_;
    OverlayDropDown* list_;
    Warn warn_;
    HeadingClick headingClick_;
    std::map<int, CellColumn> columns_;
    bool keepsRefusedEditor_ = false;
    bool strayClicksOpenCurrentCell_ = false;
    bool refusedKept_ = false;
    bool open_ = false;
    int row_ = 0;
    int col_ = 0;
};

}  // namespace orvex
