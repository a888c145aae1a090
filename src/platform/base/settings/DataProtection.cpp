/*
 * Turns secrets into marked, encrypted text and back, with one key file per user. Protecting
 * fetches the key, making it on first use, then seals the text under a fresh nonce and encodes
 * nonce and box together as base64. Unprotecting takes the same steps backwards but does not make
 * a key, because a new one could not open an old text. Key files are read through one checked
 * path, also when another process has just made the file.
 */
#include "platform/base/settings/DataProtection.h"

#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/base/files/UserFolders.h"
#include "platform/base/system/SystemError.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <vector>

namespace kv {
namespace {
constexpr char16_t kProtectedMarker[] = u"{kv-protected:1}";
constexpr size_t kProtectedMarkerLength = sizeof(kProtectedMarker) / sizeof(kProtectedMarker[0]) - 1;

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

// Wipes the key when it goes out of scope.
struct KeyHolder {
    Key key{};
    ~KeyHolder() { sodium_memzero(key.data(), key.size()); }
};

// libsodium must be initialised before its other functions are used; the static runs this once and
// keeps the outcome, so a failure is not retried.
bool Init() {
    static const bool ok = sodium_init() >= 0;
    return ok;
}

// read may return fewer bytes than asked or be interrupted by a signal, hence the loop; an end of
// file before size bytes is a failure.
bool ReadAll(int fd, unsigned char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<size_t>(n);
    }
    // Nothing may follow the key.
    unsigned char extra;
    return ::read(fd, &extra, 1) == 0;
}

// Reads the key file; a file someone else owns or of the wrong size is refused, a file others
// may read is made private again.
bool ReadKey(const std::string& path, Key& key) {
    // O_NOFOLLOW makes the open fail when the path's last part is a symbolic link. The checks
    // below use the descriptor, so they describe the very file that is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        SetLastErrorFromErrno(errno);
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
              st.st_size == static_cast<off_t>(key.size());
    // Any group or other permission bit counts: mode 0644 leaves 044 here and is set to 0600. If
    // that fails, the key is refused.
    if (ok && (st.st_mode & 077) != 0) {
        ok = ::fchmod(fd, 0600) == 0;
    }
    ok = ok && ReadAll(fd, key.data(), key.size());
    ::close(fd);
    if (!ok) {
        SetLastSystemError(ERROR_ACCESS_DENIED);
    }
    return ok;
}

// Makes a new key file without ever exposing a partly written one; when another process made
// one first, that one is read.
bool CreateKey(const std::string& path, Key& key) {
    const CString folder = PathFolder(CString::FromUtf8(path));
    if (!IsExistingFolder(folder)) {
        if (!CreateDirectoryPath(folder)) {
            return false;
        }
        ::chmod(folder.ToUtf8().c_str(), 0700);
    }
    // The process id keeps processes from sharing a temporary name. A leftover of that name is
    // removed first, since O_EXCL would otherwise fail on it.
    const std::string tmp = path + ".new" + std::to_string(::getpid());
    ::unlink(tmp.c_str());
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        SetLastErrorFromErrno(errno);
        return false;
    }
    randombytes_buf(key.data(), key.size());
    // The contents are flushed to disk before the file gets its final name below, so that name
    // does not stand for a partly written key.
    bool ok = ::fchmod(fd, 0600) == 0 &&
              ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        SetLastErrorFromErrno(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    // link fails when the name exists, where rename would replace it. The first key made therefore
    // stays, and texts already sealed with it can still be opened.
    const bool linked = ::link(tmp.c_str(), path.c_str()) == 0;
    // Saved at once, because the unlink below may change errno.
    const int err = errno;
    ::unlink(tmp.c_str());
    if (linked) {
        return true;
    }
    if (err == EEXIST) {
        return ReadKey(path, key);
    }
    SetLastErrorFromErrno(err);
    return false;
}

bool GetKey(bool create, Key& key) {
    const std::string path = GetDataProtectionKeyPath().ToUtf8();
    struct stat st {};
    // lstat does not follow links, so a dangling link counts as present and goes to ReadKey
    // instead of starting a new key.
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno != ENOENT || !create) {
            SetLastErrorFromErrno(errno);
            return false;
        }
        return CreateKey(path, key);
    }
    return ReadKey(path, key);
}
} // namespace

CString GetDataProtectionKeyPath() {
    return PathJoin(GetPlatformConfigFolder(), CString(u"protection.key"));
}

bool IsProtectedText(const CString& stored) {
    return stored.str().compare(0, kProtectedMarkerLength, kProtectedMarker) == 0;
}

BOOL ProtectText(const CString& clear, CString& protectedText) {
    if (clear.IsEmpty()) {
        protectedText.Empty();
        return TRUE;
    }
    KeyHolder holder;
    if (!Init() || !GetKey(true, holder.key)) {
        return FALSE;
    }
    std::string message = clear.ToUtf8();
    // Laid out as nonce, authentication code, then ciphertext: a 6-byte text takes 24 + 16 + 6 =
    // 46 bytes, which become 64 base64 characters.
    std::vector<unsigned char> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size());
    randombytes_buf(box.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(box.data() + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(message.data()), message.size(), box.data(),
                          holder.key.data());
    sodium_memzero(message.data(), message.size());
    std::string text(sodium_base64_encoded_len(box.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), box.data(), box.size(), sodium_base64_VARIANT_ORIGINAL);
    // The encoded length counts the terminating zero, which must not end up in the stored text.
    text.resize(text.find('\0'));
    protectedText = CString(kProtectedMarker) + CString::FromUtf8(text);
    return TRUE;
}

BOOL UnprotectText(const CString& stored, CString& clear) {
    if (!IsProtectedText(stored)) {
        clear = stored;
        return TRUE;
    }
    // Emptied before anything can fail, so a failure leaves no old value behind. It also means
    // stored and clear must be different objects.
    clear.Empty();
    const std::string text = stored.Mid(static_cast<int>(kProtectedMarkerLength)).ToUtf8();
    // Base64 decodes to fewer bytes than it has characters, so the text's length is room enough.
    std::vector<unsigned char> box(text.size());
    size_t boxLength = 0;
    if (!Init() ||
        sodium_base642bin(box.data(), box.size(), text.data(), text.size(), nullptr, &boxLength, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        boxLength < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) {
        SetLastSystemError(ERROR_INVALID_DATA);
        return FALSE;
    }
    KeyHolder holder;
    if (!GetKey(false, holder.key)) {
        return FALSE;
    }
    // The length check above keeps this subtraction and the next from wrapping; a box of exactly
    // 40 bytes gives an empty message.
    const size_t cipherLength = boxLength - crypto_secretbox_NONCEBYTES;
    std::string message(cipherLength - crypto_secretbox_MACBYTES, '\0');
    // The authentication code is checked here, so a wrong key or a changed byte fails instead of
    // yielding garbage.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(message.data()),
                                   box.data() + crypto_secretbox_NONCEBYTES, cipherLength, box.data(),
                                   holder.key.data()) != 0) {
        SetLastSystemError(ERROR_INVALID_DATA);
        return FALSE;
    }
    clear = CString::FromUtf8(message);
    sodium_memzero(message.data(), message.size());
    return TRUE;
}
} // namespace kv
