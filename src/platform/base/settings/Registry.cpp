/*
 * Provides the Windows registry calls on top of two text stores, one for the user and one for the
 * machine, each parsed into a tree of keys in memory. Calls resolve a handle to a hive and a path,
 * refresh the tree if its store file has changed, and look the path up anew. Changes go through
 * Mutate, which locks the store's folder between processes, refreshes again, edits the tree and
 * writes the whole store. One mutex guards the trees and the set of open handles within the
 * process.
 */
#include "platform/base/settings/Registry.h"

#include "platform/base/files/FileBytes.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/base/files/UserFolders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <mutex>
#include <set>

// An open handle holds the key's path from the hive's root and the rights it was opened with. It
// keeps no pointer into the tree, since a refresh may rebuild the tree while the handle is open.
struct HKEY__ {
    int hive;
    std::vector<CString> path;
    REGSAM access;
};

namespace {
constexpr int kUser = 0;
constexpr int kMachine = 1;
// Asking for any of these when opening an existing key requires a writable store; other requests
// skip that test.
constexpr REGSAM kWriteRights = KEY_SET_VALUE | KEY_CREATE_SUB_KEY | 0x00010000; // DELETE

// The fields beside root describe the store file the tree was parsed from; Refresh compares them
// with the disk to decide whether root is still current.
struct Hive {
    kv::RegistryKey root;
    bool loaded = false;
    std::string loadedPath;
    struct stat identity {};
    bool existed = false;
};

// The mutex is not recursive. The helpers below expect it to be held, except SetValue and
// DeleteKey, which take it themselves and must not be called with it held.
struct State {
    std::mutex mutex;
    Hive hives[2];
    CString machinePath;
    std::set<HKEY__*> handles;
};

State& S() {
    static State s;
    return s;
}

// Worked out on each call, so a new machine path is noticed by the next Refresh.
std::string StorePath(int hive) {
    if (hive == kUser) {
        return kv::PathJoin(kv::GetPlatformConfigFolder(), CString(u"registry.txt")).ToUtf8();
    }
    if (!S().machinePath.IsEmpty()) {
        return S().machinePath.ToUtf8();
    }
    return (kv::GetProgramFolder() + u"machine-registry.txt").ToUtf8();
}

// The inode is compared too, because a store replaced by a rename can have the same size and time
// as the old one.
bool SameIdentity(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Brings the hive in memory up to date with its store file.
void Refresh(int id) {
    Hive& h = S().hives[id];
    const std::string path = StorePath(id);
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    // A store that was missing at the last load and is still missing counts as current.
    if (h.loaded && h.loadedPath == path && h.existed == exists &&
        (!exists || SameIdentity(h.identity, st))) {
        return;
    }
    std::string bytes;
    if (!exists || !kv::ReadFileBytes(CString::FromUtf8(path), bytes)) {
        bytes.clear();
    }
    kv::ParseRegistry(bytes, h.root);
    h.loaded = true;
    h.loadedPath = path;
    h.existed = exists;
    // This stat was taken before the bytes were read, so a write in between leaves an outdated
    // identity here and the next Refresh parses again.
    h.identity = st;
}

bool InGroup(gid_t gid) {
    // The list from getgroups need not contain the effective group, so that one is tested
    // separately.
    if (gid == ::getegid()) {
        return true;
    }
    gid_t groups[256];
    const int n = ::getgroups(256, groups);
    for (int i = 0; i < n; ++i) {
        if (groups[i] == gid) {
            return true;
        }
    }
    return false;
}

// What the permission bits grant the process: want is a mask of 2 (write) and 1 (search).
// The superuser gets no exception here.
bool BitsGrant(const struct stat& st, unsigned want) {
    // Only the first class that fits counts, as in the system's own check: with mode 0460 the
    // owner is judged by 4 and may not write, although the group's 6 would allow it.
    unsigned bits;
    if (st.st_uid == ::geteuid()) {
        bits = (st.st_mode >> 6) & 7;
    } else if (InGroup(st.st_gid)) {
        bits = (st.st_mode >> 3) & 7;
    } else {
        bits = st.st_mode & 7;
    }
    return (bits & want) == want;
}

// True when the store file (when present) and the nearest existing folder above it grant write access.
bool Writable(int id) {
    const std::string path = StorePath(id);
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || !BitsGrant(st, 2))) {
        return false;
    }
    // The folder matters as well as the file, because writing the store puts a new file in place
    // of the old one. If "/a/b" is missing for "/a/b/registry.txt", "/a" is tested, as the missing
    // folder would have to be made there.
    std::string folder = path;
    for (;;) {
        const size_t slash = folder.find_last_of('/');
        if (slash == std::string::npos) {
            folder = ".";
        } else {
            folder = slash == 0 ? "/" : folder.substr(0, slash);
        }
        if (::stat(folder.c_str(), &st) == 0) {
            // Making or renaming an entry in a folder takes both write (2) and search (1), hence
            // 3.
            return S_ISDIR(st.st_mode) && BitsGrant(st, 3);
        }
        if (folder == "/" || folder == ".") {
            return false;
        }
    }
}

