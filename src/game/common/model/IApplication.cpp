#include "game/common/model/IApplication.h"

#include "base/Log.h"

namespace qf {
namespace {

class NoApplication final : public IApplication {
    void endGame(Exit) override { logError("there is no application to end"); }
    void restartGame(Restart) override { logError("there is no application to restart"); }
};

constinit NoApplication noApplication;
constinit IApplication* installed = nullptr;

} // namespace

IApplication* IApplication::getInstance() {
    return installed ? installed : &noApplication;
}

void IApplication::setInstance(IApplication* application) {
    installed = application;
}

} // namespace qf
