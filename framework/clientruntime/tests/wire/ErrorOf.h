// The message of the AppError a call raises, or "<no error>".
#pragma once
#include "platform/rtl/Exceptions.h"

#include <QString>

#include <functional>

inline QString errorOf(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const AppError& e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}
