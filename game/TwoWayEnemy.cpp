#include "TwoWayEnemy.h"
TwoWayEnemy::TwoWayEnemy() : verticalSpeed(0), patrolDirection(1), defeated(false) { setType("TwoWayEnemy"); }
int TwoWayEnemy::eventHandler(const ql::Event*) { return 0; }
int TwoWayEnemy::tryMove(float, float) { return -1; }
void TwoWayEnemy::defeat() {}
int TwoWayEnemy::handleStep() { return 0; }
int TwoWayEnemy::handleCollision(const ql::Event*) { return 0; }
