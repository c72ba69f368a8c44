#include "Spike.h"
Spike::Spike(int) { setType("Spike"); }
int Spike::eventHandler(const ql::Event*) { return 0; }