// Runs change on the hive under the store's lock and writes the store when change succeeds.
LONG Mutate(int id, const std::function<LONG(kv::RegistryKey& root)>& change) {
    // Tested first, so that a refused change creates no folder and takes no lock.
    if (!Writable(id)) {
        return ERROR_ACCESS_DENIED;
    }
    const std::string path = StorePath(id);
    const CString folder = kv::PathFolder(CString::FromUtf8(path));
    // Only the user's folder is created on demand, closed to other users; the folder of the
    // machine store has to exist, or the open below fails.
    if (id == kUser && !kv::IsExistingFolder(folder)) {
        kv::CreateDirectoryPath(folder);
        ::chmod(folder.ToUtf8().c_str(), 0700);
    }
    // The lock is on the folder because the store file itself is replaced by a rename, and a lock
    // on the old file would not hold back a process that opens the new one.
    const int lock =
        ::open(folder.IsEmpty() ? "." : folder.ToUtf8().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) {
        return static_cast<LONG>(kv::SetLastErrorFromErrno(errno));
    }
    while (::flock(lock, LOCK_EX) != 0 && errno == EINTR) {
    }
    // Another process may have written the store before the lock was gained; without this refresh
    // its change would be overwritten. Key pointers found earlier may be stale from here on, so
    // change has to find its keys again from root.
    Refresh(id);
    Hive& h = S().hives[id];
    // A change that returns an error must not have altered the tree, since nothing is written or
    // reloaded in that case.
    LONG rc = change(h.root);
    if (rc == ERROR_SUCCESS) {
        if (!kv::WriteFileAtomic(CString::FromUtf8(path), kv::SerializeRegistry(h.root),
                                 id == kUser ? 0600 : 0644)) {
            rc = static_cast<LONG>(kv::GetLastSystemError());
            h.loaded = false; // drop the change that did not reach the store
        } else {
            // Records the file just written, still under the lock, so that the next Refresh does
            // not parse our own output.
            struct stat st {};
            h.existed = ::stat(path.c_str(), &st) == 0;
            h.identity = st;
        }
    }
    ::close(lock);
    return rc;
}

// The hive, path and rights of a handle.
LONG Resolve(HKEY key, int& hive, std::vector<CString>& path, REGSAM& access) {
    // The predefined keys are not in the handle set; they stand for a hive's root, an empty path,
    // with full rights.
    if (key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE) {
        hive = key == HKEY_CURRENT_USER ? kUser : kMachine;
        path.clear();
        access = KEY_ALL_ACCESS;
        return ERROR_SUCCESS;
    }
    // Membership is checked before the pointer is followed, so a closed handle is not read
    // through.
    if (!key || !S().handles.count(key)) {
        return ERROR_INVALID_HANDLE;
    }
    hive = key->hive;
    path = key->path;
    access = key->access;
    return ERROR_SUCCESS;
}

// A sub-key without parts leaves base as it was; DeleteKey compares the lengths to see that the
// key itself is meant.
std::vector<CString> Append(std::vector<CString> base, const CString& subKey) {
    for (CString& part : kv::SplitKeyPath(subKey)) {
        base.push_back(std::move(part));
    }
    return base;
}

