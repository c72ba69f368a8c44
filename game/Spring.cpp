#include "Spring.h"
Spring::Spring(float intensity) : intensity(intensity) { setType("Spring"); setSolidity(ql::SOFT); }
int Spring::eventHandler(const ql::Event*) { return 0; }
