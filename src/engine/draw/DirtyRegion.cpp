#include "engine/draw/DirtyRegion.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace orvex {

PixelRect united(const PixelRect& a, const PixelRect& b) {
    if (isEmpty(a))
        return b;
    if (isEmpty(b))
        return a;
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

PixelRect intersected(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    if (right <= left || bottom <= top)
        return {};
    return {left, top, right - left, bottom - top};
}

namespace {

bool overlap(const PixelRect& a, const PixelRect& b) {
    return !isEmpty(intersected(a, b));
}

/// The positions in `sequence` of one longest strictly increasing run of its values (values below 0 never
/// belong), in order.
std::vector<bool> longestIncreasing(const std::vector<int>& sequence) {
    std::vector<int> tails; // position in `sequence` of the smallest last value of a run of each length
    std::vector<int> before(sequence.size(), -1);
    for (int at = 0; at < int(sequence.size()); ++at) {
        const int value = sequence[std::size_t(at)];
        if (value < 0)
            continue;
        const auto place = std::lower_bound(tails.begin(), tails.end(), value,
                                            [&](int tail, int v) { return sequence[std::size_t(tail)] < v; });
        if (place != tails.begin())
            before[std::size_t(at)] = *(place - 1);
        if (place == tails.end())
            tails.push_back(at);
        else
            *place = at;
    }
    std::vector<bool> kept(sequence.size(), false);
    for (int at = tails.empty() ? -1 : tails.back(); at >= 0; at = before[std::size_t(at)])
        kept[std::size_t(at)] = true;
    return kept;
}

} // namespace

std::vector<PixelRect> mergeAreas(std::vector<PixelRect> areas, const PixelRect& output, int most) {
    for (PixelRect& area : areas)
        area = intersected(area, output);
    std::erase_if(areas, [](const PixelRect& area) { return isEmpty(area); });
    // Many small changes (a scene coming in) are as well drawn as one.
    constexpr std::size_t many = 96;
    if (areas.size() > many) {
        PixelRect all{};
        for (const PixelRect& area : areas)
            all = united(all, area);
        return {all};
    }
    // Two areas that overlap, or whose join costs little more than both, are drawn as one.
    const auto cheap = [](const PixelRect& a, const PixelRect& b) {
        const std::int64_t both = areaOf(a) + areaOf(b);
        return overlap(a, b) || areaOf(united(a, b)) - both <= both / 4 + 256;
    };
    const auto joinOverlapping = [&] {
        for (bool joined = true; joined;) {
            joined = false;
            for (std::size_t i = 0; i < areas.size() && !joined; ++i)
                for (std::size_t j = i + 1; j < areas.size(); ++j)
                    if (cheap(areas[i], areas[j])) {
                        areas[i] = united(areas[i], areas[j]);
                        areas.erase(areas.begin() + std::ptrdiff_t(j));
                        joined = true;
                        break;
                    }
        }
    };
    joinOverlapping();
    while (int(areas.size()) > std::max(1, most)) {
        std::size_t bestI = 0, bestJ = 1;
        std::int64_t bestGrowth = std::numeric_limits<std::int64_t>::max();
        for (std::size_t i = 0; i < areas.size(); ++i)
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const std::int64_t growth = areaOf(united(areas[i], areas[j])) - areaOf(areas[i]) - areaOf(areas[j]);
                if (growth < bestGrowth) {
                    bestGrowth = growth;
                    bestI = i;
                    bestJ = j;
                }
            }
        areas[bestI] = united(areas[bestI], areas[bestJ]);
        areas.erase(areas.begin() + std::ptrdiff_t(bestJ));
        joinOverlapping();
    }
    return areas;
}

std::vector<PixelRect> changedAreas(std::span<const Footprint> before, std::span<const Footprint> after,
                                    const PixelRect& output, int most) {
    // What both lists begin and end with is unchanged: in a frame where a few things move, that is nearly all.
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head].digest == after[head].digest)
        ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail].digest == after[after.size() - 1 - tail].digest)
        ++tail;
    before = before.subspan(head, before.size() - head - tail);
    after = after.subspan(head, after.size() - head - tail);
    if (before.empty() && after.empty())
        return {};
    // Each item of `after` is matched with the next unmatched item of `before` that has its digest.
    std::unordered_map<std::uint64_t, std::vector<int>> earlier;
    earlier.reserve(before.size());
    for (int at = int(before.size()) - 1; at >= 0; --at)
        earlier[before[std::size_t(at)].digest].push_back(at);
    std::vector<int> matched(after.size(), -1);
    for (std::size_t at = 0; at < after.size(); ++at)
        if (const auto found = earlier.find(after[at].digest); found != earlier.end() && !found->second.empty()) {
            matched[at] = found->second.back();
            found->second.pop_back();
        }
    // The matched items that keep their order among each other are unchanged; any pixel that only they cover is
    // drawn the same, since each is the same and they are drawn in the same order. The items of the head and the
    // tail are matched so too, before and after all of these.
    const std::vector<bool> kept = longestIncreasing(matched);
    std::vector<bool> stays(before.size(), false);
    std::vector<PixelRect> areas;
    for (std::size_t at = 0; at < after.size(); ++at) {
        if (kept[at])
            stays[std::size_t(matched[at])] = true;
        else
            areas.push_back(after[at].bounds);
    }
    for (std::size_t at = 0; at < before.size(); ++at)
        if (!stays[at])
            areas.push_back(before[at].bounds);
    return mergeAreas(std::move(areas), output, most);
}

} // namespace orvex
