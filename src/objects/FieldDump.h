// A sink for an object's stored fields as named values, one a line: what a course holds, in text
// that tests and reviewers read (tools/kvcourse). Each kind writes its fields in stored order.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"

#include <string>

namespace kv {
class FieldDump {
public:
    virtual ~FieldDump() = default;

    // The value as it stands; line breaks, tabs and backslashes are escaped by the sink.
    virtual void Field(const char* name, const CString& value) = 0;

    void Field(const char* name, const char16_t* value) { Field(name, CString(value)); }
    void Field(const char* name, int value);
    void Field(const char* name, unsigned int value);
    void Field(const char* name, long long value);
    void Field(const char* name, double value);
    void Field(const char* name, const RECT& value);
    void Field(const char* name, const POINT& value);
    // A colour as #rrggbb.
    void Colour(const char* name, COLORREF value);
    void Flag(const char* name, bool value) { Field(name, value ? 1 : 0); }
    // Bytes as hexadecimal.
    void Bytes(const char* name, const std::string& bytes);
};

// Writes "<indent><name>: <value>\n" per field into a string.
class TextFieldDump : public FieldDump {
public:
    explicit TextFieldDump(std::string indent = "  ") : m_indent(std::move(indent)) {}
    using FieldDump::Field;
    void Field(const char* name, const CString& value) override;
    const std::string& Text() const { return m_text; }

private:
    std::string m_indent;
    std::string m_text;
};
} // namespace kv
