#include "windows/shell/AppIcon.h"

#include <array>

namespace orvex {

namespace {

// The sizes rendered from the drawing by scripts/render-icons.sh.
constexpr std::array kRenderedSizes = {16, 24, 32, 48, 64, 128, 256};

}  // namespace

QIcon AppIcon() {
    QIcon icon;
    for (int size : kRenderedSizes)
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/%2.png").arg(size).arg(kDesktopId),
                     QSize(size, size));
    return icon;
}

QPixmap AppIconPixmap(int size) {
    return AppIcon().pixmap(size, size);
}

}  // namespace orvex
