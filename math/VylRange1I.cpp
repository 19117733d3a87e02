#include "math/VylRange1I.h"
