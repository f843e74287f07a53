#include "resources/Resources.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE declares the resource's registration function, so it must be used
// in a function outside any namespace.
void initVexaResources() {
    Q_INIT_RESOURCE(vexa_images);
}
