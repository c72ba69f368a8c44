#include "Cube.h"
Cube::Cube() : horizontalSpeed(0), verticalSpeed(0), adjustDepth(0) { setType("Cube"); }
int Cube::eventHandler(const ql::Event*) { return 0; }
int Cube::tryMove(float, float) { return -1; }
