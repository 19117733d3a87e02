#pragma once

#include <cstdint>
#include <string>

namespace host {

// What the machine tells about itself; unreadable fields stay empty or 0.
struct SystemInfo {
    std::string deviceName;
    std::string producer;
    std::string cpuVendor;
    std::string cpuModel;
    std::string systemName;
    std::string systemVersion;
    uint64_t cpuClock = 0;     // Hz
    uint64_t memorySize = 0;   // bytes
};

class SystemInfoSource {
public:
    virtual ~SystemInfoSource() = default;
    virtual SystemInfo read() = 0;
};

// /sys/class/dmi/id, /proc/cpuinfo, cpufreq, sysinfo and uname.
class LinuxSystemInfo : public SystemInfoSource {
public:
    SystemInfo read() override;
};

// The program's task priority is recorded, not applied.
void setTaskPriority(int priority);
int taskPriority();

}  // namespace host