// The caller owns the handle and must pass it to RegCloseKey, which deletes it.
HKEY NewHandle(int hive, std::vector<CString> path, REGSAM access) {
    HKEY h = new HKEY__{hive, std::move(path), access};
    S().handles.insert(h);
    return h;
}

// The key a handle names, or the reason it cannot be reached.
LONG FindKey(HKEY key, kv::RegistryKey*& found, int* hiveOut = nullptr, REGSAM* accessOut = nullptr,
             std::vector<CString>* pathOut = nullptr) {
    int hive = 0;
    std::vector<CString> path;
    REGSAM access = 0;
    if (LONG rc = Resolve(key, hive, path, access); rc != ERROR_SUCCESS) {
        return rc;
    }
    Refresh(hive);
    // The pointer is good only while the mutex is held and until the next Refresh or Mutate on
    // this hive.
    found = S().hives[hive].root.Find(path);
    if (hiveOut) {
        *hiveOut = hive;
    }
    if (accessOut) {
        *accessOut = access;
    }
    if (pathOut) {
        *pathOut = path;
    }
    // The handle was valid, so a path that is not found means the key was removed after it was
    // opened.
    return found ? ERROR_SUCCESS : ERROR_KEY_DELETED;
}

LONG SetValue(HKEY key, kv::RegistryValue value) {
    std::lock_guard<std::mutex> guard(S().mutex);
    kv::RegistryKey* k = nullptr;
    int hive = 0;
    REGSAM access = 0;
    std::vector<CString> path;
    if (LONG rc = FindKey(key, k, &hive, &access, &path); rc != ERROR_SUCCESS) {
        return rc;
    }
    // The rights are those requested when this handle was opened, whatever the store would allow
    // now.
    if (!(access & KEY_SET_VALUE)) {
        return ERROR_ACCESS_DENIED;
    }
    return Mutate(hive, [&](kv::RegistryKey& root) {
        kv::RegistryKey* target = root.Find(path);
        if (!target) {
            return ERROR_KEY_DELETED;
        }
        // Moving the captured value is possible because Mutate runs the change at most once.
        target->SetValue(std::move(value));
        return ERROR_SUCCESS;
    });
}

// With tree false, the key of the handle itself and keys that have sub-keys are refused; values
// alone do not prevent deletion. These tests come before Mutate, so a refused call does not write
// the store.
LONG DeleteKey(HKEY key, const CString& subKey, bool tree) {
    std::lock_guard<std::mutex> guard(S().mutex);
    kv::RegistryKey* k = nullptr;
    int hive = 0;
    std::vector<CString> path;
    if (LONG rc = FindKey(key, k, &hive, nullptr, &path); rc != ERROR_SUCCESS) {
        return rc;
    }
    const std::vector<CString> full = Append(path, subKey);
    if (full.size() == path.size() && !tree) {
        return ERROR_INVALID_PARAMETER;
    }
    kv::RegistryKey* target = S().hives[hive].root.Find(full);
    if (!target) {
        return ERROR_FILE_NOT_FOUND;
    }
    if (!tree && !target->SubKeys().empty()) {
        return ERROR_ACCESS_DENIED;
    }
    return Mutate(hive, [&](kv::RegistryKey& root) {
        kv::RegistryKey* t = root.Find(full);
        if (!t) {
            return ERROR_FILE_NOT_FOUND;
        }
        if (full.size() == path.size()) {
            // The key itself stays; everything in it goes.
            *t = kv::RegistryKey(t->Name());
            return ERROR_SUCCESS;
        }
        // The full path has at least one part more than the handle's here, so it is not empty, and
        // the parent exists because the key was just found through it.
        std::vector<CString> parentPath(full.begin(), full.end() - 1);
        root.Find(parentPath)->RemoveSubKey(full.back());
        return ERROR_SUCCESS;
    });
}
} // namespace

