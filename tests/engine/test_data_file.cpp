// The open data file the engine reads, and the stream the desktop's audio library reads it through.
#include "TempWorkDir.h"

#include "platform/desktop/DataFileStream.h"
#include "zn/DataFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// Bytes that differ from their neighbours, so that a read from the wrong place shows.
std::string pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    }
    return bytes;
}

class DataFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.writeFile("data.bin", contents);
        ASSERT_EQ(file.open("data.bin", 1 << 20, "test file"), 0) << file.failure();
    }

    TempWorkDir dir;
    const std::string contents = pattern(200000);
    zn::DataFile file;
};

// The audio library reads a field or a sample at a time, seeks back to the start after reading a header,
// and then reads blocks larger than the stream's buffer: every mix reads the file's own bytes.
TEST_F(DataFileTest, StreamReadsTheFilesBytesInReadsOfEverySize) {
    zn::DataFileStream stream(file);
    EXPECT_EQ(stream.getSize(), static_cast<sf::Int64>(contents.size()));
    std::string read;
    const sf::Int64 sizes[] = {2, 4, 1, 3, 70000, 16, 65536, 1, 100000};
    for (sf::Int64 size : sizes) {
        std::string part(static_cast<std::size_t>(size), '\0');
        const sf::Int64 got = stream.read(&part[0], size);
        ASSERT_GE(got, 0);
        read += part.substr(0, static_cast<std::size_t>(got));
        EXPECT_EQ(stream.tell(), static_cast<sf::Int64>(read.size()));
    }
    EXPECT_EQ(read, contents);
    char byte = 0;
    EXPECT_EQ(stream.read(&byte, 1), 0) << "nothing after the end";

    ASSERT_EQ(stream.seek(12345), 12345);
    std::string again(10, '\0');
    ASSERT_EQ(stream.read(&again[0], 10), 10);
    EXPECT_EQ(again, contents.substr(12345, 10));
    EXPECT_EQ(stream.seek(static_cast<sf::Int64>(contents.size()) + 1), -1);
}

// Whatever is written to the file after it was opened is never read: the work is bounded by the size that
// was checked against the limit.
TEST_F(DataFileTest, ReadsNoMoreThanTheSizeSeenWhenItWasOpened) {
    std::ofstream(dir.path() + "/data.bin", std::ios::binary | std::ios::app) << pattern(50000);
    std::string bytes;
    ASSERT_EQ(file.readAll(bytes), 0);
    EXPECT_EQ(bytes, contents);
    zn::DataFileStream stream(file);
    std::string all(300000, '\0');
    EXPECT_EQ(stream.read(&all[0], 300000), static_cast<sf::Int64>(contents.size()));
}

TEST_F(DataFileTest, AFileThatShrankIsNotReadWhole) {
    std::ofstream(dir.path() + "/data.bin", std::ios::binary | std::ios::trunc) << "short";
    std::string bytes;
    EXPECT_EQ(file.readAll(bytes), -1);
    EXPECT_EQ(file.failure(), "it shrank while it was read");
}

} // namespace
