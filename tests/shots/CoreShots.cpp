#include "support/Shots.h"