LONG RegOpenKeyEx(HKEY key, const CString& subKey, DWORD, REGSAM access, HKEY* result) {
    if (!result) {
        return ERROR_INVALID_PARAMETER;
    }
    *result = nullptr;
    std::lock_guard<std::mutex> guard(S().mutex);
    int hive = 0;
    std::vector<CString> path;
    REGSAM parentAccess = 0;
    if (LONG rc = Resolve(key, hive, path, parentAccess); rc != ERROR_SUCCESS) {
        return rc;
    }
    path = Append(std::move(path), subKey);
    Refresh(hive);
    if (!S().hives[hive].root.Find(path)) {
        return ERROR_FILE_NOT_FOUND;
    }
    // Tested at opening, so that a caller learns here, and not at its first write, that the store
    // is read-only.
    if ((access & kWriteRights) && !Writable(hive)) {
        return ERROR_ACCESS_DENIED;
    }
    *result = NewHandle(hive, std::move(path), access);
    return ERROR_SUCCESS;
}

LONG RegCreateKeyEx(HKEY key, const CString& subKey, REGSAM access, HKEY* result, DWORD* disposition) {
    if (!result) {
        return ERROR_INVALID_PARAMETER;
    }
    *result = nullptr;
    std::lock_guard<std::mutex> guard(S().mutex);
    int hive = 0;
    std::vector<CString> path;
    REGSAM parentAccess = 0;
    if (LONG rc = Resolve(key, hive, path, parentAccess); rc != ERROR_SUCCESS) {
        return rc;
    }
    path = Append(std::move(path), subKey);
    Refresh(hive);
    const bool writable = Writable(hive);
    if (S().hives[hive].root.Find(path)) {
        if ((access & kWriteRights) && !writable) {
            return ERROR_ACCESS_DENIED;
        }
        if (disposition) {
            *disposition = REG_OPENED_EXISTING_KEY;
        }
    } else {
        // Creating a key writes the store at once and so needs a writable one even when only read
        // access is asked for. The change walks down from the root, each part becoming the parent
        // of the next.
        const LONG rc = Mutate(hive, [&](kv::RegistryKey& root) {
            kv::RegistryKey* k = &root;
            for (const CString& part : path) {
                k = &k->AddSubKey(part);
            }
            return ERROR_SUCCESS;
        });
        if (rc != ERROR_SUCCESS) {
            return rc;
        }
        if (disposition) {
            *disposition = REG_CREATED_NEW_KEY;
        }
    }
    *result = NewHandle(hive, std::move(path), access);
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
    if (key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE) {
        return ERROR_SUCCESS;
    }
    std::lock_guard<std::mutex> guard(S().mutex);
    // The handle leaves the set before it is deleted; one that is not in the set is refused and
    // not freed again.
    if (!key || !S().handles.erase(key)) {
        return ERROR_INVALID_HANDLE;
    }
    delete key;
    return ERROR_SUCCESS;
}

LONG RegQueryValueType(HKEY key, const CString& name, DWORD& type) {
    std::lock_guard<std::mutex> guard(S().mutex);
    kv::RegistryKey* k = nullptr;
    if (LONG rc = FindKey(key, k); rc != ERROR_SUCCESS) {
        return rc;
    }
    const kv::RegistryValue* v = k->FindValue(name);
    if (!v) {
        return ERROR_FILE_NOT_FOUND;
    }
    type = v->type;
    return ERROR_SUCCESS;
}

LONG RegQueryStringValue(HKEY key, const CString& name, CString& value) {
    std::lock_guard<std::mutex> guard(S().mutex);
    kv::RegistryKey* k = nullptr;
    if (LONG rc = FindKey(key, k); rc != ERROR_SUCCESS) {
        return rc;
    }
    const kv::RegistryValue* v = k->FindValue(name);
    if (!v) {
        return ERROR_FILE_NOT_FOUND;
    }
    // A value of another type is not converted, and the output stays untouched on any error; the
    // profile functions turn both cases into their default.
    if (v->type != REG_SZ) {
        return ERROR_UNSUPPORTED_TYPE;
    }
    value = v->text;
    return ERROR_SUCCESS;
}

LONG RegQueryDWORDValue(HKEY key, const CString& name, DWORD& value) {
    std::lock_guard<std::mutex> guard(S().mutex);
    kv::RegistryKey* k = nullptr;
    if (LONG rc = FindKey(key, k); rc != ERROR_SUCCESS) {
        return rc;
    }
    const kv::RegistryValue* v = k->FindValue(name);
    if (!v) {
        return ERROR_FILE_NOT_FOUND;
    }
    if (v->type != REG_DWORD) {
        return ERROR_UNSUPPORTED_TYPE;
    }
    value = v->number;
    return ERROR_SUCCESS;
}

