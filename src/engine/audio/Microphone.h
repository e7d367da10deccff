#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// Where recorded samples come from: the platform's capture device, mono and 16-bit.
class CaptureDevice {
public:
    virtual ~CaptureDevice() = default;
    [[nodiscard]] virtual std::vector<std::string> captureDevices() = 0;
    /// Opens `device` ("" the first) at `frequency`; false, with `error` saying why, when it cannot.
    virtual bool openCapture(std::string_view device, int frequency, std::string& error) = 0;
    /// Appends the samples captured since the last call, on the main thread.
    virtual void takeCaptured(std::vector<std::int16_t>& out) = 0;
    virtual void closeCapture() = 0;
};

/// The capture device of this run, or null. The app installs the platform's and removes it before it goes.
[[nodiscard]] CaptureDevice* captureDevice();
void setCaptureDevice(CaptureDevice* device);

/// Records from a microphone into a clip, round and round when looping, as a voice message is read while it is
/// being made: the reader follows `position`. One recording at a time. Main thread only.
class Microphone {
public:
    [[nodiscard]] std::vector<std::string> devices() const;
    /// Starts recording from `device` ("" the first) into a new mono clip of `seconds` at `frequency`. Null when
    /// there is no microphone or it cannot be opened; `error` then says so.
    [[nodiscard]] std::shared_ptr<AudioClip> start(std::string device, bool loop, int seconds, int frequency = 44100);
    /// The frame of the clip that the next sample goes to, after taking in what has been captured; 0 when not
    /// recording.
    [[nodiscard]] int position();
    [[nodiscard]] bool isRecording() const { return recording; }
    void end();
    [[nodiscard]] const std::string& error() const { return lastError; }

private:
    std::shared_ptr<AudioClip> clip;
    std::vector<std::int16_t> incoming;
    int head = 0;
    bool looping = true;
    bool recording = false;
    std::string lastError;
};

[[nodiscard]] Microphone& microphone();

} // namespace orvex
