// The engine's memory once its managers are started, headless and before the game makes anything: the
// process's resident memory and its data segment, from /proc/self/status. A plain program that prints the
// two readings; it writes the log in the working directory.
#include <zn/GameManager.h>

#include <cstdio>
#include <cstring>

namespace {

// The value in kB of the /proc/self/status line that starts with `field` ("VmRSS:"), or -1.
long statusKilobytes(const char* field) {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return -1;
    }
    char line[256];
    long kilobytes = -1;
    while (kilobytes < 0 && std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, field, std::strlen(field)) == 0 &&
            std::sscanf(line + std::strlen(field), "%ld", &kilobytes) != 1) {
            kilobytes = -1;
        }
    }
    std::fclose(status);
    return kilobytes;
}

} // namespace

int main() {
    zn::GameManager& game = zn::GameManager::instance();
    if (game.startHeadless() != 0) {
        std::fprintf(stderr, "the managers did not start\n");
        return 1;
    }
    const long resident = statusKilobytes("VmRSS:");
    const long data = statusKilobytes("VmData:");
    game.stop();
    if (resident < 0 || data < 0) {
        std::fprintf(stderr, "cannot read /proc/self/status\n");
        return 1;
    }
    std::printf("managers started, resident memory: %8.2f MB\n", resident / 1024.0);
    std::printf("managers started, data segment:    %8.2f MB\n", data / 1024.0);
    return 0;
}
