#pragma once

#include "engine/widgets/Widget.h"

#include <string>
#include <vector>

namespace orvex {

/// A thick polyline drawn as triangles: a band `width` canvas units wide through its points, its colour running
/// from `startColor` at the first point to `endColor` at the last, optionally textured along its length.
///
/// Points are in the node's local units (canvas units), or world positions with `useWorldSpace`. A segment of
/// length 0 draws nothing. The rectangle of the widget plays no part; it is empty so that it adds nothing to the
/// bounds of what lies around it.
class Line : public Widget {
public:
    static void describe(Type<Line>& type);

    Line();

    [[nodiscard]] const std::vector<Vec3>& positions() const { return points; }
    void setPositions(std::vector<Vec3> positions);
    [[nodiscard]] int positionCount() const { return int(points.size()); }
    /// Keeps the first points and pads with the origin.
    void setPositionCount(int count);
    void setPosition(int index, Vec3 position);

    [[nodiscard]] bool useWorldSpace() const { return worldSpace; }
    void setUseWorldSpace(bool world);
    [[nodiscard]] float lineWidth() const { return thickness; }
    void setLineWidth(float width);
    [[nodiscard]] Color startColor() const { return colors[0]; }
    void setStartColor(Color color);
    [[nodiscard]] Color endColor() const { return colors[1]; }
    void setEndColor(Color color);
    /// A picture of `pictures()` stretched along the line (u from start to end, v across); none draws colour.
    [[nodiscard]] const std::string& picture() const { return pictureName; }
    void setPicture(std::string name);
    /// Orders the line among what is drawn at its panel and depth: lower first, 0 where plain widgets are. 0
    /// leaves it where its material puts it.
    [[nodiscard]] int renderQueue() const { return queue; }
    void setRenderQueue(int queue);

    void fill(DrawContext& context) override;

private:
    std::vector<Vec3> points;
    bool worldSpace = false;
    float thickness = 4;
    Color colors[2]{};
    std::string pictureName;
    int queue = 0;
    mutable bool warned = false;
};

} // namespace orvex
