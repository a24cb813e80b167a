/*
 * Builds .xp test images as strings of bytes in memory. xpContents lays out the version, the layer
 * count and the cells; gzipped compresses such contents and puts a gzip header and trailer around
 * them; xpImage does both. Numbers go through putLittle, so the bytes are the same on every host.
 */
#include "XpWriter.h"

#include <zlib.h>

namespace {

// Writes the lowest byte first: 0x0102 in 2 bytes gives 02 01. The version -1, cast to unsigned,
// gives four FF bytes.
void putLittle(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

void putColor(std::string& out, const zn::DrawingColor& color) {
    out.push_back(static_cast<char>(color.red));
    out.push_back(static_cast<char>(color.green));
    out.push_back(static_cast<char>(color.blue));
}

// The raw deflate stream of the bytes, without zlib's or gzip's framing.
std::string deflated(const std::string& contents) {
    z_stream stream{};
    // Negative window bits ask zlib for a raw stream; gzipped writes the header and trailer
    // itself.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    // deflateBound gives the largest size the result can have, so one call with Z_FINISH completes
    // the stream and the string is cut to total_out afterwards.
    std::string out(deflateBound(&stream, static_cast<uLong>(contents.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(contents.data()));
    stream.avail_in = static_cast<uInt>(contents.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::uint32_t crcOf(const std::string& bytes) {
    return static_cast<std::uint32_t>(crc32(
        crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

} // namespace

std::string xpContents(const std::vector<XpLayer>& layers, std::optional<std::int32_t> layerCount,
                       std::int32_t version) {
    std::string out;
    putLittle(out, static_cast<std::uint32_t>(version), 4);
    // A given layerCount is written as it is, even when it disagrees with the layers that follow,
    // so a test can make an image whose count is wrong.
    putLittle(out, static_cast<std::uint32_t>(layerCount.value_or(static_cast<std::int32_t>(layers.size()))),
              4);
    for (const XpLayer& layer : layers) {
        putLittle(out, static_cast<std::uint32_t>(layer.width), 4);
        putLittle(out, static_cast<std::uint32_t>(layer.height), 4);
        for (std::int32_t x = 0; x < layer.width; ++x) {
            for (std::int32_t y = 0; y < layer.height; ++y) {
                // The rows are read across while the output runs down each column: a layer 3 wide
                // and 2 high is written in the order 0, 3, 1, 4, 2, 5.
                const std::size_t index = static_cast<std::size_t>(y) * layer.width + x;
                // Cells missing from `rows` are left out without padding, which makes contents
                // shorter than their width and height promise.
                if (index >= layer.rows.size()) {
                    continue;
                }
                const XpCell& cell = layer.rows[index];
                putLittle(out, cell.code, 4);
                putColor(out, cell.foreground);
                putColor(out, cell.background);
            }
        }
    }
    return out;
}

std::string gzipped(const std::string& contents, const GzipExtras& extras) {
    unsigned char flags = 0;
    // Each flag announces a field written below, and the two must agree or a reader takes a field
    // for compressed data. A name with a header checksum gives 0x0A.
    flags |= extras.headerCrc ? 0x02 : 0;
    flags |= extras.extra.empty() ? 0 : 0x04;
    flags |= extras.name.empty() ? 0 : 0x08;
    flags |= extras.comment.empty() ? 0 : 0x10;
    std::string out = {'\x1f', '\x8b', '\x08', static_cast<char>(flags), 0, 0, 0, 0, 0, '\x03'};
    if (!extras.extra.empty()) {
        putLittle(out, static_cast<std::uint32_t>(extras.extra.size()), 2);
        out += extras.extra;
    }
    if (!extras.name.empty()) {
        // The zero byte ends the name, so the name itself must not contain one.
        out += extras.name + '\0';
    }
    if (!extras.comment.empty()) {
        out += extras.comment + '\0';
    }
    if (extras.headerCrc) {
        // The checksum covers all the header bytes before it, so it has to be the last field; only
        // its low 16 bits are stored.
        putLittle(out, crcOf(out) & 0xFFFF, 2);
    }
    out += deflated(contents);
    // The trailer describes the contents before compression, not the deflated bytes.
    putLittle(out, crcOf(contents), 4);
    putLittle(out, static_cast<std::uint32_t>(contents.size()), 4);
    return out;
}

std::string xpImage(const std::vector<XpLayer>& layers) {
    return gzipped(xpContents(layers));
}
