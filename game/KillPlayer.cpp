/*
 * Sound first, then a world-wide reload broadcast built on the stack.
 */
#include "KillPlayer.h"

#include "GameEvents.h"
#include "ResourceManager.h"
#include "WorldManager.h"

void killPlayer() {
    ql::ResourceManager::getInstance().playSound("kill");
    const EventReload reload;
    ql::WorldManager::getInstance().broadcast(reload);
}
