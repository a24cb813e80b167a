#include "zn/SpriteFile.h"

#include "resources/DataFile.h"
#include "zn/Color.h"
#include "zn/LogManager.h"
#include "zn/ResourceManager.h"
#include "zn/Sprite.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <memory>
#include <sstream>

namespace zn {

namespace {

const char* const HEADER = "HEADER";
const char* const BODY = "BODY";
const char* const FOOTER = "FOOTER";
const char* const END_OF_FRAME = "end";
const int MISSING = -1;

// The header's fields, in the order they are taken and reported.
struct Header {
    int frames;
    int height;
    int width;
    std::string color;
    int slowdown;
};

// The C library's atoi, without its undefined behaviour on overflow: values beyond int saturate.
int parseInt(const char* text) {
    while (std::isspace(static_cast<unsigned char>(*text))) {
        ++text;
    }
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+') {
        ++text;
    }
    long long value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*text)); ++text) {
        value = value * 10 + (*text - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) {
            value = static_cast<long long>(INT_MAX) + 1;
        }
    }
    value = negative ? -value : value;
    if (value > INT_MAX) {
        return INT_MAX;
    }
    return static_cast<int>(value);
}

// Finds the first line that begins with `name`, takes the text after it and its separator, and removes
// the line. A line holding the name alone has an empty value.
bool takeField(SectionLines& lines, const std::string& name, std::string* value) {
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        if (line->compare(0, name.size(), name) == 0) {
            *value = line->size() > name.size() ? line->substr(name.size() + 1) : std::string();
            lines.erase(line);
            return true;
        }
    }
    return false;
}

bool failSection(const char* section, const std::string& filename) {
    LogManager::instance().write("Failed to read %s section of file: %s\n", section, filename.c_str());
    return false;
}

bool failField(const char* field, const std::string& filename) {
    LogManager::instance().write("Could not find %s field in file: %s\n", field, filename.c_str());
    return false;
}

bool readHeader(std::istream& file, const std::string& filename, int& lineNumber, Header* header) {
    SectionLines lines = readSection(file, HEADER, lineNumber);
    if (lines.empty()) {
        return failSection(HEADER, filename);
    }
    if ((header->frames = takeIntField(lines, "frames")) == MISSING) {
        return failField("frames", filename);
    }
    if ((header->height = takeIntField(lines, "height")) == MISSING) {
        return failField("height", filename);
    }
    if ((header->width = takeIntField(lines, "width")) == MISSING) {
        return failField("width", filename);
    }
    if ((header->color = takeStringField(lines, "color")).empty()) {
        return failField("color", filename);
    }
    if ((header->slowdown = takeIntField(lines, "slowdown")) == MISSING) {
        return failField("slowdown", filename);
    }
    return true;
}

// The most frames the body's lines can hold: each takes its rows and its "end" line. The sprite is given
// no more room than this, so that a count the body cannot back never sizes an allocation.
int framesTheBodyHolds(const SectionLines& body, const Header& header) {
    const std::size_t linesPerFrame = static_cast<std::size_t>(std::max(header.height, 1)) + 1;
    const std::size_t held = body.size() / linesPerFrame;
    return static_cast<int>(std::min<std::size_t>(held, static_cast<std::size_t>(header.frames)));
}

// A sprite with room for the header's number of frames, or for the frames the body holds when it holds
// fewer. A negative count is refused by the sprite itself, with its allocation message, and named here.
std::unique_ptr<Sprite> makeSprite(const SectionLines& body, const Header& header,
                                   const std::string& filename) {
    if (header.frames >= 0) {
        return std::make_unique<Sprite>(framesTheBodyHolds(body, header));
    }
    auto sprite = std::make_unique<Sprite>(header.frames);
    LogManager::instance().write(
        "Sprite file %s gives a negative frame count, %d: the sprite holds no frames.\n", filename.c_str(),
        header.frames);
    return sprite;
}

// Parses the header's number of frames from the body into the sprite. Each frame parsed takes at least one
// line of the body or fails, so the work is bounded by the body, whatever the count.
bool readFrames(const SectionLines& body, const Header& header, const std::string& label, int lineNumber,
                Sprite& sprite) {
    std::size_t next = 0;
    for (int i = 0; i < header.frames; ++i) {
        Frame frame = parseFrame(body, next, header.width, header.height, lineNumber);
        if (frame.getText().empty()) {
            LogManager::instance().write("Failed to parse frame data for sprite %s\n", label.c_str());
            return false;
        }
        sprite.pushFrame(frame);
    }
    return true;
}

