#pragma once

class QLabel;

namespace orvex {

// Word-wraps `label` and keeps it wide enough that its text takes at most `lines` lines:
// a layout may narrow it down to that width, never further.
void WrapInLines(QLabel& label, int lines);

}  // namespace orvex
