// The tests wait with Qt Test, and the loader asks the application for its folder.
#include <cstring>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "sound/SoundEffects.h"
#include "sound/SoundLoader.h"
#include "tests/sound/ExitProbe.h"

using namespace klotzfall::sound;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The exit tests run this program again to see it leave right after making the effects.
    if (argc == 2 && std::strcmp(argv[1], kConstructAndExit) == 0) {
        // The module, as the game plays its effects.
        SoundEffects effects(loadEffectBackend({QStringLiteral(KLOTZFALL_SOUND_MODULE)}));
        for (int i = 0; i < 50; ++i) {
            effects.playSoundEffect(i % 2 == 0 ? "DOWN" : "REMOVE", 0);
            QCoreApplication::processEvents();
        }
        return 0;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
