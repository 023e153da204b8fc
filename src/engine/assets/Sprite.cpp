/*
 * Turns SVG text into sprites and draws them at a requested width. The size and border come from
 * attributes of the root tag, found by a small text search, and are read when the sprite is
 * constructed, which happens on first use of its registered name. Drawing can start early with
 * Prefetch, whose single result TakePrefetched hands out once. RasteriseAll collects such results,
 * draws the remainder in parallel and leaves failures to Rasterise, which logs them.
 */
#include "engine/assets/Sprite.h"

#include "engine/base/Log.h"
#include "engine/base/Parallel.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tide {

namespace {

constexpr std::string_view WHITE_SPACE = " \t\r\n";

std::string_view FindRootTag(std::string_view svg) {
    const std::size_t begin = svg.find("<svg");
    if (begin == svg.npos) {
        throw std::runtime_error("it is not an SVG drawing");
    }
    // Without a closing bracket the count is huge and `substr` stops at the end of the text. The
    // view points into `svg`, which must outlive it.
    return svg.substr(begin, svg.find('>', begin) - begin);
}

std::string_view FindAttribute(std::string_view tag, const std::string& name) {
    const std::string opening = name + '=';
    for (std::size_t at = tag.find(opening); at != tag.npos; at = tag.find(opening, at + 1)) {
        const std::string_view quoted = tag.substr(at + opening.size());
        // The white space before the name keeps `width` from matching inside `stroke-width`. The
        // value runs to the next quote of the kind that opened it, so '24' and "24" both give 24.
        if (WHITE_SPACE.find(tag[at - 1]) != tag.npos && !quoted.empty()) {
            return quoted.substr(1, quoted.find(quoted.front(), 1) - 1);
        }
    }
    return {};
}

std::vector<float> ReadNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const char *next = text.data(), *end = next + text.size(); next != end;) {
        float number = 0;
        const auto read = std::from_chars(next, end, number);
        if (read.ec == std::errc{}) {
            numbers.push_back(number);
        }
        // Steps over at least one character when nothing was read, so separators and units are
        // skipped and the loop ends: "0 0 24px" gives 0, 0 and 24.
        next = std::max(read.ptr, next + 1);
    }
    return numbers;
}

Vec2 ReadSize(std::string_view tag) {
    const auto width = ReadNumbers(FindAttribute(tag, "width"));
    const auto height = ReadNumbers(FindAttribute(tag, "height"));
    const auto viewBox = ReadNumbers(FindAttribute(tag, "viewBox"));
    // Width and height count only as a pair; otherwise the viewBox decides, "0 0 48 24" giving 48
    // by 24. Units are ignored.
    const Vec2 size = !width.empty() && !height.empty() ? Vec2(width[0], height[0])
                      : viewBox.size() == 4             ? Vec2(viewBox[2], viewBox[3])
                                                        : Vec2();
    if (!(size.x > 0 && size.y > 0)) {
        throw std::runtime_error("its drawing states no size");
    }
    return size;
}

SpriteBorder ReadBorder(std::string_view tag) {
    const auto edges = ReadNumbers(FindAttribute(tag, "data-slice"));
    switch (edges.size()) {
    case 0:
        return {};
    case 1:
        return {edges[0], edges[0], edges[0], edges[0]};
    case 4:
        return {edges[0], edges[1], edges[2], edges[3]};
    default:
        throw std::runtime_error("its data-slice needs one number or four");
    }
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::vector<std::filesystem::path> ListDrawings(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code noFolder;
    // With the error code, a folder that cannot be opened yields no files instead of throwing.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, noFolder)) {
        if (entry.path().extension() == ".svg") {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified. Sorting settles which of two files with the same stem
    // registers first and so keeps the name.
    std::ranges::sort(files);
    return files;
}

} // namespace

// The size and border are read from the member `_svg`, so it must be declared before them. A
// drawing without a usable size throws here.
Sprite::Sprite(std::string svg)
    : _svg(std::move(svg)), _size(ReadSize(FindRootTag(_svg))), _border(ReadBorder(FindRootTag(_svg))) {}

void Sprite::Register(std::string name, std::string svg) {
    Assets::Register(
        std::move(name), [svg = std::move(svg)] { return std::make_unique<Sprite>(svg); },
        std::string(LABEL));
}

void Sprite::RegisterFolder(const std::filesystem::path& folder) {
    for (const std::filesystem::path& file : ListDrawings(folder)) {
        // The name is the bare stem, so ui/heart.svg becomes "heart". The file is read when the
        // sprite is first used, and must still be there.
        Assets::Register(
            file.stem().string(), [file] { return std::make_unique<Sprite>(ReadFile(file)); },
            std::string(LABEL));
    }
}

Picture Sprite::Rasterise(int width) const {
    try {
        // The lower bound matters because a width of 0 would mean the drawing's own size.
        return Picture::FromSvg(_svg, std::max(width, 1));
    } catch (const std::exception& failure) {
        Log::Error("Cannot draw the sprite \"{}\": {}", GetName(), failure.what());
        return {};
    }
}

// The task reads `_svg` through `this`, so the sprite must stay alive and unchanged until it ends.
// A second call replaces the first result, and dropping the future of a running task waits for it.
void Sprite::Prefetch(int width) {
    // A faulty drawing throws there, and is drawn again by `RasteriseAll`, which logs why.
    _prefetched.emplace(width, std::async(std::launch::async, [this, width] {
                            return Picture::FromSvg(_svg, std::max(width, 1));
                        }));
}

std::optional<Picture> Sprite::TakePrefetched(int width) const {
    // The slot is emptied whether or not the width fits, so a result is used at most once. The
    // `get` below waits for an unfinished drawing and rethrows its failure.
    std::optional<Prefetched> prefetched = std::exchange(_prefetched, std::nullopt);
    if (!prefetched || prefetched->width != width) {
        return std::nullopt;
    }
    try {
        return prefetched->picture.get();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::vector<Picture> Sprite::RasteriseAll(std::span<const Order> orders) {
    std::vector<Picture> pictures(orders.size());
    for (std::size_t index = 0; index < orders.size(); ++index) {
        // Done before the parallel part because taking a result changes the sprite, and two orders
        // may name the same one.
        pictures[index] = orders[index].sprite->TakePrefetched(orders[index].width).value_or(Picture());
    }
    // Each task writes only the picture at its own index, so no lock is needed and the results
    // keep the order of `orders`.
    RunInParallel(orders.size(), [&](std::size_t index) {
        try {
            if (pictures[index].IsEmpty()) {
                pictures[index] = Picture::FromSvg(orders[index].sprite->_svg, orders[index].width);
            }
        } catch (const std::exception&) {
            // Tried again below, on the thread that may log the reason.
        }
    });
    // What is still empty failed above. It is drawn once more, and stays empty if that fails too.
    for (std::size_t index = 0; index < orders.size(); ++index) {
        if (pictures[index].IsEmpty()) {
            pictures[index] = orders[index].sprite->Rasterise(orders[index].width);
        }
    }
    return pictures;
}

} // namespace tide
