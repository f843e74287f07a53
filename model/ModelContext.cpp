#include "model/ModelContext.h"

ModelContext modelContext;
