#include "Player.h"
Player::Player() : walking(0), airborne(false), horizontalSpeed(0), verticalSpeed(0), adjustDepth(0) { setType("Player"); setAltitude(3); }
int Player::eventHandler(const ql::Event*) { return 0; }
int Player::tryMove(float, float) { return -1; }
