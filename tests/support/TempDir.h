// A temporary folder for one test, removed with its contents afterwards.
#pragma once

#include <filesystem>
#include <string>

namespace kvtest {
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_path; }
    // path() / name as a string
    std::string operator/(const std::string& name) const { return (m_path / name).string(); }
    // Writes bytes to a file below the folder (parents created); returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const;

private:
    std::filesystem::path m_path;
};

// Reads a whole file as bytes ("" when missing).
std::string ReadBytes(const std::string& path);

// Points HOME and the XDG folders at a temporary folder for the life of the object.
class ScopedHome {
public:
    ScopedHome();
    ~ScopedHome();
    const TempDir& dir() const { return m_dir; }

private:
    TempDir m_dir;
    std::string m_saved[4];
    bool m_had[4] = {};
};
} // namespace kvtest
