/*
 * Measures a clip's pitch by counting its swings, and acts as the engine's mixer and capture
 * device. Playing only stores the clip, which `listen` can measure later; capturing synthesises a
 * sine wave paced by the frame clock. The tone decides whether a microphone exists, so `setTone`
 * must come before `openCapture`, and `takeCaptured` adds nothing until that has succeeded.
 */
#include "journey/JourneyAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace orvex::journey {

Heard listen(const AudioClip& clip) {
    Heard heard{.seconds = clip.length()};
    const auto samples = clip.samples();
    const int channels = clip.channels();
    int peak = 0;
    // Samples are interleaved, so stepping by the channel count reads the first channel alone.
    for (std::size_t i = 0; i < samples.size(); i += std::size_t(channels))
        peak = std::max(peak, std::abs(int(samples[i])));
    if (peak == 0 || clip.frames() == 0)
        return heard;
    // A swing counts once the wave has gone below -threshold and then above +threshold, so that the codec's small
    // noise about zero adds none.
    const int threshold = peak / 8;
    int swings = 0;
    bool low = false;
    for (std::size_t i = 0; i < samples.size(); i += std::size_t(channels)) {
        if (samples[i] < -threshold) {
            low = true;
        } else if (low && samples[i] > threshold) {
            low = false;
            ++swings;
        }
    }
    // Each swing is one cycle: 440 swings over 2 s give 220 Hz.
    heard.pitch = double(swings) / clip.length();
    return heard;
}

void JourneyAudio::install() {
    setAudioMixer(this);
    setCaptureDevice(hasMicrophone() ? this : nullptr);
}

void JourneyAudio::setTone(double hz) {
    tone = std::max(0.0, hz);
    setCaptureDevice(hasMicrophone() ? this : nullptr);
}

void JourneyAudio::forget() {
    clips.clear();
    tone = 0;
    capturing = false;
}

AudioMixer::Voice JourneyAudio::play(std::shared_ptr<const AudioClip> clip, float, bool, double) {
    if (!clip)
        return 0;
    clips.push_back(std::move(clip));
    if (clips.size() > keptClips)
        clips.pop_front();
    // Counting up first makes the first voice 1, apart from the 0 that a null clip gets.
    return ++lastVoice;
}

std::vector<std::string> JourneyAudio::captureDevices() {
    return {"Micro thử"};
}

bool JourneyAudio::openCapture(std::string_view, int frequency, std::string& error) {
    if (!hasMicrophone() || frequency <= 0) {
        error = "no microphone";
        return false;
    }
    capturing = true;
    rate = frequency;
    openedAt = frameClock().unscaledTime;
    given = 0;
    return true;
}

void JourneyAudio::takeCaptured(std::vector<std::int16_t>& out) {
    if (!capturing)
        return;
    // As a real device does: what the clock says has been heard since the capture opened, and no more.
    const auto due = std::int64_t((frameClock().unscaledTime - openedAt) * rate);
    // Only the shortfall is added: at 16000 Hz, 0.5 s after opening, 8000 samples are due, so 7900
    // already given leave 100. Taking the phase from `given` keeps the wave continuous across
    // calls.
    for (; given < due; ++given)
        out.push_back(
            std::int16_t(std::lround(12000 * std::sin(2 * std::numbers::pi * tone * double(given) / double(rate)))));
}

void JourneyAudio::closeCapture() {
    capturing = false;
}

} // namespace orvex::journey
