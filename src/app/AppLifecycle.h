#pragma once

#include "platform/engine/AppDelegate.h"

#include <memory>
#include <string>

namespace qf {

class Screen;

/// What a host hands to the engine: it launches the game, follows it into the background and back,
/// and ends it.
class AppLifecycle final : public AppDelegate {
public:
    /// Given a layout, it shows that instead of starting the game.
    explicit AppLifecycle(std::string previewLayout = {});
    ~AppLifecycle() override;

    bool onLaunched() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

private:
    bool showPreview();
    void terminate();

    std::string m_previewLayout;
    std::unique_ptr<Screen> m_preview;
    bool m_needsTermination = false;
};

} // namespace qf
