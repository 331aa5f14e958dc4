/*
 * Drives a five-tone editor window in tests: it opens the window as soon as it is built, finds
 * grids, the tab bar, cell editors and check boxes by object name, and reads back grid text and
 * the prompts the window raised. typeCode and choose both click the cell first, since that click
 * is what places and shows the overlay editor they then act on. choose sets the list's index and
 * emits clickedItem itself instead of clicking the popup, so no popup has to open.
 */
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabBar>
#include <QTableView>

#include "windows/editor/EditorWindowRig.h"
#include "windows/editor/ListBox.h"
#include "windows/fivetone/frm_5tone.h"
#include "windows/grid/FlexGrid.h"
#include "windows/grid/OverlayDropDown.h"
#include "windows/grid/OverlayTextBox.h"
#include "windows/shell/QtText.h"

namespace orvex::test {

// A five-tone editor on the virtual clock, with a 136-174 MHz radio on COM1.
struct FiveToneWindowRig : EditorWindowRig<frm_5tone> {
    FiveToneWindowRig() { open(); }

    FlexGrid* grid(const char* name) const { return control<FlexGrid>(name); }
    FlexGrid* standards() const { return grid("MSF_Chann"); }
    FlexGrid* encode() const { return grid("MSF_Encode"); }
    FlexGrid* decode() const { return grid("MSF_Decode"); }
    QTabBar* tabs() const { return control<QTabBar>("TabStrip1"); }
    OverlayTextBox* box(const char* name) const { return control<OverlayTextBox>(name); }
    OverlayDropDown* dropDown(const char* name) const { return control<OverlayDropDown>(name); }
    QCheckBox* check(const QString& name) const { return control<QCheckBox>(name); }

    static void click(FlexGrid* grid, int row, int col) { ClickCell(grid, row, col); }
    static void doubleClick(FlexGrid* grid, int row, int col) { DoubleClickCell(grid, row, col); }
    void showTab(int index) { tabs()->setCurrentIndex(index); }

    // Opens the code box on a cell and types `text` over what it holds.
    void typeCode(FlexGrid* grid, const char* boxName, int row, int col, const QString& text) {
        click(grid, row, col);
        OverlayTextBox* editor = box(boxName);
        // Select all, then Delete, so the typed text replaces the cell's old code instead of
        // joining it.
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, text);
    }
    // Opens the cell list on a cell and chooses the item `item` from it.
    void choose(FlexGrid* grid, const char* listName, int row, int col, const QString& item) {
        click(grid, row, col);
        OverlayDropDown* list = dropDown(listName);
        const int index = list->findText(item);
        // On failure QVERIFY2 returns from this function and prints the item; a missing item gives
        // index -1.
        QVERIFY2(index >= 0, qPrintable(item));
        list->setCurrentIndex(index);
        emit list->clickedItem();
    }

    [[nodiscard]] QString cell(FlexGrid* grid, int row, int col) const {
        return grid->textMatrix(row, col);
    }
    [[nodiscard]] QStringList rowOf(FlexGrid* grid, int row) const {
        QStringList cells;
        // Starts at column 1, so the row's heading in column 0 (its number or standard name) is
        // left out.
        for (int col = 1; col < grid->cols(); ++col)
            cells << grid->textMatrix(row, col);
        return cells;
    }
    [[nodiscard]] std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        // Keeps the messages in the order raised, so tests compare both their texts and how many
        // there were.
        for (const auto& m : prompt.messages)
            texts.push_back(m.text);
        return texts;
    }
};

}  // namespace orvex::test
