#include "Belt.h"
Belt::Belt(float intensity) : intensity(intensity) { setType("Belt"); setSolidity(ql::SOFT); }
int Belt::eventHandler(const ql::Event*) { return 0; }
