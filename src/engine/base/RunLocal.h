#pragma once

#include <functional>

namespace orvex {

/// Has `cleanUp` called when the present run of the app ends. The latest comes first.
void atRunEnd(std::function<void()> cleanUp);

/// Discards all run-local state. The world calls it as it ends, after its nodes have gone.
void endRun();

/// The one `T` of the present run of the app, made on first use. It takes the place of every mutable static, so that
/// one process can run the app twice. Main thread only.
template <class T>
[[nodiscard]] T& runLocal() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        atRunEnd([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

} // namespace orvex
