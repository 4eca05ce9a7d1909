// The program icon, group 128: a small stack of coloured blocks with a transparent surround.
#pragma once

#include <QImage>

namespace klotzfall::artgen {

QImage makeProgramIcon(int size);

}  // namespace klotzfall::artgen
