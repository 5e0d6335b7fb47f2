#pragma once

#include "game/tutorial/model/ITutorialElement.h"

#include <string>
#include <string_view>
#include <vector>

namespace qf {

/// A loaded tutorial script: its name and id, and its steps in the file's order. Touches and scrolling are
/// released when the script goes; a paused or held battle only when the script goes before playing every step.
class TutorialInfo {
public:
    TutorialInfo() = default;
    TutorialInfo(const TutorialInfo&) = delete;
    TutorialInfo& operator=(const TutorialInfo&) = delete;
    virtual ~TutorialInfo();

    /// False, keeping nothing, when the file cannot be read or parsed, or its root has no name.
    virtual bool loadFromFile(std::string_view path);

    /// Null outside the list.
    ITutorialElement* getElementFromIndex(int index) const;
    int getElementCount() const { return static_cast<int>(m_elements.size()); }

    const std::string& getName() const { return m_name; }
    int32_t getId() const { return m_id; }
    bool isTrigger() const { return m_trigger; }
    int32_t getIdDependency() const { return m_idDependency; }

    /// Stops the steps and lets go of touches and scrolling, and of the battle when a step never played, as
    /// destroying the script does; once.
    void releaseLocks();

private:
    std::string m_name;
    int32_t m_id = 0;
    bool m_trigger = false;
    int32_t m_idDependency = 0;
    std::vector<std::unique_ptr<ITutorialElement>> m_elements;
    bool m_hasReleased = false;
};

} // namespace qf
