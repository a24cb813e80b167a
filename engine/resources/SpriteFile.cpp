#include "zn/SpriteFile.h"

#include "zn/Color.h"
#include "zn/DataFile.h"
#include "zn/LogManager.h"
#include "zn/ResourceManager.h"
#include "zn/Sprite.h"
#include "zn/Utf8.h"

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
// Doubles as takeIntField's answer for an absent field, so a written value of -1 counts as absent
// too.
const int MISSING = -1;

// The header's fields, in the order they are taken and reported, then the optional RGB colours.
struct Header {
    int frames;
    int height;
    int width;
    std::string color;
    int slowdown;
    bool hasForeground = false;
    DrawingColor foreground;
    bool hasBackground = false;
    DrawingColor background;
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
        // Held one past INT_MAX so that negation can still reach INT_MIN: "-2147483648" keeps
        // 2147483648 here and returns exactly its negative, while "99999999999" returns INT_MAX.
        // Clamping at each digit also keeps the long long from overflowing.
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

// The first line that begins with `name`, or the end of the lines.
SectionLines::const_iterator findField(const SectionLines& lines, const std::string& name) {
    return std::find_if(lines.begin(), lines.end(),
                        [&name](const std::string& line) { return line.compare(0, name.size(), name) == 0; });
}

// Finds the first line that begins with `name`, takes the text after it and its separator, and removes
// the line. A line holding the name alone has an empty value.
bool takeField(SectionLines& lines, const std::string& name, std::string* value) {
    const auto line = findField(lines, name);
    if (line == lines.end()) {
        return false;
    }
    *value = line->size() > name.size() ? line->substr(name.size() + 1) : std::string();
    lines.erase(line);
    return true;
}

bool isAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The number of the first line that begins with `name`, in lines of which the first is line `firstLine`.
int lineOfField(const SectionLines& lines, const std::string& name, int firstLine) {
    return firstLine + static_cast<int>(findField(lines, name) - lines.begin());
}

int hexDigitValue(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    return std::tolower(static_cast<unsigned char>(digit)) - 'a' + 10;
}

// Reads "#RRGGBB", six hex digits in either case, as an opaque colour.
bool parseHexColor(const std::string& text, DrawingColor* color) {
    if (text.size() != 7 || text[0] != '#' || !std::all_of(text.begin() + 1, text.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c));
        })) {
        return false;
    }
    const auto channel = [&text](std::size_t at) {
        return static_cast<std::uint8_t>(hexDigitValue(text[at]) * 16 + hexDigitValue(text[at + 1]));
    };
    *color = DrawingColor{channel(1), channel(3), channel(5), 255};
    return true;
}

bool failSection(const char* section, const std::string& filename) {
    LogManager::instance().write("Failed to read %s section of file: %s\n", section, filename.c_str());
    return false;
}

bool failField(const char* field, const std::string& filename) {
    LogManager::instance().write("Could not find %s field in file: %s\n", field, filename.c_str());
    return false;
}

bool failRgbColor(const char* field, int lineNumber, const std::string& filename) {
    LogManager::instance().write("Invalid %s at line %d in file: %s: give # and six hex digits\n", field,
                                 lineNumber, filename.c_str());
    return false;
}

// The colour given as #RRGGBB, and the background line's: a value that does not parse refuses the file. A
// colour that does not begin with # is a name, or NO_COLOR, as it always was.
bool readRgbColors(SectionLines& lines, int colorLine, int backgroundLine, const std::string& filename,
                   Header* header) {
    if (header->color[0] == '#') {
        if (!parseHexColor(header->color, &header->foreground)) {
            return failRgbColor("color", colorLine, filename);
        }
        header->hasForeground = true;
    }
    std::string background;
    if (takeField(lines, "background", &background)) {
        if (!parseHexColor(background, &header->background)) {
            return failRgbColor("background", backgroundLine, filename);
        }
        header->hasBackground = true;
    }
    return true;
}

