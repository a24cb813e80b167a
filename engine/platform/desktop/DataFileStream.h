#pragma once

#include <SFML/System/InputStream.hpp>

#include <memory>

namespace zn {

class DataFile;

/// An open data file as SFML reads a stream: from wherever it was last left, never past the size the file
/// had when it was opened.
class DataFileStream : public sf::InputStream {
public:
    explicit DataFileStream(std::unique_ptr<DataFile> file);
    ~DataFileStream() override;

    sf::Int64 read(void* data, sf::Int64 size) override;
    sf::Int64 seek(sf::Int64 position) override;
    sf::Int64 tell() override { return m_position; }
    sf::Int64 getSize() override;

private:
    std::unique_ptr<DataFile> m_file;
    sf::Int64 m_position = 0;
};

} // namespace zn
