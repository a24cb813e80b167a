#pragma once

#include <zn/Color.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Writes REXPaint images (.xp) for tests: the image's contents as the format lays them out, and the gzip
// member that holds them, with the header's optional fields when a test asks for them.

// One cell as stored: a code page 437 glyph code, the foreground and the background (alpha unused).
struct XpCell {
    std::uint32_t code = 0;
    zn::DrawingColor foreground;
    zn::DrawingColor background;
};

// A layer of width x height cells, given row by row (as a test reads them); written column by column.
struct XpLayer {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<XpCell> rows;
};

// The background that marks a cell transparent.
const zn::DrawingColor XP_TRANSPARENT{255, 0, 255, 255};

// The image's contents before compression: the version, the layer count (`layerCount`, or the layers'
// number when not given), then each layer.
std::string xpContents(const std::vector<XpLayer>& layers,
                       std::optional<std::int32_t> layerCount = std::nullopt, std::int32_t version = -1);

// The optional fields of a gzip header.
struct GzipExtras {
    std::string extra;
    std::string name;
    std::string comment;
    bool headerCrc = false;
};

// `contents` as one gzip member, deflated, with the header's optional fields that `extras` gives.
std::string gzipped(const std::string& contents, const GzipExtras& extras = GzipExtras{});

// The image as REXPaint writes it: the layers' contents, gzipped.
std::string xpImage(const std::vector<XpLayer>& layers);
