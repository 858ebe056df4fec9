#pragma once
// Shows part of a sprite according to a percentage (0..100, clamped).
// Radial: a sweep about the midpoint starting at twelve o'clock, clockwise
// (counter-clockwise when reversed). Bar: a rectangle that grows from the
// midpoint; the bar change rate says which axes grow ((1, 0) grows in x only,
// (0, 1) in y only, (1, 1) in both). Midpoint and rate are fractions of the
// sprite's size, origin at its bottom left.

#include <vector>

#include "stage/scene/Node.h"

namespace stage {

class Sprite;

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    // Autoreleased; the sprite is retained (null gives an empty timer).
    static ProgressTimer* create(Sprite* sprite);

    ProgressTimer();
    ~ProgressTimer() override;
    bool initWithSprite(Sprite* sprite);

    Sprite* getSprite() const { return sprite_; }
    void setSprite(Sprite* sprite);

    Type getType() const { return type_; }
    void setType(Type type) { type_ = type; }
    float getPercentage() const { return percentage_; }
    // Clamped to 0..100; a value equal to the current one changes nothing.
    virtual void setPercentage(float percentage);
    const Point& getMidpoint() const { return midpoint_; }
    void setMidpoint(const Point& p);
    const Point& getBarChangeRate() const { return barChangeRate_; }
    void setBarChangeRate(const Point& rate);
    bool isReverseDirection() const { return reverse_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }

    // The shape drawn now, as triangles in unit coordinates (0..1 of the
    // sprite's size): 3 points per triangle. Used by draw and by tests.
    void shape(std::vector<Point>& triangles) const;
    static void shapeFor(Type type, float percentage, const Point& midpoint, const Point& barChangeRate, bool reverse,
                         std::vector<Point>& triangles);

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

private:
    Sprite* sprite_ = nullptr;
    Type type_ = Type::Radial;
    float percentage_ = 0.f;
    Point midpoint_{0.5f, 0.5f};
    Point barChangeRate_{1.f, 1.f};
    bool reverse_ = false;
};

}  // namespace stage
