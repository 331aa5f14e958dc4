/*
 * Implements the Prompt calls as modal QMessageBox dialogs owned by parent_; each call blocks in
 * exec() until the box is closed, then returns.
 */
#include "windows/shell/MessageBoxPrompt.h"

#include <QMessageBox>
#include <QPushButton>

#include "windows/shell/QtText.h"

namespace orvex {

void MessageBoxPrompt::warning(std::string_view title, std::string_view text,
                               std::string_view detail) {
    QMessageBox box(QMessageBox::Warning, qt(title), qt(text), QMessageBox::Ok, parent_);
    // A detailed text is set only when one is given, so an empty detail adds no details section to
    // the box.
    if (!detail.empty()) box.setDetailedText(qt(detail));
    box.exec();
}

void MessageBoxPrompt::plain(std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, QString(), qt(text), QMessageBox::Ok, parent_);
    box.exec();
}

bool MessageBoxPrompt::question(std::string_view title, std::string_view text, std::string_view yes,
                                std::string_view no) {
    QMessageBox box(QMessageBox::Warning, qt(title), qt(text), QMessageBox::NoButton, parent_);
    QPushButton* yesButton = box.addButton(qt(yes), QMessageBox::YesRole);
    QPushButton* noButton = box.addButton(qt(no), QMessageBox::NoRole);
    // No is both the default and the escape button, so Enter, Esc or closing the box all count as
    // No; only a click on the yes button makes this return true.
    box.setDefaultButton(noButton);
    box.setEscapeButton(noButton);
    box.exec();
    return box.clickedButton() == yesButton;
}

}  // namespace orvex
