/// The index of the pictures, Graphics/index.json: for each picture's path its size and pivot in design pixels, and
/// the border of one that stretches. It is read before the first picture, where building a tree of its thousands of
/// rows took longer than anything else of ours, so the form that the art build writes is read directly.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/record.h"

namespace engine::PictureIndex {

struct Row {
    Vec2 size;
    Vec2 pivot;
    std::vector<float> border;
};
BOOST_DESCRIBE_STRUCT(Row, (), (size, pivot, border))

using Rows = std::vector<std::pair<std::string, Row>>;

/// In the file's order. Text in another form than the art build's is read by the general reader, as strictly: a
/// `DataError` that names `file` tells what does not fit.
Rows Read(std::string_view text, const std::string& file);

/// The art build's form only, in which the paths are plain ASCII, every row has a size and a pivot of two numbers and
/// perhaps a border, and no whole number has more than 15 digits. Nothing for any other text.
std::optional<Rows> ReadQuickly(std::string_view text);

} // namespace engine::PictureIndex
