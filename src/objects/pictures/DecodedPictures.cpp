#include "objects/pictures/DecodedPictures.h"

#include "platform/base/files/Path.h"
#include "platform/gfx/GfxFile.h"
#include "platform/image/CxImage.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <list>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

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

std::string KeyOf(DWORD format, const std::string& path) {
    return std::to_string(format) + '|' + path;
}

// Decodes the files asked for ahead, one at a time, into the kept pictures. Its state is guarded
// by CacheMutex().
class DecodeAheadWorker {
public:
    // What the worker uses is made first, so it outlives the worker at exit.
    DecodeAheadWorker() {
        CacheMutex();
        TheCache();
    }
    ~DecodeAheadWorker() {
        {
            std::lock_guard lock(CacheMutex());
            m_stop = true;
            m_queue.clear();
        }
        m_wake.notify_all();
        if (m_thread.joinable()) {
            m_thread.join();
        }
    }

    void Ask(std::vector<std::pair<std::string, DWORD>> files) {
        {
            std::lock_guard lock(CacheMutex());
            m_queue.assign(files.begin(), files.end());
            if (!m_thread.joinable() && !m_queue.empty()) {
                m_thread = std::thread([this] { Run(); });
            }
        }
        m_wake.notify_all();
    }

    // Called with CacheMutex() held by lock: the key is no longer asked for, and a decoding of it
    // begun has ended.
    void Claim(const std::string& path, DWORD format, std::unique_lock<std::mutex>& lock) {
        m_queue.erase(
            std::remove_if(m_queue.begin(), m_queue.end(),
                           [&](const auto& asked) { return asked.second == format && asked.first == path; }),
            m_queue.end());
        m_done.wait(lock, [&] { return m_busyFormat != format || m_busyPath != path; });
    }

    // Called as Claim: nothing is asked for, and the decoding begun has ended.
    void Clear(std::unique_lock<std::mutex>& lock) {
        m_queue.clear();
        m_done.wait(lock, [&] { return m_busyPath.empty(); });
    }

private:
    void Run() {
        std::unique_lock lock(CacheMutex());
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_stop) {
                return;
            }
            // Busy with it from the moment it leaves the queue: a load of it from then on waits.
            std::tie(m_busyPath, m_busyFormat) = m_queue.front();
            m_queue.pop_front();
            const std::string path = m_busyPath;
            const DWORD format = m_busyFormat;
            lock.unlock();
            std::filesystem::file_time_type time;
            std::uintmax_t size = 0;
            const bool stamped = Stamp(path, time, size);
            CxImage picture;
            bool decoded = false;
            if (stamped) {
                lock.lock();
                const bool kept = TheCache().Find(KeyOf(format, path), time, size) != nullptr;
                lock.unlock();
                decoded = !kept && DecodeRaster(picture, path, format);
            }
            lock.lock();
            if (decoded) {
                TheCache().Keep(KeyOf(format, path), time, size, picture);
            }
            m_busyPath.clear();
            m_busyFormat = 0;
            m_done.notify_all();
        }
    }

    // Only the raster formats, whose decoders share nothing between pictures.
    static bool DecodeRaster(CxImage& picture, const std::string& path, DWORD format) {
        std::vector<unsigned char> bytes;
        if (!kv::gfx::ReadWholeFile(CString::FromUtf8(path), bytes, std::size_t(512) << 20)) {
            return false;
        }
        ++g_fileReads;
        const DWORD type = CxImage::DetectType(bytes.data(), bytes.size());
        const bool raster = type == CXIMAGE_FORMAT_PNG || type == CXIMAGE_FORMAT_JPG ||
                            type == CXIMAGE_FORMAT_GIF || type == CXIMAGE_FORMAT_BMP;
        return raster && type == format && picture.Decode(bytes.data(), bytes.size(), format);
    }

    std::deque<std::pair<std::string, DWORD>> m_queue;
    std::string m_busyPath;
    DWORD m_busyFormat = 0;
    bool m_stop = false;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::thread m_thread;
};

DecodeAheadWorker& Ahead() {
    static DecodeAheadWorker worker;
    return worker;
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
    const std::string key = KeyOf(format, path);
    {
        std::unique_lock lock(CacheMutex());
        Ahead().Claim(path, format, lock);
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

void DecodeAhead(const std::vector<std::pair<CString, DWORD>>& files) {
    std::vector<std::pair<std::string, DWORD>> asked;
    asked.reserve(files.size());
    for (const auto& [file, format] : files) {
        asked.emplace_back(file.ToUtf8(), format);
    }
    Ahead().Ask(std::move(asked));
}

void ForgetDecodedPictures() {
    std::unique_lock lock(CacheMutex());
    Ahead().Clear(lock);
    TheCache().Clear();
    Missing().clear();
}
} // namespace kv
