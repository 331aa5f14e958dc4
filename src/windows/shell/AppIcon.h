#pragma once

#include <QIcon>
#include <QPixmap>

namespace orvex {

// The name the desktop entry, the AppStream metadata and the installed icons go by.
inline constexpr const char* kDesktopId = "com.korvane.OrvexCPS";

// The program's icon: a handheld radio with its antenna, display and keypad on a transparent
// ground. Drawn once as data/icons/hicolor/scalable/apps/com.korvane.OrvexCPS.svg; its PNG
// renderings are built into the program, so the window icon, the About box and the
// installed icon are one picture.
QIcon AppIcon();

// The icon `size` pixels square.
QPixmap AppIconPixmap(int size);

}  // namespace orvex
