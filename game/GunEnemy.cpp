#include "GunEnemy.h"
#include "Bullet.h"
GunEnemy::GunEnemy(int direction) : fireDirection(direction), fireCounter(0), recentBullets{}, nextBulletSlot(0) { setType("GunEnemy"); setSolidity(ql::SOFT); }
GunEnemy::~GunEnemy() {}
int GunEnemy::eventHandler(const ql::Event*) { return 0; }
void GunEnemy::forgetBullet(const Bullet*) {}
