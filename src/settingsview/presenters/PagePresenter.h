// The state behind one page of the Settings view: what each control shows and the rules that
// store a change into the course. A page's window only mirrors it, so the rules run without one.
#pragma once

#include "platform/base/strings/CString.h"

#include <vector>

class CKestrovaDoc;

namespace kv::settings {
// What one control of a page shows.
struct ControlView {
    bool checked = false;
    bool enabled = true;
    CString text;
    int selection = -1; // a list's row; -1: none
};

// A whole number of a text box, blanks around it allowed; false for anything else (the box
// then says "Please enter an integer.").
bool ParseWholeNumber(const CString& text, int& value);
// value held to [low, high].
int Clamp(int value, int low, int high);

class PagePresenter {
public:
    PagePresenter(CKestrovaDoc& doc, int controlCount);
    virtual ~PagePresenter() = default;
    PagePresenter(const PagePresenter&) = delete;
    PagePresenter& operator=(const PagePresenter&) = delete;

    // Sets every control from the course.
    virtual void LoadFromDocument() = 0;
    // The page's first set-up with the Settings view: its defaults, then the course's values.
    virtual void SetDefaults() { LoadFromDocument(); }
    // A check box or radio button was clicked and now shows `checked`.
    virtual void Click(int /*control*/, bool /*checked*/) {}
    // A number field's text changed, and the field lost the focus (false: no whole number; the
    // page says so).
    virtual void Type(int /*control*/, const CString& /*text*/) {}
    virtual bool Leave(int /*control*/) { return true; }

    const ControlView& View(int control) const { return m_views.at(static_cast<size_t>(control)); }
    int ControlCount() const { return static_cast<int>(m_views.size()); }
    CKestrovaDoc& Doc() { return m_doc; }

protected:
    ControlView& Edit(int control) { return m_views.at(static_cast<size_t>(control)); }
    void Check(int control, bool checked) { Edit(control).checked = checked; }
    void Enable(int control, bool enabled) { Edit(control).enabled = enabled; }
    // Stores a value; a value that changes marks the course modified.
    template <typename T, typename V> void Store(T& setting, V value) {
        const T stored = static_cast<T>(value);
        if (!(setting == stored)) {
            setting = stored;
            MarkModified();
        }
    }
    void MarkModified();
    // A number field: once the page is set up, typed whole numbers are stored as they stand;
    // leaving the field holds the number to [low, high] and shows it again. False when the text
    // is no whole number (the setting keeps its value).
    void TypeNumber(int control, const CString& text, int& setting);
    bool LeaveNumber(int control, int& setting, int low, int high);
    // Set when the page's first set-up is done.
    bool m_setUp = false;

private:
    CKestrovaDoc& m_doc;
    std::vector<ControlView> m_views;
};
} // namespace kv::settings
