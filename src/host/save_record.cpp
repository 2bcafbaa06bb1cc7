#include "host/save_record.h"
