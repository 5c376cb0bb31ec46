#pragma once

// The service's own endpoints, used where nothing else names a server. Deployment values.
namespace ServiceHosts {

inline constexpr const char* kWebServerHost = "www.panoptix.example";
inline constexpr const char* kFileServerHost = "files.panoptix.example";
inline constexpr const char* kTestServerHost = "test.panoptix.example";
inline constexpr const char* kVoiceServerHost = "voip.panoptix.example";
inline constexpr const char* kCallerIdLookupUrl = "https://callerid.panoptix.example/?number=%1";

} // namespace ServiceHosts
