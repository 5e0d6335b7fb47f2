#pragma once

#include <string>

namespace qf {

/// A platform's own way to upload a crash dump.
class IDumpUtil {
public:
    static IDumpUtil* getInstance();
    virtual ~IDumpUtil() = default;

    virtual bool DumpFileUpLoad(const std::string& path) = 0;
};

} // namespace qf
