#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/channels/ChannelCsv.h"
#include "windows/channels/ChannelHistory.h"

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;

namespace orvex {

// The channel grid's everyday tools, on its context menu and, while the grid has the focus,
// on the usual keys: undo and redo, cut, copy and paste as tab-separated text, inserting,
// deleting and moving channels, one value for a column of several channels, and CSV import
// and export. Every change goes through the grid's undo history. The cell editors laid over
// the grid show the same menu, and paste a block of cells into the grid rather than into
// themselves.
class ChannelGridTools : public QObject {
    Q_OBJECT

  public:
    // Captions in the language of `languageFlag`, fixed from then on.
    ChannelGridTools(ChannelGridHost& host, ChannelHistory& history, int languageFlag,
                     QObject* parent = nullptr);

    // The menu the grid shows on a right click, with each entry enabled as it applies now.
    QMenu* contextMenu(QWidget* parent);
    // The same menu over an open cell editor: its Paste is pasteOverEditor(), and a text box's
    // own Cut, Copy and Paste of its text come first.
    QMenu* editorMenu(QWidget* parent, QLineEdit* textBox);

    // From now on a right click on either cell editor shows editorMenu(), and Ctrl+V in it
    // with more than one cell on the clipboard is pasteOverEditor(); with one cell, Ctrl+V
    // stays the editor's own paste.
    void serveCellEditors(QLineEdit* textBox, QComboBox* dropDown);

    void undo();
    void redo();
    void copy();
    void cut();
    void paste();
    // Paste while a cell editor is open: the editor closes without storing its text, and the
    // clipboard goes into the grid at its cell as paste() puts it there.
    void pasteOverEditor();
    void insertChannel();
    void deleteChannels();
    void moveUp();
    void moveDown();
    void setColumn();
    void importCsv();
    void exportCsv();

    // Parts that a test replaces; by default they ask the user with the usual dialogs.
    // The CSV file to read or (save true) write; empty when the user cancels.
    std::function<QString(bool save)> askCsvFile;
    // The value for column `col` of the selected channels, offered `items` when the column
    // has a drop-down; nothing when the user cancels.
    std::function<std::optional<QString>(int col, const QStringList& items)> askColumnValue;
    // Shows what an import would do; true when the user applies it.
    std::function<bool(const ChannelImportPreview&)> confirmImport;

    // The work behind importCsv() and exportCsv() once a file is named.
    void importCsvFile(const QString& path);
    void exportCsvFile(const QString& path);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QAction* addAction(const char* name, const Bilingual& caption, const QList<QKeySequence>& keys,
                       void (ChannelGridTools::*handler)());
    // Area of the selection in grid rows and columns, limited to the channel cells.
    [[nodiscard]] CellArea selection() const;
    // The grid may change only when no transfer runs; an open cell editor is committed first.
    bool readyToChange();
    void pasteText(const std::string& text, const Bilingual& stepName);
    void reportRefused(const std::vector<RefusedCell>& refused);
    bool moveSelection(int delta);
    void addGridEntries(QMenu& menu, bool overEditor);
    void addTextEntries(QMenu& menu, QLineEdit& textBox);

    ChannelGridHost& host_;
    ChannelHistory& history_;
    int captionLanguage_;
    QList<QAction*> actions_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QLineEdit* textBox_ = nullptr;
};

}  // namespace orvex
