#pragma once

#include <QtGlobal>

// The product's shared images (":/orvel/MAINICON", the application icon) live in the control's
// library. A shared library registers them as it loads; a static one only when asked, so call
// this once after the application object exists, before the first use.
inline void InitOrvelResources()
{
#ifdef ORVEL_STATIC_DEFINE
    Q_INIT_RESOURCE(orvel);
#endif
}
