/*
 * Opens the default sound device with a current context, and looks up the filter functions if the
 * device offers them. When a step fails, Open sets the error and returns null, and the destructor
 * releases whatever had been made.
 */
#include "apps/play/AlDevice.h"

namespace play {

std::unique_ptr<AlDevice> AlDevice::Open(std::string& error) {
    std::unique_ptr<AlDevice> d(new AlDevice);
    d->device_ = alcOpenDevice(nullptr);
    if (!d->device_) {
        error = "no sound device could be opened";
        return nullptr;
    }
    d->context_ = alcCreateContext(d->device_, nullptr);
    if (!d->context_ || !alcMakeContextCurrent(d->context_)) {
        error = "the sound device gave no context";
        return nullptr;
    }
    alDistanceModel(AL_NONE);
    if (alcIsExtensionPresent(d->device_, "ALC_EXT_EFX")) {
        d->genFilters = reinterpret_cast<LPALGENFILTERS>(alGetProcAddress("alGenFilters"));
        d->deleteFilters = reinterpret_cast<LPALDELETEFILTERS>(alGetProcAddress("alDeleteFilters"));
        d->filteri = reinterpret_cast<LPALFILTERI>(alGetProcAddress("alFilteri"));
        d->filterf = reinterpret_cast<LPALFILTERF>(alGetProcAddress("alFilterf"));
        // efx() tests genFilters alone, so it is cleared when any of the others is missing.
        if (!d->deleteFilters || !d->filteri || !d->filterf) d->genFilters = nullptr;
    }
    return d;
}

AlDevice::~AlDevice() {
    // The context is released before it is destroyed, and the device closes last.
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(context_);
    if (device_) alcCloseDevice(device_);
}

}  // namespace play
