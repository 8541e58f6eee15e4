#ifndef OSTRAGUITOOLKIT_GUITOOLKITGLOBAL_H
#define OSTRAGUITOOLKIT_GUITOOLKITGLOBAL_H

#include <QtCore/qglobal.h>

// Everything the host calls carries this macro; the library itself is built
// with hidden visibility.
#if defined(OSTRAGUITOOLKIT_LIBRARY)
#  define OSTRAGUITOOLKIT_EXPORT Q_DECL_EXPORT
#else
#  define OSTRAGUITOOLKIT_EXPORT Q_DECL_IMPORT
#endif

#endif // OSTRAGUITOOLKIT_GUITOOLKITGLOBAL_H
