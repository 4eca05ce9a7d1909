/*
 * Builds one icon from the square PNG resources, one for each size the build lists, and draws
 * pixmaps from a fresh copy.
 */
#include "shell/windows/ProgramIcon.h"

#include <QString>

namespace klotzfall::shell {

namespace {

constexpr int kIconSizes[] = {KLOTZFALL_ICON_SIZES};

}  // namespace

QIcon programIcon()
{
    QIcon icon;
    for (const int size : kIconSizes) icon.addFile(QStringLiteral(":/icons/128-%1.png").arg(size), QSize(size, size));
    return icon;
}

QPixmap programIconPixmap(int side, qreal ratio) { return programIcon().pixmap(QSize(side, side), ratio); }

}  // namespace klotzfall::shell
