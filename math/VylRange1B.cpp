#include "math/VylRange1B.h"
