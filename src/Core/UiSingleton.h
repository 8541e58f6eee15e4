#ifndef OSTRAGUITOOLKIT_UISINGLETON_H
#define OSTRAGUITOOLKIT_UISINGLETON_H

#include "Core/GUIToolkitGlobal.h"

#include <QAtomicPointer>
#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

namespace OstraGUIToolkit {

// One lazily created instance of T per process. X takes part by deriving
// publicly from CUiSingleton<X> and being default-constructible.
//
// The instance is deleted by a post routine of the application object (the
// first thing ~QCoreApplication runs), while Qt is still usable: a destructor
// may still open QSettings or stop timers. A process that never made an
// application object leaves the instance to the operating system instead of
// deleting it after main, when Qt's own globals are gone.
//
// A class of the library declares its instantiation with
// OSTRA_DECLARE_UISINGLETON in its header and defines it with
// OSTRA_DEFINE_UISINGLETON in its source, so host and library share one
// instance even though the library is built with hidden visibility (each
// binary would otherwise keep its own function-level statics).
template <typename T>
class CUiSingleton
{
public:
    virtual ~CUiSingleton() {}

    static T* Instance();

private:
    static QAtomicPointer<T>& InstancePointer();
    static void DestroyInstance();
};

template <typename T>
QAtomicPointer<T>& CUiSingleton<T>::InstancePointer()
{
    // Trivially destructible: nothing deletes the instance from a static
    // destructor after main.
    static QAtomicPointer<T> s_instance;
    return s_instance;
}

template <typename T>
T* CUiSingleton<T>::Instance()
{
    QAtomicPointer<T>& s_instance = InstancePointer();
    if (T* instance = s_instance.loadAcquire())
        return instance;

    static QMutex m_mutex;
    QMutexLocker locker(&m_mutex);
    T* instance = s_instance.loadAcquire();
    if (!instance) {
        instance = new T;
        s_instance.storeRelease(instance);
        qAddPostRoutine(&CUiSingleton<T>::DestroyInstance);
    }
    return instance;
}

template <typename T>
void CUiSingleton<T>::DestroyInstance()
{
    // fetchAndStore: delete once, even if the routine ran twice.
    delete InstancePointer().fetchAndStoreOrdered(nullptr);
}

} // namespace OstraGUIToolkit

// In the header of X, at global scope, after a forward declaration of X and
// before its definition (the attribute must come before CUiSingleton<X> is
// first used as a base), with X fully qualified:
#define OSTRA_DECLARE_UISINGLETON(EXPORT, X) \
    extern template class EXPORT OstraGUIToolkit::CUiSingleton<X>;
// In one source file of the binary that owns X (the visibility comes from
// the declaration, so EXPORT is not repeated on the definition):
#define OSTRA_DEFINE_UISINGLETON(EXPORT, X) \
    template class OstraGUIToolkit::CUiSingleton<X>;

#endif // OSTRAGUITOOLKIT_UISINGLETON_H
