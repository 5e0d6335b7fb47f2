#pragma once

#include "base/events/IEventDispatcher.h"
#include "base/math/Vector3.h"

#include <cstdint>

namespace qf {

class ITexture;

/// Supplies a texture whose image file may still have to be fetched.
class ITextureProvider : public IEventDispatcher {
public:
    QF_RTTI(ITextureProvider, IEventDispatcher);

    /// Null while the file is not on the device. The arguments are those of createTexture2D.
    virtual ITexture* getTexture(const Vector3& size, uint32_t flags) = 0;

    /// Whether the image file is on the device.
    bool isReady() const { return m_ready; }

    /// Counts the images that were declared with this provider, whether or not they have been drawn.
    void addReference() { ++m_referenceCount; }
    void removeReference() { --m_referenceCount; }
    int getReferenceCount() const { return m_referenceCount; }

    /// Whoever obtains the texture adds a use, and removes it on letting go.
    void addUse() { ++m_useCount; }
    void removeUse() { --m_useCount; }
    int getUseCount() const { return m_useCount; }

protected:
    void setReady(bool ready) { m_ready = ready; }

private:
    bool m_ready = false;
    int m_useCount = 0;
    int m_referenceCount = 0;
};

} // namespace qf
