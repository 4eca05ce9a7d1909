// The program icons: group 128 a small stack of coloured blocks, group 129 the same blocks on a
// document sheet. Both keep a transparent surround.
#pragma once

#include <QImage>

namespace klotzfall::artgen {

QImage makeProgramIcon(int size);
QImage makeDocumentIcon(int size);

}  // namespace klotzfall::artgen
