#include "application_info.h"