LONG RegSetStringValue(HKEY key, const CString& name, const CString& value) {
    kv::RegistryValue v;
    v.name = name;
    v.type = REG_SZ;
    v.text = value;
    return SetValue(key, std::move(v));
}

LONG RegSetDWORDValue(HKEY key, const CString& name, DWORD value) {
    kv::RegistryValue v;
    v.name = name;
    v.type = REG_DWORD;
    v.number = value;
    return SetValue(key, std::move(v));
}

LONG RegDeleteValue(HKEY key, const CString& name) {
    std::lock_guard<std::mutex> guard(S().mutex);
    kv::RegistryKey* k = nullptr;
    int hive = 0;
    REGSAM access = 0;
    std::vector<CString> path;
    if (LONG rc = FindKey(key, k, &hive, &access, &path); rc != ERROR_SUCCESS) {
        return rc;
    }
    if (!(access & KEY_SET_VALUE)) {
        return ERROR_ACCESS_DENIED;
    }
    // Answered before Mutate, so that deleting an absent value does not rewrite the store. The
    // change tests again, since another process may have removed the value in the meantime.
    if (!k->FindValue(name)) {
        return ERROR_FILE_NOT_FOUND;
    }
    return Mutate(hive, [&](kv::RegistryKey& root) {
        kv::RegistryKey* target = root.Find(path);
        return target && target->RemoveValue(name) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
}

LONG RegDeleteKey(HKEY key, const CString& subKey) {
    return DeleteKey(key, subKey, false);
}

LONG RegDeleteTree(HKEY key, const CString& subKey) {
    return DeleteKey(key, subKey, true);
}

// Callers count index up from 0 until ERROR_NO_MORE_ITEMS. Each call looks at the current tree, so
// keys added or removed between calls can shift the positions.
LONG RegEnumKeyEx(HKEY key, DWORD index, CString& name) {
    std::lock_guard<std::mutex> guard(S().mutex);
    kv::RegistryKey* k = nullptr;
    if (LONG rc = FindKey(key, k); rc != ERROR_SUCCESS) {
        return rc;
    }
    if (index >= k->SubKeys().size()) {
        return ERROR_NO_MORE_ITEMS;
    }
    name = k->SubKeys()[index]->Name();
    return ERROR_SUCCESS;
}

LONG RegEnumValue(HKEY key, DWORD index, CString& name, DWORD* type) {
    std::lock_guard<std::mutex> guard(S().mutex);
    kv::RegistryKey* k = nullptr;
    if (LONG rc = FindKey(key, k); rc != ERROR_SUCCESS) {
        return rc;
    }
    // The same counting applies as in RegEnumKeyEx; a type pointer of null means the type is not
    // wanted.
    if (index >= k->Values().size()) {
        return ERROR_NO_MORE_ITEMS;
    }
    name = k->Values()[index].name;
    if (type) {
        *type = k->Values()[index].type;
    }
    return ERROR_SUCCESS;
}

namespace kv {
CString GetRegistryStorePath(HKEY hive) {
    std::lock_guard<std::mutex> guard(S().mutex);
    // Any handle other than HKEY_LOCAL_MACHINE gives the path of the user's store.
    return CString::FromUtf8(StorePath(hive == HKEY_LOCAL_MACHINE ? kMachine : kUser));
}

void SetMachineRegistryPath(const CString& path) {
    std::lock_guard<std::mutex> guard(S().mutex);
    S().machinePath = path;
    // Forces a new parse at the next access, even when the path is the same as before.
    S().hives[kMachine].loaded = false;
}

// Open handles stay valid, because their paths are looked up in the trees parsed at the next
// access.
void ReloadRegistry() {
    std::lock_guard<std::mutex> guard(S().mutex);
    for (Hive& h : S().hives) {
        h.loaded = false;
        h.root = RegistryKey();
    }
}
} // namespace kv
