#include "DesignResources.h"

#include "OrvelResources.h"

#include <QtGlobal>

static void InitOnce()
{
    Q_INIT_RESOURCE(DesignPictures);
    InitOrvelResources();
}

void InitDesignResources()
{
    static const bool Done = (InitOnce(), true);
    (void)Done;
}
