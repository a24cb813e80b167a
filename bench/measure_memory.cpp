// Resident memory of the process with an empty world, and again after 5,000 objects have entered it, each
// registered for step events as most game objects are. A plain program: it prints the two readings and
// what the objects added.
#include "Crowd.h"

#include <zn/EventStep.h>
#include <zn/GameManager.h>
#include <zn/Object.h>
#include <zn/WorldManager.h>

#include <cstdio>
#include <unistd.h>

namespace {

const int OBJECTS = 5000;

// The process's resident memory in bytes, from /proc/self/statm; -1 if it cannot be read.
long residentBytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) {
        return -1;
    }
    long pages = 0;
    long residentPages = -1;
    if (std::fscanf(statm, "%ld %ld", &pages, &residentPages) != 2) {
        residentPages = -1;
    }
    std::fclose(statm);
    return residentPages < 0 ? -1 : residentPages * sysconf(_SC_PAGESIZE);
}

double megabytes(long bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

} // namespace

int main() {
    zn::WorldManager& world = zn::WorldManager::instance();
    world.setBoundary(zn::Box(zn::Vector(0, 0), 240, 72));
    // The managers exist before the first reading, so it measures only what the objects add.
    world.update();
    zn::GameManager::instance();
    const long empty = residentBytes();

    crowd::populate(OBJECTS);
    const zn::ObjectList everything = world.allObjects();
    for (int i = 0; i < everything.size(); ++i) {
        everything.at(i)->subscribe(zn::STEP_EVENT);
    }
    const long full = residentBytes();
    world.stop();

    if (empty < 0 || full < 0) {
        std::fprintf(stderr, "cannot read /proc/self/statm\n");
        return 1;
    }
    std::printf("resident memory, empty world:      %8.2f MB\n", megabytes(empty));
    std::printf("resident memory, %d objects:     %8.2f MB\n", OBJECTS, megabytes(full));
    std::printf("added by the objects:              %8.2f MB (%ld bytes per object)\n",
                megabytes(full - empty), (full - empty) / OBJECTS);
    return 0;
}
