#include "math/VylRange1F.h"
