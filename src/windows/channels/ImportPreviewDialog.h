#pragma once

#include <QDialog>

#include "core/channels/ChannelCsv.h"

class QTableWidget;
class QPushButton;

namespace orvex {

// Shows what a CSV import will do before anything changes: the channels it sets, with the
// values they will get, and every field that cannot be carried, with its line and reason.
// Apply accepts the dialog, Cancel rejects it.
class ImportPreviewDialog : public QDialog {
    Q_OBJECT

  public:
    ImportPreviewDialog(const ChannelImportPreview& preview, int captionLanguage,
                        int messageLanguage, QWidget* parent = nullptr);

  private:
    QTableWidget* Table_channels;
    QTableWidget* Table_issues;
    QPushButton* Command_apply;
    QPushButton* Command_cancel;
};

}  // namespace orvex
