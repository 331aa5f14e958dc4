/*
 * Shows a CSV import preview in a dialog, with two read-only tables built from one
 * ChannelImportPreview: the channels the import would set and the issues it found. The channel
 * table gets one row per imported channel, with each cell trimmed. Issues are copied, ordered by
 * severity and listed with their line, field, value and reason. Captions use captionLanguage,
 * while counts and reasons use messageLanguage. When there are no issues, the issue table is
 * hidden and its label says so.
 */
#include "windows/channels/ImportPreviewDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/channels/ChannelColumns.h"
#include "core/channels/ChannelEditingTexts.h"
#include "windows/shell/QtText.h"

namespace orvex {

namespace texts = channel_editing_texts;

namespace {

// Every table made here is display-only: no cell editing, no selection and no row numbers. Each
// column fits its contents, and the last column takes the remaining width.
QTableWidget* ReadOnlyTable(const QStringList& headers, QWidget* parent) {
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// Appends one row after the existing ones and fills it from the left. Cells beyond the list's
// length stay empty, and the table owns the items it is given.
void PutRow(QTableWidget* table, const QStringList& cells) {
    const int row = table->rowCount();
    table->insertRow(row);
    for (int col = 0; col < cells.size(); ++col)
        table->setItem(row, col, new QTableWidgetItem(cells[col]));
}

}  // namespace

ImportPreviewDialog::ImportPreviewDialog(const ChannelImportPreview& preview, int captionLanguage,
                                         int messageLanguage, QWidget* parent)
    : QDialog(parent) {
    setObjectName("Form_import_preview");
    setWindowTitle(qt(texts::kPreviewTitle.pick(captionLanguage)));

    // The channel table's headings come from the shared channel column names, so its columns line
    // up with the channel grid's.
    QStringList channelHeaders;
    for (int col = 0; col < kChannelColumns; ++col)
        channelHeaders << qt(ChannelColumnName(col, captionLanguage));
    Table_channels = ReadOnlyTable(channelHeaders, this);
    Table_channels->setObjectName("Table_channels");
    for (const ImportedChannel& channel : preview.channels) {
        QStringList cells;
        for (const std::string& cell : channel.row)
            cells << qt(cell).trimmed();
        PutRow(Table_channels, cells);
    }

    QStringList issueHeaders;
    for (const Bilingual& heading :
         {texts::kLineHeading, texts::kFieldHeading, texts::kValueHeading, texts::kReasonHeading})
        issueHeaders << qt(heading.pick(captionLanguage));
    Table_issues = ReadOnlyTable(issueHeaders, this);
    Table_issues->setObjectName("Table_issues");
    // What keeps a channel from being set first, what only the radio cannot hold last.
    std::vector<ImportIssue> issues = preview.issues;
    std::stable_sort(issues.begin(), issues.end(),
                     [](const auto& a, const auto& b) { return a.severity < b.severity; });
    for (const ImportIssue& issue : issues)
        PutRow(Table_issues, {QString::number(issue.line), qt(issue.field), qt(issue.value),
                              qt(issue.reason.pick(messageLanguage))});

    auto* channelsLabel = new QLabel(
        qt(texts::kPreviewChannels.pick(messageLanguage)).arg(preview.channels.size()), this);
    // With issues, the count is put into the text, for example 3 issues gives the issues message
    // with 3 in place.
    auto* issuesLabel =
        new QLabel(preview.issues.empty()
                       ? qt(texts::kPreviewNoIssues.pick(messageLanguage))
                       : qt(texts::kPreviewIssues.pick(messageLanguage)).arg(preview.issues.size()),
                   this);
    issuesLabel->setObjectName("Label_issues");

    Command_apply = new QPushButton(qt(texts::kApply.pick(captionLanguage)), this);
    Command_apply->setObjectName("Command_apply");
    Command_cancel = new QPushButton(qt(texts::kCancel.pick(captionLanguage)), this);
    Command_cancel->setObjectName("Command_cancel");
    connect(Command_apply, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command_apply);
    buttons->addWidget(Command_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(channelsLabel);
    // The stretch factors 3 and 2 give the channel table three fifths of the spare height and the
    // issue table two fifths.
    layout->addWidget(Table_channels, 3);
    layout->addWidget(issuesLabel);
    layout->addWidget(Table_issues, 2);
    layout->addLayout(buttons);
    // Hiding the empty issue table lets the channel table take its space.
    if (preview.issues.empty()) Table_issues->hide();
    resize(1000, 600);
}

}  // namespace orvex
