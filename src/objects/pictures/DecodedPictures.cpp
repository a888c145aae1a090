#include "objects/pictures/DecodedPictures.h"

#include "platform/base/files/Path.h"
#include "platform/image/CxImage.h"

#include <atomic>
#include <filesystem>
#include <list>
#include <mutex>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>

namespace kv {
namespace {
struct Kept {
    std::string key;
    std::filesystem::file_time_type time;
    std::uintmax_t size = 0;
    std::size_t bytes = 0;
    CxImage picture;
};

class Cache {
public:
    // The kept picture of key when its file is still of that size and time; null otherwise.
    const CxImage* Find(const std::string& key, std::filesystem::file_time_type time, std::uintmax_t size) {
        auto found = m_index.find(key);
        if (found == m_index.end()) {
            return nullptr;
        }
        auto at = found->second;
        if (at->time != time || at->size != size) {
            Drop(at);
            return nullptr;
        }
        m_order.splice(m_order.begin(), m_order, at);
        return &at->picture;
    }

    void Keep(std::string key, std::filesystem::file_time_type time, std::uintmax_t size,
              const CxImage& picture) {
        const std::size_t bytes = static_cast<std::size_t>(picture.GetWidth()) * picture.GetHeight() * 4;
        if (bytes > kDecodedPictureBudget / 4) {
            return;
        }
        if (auto found = m_index.find(key); found != m_index.end()) {
            Drop(found->second);
        }
        while (m_bytes + bytes > kDecodedPictureBudget && !m_order.empty()) {
            Drop(std::prev(m_order.end()));
        }
        m_order.push_front(Kept{key, time, size, bytes, picture});
        m_index.emplace(std::move(key), m_order.begin());
        m_bytes += bytes;
    }

    void Clear() {
        m_order.clear();
        m_index.clear();
        m_bytes = 0;
    }

private:
    void Drop(std::list<Kept>::iterator at) {
        m_bytes -= at->bytes;
        m_index.erase(at->key);
        m_order.erase(at);
    }

    std::list<Kept> m_order; // most recently used first
    std::unordered_map<std::string, std::list<Kept>::iterator> m_index;
    std::size_t m_bytes = 0;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::mutex& CacheMutex() {
    static std::mutex mutex;
    return mutex;
}

// The file's time and size; false when it is not a plain file under this spelling.
bool Stamp(const std::string& path, std::filesystem::file_time_type& time, std::uintmax_t& size) {
    std::error_code error;
    time = std::filesystem::last_write_time(path, error);
    size = error ? 0 : std::filesystem::file_size(path, error);
    return !error;
}
std::atomic<long> g_fileReads{0};

bool ReadPicture(CxImage& picture, const CString& file, DWORD format) {
    ++g_fileReads;
    return picture.Load(file, format);
}

// Files that did not load for want of the file: each with the time of the nearest folder above it
// that exists, which changes when the missing file or folder is made.
std::unordered_map<std::string, std::filesystem::file_time_type>& Missing() {
    static std::unordered_map<std::string, std::filesystem::file_time_type> missing;
    return missing;
}

bool NearestFolderTime(const std::string& path, std::filesystem::file_time_type& time) {
    std::error_code error;
    for (std::filesystem::path folder = std::filesystem::path(path).parent_path(); !folder.empty();
         folder = folder.parent_path()) {
        time = std::filesystem::last_write_time(folder, error);
        if (!error) {
            return true;
        }
        if (folder == folder.parent_path()) {
            break;
        }
    }
    return false;
}
} // namespace

bool LoadDecodedPicture(CxImage& picture, const CString& file, DWORD format) {
    const std::string path = file.ToUtf8();
    std::filesystem::file_time_type time;
    std::uintmax_t size = 0;
    if (!Stamp(path, time, size)) {
        std::error_code error;
        if (std::filesystem::exists(path, error) || error) {
            return ReadPicture(picture, file, format); // not a plain file under this spelling
        }
        // Missing as spelled: found otherwise spelled, or known missing while its folder is unchanged.
        std::filesystem::file_time_type folderTime;
        const bool folderKnown = NearestFolderTime(path, folderTime);
        {
            std::lock_guard lock(CacheMutex());
            auto known = Missing().find(path);
            if (folderKnown && known != Missing().end() && known->second == folderTime) {
                picture.Destroy();
                return false;
            }
        }
        if (ReadPicture(picture, file, format)) {
            std::lock_guard lock(CacheMutex());
            Missing().erase(path);
            return true;
        }
        // Only a file missing under every spelling is remembered; one that is there but did not
        // decode is read again next time, as any other.
        std::error_code resolvedError;
        if (folderKnown && !std::filesystem::exists(kv::ResolveExistingPath(file).ToUtf8(), resolvedError)) {
            std::lock_guard lock(CacheMutex());
            Missing()[path] = folderTime;
        }
        return false;
    }
    const std::string key = std::to_string(format) + '|' + path;
    {
        std::lock_guard lock(CacheMutex());
        if (const CxImage* kept = TheCache().Find(key, time, size)) {
            picture = *kept;
            return true;
        }
    }
    if (!ReadPicture(picture, file, format)) {
        return false;
    }
    std::lock_guard lock(CacheMutex());
    TheCache().Keep(key, time, size, picture);
    return true;
}

bool FindMadePicture(CxImage& picture, const CString& file, const std::string& madeWith) {
    const std::string path = file.ToUtf8();
    std::filesystem::file_time_type time;
    std::uintmax_t size = 0;
    if (!Stamp(path, time, size)) {
        return false;
    }
    std::lock_guard lock(CacheMutex());
    if (const CxImage* kept = TheCache().Find("made|" + madeWith + '|' + path, time, size)) {
        picture = *kept;
        return true;
    }
    return false;
}

void KeepMadePicture(const CxImage& picture, const CString& file, const std::string& madeWith) {
    const std::string path = file.ToUtf8();
    std::filesystem::file_time_type time;
    std::uintmax_t size = 0;
    if (picture.IsValid() && Stamp(path, time, size)) {
        std::lock_guard lock(CacheMutex());
        TheCache().Keep("made|" + madeWith + '|' + path, time, size, picture);
    }
}

long PictureFileReads() {
    return g_fileReads.load();
}

void ForgetDecodedPictures() {
    std::lock_guard lock(CacheMutex());
    TheCache().Clear();
    Missing().clear();
}
} // namespace kv
