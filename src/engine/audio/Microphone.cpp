#include "engine/audio/Microphone.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"

namespace orvex {
namespace {

struct InstalledCapture {
    CaptureDevice* device = nullptr;
};

} // namespace

CaptureDevice* captureDevice() {
    return runLocal<InstalledCapture>().device;
}

void setCaptureDevice(CaptureDevice* device) {
    runLocal<InstalledCapture>().device = device;
}

Microphone& microphone() {
    return runLocal<Microphone>();
}

std::vector<std::string> Microphone::devices() const {
    CaptureDevice* device = captureDevice();
    return device ? device->captureDevices() : std::vector<std::string>();
}

std::shared_ptr<AudioClip> Microphone::start(std::string device, bool loop, int seconds, int frequency) {
    end();
    lastError.clear();
    CaptureDevice* capture = captureDevice();
    if (!capture) {
        lastError = "No microphone: this run has no sound device";
    } else if (seconds <= 0 || frequency <= 0) {
        lastError = "A recording needs a length and a rate";
    } else if (std::string why; !capture->openCapture(device, frequency, why)) {
        lastError = "No microphone: " + why;
    }
    if (!lastError.empty()) {
        logInfo("{}", lastError);
        return nullptr;
    }
    clip = AudioClip::create("Microphone", seconds * frequency, 1, frequency);
    head = 0;
    looping = loop;
    recording = true;
    return clip;
}

int Microphone::position() {
    CaptureDevice* capture = captureDevice();
    if (!recording || !clip || !capture)
        return 0;
    incoming.clear();
    capture->takeCaptured(incoming);
    const auto samples = clip->samples();
    const int frames = int(samples.size());
    for (std::int16_t sample : incoming) {
        samples[std::size_t(head)] = sample;
        if (++head == frames) {
            head = 0;
            if (!looping) {
                end();
                break;
            }
        }
    }
    return head;
}

void Microphone::end() {
    if (recording)
        if (CaptureDevice* capture = captureDevice())
            capture->closeCapture();
    recording = false;
}

} // namespace orvex
