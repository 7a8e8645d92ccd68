#pragma once

// One choice at a time across the journal's pickers. A choice holds it from the tap until the
// next screen is up, so a second tap meanwhile (the same row twice, or another row) is ignored.
// Held by a routine's local, it is given back when the routine ends or is stopped.
class PickerChoice {
public:
    // Seconds a choice is held after it was carried out: the next screen's opening move is 0.3 s,
    // and taps during it still reach the picker underneath.
    static constexpr float HOLD_SECONDS{0.4f};

    PickerChoice() : m_held(!s_busy) {
        if (m_held) s_busy = true;
    }
    ~PickerChoice() {
        if (m_held) s_busy = false;
    }
    PickerChoice(const PickerChoice&) = delete;
    PickerChoice& operator=(const PickerChoice&) = delete;

    explicit operator bool() const { return m_held; }

private:
    bool m_held{false};
    static inline bool s_busy{false};
};
