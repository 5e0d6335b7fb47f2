#include "platform/crash/IDumpUtil.h"

namespace qf {
namespace {

/// Has nothing to do, since the Java side collects the reports from their folder.
class DumpUtil_Impl_Android final : public IDumpUtil {
public:
    bool DumpFileUpLoad(const std::string&) override { return true; }
};

} // namespace

IDumpUtil* IDumpUtil::getInstance() {
    static DumpUtil_Impl_Android instance;
    return &instance;
}

} // namespace qf
