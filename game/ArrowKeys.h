#ifndef ARROW_KEYS_H
#define ARROW_KEYS_H

/// Lets the arrow keys play as the letters do while a level is in play: Left
/// is A, Right is D and Up is Space, read below the input manager so that
/// the lowest-held-key rule treats them exactly as those keys. On the title,
/// in the level select and on the end picture the arrows are themselves (Up
/// and Down move through the level select). Only the game calls this (main):
/// replays and tools read the keys as they are.
void playWithArrowKeys();

#endif
