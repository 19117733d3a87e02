#include "math/VylSize2I.h"