bool readFooter(std::istream& file, const std::string& filename, int& lineNumber) {
    SectionLines lines = readSection(file, FOOTER, lineNumber);
    if (lines.empty()) {
        return failSection(FOOTER, filename);
    }
    if (takeIntField(lines, "version") == MISSING) {
        return failField("version", filename);
    }
    return true;
}

} // namespace

std::string readLine(std::istream& file) {
    std::string line;
    if (!std::getline(file, line) || file.eof()) {
        // A failed read, the end of the file, or a last line without its line feed.
        return std::string();
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

SectionLines readSection(std::istream& file, const std::string& name, int& lineNumber) {
    if (readLine(file) != "<" + name + ">") {
        LogManager::instance().write("Begin delimiter missing at line %d\n", lineNumber);
        return SectionLines();
    }
    ++lineNumber;
    const std::string endDelimiter = "</" + name + ">";
    SectionLines lines;
    std::string line = readLine(file);
    while (!line.empty() && line != endDelimiter) {
        lines.push_back(line);
        ++lineNumber;
        line = readLine(file);
    }
    if (line.empty()) {
        LogManager::instance().write("End delimiter missing at line %d\n", lineNumber);
        return SectionLines();
    }
    ++lineNumber;
    return lines;
}

int takeIntField(SectionLines& lines, const std::string& name) {
    std::string value;
    return takeField(lines, name, &value) ? parseInt(value.c_str()) : MISSING;
}

std::string takeStringField(SectionLines& lines, const std::string& name) {
    std::string value;
    takeField(lines, name, &value);
    return value;
}

Frame parseFrame(const SectionLines& lines, std::size_t& next, int width, int height, int& lineNumber) {
    LogManager& log = LogManager::instance();
    std::string text;
    for (int row = 0; row < height; ++row) {
        // A body that runs out of lines reads as a row of length 0.
        const std::size_t length = next < lines.size() ? lines[next].size() : 0;
        if (next >= lines.size() || length != static_cast<std::size_t>(width)) {
            log.write("Incorrect frame width at line %d: %d should be %d\n", lineNumber,
                      static_cast<int>(length), width);
            return Frame();
        }
        text += lines[next++];
        ++lineNumber;
    }
    if (next >= lines.size() || lines[next] != END_OF_FRAME) {
        log.write("Could not find end frame token at line %d\n", lineNumber);
        return Frame();
    }
    ++next;
    ++lineNumber;
    if (height <= 0) {
        return Frame();
    }
    return Frame(width, height, text);
}

Sprite* readSpriteFile(const std::string& filename, const std::string& label) {
    LogManager& log = LogManager::instance();
    log.write("ResourceManager: loading sprite file: %s\n", filename.c_str());
    DataFile file;
    std::string contents;
    if (file.open(filename, SPRITE_FILE_LIMIT, "sprite file") != 0 || file.readAll(contents) != 0) {
        log.write("ResourceManager: Failed to open file: %s\n", filename.c_str());
        writeDataFileFailure(filename, file.failure());
        return nullptr;
    }
    std::istringstream text(contents);
    return readSprite(text, filename, label);
}

Sprite* readSprite(std::istream& file, const std::string& filename, const std::string& label) {
    int lineNumber = 1;
    Header header;
    if (!readHeader(file, filename, lineNumber, &header)) {
        return nullptr;
    }
    const int bodyStart = lineNumber + 1;
    SectionLines body = readSection(file, BODY, lineNumber);
    if (body.empty()) {
        failSection(BODY, filename);
        return nullptr;
    }
    std::unique_ptr<Sprite> sprite = makeSprite(body, header, filename);
    if (!readFrames(body, header, label, bodyStart, *sprite)) {
        return nullptr;
    }
    if (!readFooter(file, filename, lineNumber)) {
        return nullptr;
    }
    if (header.frames == 0) {
        LogManager::instance().write("Sprite file %s gives a frame count of 0: the sprite draws nothing.\n",
                                     filename.c_str());
    }
    sprite->setColor(colorFromName(header.color));
    sprite->setHeight(header.height);
    sprite->setWidth(header.width);
    sprite->setSlowdown(header.slowdown);
    sprite->setLabel(label);
    return sprite.release();
}

} // namespace zn
