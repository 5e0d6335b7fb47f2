/*
 * Holds the installed host in an atomic pointer that starts at, and falls back to, a silent
 * default.
 */
#include "platform/system/IHost.h"

#include <atomic>

namespace qf {
namespace {

constinit IHost silentHost;
constinit std::atomic<IHost*> installedHost = &silentHost;

} // namespace

IHost* IHost::getInstance() {
    return installedHost;
}

void IHost::install(IHost* host) {
    installedHost = host ? host : &silentHost;
}

} // namespace qf
