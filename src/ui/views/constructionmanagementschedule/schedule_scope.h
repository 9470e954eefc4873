#pragma once

#include "ui/navigation/navigator.h"

// The window's one state holder of type T, made on first use as a child of the Navigator; null outside one.
template <class T> T* windowScoped(const QWidget* from) {
    Navigator* nav = Navigator::of(from);
    if (!nav)
        return nullptr;
    auto* p = nav->findChild<T*>(QString(), Qt::FindDirectChildrenOnly);
    return p ? p : new T(nav);
}
