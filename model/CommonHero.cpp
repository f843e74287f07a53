#include "model/CommonHero.h"

// Created at start-up with level 1 and every extra 0 (the member initialisers).
CHero objHero;
