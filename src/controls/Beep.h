#pragma once

// The system's default beep, with a count of the beeps played so far so that callers can tell
// that one sounded.
class TBeep {
public:
    static void Play();
    [[nodiscard]] static int Count() noexcept;
};
