// Measures the real program from outside, as a player meets it: the time from starting the process to the
// first frame shown in its window (the title page's first lit pixel, read from the X server), and the
// program's peak resident memory after some seconds of play. Run it in an X server:
//
//     tests/support/run-in-xvfb.sh build-bench/bench/measure_startup [starts] [seconds of play]
#include "XInput.h"

// Xlib's macros (None, ...) break SFML's headers, so Xlib comes after them.
#include "XConnection.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const char* const WINDOW_TITLE = "Zentho";

pid_t startProgram() {
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(ZENTHO_RUN_DIR) != 0) {
            _exit(127);
        }
        execl("./zentho", "./zentho", static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Whether any pixel of the window's top half is lit; errors (a window not yet mapped) read as unlit.
bool windowShowsSomething(Window window) {
    XImage* image = nullptr;
    {
        const IgnoredXErrors ignored;
        image = XGetImage(xConnection(), window, 0, 0, 1024, 384, AllPlanes, ZPixmap);
    }
    if (image == nullptr) {
        return false;
    }
    bool lit = false;
    for (int y = 0; y < 384 && !lit; y += 2) {
        for (int x = 0; x < 1024 && !lit; ++x) {
            lit = (XGetPixel(image, x, y) & 0xffffff) != 0;
        }
    }
    XDestroyImage(image);
    return lit;
}

// Presses and releases the key, with time for the program to see it go down and up.
void tap(const char* keysym) {
    pressKey(keysym);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    releaseKey(keysym);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

// A field of /proc/PID/status in kilobytes ("VmHWM", "VmRSS"), or -1.
long statusKilobytes(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::atol(line.c_str() + field.size() + 1);
        }
    }
    return -1;
}

// Milliseconds from starting the program to its first shown frame; the program, left running, in `pid`.
double timeToFirstFrame(pid_t* pid) {
    const Clock::time_point start = Clock::now();
    *pid = startProgram();
    Window window = 0;
    while (Clock::now() - start < std::chrono::seconds(10)) {
        if (window == 0) {
            window = topLevelWindowTitled(WINDOW_TITLE);
        }
        if (window != 0 && windowShowsSomething(window)) {
            return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return -1.0;
}

void endProgram(pid_t pid) {
    closeWindowTitled(WINDOW_TITLE);
    for (int attempt = 0; attempt < 500 && waitpid(pid, nullptr, WNOHANG) == 0; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char** argv) {
    const int starts = argc > 1 ? std::atoi(argv[1]) : 10;
    const int playSeconds = argc > 2 ? std::atoi(argv[2]) : 20;
    if (xConnection() == nullptr) {
        std::fprintf(stderr, "measure_startup: no X server to measure in\n");
        return 1;
    }
    std::vector<double> times;
    for (int i = 0; i < starts; ++i) {
        pid_t pid = 0;
        times.push_back(timeToFirstFrame(&pid));
        endProgram(pid);
    }
    std::sort(times.begin(), times.end());
    std::printf("start to first frame over %d starts: min %.1f ms, median %.1f ms, max %.1f ms\n", starts,
                times.front(), times[times.size() / 2], times.back());

    pid_t pid = 0;
    timeToFirstFrame(&pid);
    const long idle = statusKilobytes(pid, "VmRSS");
    focusWindowTitled(WINDOW_TITLE);
    for (const char* key : {"c", "1", "p"}) {
        tap(key);
    }
    std::this_thread::sleep_for(std::chrono::seconds(playSeconds));
    std::printf("resident memory: %ld KB on the title page, peak %ld KB after %d s of play\n", idle,
                statusKilobytes(pid, "VmHWM"), playSeconds);
    endProgram(pid);
    return 0;
}
