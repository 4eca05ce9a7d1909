// Converts the dialog layouts, given in dialog units, into pixels for the dialog's own font: a
// horizontal unit is a quarter of the average character width, a vertical one an eighth of the
// character height.
#pragma once

#include <QRect>
#include <QSize>

class QFont;

namespace klotzfall::shell {

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int horizontal(int units) const;
    int vertical(int units) const;
    QRect rect(int x, int y, int width, int height) const;
    QSize size(int width, int height) const;

private:
    int baseWidth_;
    int baseHeight_;
};

}  // namespace klotzfall::shell
