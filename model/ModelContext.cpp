#include "model/ModelContext.h"

namespace model {

ModelContext modelContext;

}  // namespace model
