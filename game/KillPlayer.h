#ifndef KILL_PLAYER_H
#define KILL_PLAYER_H

/// The player dies: plays "kill" and broadcasts an EventReload, on which the
/// level restarts. Uses no player state.
void killPlayer();

#endif
