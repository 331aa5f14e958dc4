/*
 * Sets a word-wrapped label's minimum width to the narrowest width at which its wrapped height
 * stays within `lines` lines. That width is found by a binary search over the heights the label
 * reports.
 */
#include "windows/editor/LabelLines.h"

#include <QLabel>

namespace orvex {

void WrapInLines(QLabel& label, int lines) {
    label.setWordWrap(true);
    label.setMinimumWidth(0);
    const int oneLine = label.fontMetrics().horizontalAdvance(label.text()) +
                        label.contentsMargins().left() + label.contentsMargins().right() +
                        2 * label.margin() + 1;
    const int allowed =
        label.heightForWidth(oneLine) + (lines - 1) * label.fontMetrics().lineSpacing();
    // The narrowest width at which the text still fits the allowed height.
    int narrow = 1;
    int wide = oneLine;
    // `wide` stays a width whose height fits, and `narrow` rises toward it. The loop ends when
    // they meet, after about log2(oneLine) probes.
    while (narrow < wide) {
        const int middle = (narrow + wide) / 2;
        if (label.heightForWidth(middle) <= allowed) {
            wide = middle;
        } else {
            narrow = middle + 1;
        }
    }
    label.setMinimumWidth(wide);
}

}  // namespace orvex
