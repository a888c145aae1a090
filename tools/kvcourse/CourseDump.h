// A course as stable text, one line a field: the settings block in stored order, the button table,
// then every screen of every list and every object on it with its stored fields.
#pragma once

#include <string>

class CKestrovaDoc;

namespace kv {
class FieldStreamObserver;

// Collects the settings block while a course is opened; installs itself for its lifetime.
class SettingsCapture {
public:
    SettingsCapture();
    ~SettingsCapture();
    SettingsCapture(const SettingsCapture&) = delete;
    SettingsCapture& operator=(const SettingsCapture&) = delete;
    // One line a value: "  setting N: value".
    std::string Text() const;

private:
    class Observer;
    Observer* m_observer;
    FieldStreamObserver* m_previous;
};

// The whole dump of an opened course; settings is what a SettingsCapture collected while it opened.
// Stored passwords in the clear are shown as "(password)".
std::string DumpCourse(const CKestrovaDoc& doc, const std::string& settings);
} // namespace kv
