// The browser's OpenAL has no effects extension: these are the names of its filter calls and
// constants, so the sound code compiles the same; alcIsExtensionPresent says no and it goes
// without low-pass filters.
#pragma once
#include <AL/al.h>

#define AL_FILTER_TYPE 0x8001
#define AL_FILTER_NULL 0x0000
#define AL_FILTER_LOWPASS 0x0001
#define AL_LOWPASS_GAIN 0x0001
#define AL_LOWPASS_GAINHF 0x0002
#define AL_DIRECT_FILTER 0x20005

typedef void(*LPALGENFILTERS)(ALsizei, ALuint*);
typedef void(*LPALDELETEFILTERS)(ALsizei, const ALuint*);
typedef void(*LPALFILTERI)(ALuint, ALenum, ALint);
typedef void(*LPALFILTERF)(ALuint, ALenum, ALfloat);
