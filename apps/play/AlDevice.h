#pragma once
// The sound device through OpenAL: a context, the EFX low-pass filter where the device has it,
// and the distance model switched off (AudioSync works out distance itself, as the engine's
// sources define it). Without a device, play is silent and says so once.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

#include <memory>
#include <string>

namespace play {

class AlDevice {
public:
    static std::unique_ptr<AlDevice> Open(std::string& error);
    ~AlDevice();
    AlDevice(const AlDevice&) = delete;
    AlDevice& operator=(const AlDevice&) = delete;

    bool efx() const { return genFilters != nullptr; }
    LPALGENFILTERS genFilters = nullptr;
    LPALDELETEFILTERS deleteFilters = nullptr;
    LPALFILTERI filteri = nullptr;
    LPALFILTERF filterf = nullptr;

private:
    AlDevice() = default;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
};

}  // namespace play
