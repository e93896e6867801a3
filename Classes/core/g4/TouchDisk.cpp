/*
 * Makes the touch area by loading its one fixed image.
 */
#include "core/g4/TouchDisk.h"

#include "util/SpriteFile.h"

TouchDisk* TouchDisk::create() { return createFromFile<TouchDisk>("game4/blue_1_R.png"); }
