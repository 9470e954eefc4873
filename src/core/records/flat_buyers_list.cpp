#include "core/records/flat_buyers_list.h"
