#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qf {

/// The devices that a tester can play as: this one, and made-up ones. Every change is stored at once.
class TestIdentities {
public:
    struct FAKE_ACCOUNT_INFO_tag {
        /// The account that the device was last known to have.
        int64_t ulvoId = 0;
        std::string deviceId;

        bool operator==(const FAKE_ACCOUNT_INFO_tag&) const = default;
    };

    /// Reads the stored list, and chooses the identity that was chosen last.
    void loadAccountList(const std::string& ownDeviceId);

    /// This device's own comes first.
    const std::vector<FAKE_ACCOUNT_INFO_tag>& getAll() const { return m_identities; }
    const FAKE_ACCOUNT_INFO_tag& getChosen() const { return m_identities[m_chosen]; }
    bool isFakeChosen() const { return m_chosen != kOwn && !getChosen().deviceId.empty(); }

    /// An unknown id chooses this device.
    void selectAccount(std::string_view deviceId);
    /// Makes one up, and chooses it.
    void add();
    /// Only a made-up one. Its successor is chosen, or else the last.
    void removeChosen();
    bool updateUlvoId(std::string_view deviceId, int64_t ulvoId);

private:
    static constexpr size_t kOwn = 0;

    std::vector<FAKE_ACCOUNT_INFO_tag>::iterator findAccountInfoByDeviceId(std::string_view deviceId);
    void choose(size_t index);
    bool saveAccountList() const;

    std::vector<FAKE_ACCOUNT_INFO_tag> m_identities{1};
    size_t m_chosen = kOwn;
};

using TestIdentity = TestIdentities::FAKE_ACCOUNT_INFO_tag;

} // namespace qf
