#pragma once

#include <QtGlobal>

// The product's shared images (":/orvel/MAINICON", the application icon) live in the static
// gradient library, where nothing pulls them in by itself: call this once after the
// application object exists, before the first use.
inline void InitOrvelResources()
{
    Q_INIT_RESOURCE(orvel);
}
