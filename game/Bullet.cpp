#include "Bullet.h"
Bullet::Bullet(const ql::Vector& position, int) : gun(nullptr) { setType("Bullet"); setPosition(position); setSolidity(ql::SOFT); }
Bullet::~Bullet() {}
int Bullet::eventHandler(const ql::Event*) { return 0; }
