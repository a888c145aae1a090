// Steps run one after the other from inside a nested event loop (a drag), each after the loop
// has taken what the step before it sent.
#pragma once

#include <wx/timer.h>

#include <functional>
#include <vector>

namespace kvtest {
class TimedSteps : public wxTimer {
public:
    explicit TimedSteps(std::vector<std::function<void()>> steps) : m_steps(std::move(steps)) {
        StartOnce(10);
    }
    void Notify() override {
        if (m_next < m_steps.size()) {
            m_steps[m_next++]();
        }
        if (m_next < m_steps.size()) {
            StartOnce(10);
        }
    }
    bool Done() const { return m_next == m_steps.size(); }

private:
    std::vector<std::function<void()>> m_steps;
    size_t m_next = 0;
};
} // namespace kvtest
