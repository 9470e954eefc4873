#include "models/get_broker_details.h"
