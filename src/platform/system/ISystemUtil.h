#pragma once

#include "base/events/IEventDispatcher.h"
#include "platform/system/DevicePlatform.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qf {

class IMsg;
enum class NetworkType : int32_t;

struct ISystemUtilEvent : Event<ISystemUtilEvent> {
    /// A local message is about to go to the host.
    QF_EVENT(SEND_MESSAGE);
    int32_t msgId = 0;
};

/// The device as the game sees it: its facts, folders and memory, and local messages to the host.
class ISystemUtil : public IEventDispatcher {
public:
    /// Carries local messages to the host. The message layer fills this hook (LocalMessageBridge).
    class LocalMessageSender {
    public:
        virtual bool send(const IMsg& message) = 0;
        virtual void sendTapjoyActionComplete(std::string_view actionId) = 0;

    protected:
        ~LocalMessageSender() = default;
    };

    /// The first call copies the model, version name, package name and dump folder from DeviceFacts.
    static ISystemUtil* getInstance();
    static void setLocalMessageSender(LocalMessageSender* sender);

    /// GL thread only. True says that the message could be framed, not that the host received it.
    bool sendLocalMessage(const IMsg& message);
    void TapjoyActionComplete(std::string_view actionId);

    virtual const std::string& getDeviceId() const = 0;
    virtual const std::string& getAndroidId() const = 0;
    virtual const std::string& getGoogleAdvertisingId() const = 0;
    virtual const std::string& getAppleGameCenterId() const = 0;
    virtual const std::string& getAId() const = 0;
    virtual const std::string& getMacAddress() const = 0;
    virtual const std::string& getIMEI() const = 0;
    virtual const std::string& getDeviceModel() const = 0;
    virtual DEVICE_PLATFORM getDevicePlatform() const = 0;
    virtual std::string getSystemVersion() const = 0;
    virtual const std::string& getPackageName() const = 0;
    virtual const std::string& getVersionName() const = 0;
    /// In lower case.
    virtual const std::string& getLanguage() const = 0;
    virtual const std::vector<std::string>& getAccounts() const = 0;
    virtual NetworkType getNetworkType() const = 0;

    /// Ends in a slash.
    virtual std::string getExternalFileDir() const = 0;
    virtual const std::string& getDumpFilePath() const = 0;
    /// Creates every missing level. True when the folder is there afterwards.
    virtual bool makeDir(const std::string& path) = 0;
    virtual bool checkFileExist(const std::string& path) const = 0;
    virtual bool removeFile(const std::string& path) = 0;

    /// In bytes, as are the figures below; negative when the system does not say.
    virtual int64_t getTotalPhysicsMemory() const = 0;
    virtual int64_t getFreePhysicsMemory() const = 0;
    /// The process's proportional share of the resident memory; 0 when the system does not say.
    virtual int64_t getProcessAvaMemory() const = 0;
    /// The process's peak resident size; 0 when the system does not say.
    virtual int64_t getProcessMemoryHWM() const = 0;
    int64_t getMaxTextureMemoryUsage() const;

    // Services that other platforms call directly. Android has local messages for those that it offers.
    virtual void requestProductData(std::string_view /*productId*/) const {}
    virtual std::string getProductName(std::string_view /*productId*/) const { return {}; }
    virtual bool isProductDataLoaded() const { return true; }
    virtual void showInterstitialAd() const {}
    virtual void onHandlersInitialized() const {}
    virtual std::string getBundleURLScheme() const { return {}; }
    virtual void scheduleLocalNotification(int64_t /*time*/, std::string_view /*key*/,
                                           std::string_view /*text*/) const {}
    virtual void unscheduleLocalNotification(std::string_view /*key*/) const {}
};

} // namespace qf
