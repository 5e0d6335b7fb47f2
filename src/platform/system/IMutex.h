#pragma once

#include "base/Rtti.h"

namespace qf {

/// A lock that is not recursive. It works with std::scoped_lock.
class IMutex {
public:
    QF_RTTI_ROOT(IMutex);
    virtual ~IMutex() = default;

    virtual void lock() = 0;
    virtual void unlock() = 0;
};

} // namespace qf
