/*
 * Turns a key press into the character code it types, and tells printable typing apart from
 * shortcuts.
 */
#include "windows/grid/KeyCharCode.h"

#include <QKeyEvent>

namespace orvex {

int KeyCharCode(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return kEnterCharCode;
    const QString typed = event.text();
    // Only the first character counts when one key produces several.
    return typed.isEmpty() ? -1 : typed.front().unicode();
}

bool TypesCharacter(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

}  // namespace orvex
