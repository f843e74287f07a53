#include "resources/Resources.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initResourcesOnce() {
    Q_INIT_RESOURCE(vexa_images);
}

void initVexaResources() {
    initResourcesOnce();
}
