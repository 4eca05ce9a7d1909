// Every table of the catalogue, compiled once with only what the catalogue may see.
#include "catalogue/BitmapIds.h"
#include "catalogue/Choices.h"
#include "catalogue/Layout.h"
#include "catalogue/Looks.h"
#include "catalogue/MenuCommands.h"
#include "catalogue/Translatable.h"
