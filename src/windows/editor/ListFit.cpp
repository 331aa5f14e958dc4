#include "windows/editor/ListFit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace orvex {

namespace {

// QLineEdit keeps two pixels free on each side of its text, and one for the cursor after it.
constexpr int kLineEditMargins = 2 * 2 + 1;
// The style draws a list's own text one pixel in from each side of its field.
constexpr int kLabelMargins = 2;

// The width at which `list` shows a text `text` pixels wide whole.
int WidthForText(const QComboBox& list, int text) {
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    option.frame = list.hasFrame();
    const int height = list.fontMetrics().height();
    // What the arrow and the frame take, whatever the width.
    constexpr int kProbeWidth = 400;
    option.rect = QRect(0, 0, kProbeWidth, std::max(list.height(), height));
    const QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, &list);
    int inside = text + kLabelMargins;
    if (const QLineEdit* edit = list.lineEdit()) {
        const QMargins margins = edit->textMargins() + edit->contentsMargins();
        inside = text + kLineEditMargins + margins.left() + margins.right();
    }
    // The list's own size rule for its contents, as it adjusts to them.
    const QSize contents =
        list.style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(text, height), &list);
    return std::max(kProbeWidth - field.width() + inside, contents.width());
}

// Follows the items of a list and keeps the list as wide as they need. Items added are
// measured as they come (a list may be filled one item at a time); anything else measures
// them all again.
class ItemWidths : public QObject {
  public:
    explicit ItemWidths(QComboBox& list) : QObject(&list), list_(list) {
        QAbstractItemModel* items = list.model();
        connect(items, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) {
                    measure(first, last);
                    apply();
                });
        connect(items, &QAbstractItemModel::rowsRemoved, this, &ItemWidths::remeasure);
        connect(items, &QAbstractItemModel::modelReset, this, &ItemWidths::remeasure);
        connect(items, &QAbstractItemModel::dataChanged, this, &ItemWidths::remeasure);
        remeasure();
    }

  private:
    void remeasure() {
        widest_ = 0;
        measure(0, list_.count() - 1);
        apply();
    }

    void measure(int first, int last) {
        const QFontMetrics metrics = list_.fontMetrics();
        for (int row = first; row <= last; ++row)
            widest_ = std::max(widest_, metrics.horizontalAdvance(list_.itemText(row)));
    }

    void apply() { list_.setMinimumWidth(WidthForText(list_, widest_)); }

    QComboBox& list_;
    int widest_ = 0;  // the widest item text
};

}  // namespace

void KeepWideEnough(QComboBox& list) {
    new ItemWidths(list);
}

void FitPopupToItems(QComboBox& list) {
    QAbstractItemView* view = list.view();
    const QAbstractItemModel* items = list.model();
    int widest = 0;
    for (int row = 0; row < list.count(); ++row) {
        const QModelIndex index = items->index(row, list.modelColumn(), list.rootModelIndex());
        widest = std::max(widest, view->sizeHintForIndex(index).width());
    }
    int width = widest + 2 * view->frameWidth();
    if (list.count() > list.maxVisibleItems())
        width += view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    view->setMinimumWidth(width);
}

void KeepTextsFromStart(QComboBox& list) {
    QLineEdit* edit = list.lineEdit();
    if (!edit) return;
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] {
        if (!edit->isModified()) edit->setCursorPosition(0);
    });
}

void ShowFromStart(QComboBox& list) {
    if (QLineEdit* edit = list.lineEdit()) edit->setCursorPosition(0);
}

}  // namespace orvex
