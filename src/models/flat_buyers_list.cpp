#include "models/flat_buyers_list.h"
