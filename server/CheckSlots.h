#pragma once

#include <atomic>

// How many checks may run at once: a submission that finds every slot taken is turned away at once, never
// queued, so a crowd of submissions costs the machine no more than that many checks. Safe to use from
// several threads at once.
class CheckSlots {
public:
    explicit CheckSlots(int count) : m_free(count) {}

    // Takes a slot; whether one was free.
    bool take();
    // Gives a slot taken back.
    void giveBack() { m_free.fetch_add(1); }

private:
    std::atomic<int> m_free;
};
