/*
 * Gathers device, CPU, memory and system facts from sysfs, /proc/cpuinfo, sysinfo and uname into a
 * SystemInfo, leaving any field it cannot read as constructed. It also keeps the task priority as
 * a plain recorded number.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include "platform/host/Paths.h"
#include "platform/host/SystemInfo.h"

namespace host {

namespace {

int recordedPriority = 0;

std::string trimmed(std::string text)
{
    const char* space = " \t\r\n";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) {
        return std::string();
    }
    const size_t last = text.find_last_not_of(space);
    // last exists because first does, e.g. " ab \n" gives "ab".
    return text.substr(first, last - first + 1);
}

// The first line of a small text file, trimmed; empty when unreadable.
std::string firstLine(const char* path)
{
    FILE* file = openFile(path, "r");
    if (!file) {
        return std::string();
    }
    // Lines beyond 255 characters are cut.
    char line[256] = "";
    const bool read = fgets(line, sizeof(line), file) != nullptr;
    fclose(file);
    return read ? trimmed(line) : std::string();
}

// Values of the first "key : value" lines of /proc/cpuinfo.
void readCpuInfo(SystemInfo& info, double& megahertz)
{
    FILE* file = openFile("/proc/cpuinfo", "r");
    if (!file) {
        return;
    }
    char line[512];
    while (fgets(line, sizeof(line), file)) {
        const char* colon = strchr(line, ':');
        if (!colon) {
            continue;
        }
        const std::string key = trimmed(std::string(line, size_t(colon - line)));
        const std::string value = trimmed(colon + 1);
        // Each CPU repeats these keys, so only the first value found for each is kept.
        if (key == "vendor_id" && info.cpuVendor.empty()) {
            info.cpuVendor = value;
        } else if ((key == "model name" || key == "cpu model") && info.cpuModel.empty()) {
            info.cpuModel = value;
        } else if (key == "cpu MHz" && megahertz == 0.0) {
            megahertz = strtod(value.c_str(), nullptr);
        }
    }
    fclose(file);
}

}  // namespace

SystemInfo LinuxSystemInfo::read()
{
    SystemInfo info;
    info.deviceName = firstLine("/sys/class/dmi/id/product_name");
    info.producer = firstLine("/sys/class/dmi/id/sys_vendor");

    double megahertz = 0.0;
    readCpuInfo(info, megahertz);
    const std::string maxKilohertz = firstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    if (!maxKilohertz.empty()) {
        // The sysfs value is in kilohertz, e.g. 3600000 becomes 3600000000 Hz; it wins over the
        // cpuinfo MHz.
        info.cpuClock = strtoull(maxKilohertz.c_str(), nullptr, 10) * 1000u;
    } else if (megahertz > 0.0 && megahertz < 1.0e7) {
        info.cpuClock = uint64_t(megahertz * 1.0e6);
    }

    struct sysinfo memory {};
    if (sysinfo(&memory) == 0) {
        // totalram counts units of mem_unit bytes, so the product is the size in bytes.
        info.memorySize = uint64_t(memory.totalram) * memory.mem_unit;
    }
    struct utsname name {};
    if (uname(&name) == 0) {
        info.systemName = name.sysname;
        info.systemVersion = name.release;
    }
    return info;
}

void setTaskPriority(int priority)
{
    // Only stored for taskPriority to answer; 0 until set.
    recordedPriority = priority;
}

int taskPriority()
{
    return recordedPriority;
}

}  // namespace host
