/*
 * Builds one of the open or save dialogs for parameter files, chosen by FileDialogKind, which
 * selects its profile of captions, messages and request. The drive box, directory list and file
 * list are chained: a drive change sets the directory, a directory change sets the files shown,
 * and a click on a file copies its bare name into the name field. Confirm checks the typed name
 * against the dialog kind. An accepted name raises a file request for editorId in the shared state
 * and closes the dialog, and a refused name shows a warning and leaves it open.
 */
#include "windows/dialogs/FileDialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/dialogs/FileDialogProfile.h"
#include "core/shell/Prompt.h"
#include "core/shell/SharedState.h"
#include "windows/dialogs/DirectoryList.h"
#include "windows/dialogs/DriveDirectory.h"
#include "windows/dialogs/FileList.h"
#include "windows/editor/ListFit.h"
#include "windows/shell/ChildWindow.h"
#include "windows/shell/QtText.h"

namespace orvex {

// profile_ is a reference to the profile ProfileOf returns for kind.
FileDialog::FileDialog(FileDialogKind kind, SharedState& state, Prompt& prompt, int editorId,
                       QWidget* parent)
    : QWidget(parent),
      kind_(kind),
      profile_(ProfileOf(kind)),
      state_(state),
      prompt_(prompt),
      editorId_(editorId) {
    setObjectName(qt(profile_.systemName));
    // The dialog deletes itself when closed, so nothing may keep a pointer to it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    buildControls();
    layOutControls();
    setCaptions();

    connect(drives_, &QComboBox::currentIndexChanged, this, &FileDialog::Drive1_Change);
    connect(directories_, &DirectoryList::pathChanged, this, &FileDialog::Dir1_Change);
    connect(files_, &QListWidget::itemClicked, this, &FileDialog::File1_Click);
    // Selection changes, for example from the keyboard, also copy the name. An emptied selection
    // leaves the name field as it is.
    connect(files_, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> picked = files_->selectedItems();
        if (!picked.isEmpty()) File1_Click(picked.front());
    });
    connect(files_, &QListWidget::itemDoubleClicked, this, &FileDialog::File1_DblClick);
    connect(confirm_, &QPushButton::clicked, this, &FileDialog::Command_enter_Click);
    connect(cancel_, &QPushButton::clicked, this, &FileDialog::Command_close_Click);

    // The drive box is filled with its signals blocked, so Drive1_Change does not move the
    // directory list. The directory list then starts at the working directory.
    fillDrives();
    directories_->setPath(QDir::currentPath());
}

void FileDialog::buildControls() {
    const QString pattern = qt(DialogPattern(kind_));

    driveLabel_ = new QLabel(this);
    driveLabel_->setObjectName(QStringLiteral("Label_drive"));
    drives_ = new QComboBox(this);
    drives_->setObjectName(QStringLiteral("Drive1"));
    KeepWideEnough(*drives_);
    directories_ = new DirectoryList(this);
    directories_->setObjectName(QStringLiteral("Dir1"));
    files_ = new FileList(pattern, this);
    files_->setObjectName(QStringLiteral("File1"));
    nameLabel_ = new QLabel(this);
    nameLabel_->setObjectName(QStringLiteral("Label_name"));
    // The name field starts out holding the dialog's file pattern.
    name_ = new QLineEdit(pattern, this);
    name_->setObjectName(QStringLiteral("Text1"));
    confirm_ = new QPushButton(this);
    confirm_->setObjectName(QStringLiteral("Command_enter"));
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QStringLiteral("Command_close"));

    driveLabel_->setBuddy(drives_);
    nameLabel_->setBuddy(name_);
}

void FileDialog::layOutControls() {
    auto* grid = new QGridLayout(this);
    grid->addWidget(driveLabel_, 0, 0);
    grid->addWidget(drives_, 1, 0);
    grid->addWidget(directories_, 2, 0);
    // The file list takes column 1 across the first three rows, beside the drive and directory
    // controls. Row 2, the directory list, takes the spare height.
    grid->addWidget(files_, 0, 1, 3, 1);
    grid->addWidget(nameLabel_, 3, 0, 1, 2);
    grid->addWidget(name_, 4, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(confirm_);
    buttons->addWidget(cancel_);
    grid->addLayout(buttons, 5, 0, 1, 2);
    grid->setRowStretch(2, 1);
}

void FileDialog::setCaptions() {
    const int flag = state_.Language_Flag;
    setWindowTitle(qt(profile_.caption.pick(flag)));
    driveLabel_->setText(qt(profile_.driveLabel.pick(flag)));
    nameLabel_->setText(qt(profile_.nameLabel.pick(flag)));
    confirm_->setText(qt(profile_.confirmCaption.pick(flag)));
    cancel_->setText(qt(profile_.cancelCaption.pick(flag)));
}

void FileDialog::fillDrives() {
    const QString working = QDir::currentPath();
    const QSignalBlocker quiet(drives_);
    int workingDrive = -1;
    for (const QFileInfo& drive : QDir::drives()) {
        const QString root = drive.absoluteFilePath();
        // The working drive is the first root that IsOnDrive matches. When none matches, the index
        // stays -1 and no drive is current.
        if (workingDrive < 0 && IsOnDrive(root, working)) workingDrive = drives_->count();
        // The box shows the native form of each root and keeps the root itself as the item's data.
        drives_->addItem(QDir::toNativeSeparators(root), root);
    }
    drives_->setCurrentIndex(workingDrive);
}

void FileDialog::Drive1_Change(int index) {
    // An index of -1 comes from an empty box or no current item, and changes nothing.
    if (index < 0) return;
    const QString drive = drives_->itemData(index).toString();
    directories_->setPath(DriveDirectory(drive, QDir::currentPath()));
}

void FileDialog::Dir1_Change(const QString& path) {
    files_->setPath(path);
}

void FileDialog::File1_Click(QListWidgetItem* item) {
    // Only the file name part of the item's text is kept.
    if (item) name_->setText(QFileInfo(item->text()).fileName());
}

// A double click picks the file and confirms it, as Confirm does.
void FileDialog::File1_DblClick(QListWidgetItem* item) {
    if (!item) return;
    File1_Click(item);
    Command_enter_Click();
}

void FileDialog::Command_enter_Click() {
    const std::string typed = utf8(name_->text());
    const int flag = state_.Language_Flag;
    switch (CheckDialogName(kind_, typed)) {
        case NameCheck::ForbiddenCharacter:
            prompt_.warning(kFileDialogPromptTitle.pick(flag),
                            profile_.forbiddenCharacterMessage.pick(flag));
            // After either warning the dialog stays open so the name can be corrected.
            return;
        case NameCheck::WrongSuffix:
            prompt_.warning(kFileDialogPromptTitle.pick(flag),
                            profile_.wrongSuffixMessage.pick(flag));
            return;
        case NameCheck::Accepted:
            // The request carries the trimmed name and the editor's id. The dialog closes only
            // after raising it.
            state_.fileRequests.raise(profile_.request, editorId_,
                                      std::string(TrimDialogName(typed)));
            CloseChildWindow(this);
            return;
    }
}

void FileDialog::Command_close_Click() {
    CloseChildWindow(this);
}

}  // namespace orvex