bool readHeader(std::istream& file, const std::string& filename, int& lineNumber, Header* header) {
    const int firstLine = lineNumber + 1;
    SectionLines lines = readSection(file, HEADER, lineNumber);
    if (lines.empty()) {
        return failSection(HEADER, filename);
    }
    // Taking a field removes its line, so the lines of the two that may be refused are found first.
    const int colorLine = lineOfField(lines, "color", firstLine);
    const int backgroundLine = lineOfField(lines, "background", firstLine);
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
    return readRgbColors(lines, colorLine, backgroundLine, filename, header);
}

// How the frames' rows are read. A file that gives an RGB colour or a background is of the newer format,
// whose rows are UTF-8. Any other file's rows are UTF-8 when every line its frames take is valid UTF-8
// (ASCII always is), and single-byte text otherwise, a byte a cell, so that such a file reads as it always
// has.
RowText rowTextOf(const SectionLines& body, const Header& header) {
    if (header.hasForeground || header.hasBackground) {
        return RowText::UTF8;
    }
    const std::size_t linesPerFrame = static_cast<std::size_t>(std::max(header.height, 0)) + 1;
    const std::size_t framed =
        std::min(body.size(), static_cast<std::size_t>(std::max(header.frames, 0)) * linesPerFrame);
    std::u32string codePoints;
    for (std::size_t i = 0; i < framed; ++i) {
        if (!isAscii(body[i]) && !decodeUtf8(body[i], codePoints)) {
            return RowText::BYTES;
        }
    }
    return RowText::UTF8;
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
    const RowText rows = rowTextOf(body, header);
    std::size_t next = 0;
    for (int i = 0; i < header.frames; ++i) {
        Frame frame = parseFrame(body, next, header.width, header.height, lineNumber, rows);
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
    // The number itself is not used; the footer only has to hold the field.
    if (takeIntField(lines, "version") == MISSING) {
        return failField("version", filename);
    }
    return true;
}

} // namespace

std::string readLine(std::istream& file) {
    std::string line;
    // An empty result stands for a blank line as well as for the end, so sections cannot contain
    // blank lines and the closing footer delimiter needs its line feed.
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

namespace {

// The length of a frame's row in cells: its bytes, or its code points for a UTF-8 row. -1, after writing
// where, for a UTF-8 row that is not valid UTF-8. `decoded` is room for the row's code points.
int rowLength(const std::string& row, RowText rows, int lineNumber, std::u32string& decoded) {
    if (rows == RowText::BYTES || isAscii(row)) {
        return static_cast<int>(row.size());
    }
    std::size_t badByte = 0;
    if (!decodeUtf8(row, decoded, &badByte)) {
        LogManager::instance().write(
            "Invalid UTF-8 at line %d, byte %d: the rows of a sprite with a #RRGGBB color or a background "
            "must be UTF-8\n",
            lineNumber, static_cast<int>(badByte) + 1);
        return -1;
    }
    return static_cast<int>(decoded.size());
}

} // namespace

Frame parseFrame(const SectionLines& lines, std::size_t& next, int width, int height, int& lineNumber,
                 RowText rows) {
    LogManager& log = LogManager::instance();
    std::string text;
    std::u32string decoded;
    for (int row = 0; row < height; ++row) {
        // A body that runs out of lines reads as a row of length 0.
        const int length = next < lines.size() ? rowLength(lines[next], rows, lineNumber, decoded) : 0;
        if (length < 0) {
            return Frame();
        }
        if (next >= lines.size() || length != width) {
            log.write("Incorrect frame width at line %d: %d should be %d\n", lineNumber, length, width);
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
    // Rows of ASCII alone are bytes, whichever way they were read. The rows of any other were each decoded
    // whole, so their text is.
    if (rows == RowText::BYTES || isAscii(text)) {
        return Frame(width, height, text);
    }
    decodeUtf8(text, decoded);
    return Frame(width, height, decoded);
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
    if (header.hasForeground) {
        sprite->setForeground(header.foreground);
    }
    if (header.hasBackground) {
        sprite->setBackground(header.background);
    }
    sprite->setHeight(header.height);
    sprite->setWidth(header.width);
    sprite->setSlowdown(header.slowdown);
    sprite->setLabel(label);
    return sprite.release();
}

} // namespace zn
