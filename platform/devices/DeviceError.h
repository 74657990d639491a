#pragma once
// A device that cannot be opened, answers no more or fails: the message says which and
// why, in Spanish, for the user.
#include "platform/rtl/Exceptions.h"

class DeviceError : public AppError {
public:
    using AppError::AppError;
};
