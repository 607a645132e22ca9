#include "KestrovaResources.h"

#include <QtGlobal>

void InitKestrovaResources()
{
    Q_INIT_RESOURCE(Kestrova);
}
