#pragma once

#include "game/combat/model/CombatData.h"
#include "loader/ProgressATL.h"

namespace qf {

/// Downloads the pictures that a battle needs and the device lacks. It lasts a moment even if there are none.
class LoadingCombatResATL final : public IProgressATL {
public:
    explicit LoadingCombatResATL(const CombatData& data);

    float getProgress() const override;

private:
    void onStart() override;

    FileSet m_files;
    Handle<IProgressATL> m_download;
    Handle<IProgressATL> m_leastTime;
};

} // namespace qf
