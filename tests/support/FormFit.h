#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <functional>

namespace orvex::test {

// Whether a window shows what its controls hold: every drop-down list wide enough for its
// longest item and showing its items from their first character, every caption whole.
// The measures are the toolkit's own: a list's size rule when it adjusts to its contents, the
// positions under the ends of an edit field, a label's height for its width.

// How a list stands in its window: in a form, where it must show every item whole, or laid
// over a grid cell, whose width is the column's: there it shows each item from its first
// character, and its popup shows the items whole.
enum class ListPlace { Form, Cell };

inline QString NameOf(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString(widget->metaObject()->className())
                                          : widget->objectName();
}

// The width a list of the same items, edit field and font needs by the toolkit's own rule
// for a list that adjusts to its contents.
inline int ContentsWidth(const QComboBox& list) {
    QComboBox probe;
    probe.setEditable(list.isEditable());
    probe.setFont(list.font());
    probe.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (int i = 0; i < list.count(); ++i)
        probe.addItem(list.itemText(i));
    return probe.sizeHint().width();
}

// What the list shows of the item it shows now: a fault text, or an empty one.
inline QString ShownTextFault(QComboBox& list, ListPlace place) {
    const QString text = list.currentText();
    (void)list.grab();  // painting scrolls an edit field to its cursor
    if (QLineEdit* edit = list.lineEdit()) {
        const int y = edit->height() / 2;
        const auto positionAt = [&](int x) {
            return edit->inputMethodQuery(Qt::ImCursorPosition, QPointF(x, y)).toInt();
        };
        const int first = positionAt(1);
        const int last = positionAt(edit->width() - 1);
        if (first != 0)
            return QString("shows \"%1\" from character %2 on").arg(text).arg(first + 1);
        if (place == ListPlace::Form && last < text.size())
            return QString("shows \"%1\" only up to character %2").arg(text).arg(last);
        return {};
    }
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = false;
    option.frame = list.hasFrame();
    option.currentText = text;
    const QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, &list);
    const int needed = list.fontMetrics().horizontalAdvance(text) + 2;
    if (place == ListPlace::Form && field.width() < needed)
        return QString("shows \"%1\" in %2 pixels, needs %3")
            .arg(text)
            .arg(field.width())
            .arg(needed);
    return {};
}

// The faults of one visible list: too narrow for its longest item, an item not shown from its
// first character (or, in a form, not whole), a popup narrower than its items. Each item is
// shown in turn with the list's signals blocked; what it showed is shown again afterwards.
inline QStringList ListFaults(QComboBox& list, ListPlace place) {
    QStringList faults;
    const QString name = NameOf(&list);
    if (place == ListPlace::Form && list.width() < ContentsWidth(list))
        faults << QString("%1 is %2 pixels wide, its longest item needs %3")
                      .arg(name)
                      .arg(list.width())
                      .arg(ContentsWidth(list));
    {
        const QSignalBlocker quiet(&list);
        const int shown = list.currentIndex();
        const QString shownText = list.currentText();
        for (int i = 0; i < list.count(); ++i) {
            list.setCurrentIndex(i);
            const QString fault = ShownTextFault(list, place);
            if (!fault.isEmpty()) faults << name + " " + fault;
        }
        list.setCurrentIndex(shown);
        if (list.isEditable()) list.setEditText(shownText);
    }
    if (list.count() > 0) {
        list.showPopup();
        QAbstractItemView* view = list.view();
        int widest = 0;
        for (int row = 0; row < list.count(); ++row)
            widest = std::max(
                widest,
                view->sizeHintForIndex(list.model()->index(row, list.modelColumn())).width());
        if (view->viewport()->width() < widest)
            faults << QString("%1's popup is %2 pixels wide, its widest item needs %3")
                          .arg(name)
                          .arg(view->viewport()->width())
                          .arg(widest);
        list.hidePopup();
    }
    return faults;
}

// The faults of every visible list of `root` that stands in a form.
inline QStringList FormListFaults(QWidget* root, const std::function<bool(QComboBox*)>& inCell) {
    QStringList faults;
    for (QComboBox* list : root->findChildren<QComboBox*>())
        if (list->isVisible() && !inCell(list)) faults << ListFaults(*list, ListPlace::Form);
    return faults;
}

// The lines a word-wrapped label takes at its width.
inline int LinesOf(const QLabel& label) {
    const int spacing = label.fontMetrics().lineSpacing();
    return (label.heightForWidth(label.width()) + spacing / 2) / spacing;
}

// Visible captions of `root` cut by their size: labels narrower or lower than their text
// needs, word-wrapped labels on more than `maxLines` lines, buttons, check boxes and option
// buttons narrower than their caption, frames whose title reaches beyond them.
inline QStringList CaptionFaults(QWidget* root, int maxLines) {
    QStringList faults;
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        const QString name = QString("%1 (\"%2\")").arg(NameOf(label), label->text());
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            if (label->height() < needed)
                faults << QString("%1 is %2 pixels high, its text needs %3")
                              .arg(name)
                              .arg(label->height())
                              .arg(needed);
            if (LinesOf(*label) > maxLines)
                faults << QString("%1 takes %2 lines").arg(name).arg(LinesOf(*label));
        } else if (label->width() < label->minimumSizeHint().width() ||
                   label->height() < label->minimumSizeHint().height()) {
            faults << QString("%1 is %2 x %3, its text needs %4 x %5")
                          .arg(name)
                          .arg(label->width())
                          .arg(label->height())
                          .arg(label->minimumSizeHint().width())
                          .arg(label->minimumSizeHint().height());
        }
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty()) continue;
        if (button->width() < button->minimumSizeHint().width())
            faults << QString("%1 (\"%2\") is %3 pixels wide, its caption needs %4")
                          .arg(NameOf(button), button->text())
                          .arg(button->width())
                          .arg(button->minimumSizeHint().width());
    }
    for (QGroupBox* frame : root->findChildren<QGroupBox*>()) {
        if (!frame->isVisible() || frame->title().isEmpty()) continue;
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.textAlignment = frame->alignment();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, frame);
        if (!frame->rect().contains(title))
            faults << QString("%1 (\"%2\") is %3 pixels wide, its title reaches to %4")
                          .arg(NameOf(frame), frame->title())
                          .arg(frame->width())
                          .arg(title.right() + 1);
    }
    return faults;
}

}  // namespace orvex::test
