#include "KillPlayer.h"
void killPlayer() {}
