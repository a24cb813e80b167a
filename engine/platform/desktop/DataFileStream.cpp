/*
 * Serves small reads from a block buffer and passes reads of a block or more straight to the file;
 * seeking only moves the position, and the next read decides whether the buffer still covers it.
 */
#include "platform/desktop/DataFileStream.h"

#include "zn/DataFile.h"

#include <cstring>

namespace zn {

namespace {

const sf::Int64 BLOCK = 64 * 1024;

} // namespace

DataFileStream::DataFileStream(DataFile& file) : m_file(file), m_buffer(static_cast<std::size_t>(BLOCK)) {}

sf::Int64 DataFileStream::read(void* data, sf::Int64 size) {
    if (size >= BLOCK) {
        const long long got = m_file.readAt(m_position, data, size);
        if (got > 0) {
            m_position += got;
        }
        return got;
    }
    // A request straddling the buffer's end refills it: with 65536 bytes held from 0, 4 bytes at
    // 65534 reload from 65534.
    const bool buffered = m_position >= m_bufferStart && m_position + size <= m_bufferStart + m_bufferLength;
    if (!buffered) {
        const long long got = m_file.readAt(m_position, m_buffer.data(), BLOCK);
        if (got < 0) {
            return -1;
        }
        m_bufferStart = m_position;
        m_bufferLength = got;
    }
    const sf::Int64 left = m_bufferStart + m_bufferLength - m_position;
    // Fewer bytes than asked come back near the end, 0 at it.
    const sf::Int64 count = size < left ? size : left;
    std::memcpy(data, m_buffer.data() + (m_position - m_bufferStart), static_cast<std::size_t>(count));
    m_position += count;
    return count;
}

sf::Int64 DataFileStream::seek(sf::Int64 position) {
    if (position < 0 || position > m_file.size()) {
        return -1;
    }
    m_position = position;
    return m_position;
}

sf::Int64 DataFileStream::getSize() {
    return m_file.size();
}

} // namespace zn
