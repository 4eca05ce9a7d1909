// A place of the registry's store for one test: a key of its own below HKEY_CURRENT_USER, a mutex
// name and a folder of its own, so that tests run side by side; removed at the end. And the raw
// registry calls the tests check the store with, past the store's own code.
#pragma once

#include <windows.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "settings/RegistryStore.h"

namespace klotzfall::settings::testing {

// ASCII only, as every name of the tests is.
inline std::wstring wideOf(const std::string& text) { return std::wstring(text.begin(), text.end()); }
inline std::string narrowOf(const std::wstring& text) { return std::string(text.begin(), text.end()); }

class TemporaryPlace {
public:
    TemporaryPlace()
    {
        static std::atomic<int> made{0};
        const std::wstring id = std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++made);
        place_.root = L"Software\\Orvane\\KlotzfallTests\\" + id;
        place_.mutexName = L"Local\\Klotzfall.Settings.Tests." + id;
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / (L"klotzfall-" + id);
        place_.filesFolder = folder.string();
    }
    ~TemporaryPlace()
    {
        RegDeleteTreeW(HKEY_CURRENT_USER, place_.root.c_str());
        std::error_code ignored;
        std::filesystem::remove_all(place_.filesFolder, ignored);
    }
    TemporaryPlace(const TemporaryPlace&) = delete;
    TemporaryPlace& operator=(const TemporaryPlace&) = delete;

    const RegistryPlace& place() const { return place_; }
    // The path below HKEY_CURRENT_USER of a key of the store ("Best", "Scores\\1").
    std::wstring keyPath(const std::string& key) const { return place_.root + L"\\" + wideOf(key); }

private:
    RegistryPlace place_;
};

// The warnings a store gave, and how often it asked for a retry.
struct HookLog {
    std::vector<std::string> warnings;
    int retries = 0;

    RegistryHooks hooks()
    {
        return {[this](const std::string& message) { warnings.push_back(message); }, [this] { ++retries; }};
    }
    bool has(const std::string& part) const
    {
        for (const std::string& warning : warnings)
            if (warning.find(part) != std::string::npos) return true;
        return false;
    }
};

struct RawValue {
    bool present = false;
    DWORD type = REG_NONE;
    std::vector<BYTE> bytes;
};

// The default value of the key at path, as the system holds it.
inline RawValue rawDefault(const std::wstring& path)
{
    RawValue value;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return value;
    DWORD size = 0;
    if (RegQueryValueExW(key, nullptr, nullptr, &value.type, nullptr, &size) == ERROR_SUCCESS) {
        value.bytes.resize(size);
        value.present =
            RegQueryValueExW(key, nullptr, nullptr, &value.type, value.bytes.data(), &size) == ERROR_SUCCESS;
        value.bytes.resize(size);
    }
    RegCloseKey(key);
    return value;
}

// A REG_SZ's text, its closing NUL left off; the bytes as they are otherwise.
inline std::string textOf(const RawValue& value)
{
    std::wstring text(value.bytes.size() / sizeof(wchar_t), L'\0');
    std::copy(value.bytes.begin(), value.bytes.begin() + static_cast<std::ptrdiff_t>(text.size() * sizeof(wchar_t)),
              reinterpret_cast<BYTE*>(text.data()));
    if (!text.empty() && text.back() == L'\0') text.pop_back();
    return std::string(text.begin(), text.end());
}

inline void setRaw(const std::wstring& path, DWORD type, const void* data, std::size_t bytes)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExW(key, nullptr, 0, type, static_cast<const BYTE*>(data), static_cast<DWORD>(bytes)),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

// The text as a REG_SZ with its closing NUL, as the game has always written it.
inline void setText(const std::wstring& path, const std::string& text)
{
    const std::wstring wide = wideOf(text);
    setRaw(path, REG_SZ, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
}

}  // namespace klotzfall::settings::testing
