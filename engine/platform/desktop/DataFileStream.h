#pragma once

#include <SFML/System/InputStream.hpp>

#include <vector>

namespace zn {

class DataFile;

/// An open data file as SFML reads a stream: from wherever it was last left, never past the size the file
/// had when it was opened. SFML's decoders read a few bytes at a time, a sample or a field, so reads are
/// served from a buffer of the file filled a block at a time. The file must outlive the stream.
class DataFileStream : public sf::InputStream {
public:
    explicit DataFileStream(DataFile& file);

    sf::Int64 read(void* data, sf::Int64 size) override;
    sf::Int64 seek(sf::Int64 position) override;
    sf::Int64 tell() override { return m_position; }
    sf::Int64 getSize() override;

private:
    DataFile& m_file;
    sf::Int64 m_position = 0;
    /// The bytes of the file from m_bufferStart on, m_bufferLength of them.
    std::vector<char> m_buffer;
    sf::Int64 m_bufferStart = 0;
    sf::Int64 m_bufferLength = 0;
};

} // namespace zn
