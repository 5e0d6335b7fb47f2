#include "game/login/model/TestIdentities.h"

#include "base/StreamReader.h"
#include "base/StreamWriter.h"
#include "platform/settings/Cache.h"

#include <algorithm>
#include <cstdlib>

namespace qf {
namespace {

constexpr const char* kListKey = "FAKE_ACCOUNT_LIST";
constexpr const char* kChosenKey = "LAST_FAKE_DEVICE_ID";
/// Gives a made-up id the 15 digits of an IMEI.
constexpr int64_t kFirstFakeDeviceId = 360'000'000'000'000;

/// As many as can be read whole.
std::vector<TestIdentity> readIdentities(ByteView bytes) {
    std::vector<TestIdentity> identities;
    StreamReader reader(bytes);
    int32_t count = 0;
    reader.read(count);
    for (; count > 0; --count) {
        TestIdentity identity;
        uint32_t length = 0;
        if (!reader.read(identity.ulvoId) || !reader.read(length) || length > reader.getSize())
            break;
        identity.deviceId.resize(length);
        reader.read(identity.deviceId.data(), length);
        identities.push_back(std::move(identity));
    }
    return identities;
}

} // namespace

void TestIdentities::loadAccountList(const std::string& ownDeviceId) {
    m_identities = readIdentities(Cache::getData(kListKey).value_or(Bytes()));
    TestIdentity own{.deviceId = ownDeviceId};
    if (const auto stored = findAccountInfoByDeviceId(ownDeviceId); stored != m_identities.end()) {
        own = *stored;
        m_identities.erase(stored);
    }
    m_identities.insert(m_identities.begin(), own);
    selectAccount(Cache::getString(kChosenKey));
}

bool TestIdentities::saveAccountList() const {
    StreamWriter writer;
    writer.write(static_cast<int32_t>(m_identities.size()));
    for (const auto& [ulvoId, deviceId] : m_identities) {
        writer.write(ulvoId);
        writer.write(static_cast<int32_t>(deviceId.size()));
        writer.write(deviceId.data(), deviceId.size());
    }
    if (!Cache::setData(kListKey, writer.getBytes()))
        return false;
    Cache::flush();
    return true;
}

std::vector<TestIdentity>::iterator TestIdentities::findAccountInfoByDeviceId(std::string_view deviceId) {
    return std::ranges::find(m_identities, deviceId, &TestIdentity::deviceId);
}

void TestIdentities::selectAccount(std::string_view deviceId) {
    const auto found = findAccountInfoByDeviceId(deviceId);
    choose(found == m_identities.end() ? kOwn : static_cast<size_t>(found - m_identities.begin()));
}

void TestIdentities::choose(size_t index) {
    m_chosen = index;
    Cache::setString(kChosenKey, getChosen().deviceId);
    Cache::flush();
}

void TestIdentities::add() {
    m_identities.push_back({.deviceId = std::to_string(kFirstFakeDeviceId + std::rand())});
    saveAccountList();
    choose(m_identities.size() - 1);
}

void TestIdentities::removeChosen() {
    if (!isFakeChosen())
        return;
    m_identities.erase(m_identities.begin() + static_cast<ptrdiff_t>(m_chosen));
    saveAccountList();
    choose(std::min(m_chosen, m_identities.size() - 1));
}

bool TestIdentities::updateUlvoId(std::string_view deviceId, int64_t ulvoId) {
    const auto found = findAccountInfoByDeviceId(deviceId);
    if (found == m_identities.end())
        return false;
    found->ulvoId = ulvoId;
    saveAccountList();
    return true;
}

} // namespace qf
