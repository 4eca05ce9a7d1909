#include "shell/KeyMapping.h"

namespace klotzfall::shell {

using namespace control;

GameKey gameKeyFor(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // With Alt held a key belongs to the menu bar, not to the piece.
    if (modifiers.testFlag(Qt::AltModifier)) return GameKey::Other;
    switch (qtKey) {
    case Qt::Key_Left: return GameKey::Left;
    case Qt::Key_Right: return GameKey::Right;
    case Qt::Key_Up: return GameKey::Up;
    case Qt::Key_Down: return GameKey::Down;
    case Qt::Key_Space: return GameKey::Space;
    default: return GameKey::Other;
    }
}

}  // namespace klotzfall::shell
