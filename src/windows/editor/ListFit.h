#pragma once

class QComboBox;

namespace orvex {

// How a drop-down list shows its items whole.

// Keeps `list` at least as wide as its longest item needs, while items come and go (a list
// of a form; a list laid over a grid cell is as wide as the cell).
void KeepWideEnough(QComboBox& list);

// Makes the popup of `list` as wide as its widest item, however narrow the list; a list calls
// this as its popup opens (QComboBox::showPopup).
void FitPopupToItems(QComboBox& list);

// Shows the text of the edit field of `list` from its first character whenever the program
// sets a different text (an item chosen, a cell's text shown); the field would otherwise
// show the end of a text that does not fit, where the cursor stands after the text is set.
void KeepTextsFromStart(QComboBox& list);

// Shows the text of the edit field of `list` from its first character now. Setting the text
// that the field already holds moves its cursor to the end without a change to see; whoever
// sets the text (QComboBox::setEditText) calls this afterwards.
void ShowFromStart(QComboBox& list);

}  // namespace orvex
