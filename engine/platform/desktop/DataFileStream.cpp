#include "platform/desktop/DataFileStream.h"

#include "resources/DataFile.h"

namespace zn {

DataFileStream::DataFileStream(std::unique_ptr<DataFile> file) : m_file(std::move(file)) {}

DataFileStream::~DataFileStream() = default;

sf::Int64 DataFileStream::read(void* data, sf::Int64 size) {
    const long long got = m_file->readAt(m_position, data, size);
    if (got > 0) {
        m_position += got;
    }
    return got;
}

sf::Int64 DataFileStream::seek(sf::Int64 position) {
    if (position < 0 || position > m_file->size()) {
        return -1;
    }
    m_position = position;
    return m_position;
}

sf::Int64 DataFileStream::getSize() {
    return m_file->size();
}

} // namespace zn
